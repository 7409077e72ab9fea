#!/usr/bin/env escript
%% Encodes RNSAP information exchange messages carrying GANSS requests,
%% common and generic data with Erlang's asn1ct (per, that is ALIGNED) from
%% the standard RNSAP modules of the corpus, and prints one "name hex" line a
%% message for tests/asn1/PerRnsapGanssTest.cpp.
%%
%%   escript scripts/rnsap_ganss.escript CORPUS_RNSAP_DIR [WORK_DIR]
%%
%% CORPUS_RNSAP_DIR is ../shared/corpus/asn1/rnsap-25423 from the project
%% root. Only what the two procedures reach is compiled (see
%% rnsap_reduced.hrl); WORK_DIR (default a temporary folder) receives the
%% module and its compiled code.
-mode(compile).
-include("rnsap_reduced.hrl").

-define(PROCEDURES, "informationExchangeInitiation | informationReporting").

main([Corpus]) ->
    Work = filename:join("/tmp", "rnsap_ganss_" ++ os:getpid()),
    main([Corpus, Work]);
main([Corpus, Work]) ->
    encode_all(Corpus, Work, ?PROCEDURES, messages());
main(_) ->
    io:format(standard_error, "usage: rnsap_ganss.escript CORPUS_RNSAP_DIR [WORK_DIR]~n", []),
    halt(2).

%% ---- The messages ----

field(Id, Criticality, Value) -> {'ProtocolIE-Field', Id, Criticality, Value}.
extension(Id, Value) -> {'ProtocolExtensionField', Id, ignore, Value}.

initiating(Code, Criticality, Transaction, Message) ->
    {initiatingMessage, {'InitiatingMessage', {'ProcedureID', Code, common}, Criticality,
                         {shortTransActionId, Transaction}, Message}}.
successful(Code, Transaction, Message) ->
    {successfulOutcome, {'SuccessfulOutcome', {'ProcedureID', Code, common}, reject,
                         {shortTransActionId, Transaction}, Message}}.

messages() ->
    [{"request-ganss", request_ganss()},
     {"request-dganss", request_dganss()},
     {"response-common-generic", response_common_generic()},
     {"report-additional-models", report_additional_models()},
     {"report-almanacs", report_almanacs()}].

%% Information exchange 1234 about cell 301, on demand, of the given type.
request(Type) ->
    initiating(31, reject, 7,
      {'InformationExchangeInitiationRequest',
       [field(287, reject, 1234),
        field(289, reject, {cell, {'Cell-InfEx-Rqst', 301, asn1_NOVALUE}}),
        field(292, reject, Type),
        field(291, reject, {onDemand, 'NULL'})],
       asn1_NOVALUE}).

%% Common data (ionospheric model, additional model and earth orientation
%% asked for) and the generic data of two GANSS.
request_ganss() ->
    request({'InformationType', gANSSInformation, asn1_NOVALUE,
             [extension(700,
                {'GANSS-Information',
                 {'GANSS-CommonDataInfoReq', true,
                  [extension(774, <<2#10:2>>), extension(775, true)]},
                 [{'GANSS-GenericDataInfoReqItem', 3, true, <<2#101000001:9>>, true, false, true,
                   {'GANSS-Data-Bit-Assistance-ReqItem', 43210,
                    {'GANSS-Data-Bit-Assistance-ReqList', <<16#81>>, 9, [0, 17, 63], asn1_NOVALUE},
                    asn1_NOVALUE},
                   [extension(776, true), extension(777, false), extension(778, true),
                    extension(948, {'DBDS-CorrectionsReq', <<16#3c>>, asn1_NOVALUE}),
                    extension(950, requested)]},
                  {'GANSS-GenericDataInfoReqItem', 0, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                   true, asn1_NOVALUE, asn1_NOVALUE, [extension(779, gagan)]}],
                 asn1_NOVALUE})]}).

request_dganss() ->
    request({'InformationType', dGANSSCorrections, asn1_NOVALUE,
             [extension(748, {'DGANSS-Corrections-Req', <<16#a5>>, [extension(780, 5)]})]}).

ionospheric_model() ->
    {'GANSS-Ionospheric-Model', <<1027:11>>, <<2046:11>>, <<9001:14>>,
     {'GANSS-IonosphereRegionalStormFlags', true, false, true, false, true, asn1_NOVALUE},
     asn1_NOVALUE}.

gps_ionospheric_model() ->
    {'GPS-Ionospheric-Model', <<1>>, <<2>>, <<3>>, <<4>>, <<250>>, <<251>>, <<252>>, <<253>>,
     asn1_NOVALUE}.

common_data() ->
    {'GANSS-Common-Data', ionospheric_model(),
     {'GANSS-RX-Pos', south, 1234567890, -1987654321, depth, 32000, asn1_NOVALUE},
     [extension(781, {'GANSS-Additional-Ionospheric-Model', <<2#01:2>>, gps_ionospheric_model(),
                      asn1_NOVALUE}),
      extension(782, {'GANSS-Earth-Orientation-Parameters', <<16#1234:16>>, <<1048575:21>>,
                      <<16383:15>>, <<1:21>>, <<2:15>>, <<16#7fffffff:31>>, <<12345:19>>,
                      asn1_NOVALUE})]}.

time_model(Reference, Id) ->
    {'GANSS-Time-Model', Reference, -2147483648, 8388607, -64, Id, 8191,
     [extension(879, -128)]}.

dganss_corrections() ->
    {'DGANSSCorrections', 119,
     [{'DGANSSCorrections_dGANSS-Information_SEQOF', 2, 'udre-scale-0dot3',
       [{'DGANSSCorrections_dGANSS-Information_SEQOF_dGANSS-SignalInformation_SEQOF', 12, <<1000:10>>,
         'between4-and-8', -2047, 127,
         [extension(869, {'DGNSS-ValidityPeriod', 'growth-12', 'val-640sec', asn1_NOVALUE})]},
        {'DGANSSCorrections_dGANSS-Information_SEQOF_dGANSS-SignalInformation_SEQOF', 63, <<3:10>>,
         over8, 2047, -127, asn1_NOVALUE}],
       asn1_NOVALUE},
      {'DGANSSCorrections_dGANSS-Information_SEQOF', asn1_NOVALUE, 'no-data', asn1_NOVALUE,
       asn1_NOVALUE}],
     asn1_NOVALUE}.

navigation_model() ->
    {'GANSS-Navigation-Model-And-Time-Recovery',
     {'GANSS-Transmission-Time', 4095, 86399, asn1_NOVALUE}, true,
     [{'GANSS-Sat-Info-Nav_SEQOF', 21, <<2#10101:5>>, <<777:10>>,
       [{'GANSS-Clock-Model_SEQOF', <<9999:14>>, <<33:6>>, <<1048577:21>>, <<16#40000001:31>>,
         <<513:10>>, <<200>>, 1, asn1_NOVALUE},
        {'GANSS-Clock-Model_SEQOF', <<1:14>>, <<2:6>>, <<3:21>>, <<4:31>>, asn1_NOVALUE, <<5>>,
         asn1_NOVALUE, asn1_NOVALUE}],
       {'gANSS-keplerianParameters',
        {'GANSS-Orbit-Model_gANSS-keplerianParameters', <<16001:14>>, <<16#80000001:32>>,
         <<40000:16>>, <<16#12345678:32>>, <<16#abcdef:24>>, <<16#fedcba98:32>>, <<8191:14>>,
         <<16#a1b2c3d4:32>>, <<16#01020304:32>>, <<16#f0f0f0f0:32>>, <<1:16>>, <<2:16>>,
         <<3:16>>, <<4:16>>, <<5:16>>, <<65535:16>>, asn1_NOVALUE}},
       asn1_NOVALUE}],
     asn1_NOVALUE}.

utc_model() ->
    {'GANSS-UTC-Model', <<16#800001:24>>, <<16#7ffffffe:32>>, <<144>>, <<77>>, <<18>>, <<200>>,
     <<7>>, <<19>>, asn1_NOVALUE}.

almanac() ->
    {'GANSS-Almanac', 255,
     {'gANSS-keplerianParameters',
      {'GANSS-Almanac_gANSS-AlmanacModel_gANSS-keplerianParameters', 1023, 15,
       [{'GANSS-SatelliteInformationKP_SEQOF', 36, <<2047:11>>, <<1:11>>, <<1024:11>>, <<9:4>>,
         <<2:2>>, <<4097:13>>, <<65535:16>>, <<32768:16>>, <<1:16>>, <<12345:16>>, <<8191:13>>,
         asn1_NOVALUE}],
       asn1_NOVALUE}},
     [extension(878, true)]}.

real_time_integrity() ->
    [{'GANSS-Real-Time-Integrity_SEQOF', 5, <<16#0f>>, asn1_NOVALUE},
     {'GANSS-Real-Time-Integrity_SEQOF', 62, asn1_NOVALUE, asn1_NOVALUE}].

data_bit_assistance() ->
    {'GANSS-Data-Bit-Assistance', 59,
     [{'GANSS-DataBitAssistanceItem', 44,
       [{'GANSS-DataBitAssistanceSgnItem', 3, <<16#5a, 2#101:3>>, asn1_NOVALUE},
        {'GANSS-DataBitAssistanceSgnItem', 7, <<0:1>>, asn1_NOVALUE}],
       asn1_NOVALUE}],
     asn1_NOVALUE}.

%% A response for cell 301 with the common data and the generic data of
%% Galileo (1): corrections, navigation model, time model, UTC model,
%% almanac, real-time integrity and data bits.
response_common_generic() ->
    successful(31, 7,
      {'InformationExchangeInitiationResponse',
       [field(287, ignore, 1234),
        field(290, ignore,
              {cell, {'Cell-InfEx-Rsp', requested(
                [extension(699, common_data()),
                 extension(701, [{'GANSS-Generic-DataItem', 1, dganss_corrections(),
                                  navigation_model(), time_model(37799, galileo), utc_model(),
                                  almanac(), real_time_integrity(), data_bit_assistance(),
                                  asn1_NOVALUE}])]),
                      asn1_NOVALUE}})],
       asn1_NOVALUE}).

requested(Extensions) ->
    {'RequestedDataValue', asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
     asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, Extensions}.

report(Transaction, Generic) ->
    initiating(32, ignore, Transaction,
      {'InformationReport',
       [field(287, ignore, 1234),
        field(288, ignore,
              {cell, {'Cell-InfEx-Rprt',
                      {informationAvailable,
                       {'InformationAvailable', requested([extension(701, Generic)]),
                        asn1_NOVALUE}},
                      asn1_NOVALUE}})],
       asn1_NOVALUE}).

bits(N, Width) -> <<N:Width>>.

clock_models() ->
    [{navClockModel, {'GANSS-NAVclockModel', <<16#beef:16>>, <<1>>, <<2:16>>, <<3:22>>, <<4>>,
                      asn1_NOVALUE}},
     {cnavClockModel, {'GANSS-CNAVclockModel', <<5:11>>, <<6:11>>, <<7:5>>, <<1:3>>, <<2:3>>,
                       <<8:10>>, <<9:20>>, <<10:26>>, <<11:13>>, <<12:13>>, asn1_NOVALUE,
                       asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, <<8191:13>>, asn1_NOVALUE}},
     {glonassClockModel, {'GANSS-GLONASSclockModel', <<13:22>>, <<14:11>>, <<15:5>>,
                          asn1_NOVALUE}},
     {sbasClockModel, {'GANSS-SBASclockModel', <<16:13>>, <<17:12>>, <<18>>, asn1_NOVALUE}},
     {'extension-GANSS-AddClockModels',
      field(978, ignore, {'GANSS-BDSclockModel', <<19:17>>, <<20:24>>, <<21:22>>, <<22:11>>,
                          <<23:10>>, <<24:5>>, asn1_NOVALUE})}].

orbit_models() ->
    [{navKeplerianSet, list_to_tuple(['GANSS-NavModel-NAVKeplerianSet', <<9:4>>, <<1:1>>] ++
                                     [bits(100 + I, W) || {I, W} <- lists:zip(
                                        lists:seq(1, 16),
                                        [16, 32, 16, 32, 24, 32, 14, 32, 32, 32, 16, 16, 16, 16,
                                         16, 16])] ++ [asn1_NOVALUE])},
     {cnavKeplerianSet, list_to_tuple(['GANSS-NavModel-CNAVKeplerianSet'] ++
                                      [bits(200 + I, W) || {I, W} <- lists:zip(
                                         lists:seq(1, 19),
                                         [11, 5, 26, 25, 17, 23, 33, 33, 33, 33, 17, 33, 15, 16,
                                          16, 24, 24, 21, 21])] ++ [asn1_NOVALUE])},
     {glonassECEF, {'GANSS-NavModel-GLONASSecef', <<31:5>>, <<2:2>>, <<1:1>>, asn1_NOVALUE,
                    <<301:27>>, <<302:24>>, <<3:5>>, <<304:27>>, <<305:24>>, <<6:5>>, <<307:27>>,
                    <<308:24>>, <<9:5>>, asn1_NOVALUE}},
     {sbasECEF, {'GANSS-NavModel-SBASecef', <<401:13>>, <<2:4>>, <<403:30>>, <<404:30>>,
                 <<405:25>>, <<406:17>>, <<407:17>>, <<408:18>>, <<409:10>>, <<410:10>>,
                 <<411:10>>, asn1_NOVALUE}},
     {'extension-GANSS-AddOrbitModels',
      field(979, ignore, list_to_tuple(['GANSS-NavModel-BDSKeplerianSet'] ++
                                       [bits(500 + I, W) || {I, W} <- lists:zip(
                                          lists:seq(1, 18),
                                          [4, 17, 32, 32, 32, 16, 32, 32, 24, 32, 14, 18, 18, 18,
                                           18, 18, 18, 5])] ++ [asn1_NOVALUE]))}].

%% Additional time, navigation and UTC models and auxiliary information of
%% modernised GPS (2), with BDS corrections and ionospheric grid.
report_additional_models() ->
    Satellites = [{'Ganss-Sat-Info-AddNavList_SEQOF', Sat, <<Sat:9>>, <<(Sat * 3):11>>, Clock,
                   Orbit, asn1_NOVALUE}
                  || {Sat, Clock, Orbit} <- lists:zip3(lists:seq(1, 5), clock_models(),
                                                       orbit_models())],
    report(8, [{'GANSS-Generic-DataItem', 2, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                [extension(783, [time_model(100, gps), time_model(200, bds)]),
                 extension(784, {'GANSS-Additional-Navigation-Models',
                                 {'GANSS-Transmission-Time', asn1_NOVALUE, 3600, asn1_NOVALUE},
                                 asn1_NOVALUE, Satellites, asn1_NOVALUE}),
                 extension(785, {utcModel2, {'GANSS-UTCmodelSet2', <<1461:11>>,
                                             <<16#c0ffee00:32>>,
                                             {'GANSS-DeltaUT1', <<1025:11>>, <<513:10>>,
                                              asn1_NOVALUE},
                                             <<2#11:2>>, asn1_NOVALUE}}),
                 extension(786, {ganssID3,
                                 [{'GANSS-AuxInfoGANSS-ID3_SEQOF', 4, <<16#e0>>, -7,
                                   asn1_NOVALUE},
                                  {'GANSS-AuxInfoGANSS-ID3_SEQOF', 24, <<16#01>>, 13,
                                   asn1_NOVALUE}]}),
                 extension(949, {'DBDS-Corrections', 60,
                                 [{'DBDS-Info', 1,
                                   [{'DBDS-SignalInfo', 33, 15, 0, <<4097:13>>, asn1_NOVALUE}],
                                   asn1_NOVALUE}],
                                 asn1_NOVALUE}),
                 extension(951, {'BDS-Ionospheric-Grid-Model', 119,
                                 [{'BDS-IGPInfo', 1, <<300:9>>, <<15:4>>, asn1_NOVALUE},
                                  {'BDS-IGPInfo', 320, <<1:9>>, <<0:4>>, asn1_NOVALUE}],
                                 asn1_NOVALUE})]}]).

%% The almanac forms carried as extensions of the almanac model choice, one
%% generic data item each, and the last UTC model form.
report_almanacs() ->
    Almanac = fun(Extension) ->
                  {'GANSS-Almanac', 12, {'extension-GANSS-AlmanacModel', Extension}, asn1_NOVALUE}
              end,
    Item = fun(Id, A) ->
               {'GANSS-Generic-DataItem', Id, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                asn1_NOVALUE, A, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}
           end,
    report(9,
      [Item(1, Almanac(field(818, ignore,
              {'GANSS-alm-keplerianNAVAlmanac', 200,
               [{'GANSS-SAT-Info-Almanac-NAVkpList_SEQOF', 9, <<1:16>>, <<2:16>>, <<3:16>>, <<4>>,
                 <<5:24>>, <<6:24>>, <<7:24>>, <<8:24>>, <<9:11>>, <<10:11>>, asn1_NOVALUE}],
               asn1_NOVALUE}))),
       Item(2, Almanac(field(819, ignore,
              {'GANSS-alm-keplerianReducedAlmanac', 201,
               [{'GANSS-SAT-Info-Almanac-REDkpList_SEQOF', 10, <<11>>, <<12:7>>, <<13:7>>, <<1:1>>,
                 <<0:1>>, <<1:1>>, asn1_NOVALUE}],
               asn1_NOVALUE}))),
       Item(3, Almanac(field(820, ignore,
              {'GANSS-alm-keplerianMidiAlmanac', 202,
               [{'GANSS-SAT-Info-Almanac-MIDIkpList_SEQOF', 11, <<14:11>>, <<15:11>>, <<16:11>>,
                 <<17:17>>, <<18:16>>, <<19:16>>, <<20:16>>, <<21:11>>, <<22:10>>, <<1:1>>, <<1:1>>,
                 <<0:1>>, asn1_NOVALUE}],
               asn1_NOVALUE}))),
       Item(4, Almanac(field(821, ignore,
              {'GANSS-alm-keplerianGLONASS',
               [{'GANSS-SAT-Info-Almanac-GLOkpList_SEQOF', <<23:11>>, <<24:5>>, <<25:5>>, <<26:21>>,
                 <<27:21>>, <<28:18>>, <<29:22>>, <<30:7>>, <<31:15>>, <<32:16>>, <<33:10>>,
                 <<1:1>>, <<2:2>>, asn1_NOVALUE}],
               asn1_NOVALUE}))),
       Item(5, Almanac(field(822, ignore,
              {'GANSS-alm-ecefSBASAlmanac',
               [{'GANSS-SAT-Info-Almanac-SBASecefList_SEQOF', <<3:2>>, 12, <<34>>, <<35:15>>,
                 <<36:15>>, <<37:9>>, <<5:3>>, <<6:3>>, <<7:4>>, <<38:11>>, asn1_NOVALUE}],
               asn1_NOVALUE}))),
       {'GANSS-Generic-DataItem', 6, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
        Almanac(field(952, ignore,
          {'GANSS-alm-KEPLERIANBDSALMANAC',
           [{'GANSS-SAT-Info-Almanac-BDS', 13, <<39>>, <<40:24>>, <<41:17>>, <<42:24>>, <<43:24>>,
             <<44:24>>, <<45:17>>, <<46:16>>, <<47:11>>, <<48:11>>, <<49:9>>, asn1_NOVALUE}],
           asn1_NOVALUE})),
        asn1_NOVALUE, asn1_NOVALUE,
        [extension(785, {'extension-GANSS-Additional-UTC-Models',
                         field(980, ignore, {'GANSS-UTCmodelSet4', <<50:32>>, <<51:24>>, <<52>>,
                                             <<53>>, <<54>>, <<55>>, asn1_NOVALUE})})]}]).
