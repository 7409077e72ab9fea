#!/usr/bin/env escript
%% Encodes RNSAP common measurement initiation requests, responses and
%% reports whose thresholds, values, report characteristics, accuracy and
%% measured objects come as extension IEs, and paging, uplink (FDD) and
%% downlink signalling transfer and radio link parameter update (FDD)
%% messages with their extensions, with Erlang's asn1ct (per, that is
%% ALIGNED) from the standard RNSAP modules of the corpus, and prints one
%% "name hex" line a message for tests/asn1/PerRnsapMeasurementExtensionsTest.cpp.
%%
%%   escript scripts/rnsap_measurement_extensions.escript CORPUS_RNSAP_DIR [WORK_DIR]
%%
%% CORPUS_RNSAP_DIR is ../shared/corpus/asn1/rnsap-25423 from the project
%% root. Only what the procedures reach is compiled. WORK_DIR (default a
%% temporary folder) receives the module and its code.
-mode(compile).
-include("rnsap_reduced.hrl").

-define(PROCEDURES,
        "commonMeasurementInitiation | commonMeasurementReporting | paging | "
        "uplinkSignallingTransferFDD | downlinkSignallingTransfer | "
        "radioLinkParameterUpdateFDD").

main([Corpus]) ->
    main([Corpus, filename:join("/tmp", "rnsap_measurement_extensions_" ++ os:getpid())]);
main([Corpus, Work]) ->
    encode_all(Corpus, Work, ?PROCEDURES, messages());
main(_) ->
    io:format(standard_error,
              "usage: rnsap_measurement_extensions.escript CORPUS_RNSAP_DIR [WORK_DIR]~n", []),
    halt(2).

%% ---- The messages ----

field(Id, Criticality, Value) -> {'ProtocolIE-Field', Id, Criticality, Value}.
extension(Id, Criticality, Value) -> {'ProtocolExtensionField', Id, Criticality, Value}.

message(Outcome, Record, Code, Mode, Criticality, Transaction, Message) ->
    {Outcome, {Record, {'ProcedureID', Code, Mode}, Criticality,
               {shortTransActionId, Transaction}, Message}}.

uc_id(Rnc, Cell) -> {'UC-ID', Rnc, Cell, asn1_NOVALUE}.

%% A threshold that only an extension IE carries.
threshold(Id, Value) -> {'extension-MeasurementThreshold', field(Id, reject, Value)}.

cgi() ->
    {'CGI', {'LAI', <<16#62, 16#F2, 16#10>>, <<16#12, 16#34>>, asn1_NOVALUE}, <<16#56, 16#78>>,
     asn1_NOVALUE}.

messages() ->
    [{"request-eventH", request_event_h()},
     {"request-onModification", request_on_modification()},
     {"request-eventE-loads", request(3, {eventE, {'EventE', threshold(307, 100),
                                                   threshold(305, 3), 600,
                                                   {min, 60}, asn1_NOVALUE}})},
     {"request-eventF-tdd", request(4, {eventF, {'EventF', threshold(293, 511),
                                                 threshold(496, 20), asn1_NOVALUE,
                                                 asn1_NOVALUE, asn1_NOVALUE}})},
     {"request-eventE-timing", request(5, {eventE, {'EventE', threshold(538, 127),
                                                    threshold(633, 65535), asn1_NOVALUE,
                                                    {'ten-msec', 6000}, asn1_NOVALUE}})},
     {"request-eventF-extended", request(6, {eventF, {'EventF', threshold(652, 32767),
                                                      threshold(663, 103041), 1, asn1_NOVALUE,
                                                      asn1_NOVALUE}})},
     {"request-eventA-headroom", request(7, {eventA, {'EventA', threshold(926, 31), 6000,
                                                      asn1_NOVALUE}})},
     {"request-eventC-rt", request(8, {eventC, {'EventC', incr_decr(308, 100), 1,
                                                asn1_NOVALUE}})},
     {"request-eventD-nrt", request(9, {eventD, {'EventD', incr_decr(306, 3), 6000,
                                                 asn1_NOVALUE}})},
     {"request-eventC-uppts", request(10, {eventC, {'EventC', incr_decr(538, 64), 30,
                                                    asn1_NOVALUE}})},
     {"response-rt-load", response()},
     {"report-nrt-load", report(11, {'extension-CommonMeasurementValue',
                                     field(536, ignore,
                                           {'NRTLoadInformationValue', 3, 0})})},
     {"report-uppts", report(12, {'extension-CommonMeasurementValue',
                                  field(538, reject, 127)})},
     {"report-ganss", report(13, {'extension-CommonMeasurementValue',
                                  field(703, reject,
                                        {'TUTRANGANSSMeasurementValueInformation',
                                         {'TUTRANGANSS', 16383, 4294967295}, 255, -50, 50,
                                         [extension(773, ignore, 7)]})})},
     {"paging", paging()},
     {"uplink-signalling-transfer-fdd", uplink_fdd()},
     {"downlink-signalling-transfer", downlink()},
     {"parameter-update-fdd", parameter_update_fdd()}].

incr_decr(Id, Value) ->
    {'extension-MeasurementIncreaseDecreaseThreshold', field(Id, reject, Value)}.

%% A cell common measurement of RT load with the report characteristics given.
request(Id, Characteristics) ->
    message(initiatingMessage, 'InitiatingMessage', 27, common, reject, Id,
      {'CommonMeasurementInitiationRequest',
       [field(93, reject, Id),
        field(282, reject, {cell, {'Cell-CM-Rqst', uc_id(100, 200), asn1_NOVALUE, asn1_NOVALUE,
                                   asn1_NOVALUE, asn1_NOVALUE}}),
        field(284, reject, 'rT-load'),
        field(152, reject, Characteristics),
        field(286, reject, 'fN-reporting-not-required')],
       asn1_NOVALUE}).

%% GANSS timing of a cell with 1.28 and 7.68 Mcps TDD neighbours, reported on
%% event H between a GANSS and a GPS timing threshold, to GANSS accuracy.
request_event_h() ->
    Neighbours =
        [{neighbouringFDDCellMeasurementInformation,
          {'NeighbouringFDDCellMeasurementInformation', uc_id(1, 2), 10700, 511, asn1_NOVALUE}},
         {'extension-neighbouringCellMeasurementInformation',
          field(251, reject,
                {'NeighbouringTDDCellMeasurementInformationLCR', uc_id(4095, 65535), 16383, 127,
                 6, {'MidambleShiftLCR', uESpecificMidamble, 15, v16, asn1_NOVALUE},
                 asn1_NOVALUE})},
         {'extension-neighbouringCellMeasurementInformation768',
          field(631, reject,
                {'NeighbouringTDDCellMeasurementInformation768', uc_id(7, 8), 9000, 64, 14,
                 {type1, {'MidambleShiftAndBurstType768_type1', v16, {ueSpecificMidamble, 9}}},
                 asn1_NOVALUE})}],
    message(initiatingMessage, 'InitiatingMessage', 27, common, reject, 1,
      {'CommonMeasurementInitiationRequest',
       [field(93, reject, 1),
        field(282, reject, {cell, {'Cell-CM-Rqst', uc_id(100, 200), asn1_NOVALUE, asn1_NOVALUE,
                                   Neighbours, asn1_NOVALUE}}),
        field(284, reject, 'uTRAN-GANSS-timing-of-cell-frames-for-UE-Positioning'),
        field(92, reject, k19),
        field(152, reject,
              {'extension-ReportCharacteristics',
               field(2064, reject,
                     {'EventH',
                      threshold(702, {'TUTRANGANSSMeasurementThresholdInformation', 256, 1,
                                      asn1_NOVALUE}),
                      threshold(241, {'TUTRANGPSMeasurementThresholdInformation', 17,
                                      asn1_NOVALUE, asn1_NOVALUE}),
                      250, {min, 2}, 100, asn1_NOVALUE})}),
        field(286, reject, 'fN-reporting-required'),
        field(285, reject, 4095),
        field(280, reject, {tUTRANGANSSMeasurementAccuracyClass, 'ganssAccuracy-class-B'})],
       [extension(773, ignore, 5)]}).

%% A GSM cell, reported on any change of its SFN-SFN threshold.
request_on_modification() ->
    message(initiatingMessage, 'InitiatingMessage', 27, common, reject, 2,
      {'CommonMeasurementInitiationRequest',
       [field(93, reject, 2),
        field(282, reject, {'additional-CommonMeasurementObjectType-CM-Rqst',
                            field(2053, ignore, {'GSM-Cell-CM-Rqst', cgi(), asn1_NOVALUE})}),
        field(284, reject, 'sFN-SFN-observerd-time-difference'),
        field(152, reject,
              {'extension-ReportCharacteristics',
               field(235, reject,
                     {'OnModification',
                      threshold(238, {'SFNSFNMeasurementThresholdInformation', asn1_NOVALUE, 200,
                                      asn1_NOVALUE}),
                      asn1_NOVALUE})}),
        field(286, reject, 'fN-reporting-not-required')],
       asn1_NOVALUE}).

%% RT load of the cell at once, to GANSS accuracy.
response() ->
    message(successfulOutcome, 'SuccessfulOutcome', 27, common, reject, 3,
      {'CommonMeasurementInitiationResponse',
       [field(93, ignore, 3),
        field(283, ignore, {cell, {'Cell-CM-Rsp',
                                   {'extension-CommonMeasurementValue',
                                    field(535, ignore, {'RTLoadValue', 100, 37})},
                                   asn1_NOVALUE}}),
        field(280, reject, {tUTRANGANSSMeasurementAccuracyClass, 'ganssAccuracy-class-C'})],
       asn1_NOVALUE}).

report(Id, Value) ->
    message(initiatingMessage, 'InitiatingMessage', 28, common, ignore, Id,
      {'CommonMeasurementReport',
       [field(93, ignore, Id),
        field(281, ignore, {cell, {'Cell-CM-Rprt',
                                   {measurementAvailable,
                                    {'CommonMeasurementAvailable', Value, asn1_NOVALUE}},
                                   asn1_NOVALUE}})],
       asn1_NOVALUE}).

%% Paging in a URA of a UE capable of enhanced PCH.
paging() ->
    message(initiatingMessage, 'InitiatingMessage', 11, common, ignore, 20,
      {'PagingRequest',
       [field(102, ignore, {uRA, {'URA-PagingRqst', 65535, asn1_NOVALUE}}),
        field(157, ignore, 4095),
        field(155, ignore, 1048575),
        field(84, ignore, <<16#62, 16#F2, 16#10, 16#00, 16#00, 16#00, 16#00, 16#F1>>),
        field(70, ignore, 9)],
       [extension(682, reject, 65535),
        extension(731, ignore, 'enhanced-pch-not-capable')]}).

%% tshark hands L3-Information to its RRC reader, whose exception on a short
%% message ends the whole decoding: the two signalling transfers leave it out.

%% Every extension of the uplink signalling transfer (FDD).
uplink_fdd() ->
    message(initiatingMessage, 'InitiatingMessage', 25, fdd, ignore, 21,
      {'UplinkSignallingTransferIndicationFDD',
       [field(166, ignore, uc_id(300, 400)),
        field(156, ignore, {'SAI', <<16#62, 16#F2, 16#10>>, <<16#00, 16#01>>, <<16#00, 16#02>>,
                            asn1_NOVALUE}),
        field(7, ignore, 65535),
        field(155, ignore, 77),
        field(25, ignore, 255),
        field(279, ignore, 'sTTD-not-Supported'),
        field(276, ignore, 'closedLoop-Mode1-Supported')],
       [extension(3, ignore, {pointWithUncertainty,
                              {'GA-PointWithUnCertainty',
                               {'GeographicalCoordinate', south, 8388607, -8388608,
                                asn1_NOVALUE},
                               127, asn1_NOVALUE}}),
        extension(19, ignore, 'dPC-ModeChangeSupported'),
        extension(250, ignore, 'not-Required'),
        extension(300, ignore, <<16#80, 16#00, 16#00, 16#03>>),
        extension(479, ignore, {'SNA-Information', <<16#62, 16#F2, 16#20>>, [0, 65535],
                                asn1_NOVALUE}),
        extension(537, ignore, 63),
        extension(562, ignore,
                  [{'MBMS-Bearer-ServiceItemFDD',
                    {'TMGI', <<16#62, 16#F2, 16#10>>, <<16#AB, 16#CD, 16#EF>>, asn1_NOVALUE},
                    'p-t-m', asn1_NOVALUE}]),
        extension(607, ignore, [{'Inter-Frequency-Cell', 10700, 9750, 511, asn1_NOVALUE},
                                {'Inter-Frequency-Cell', 3000, asn1_NOVALUE, 0, asn1_NOVALUE}]),
        extension(662, ignore, 1023),
        extension(457, ignore, 4660),
        extension(727, ignore, {'Multiple-PLMN-List', <<16#62, 16#F2, 16#10>>,
                                [<<16#62, 16#F2, 16#20>>, <<16#13, 16#00, 16#14>>],
                                asn1_NOVALUE}),
        extension(754, ignore, 22136),
        extension(695, ignore, v1280),
        extension(859, ignore, <<1:1, 0:126, 1:1>>),
        extension(802, ignore, {'Secondary-Serving-Cell-List',
                                [{'Possible-Secondary-Serving-Cell', 401, asn1_NOVALUE}],
                                asn1_NOVALUE}),
        extension(827, ignore, {'Secondary-Serving-Cell-List',
                                [{'Possible-Secondary-Serving-Cell', 402, asn1_NOVALUE},
                                 {'Possible-Secondary-Serving-Cell', 403, asn1_NOVALUE}],
                                asn1_NOVALUE}),
        extension(914, ignore, 4194303)]}).

%% A URA update for MBMS bearer services of a UE capable of enhanced PCH.
downlink() ->
    message(initiatingMessage, 'InitiatingMessage', 5, common, ignore, 22,
      {'DownlinkSignallingTransferRequest',
       [field(6, ignore, 65535),
        field(21, ignore, 1048575),
        field(22, ignore, 'not-release-D-RNTI')],
       [extension(569, ignore, 12),
        extension(560, ignore,
                  [{'TMGI', <<16#62, 16#F2, 16#10>>, <<16#00, 16#00, 16#01>>, asn1_NOVALUE},
                   {'TMGI', <<16#13, 16#00, 16#14>>, <<16#FF, 16#FF, 16#FF>>, asn1_NOVALUE}]),
        extension(564, ignore, 11),
        extension(157, ignore, 4095),
        extension(731, ignore, 'enhanced-pch-capable')]}).

%% Code changes of two secondary serving HS-DSCH cells.
parameter_update_fdd() ->
    message(initiatingMessage, 'InitiatingMessage', 38, fdd, ignore, 23,
      {'RadioLinkParameterUpdateIndicationFDD', [],
       [extension(801, ignore,
                  [{'Additional-HS-Cell-Information-RL-Param-Upd-ItemIEs', 3,
                    {'HS-DSCH-FDD-Secondary-Serving-Update-Information', hsSCCHCodeChangeNeeded,
                     asn1_NOVALUE, asn1_NOVALUE},
                    asn1_NOVALUE},
                   {'Additional-HS-Cell-Information-RL-Param-Upd-ItemIEs', 31,
                    {'HS-DSCH-FDD-Secondary-Serving-Update-Information', asn1_NOVALUE,
                     hsPDSCHCodeChangeNeeded, asn1_NOVALUE},
                    asn1_NOVALUE}])]}).
