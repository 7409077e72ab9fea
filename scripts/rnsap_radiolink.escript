#!/usr/bin/env escript
%% Encodes RNSAP radio link setup and addition messages (FDD and TDD) with
%% Erlang's asn1ct (per, that is ALIGNED) from the standard RNSAP modules of
%% the corpus, and prints one "name hex" line a message for
%% tests/asn1/PerRnsapRadioLinkTest.cpp.
%%
%%   escript scripts/rnsap_radiolink.escript CORPUS_RNSAP_DIR [WORK_DIR]
%%
%% CORPUS_RNSAP_DIR is ../shared/corpus/asn1/rnsap-25423 from the project
%% root. The standard modules are joined into one module that keeps only what
%% the four procedures reach (the whole standard takes a quarter of an hour
%% to compile, this part a few minutes); IMPORTS go, as all names then live
%% in one module. WORK_DIR (default a temporary folder) receives the module
%% and its compiled code.
-mode(compile).
-include("rnsap_reduced.hrl").

-define(PROCEDURES,
        "radioLinkSetupFDD | radioLinkSetupTDD | radioLinkAdditionFDD | radioLinkAdditionTDD").

main([Corpus]) ->
    Work = filename:join("/tmp", "rnsap_radiolink_" ++ os:getpid()),
    main([Corpus, Work]);
main([Corpus, Work]) ->
    encode_all(Corpus, Work, ?PROCEDURES, messages());
main(_) ->
    io:format(standard_error, "usage: rnsap_radiolink.escript CORPUS_RNSAP_DIR [WORK_DIR]~n", []),
    halt(2).

%% ---- The messages ----

field(Id, Criticality, Value) -> {'ProtocolIE-Field', Id, Criticality, Value}.
extension(Id, Criticality, Value) -> {'ProtocolExtensionField', Id, Criticality, Value}.

initiating(Code, Mode, Transaction, Message) ->
    {initiatingMessage, {'InitiatingMessage', {'ProcedureID', Code, Mode}, reject,
                         {shortTransActionId, Transaction}, Message}}.
successful(Code, Mode, Transaction, Message) ->
    {successfulOutcome, {'SuccessfulOutcome', {'ProcedureID', Code, Mode}, reject,
                         {shortTransActionId, Transaction}, Message}}.
unsuccessful(Code, Mode, Transaction, Message) ->
    {unsuccessfulOutcome, {'UnsuccessfulOutcome', {'ProcedureID', Code, Mode}, reject,
                           {longTransActionId, Transaction}, Message}}.

arp() -> {'AllocationRetentionPriority', 3, 'may-trigger-pre-emption', 'pre-emptable', asn1_NOVALUE}.

%% One dynamic part of Blocks blocks of Size bits; 20 ms, convolutional 1/3,
%% CRC 12. Mode is notApplicable (FDD) or the TDD interleaving.
format_set(Blocks, Size, RateMatching, tdd) ->
    {'TransportFormatSet',
     [{'TransportFormatSet-DynamicPartList_SEQOF', Blocks, Size,
       {tdd, {'TDD-TransportFormatSet-ModeDP',
              [{'TransmissionTimeIntervalInformation_SEQOF', 'msec-40', asn1_NOVALUE}],
              asn1_NOVALUE}}, asn1_NOVALUE}],
     {'TransportFormatSet-Semi-staticPart', dynamic, 'turbo-coding', asn1_NOVALUE,
      RateMatching, v24, {tdd, 'timeslot-related'}, asn1_NOVALUE},
     asn1_NOVALUE};
format_set(Blocks, Size, RateMatching, fdd) ->
    {'TransportFormatSet',
     [{'TransportFormatSet-DynamicPartList_SEQOF', Blocks, Size, {notApplicable, 'NULL'},
       asn1_NOVALUE}],
     {'TransportFormatSet-Semi-staticPart', 'msec-20', 'convolutional-coding', third,
      RateMatching, v12, {notApplicable, 'NULL'}, asn1_NOVALUE},
     asn1_NOVALUE}.

tfcs() ->
    {'TFCS', {'no-Split-in-TFCI',
              [{'TFCS-TFCSList_SEQOF', {ctfc6bit, 33},
                {signalledGainFactors,
                 {'TransportFormatCombination-Beta_signalledGainFactors', 8, 15, asn1_NOVALUE,
                  asn1_NOVALUE}}, asn1_NOVALUE},
               {'TFCS-TFCSList_SEQOF', {ctfcmaxbit, 16777215}, {refTFCNumber, 3}, asn1_NOVALUE}]},
     asn1_NOVALUE}.

messages() ->
    [{"setup-request-fdd", setup_request_fdd()},
     {"setup-request-fdd-hs", setup_request_fdd_hs()},
     {"setup-response-fdd", setup_response_fdd()},
     {"setup-failure-fdd", setup_failure_fdd()},
     {"setup-request-tdd", setup_request_tdd()},
     {"setup-response-tdd", setup_response_tdd()},
     {"setup-failure-tdd", setup_failure_tdd()},
     {"addition-request-fdd", addition_request_fdd()},
     {"addition-response-fdd", addition_response_fdd()},
     {"addition-response-fdd-edch", addition_response_fdd_edch()},
     {"addition-failure-fdd", addition_failure_fdd()},
     {"addition-request-fdd-ext", addition_request_fdd_ext()},
     {"addition-request-tdd", addition_request_tdd()},
     {"addition-request-tdd-ext", addition_request_tdd_ext()},
     {"addition-response-tdd", addition_response_tdd()},
     {"addition-failure-tdd", addition_failure_tdd()}].

sai() -> {'SAI', <<16#62, 16#F2, 16#10>>, <<16#00, 16#01>>, <<16#00, 16#02>>, asn1_NOVALUE}.

fdd_codes() -> [{'FDD-DL-CodeInformationItem', 3, 511, 'code-change', asn1_NOVALUE},
                {'FDD-DL-CodeInformationItem', 15, 0, asn1_NOVALUE, asn1_NOVALUE}].

dch_response(Dch) -> [{'DCH-InformationResponseItem', Dch, <<16#12, 16#34>>, <<192, 168, 1, 1>>,
                       asn1_NOVALUE}].

setup_request_fdd() ->
    initiating(19, fdd, 30,
      {'RadioLinkSetupRequestFDD',
       [field(157, reject, 1234),
        field(155, reject, 99999),
        field(179, reject, {'UL-DPCH-Information-RL-SetupRqstFDD',
                            {'UL-ScramblingCode', 1234567, long, asn1_NOVALUE}, v64, asn1_NOVALUE,
                            12, tfcs(), 2, 100, sTTD, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}),
        field(34, reject, [{'DCH-FDD-InformationItem', 'crc-included', normal, 100, 2000,
                            [{'DCH-Specific-FDD-Item', 5, speech, format_set(1, 244, 150, fdd),
                              format_set(2, 39, 256, fdd), -20, -63, arp(), 7, selected,
                              'not-requested', asn1_NOVALUE}], asn1_NOVALUE}]),
        field(118, notify, [field(123, notify,
                                  {'RL-InformationItem-RL-SetupRqstFDD', 1, 4321, 'first-RLS', 12,
                                   38399, 10, asn1_NOVALUE, -100, 20, asn1_NOVALUE, active,
                                   asn1_NOVALUE})]),
        field(255, reject, [{'Transmission-Gap-Pattern-Sequence-Information_SEQOF', 2, 7, 10,
                             asn1_NOVALUE, 269, 144, asn1_NOVALUE, 'both-ul-and-dl', sFdiv2,
                             'higher-layer-scheduling', typeB, 30, 10, asn1_NOVALUE, asn1_NOVALUE,
                             asn1_NOVALUE}])],
       [extension(17, ignore, {imsi, <<16#21, 16#43, 16#65>>}),
        extension(828, ignore, {'UE-AggregateMaximumBitRate', 1000000000, 1, asn1_NOVALUE})]}).

%% HS-DSCH and E-DCH on the radio link: the message's extension IEs.
setup_request_fdd_hs() ->
    initiating(19, fdd, 31,
      {'RadioLinkSetupRequestFDD',
       [field(157, reject, 17),
        field(155, reject, 1048575),
        field(179, reject, {'UL-DPCH-Information-RL-SetupRqstFDD',
                            {'UL-ScramblingCode', 0, short, asn1_NOVALUE}, v4, 6, 0, tfcs(), 5,
                            asn1_NOVALUE, none, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}),
        field(34, reject, [{'DCH-FDD-InformationItem', 'crc-not-included', silent, 0, 0,
                            [{'DCH-Specific-FDD-Item', 31, rRC, format_set(0, 0, 1, fdd),
                              format_set(1, 5000, 1, fdd), 0, 0, arp(), 0, 'non-selected',
                              'not-Used-requested', asn1_NOVALUE}], asn1_NOVALUE}]),
        field(118, notify, [field(123, notify,
                                  {'RL-InformationItem-RL-SetupRqstFDD', 2, 1, 'not-first-RLS', 0,
                                   0, asn1_NOVALUE, must, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                                   asn1_NOVALUE, asn1_NOVALUE})])],
       [extension(452, reject,
                  {'HSDSCH-FDD-Information',
                   {'HSDSCH-MACdFlows-Information',
                    [{'HSDSCH-MACdFlow-Specific-InfoItem', 3, arp(), interactive, <<1, 2, 3, 4>>,
                      <<10, 0, 0, 1>>, asn1_NOVALUE}],
                    [{'PriorityQueue-InfoItem', 5, 3, 12, v50, v100, v16, asn1_NOVALUE,
                      [{'MACdPDU-Size-IndexItem', 2, 336, asn1_NOVALUE}], 'rLC-AM', asn1_NOVALUE}],
                    asn1_NOVALUE},
                   {'UE-Capabilities-Info', 10, asn1_NOVALUE}, 300, v10, asn1_NOVALUE, 2, 4, 5, 6,
                   200, asn1_NOVALUE}),
        extension(463, reject, 2),
        extension(574, reject,
                  {'EDPCH-Information-FDD', v2xN2, 9,
                   {'E-TFCS-Information', 1, 5,
                    [{'Reference-E-TFCI-Information-Item', 100, 20, asn1_NOVALUE}], asn1_NOVALUE},
                   tti2, 8, 37, 20, rvtable, 'configured-HS-DSCH', asn1_NOVALUE}),
        extension(577, reject,
                  {'EDCH-FDD-Information',
                   {'EDCH-MACdFlows-Information',
                    [{'EDCH-MACdFlow-Specific-InfoItem', 7, asn1_NOVALUE, {dsField, <<16#B8>>},
                      'crc-included', 15, streaming, 6, <<16#81>>,
                      {'e-DCH-Non-Scheduled-Transmission-Grant',
                       {'E-DCH-Non-Scheduled-Transmission-Grant-Items', 19982, <<16#F0>>,
                        asn1_NOVALUE}},
                      bundling,
                      [{'E-DCH-LogicalChannelInformationItem', 15, 2, included, 256000, 62,
                        [{'E-DCH-MACdPDU-SizeListItem', 5000, asn1_NOVALUE}], asn1_NOVALUE}],
                      asn1_NOVALUE}],
                    asn1_NOVALUE},
                   <<16#55>>, 5742, 10, 6, asn1_NOVALUE}),
        extension(579, reject, {'e-DCH-Serving-RL-in-this-DRNS',
                                {'EDCH-Serving-RL-in-this-DRNS', 2, asn1_NOVALUE}})]}).

setup_response_fdd() ->
    successful(19, fdd, 30,
      {'RadioLinkSetupResponseFDD',
       [field(21, ignore, 70000),
        field(137, ignore,
              [field(133, ignore,
                     {'RL-InformationResponseItem-RL-SetupRspFDD', 1, 2, asn1_NOVALUE, sai(),
                      asn1_NOVALUE, asn1_NOVALUE, 621, asn1_NOVALUE, fdd_codes(),
                      {nonCombiningOrFirstRL,
                       {'NonCombiningOrFirstRL-RL-SetupRspFDD', dch_response(5), asn1_NOVALUE}},
                      'sSDT-not-supported', 173, -82, 'adj-2-slot', 33, 150, -350, 511, 9612,
                      10562, 330, asn1_NOVALUE,
                      [field(95, ignore,
                             {'Neighbouring-UMTS-CellInformationItem', 77, asn1_NOVALUE,
                              asn1_NOVALUE,
                              [{'Neighbouring-FDD-CellInformationItem', 1000, 10700, 9750,
                                asn1_NOVALUE, 200, -100, 20, true, asn1_NOVALUE, asn1_NOVALUE,
                                asn1_NOVALUE, asn1_NOVALUE}],
                              asn1_NOVALUE, asn1_NOVALUE})],
                      asn1_NOVALUE, 7, 3, asn1_NOVALUE})]),
        field(184, ignore, -82)],
       [extension(457, ignore, 65535),
        extension(453, ignore,
                  {'HSDSCH-FDD-Information-Response',
                   [{'HSDSCH-MACdFlow-Specific-InfoItem-Response', 3, <<16#AB, 16#CD>>,
                     <<10, 1, 2, 3>>, [{'HSDSCH-Initial-Capacity-AllocationItem', 9, 1500, 255,
                                        asn1_NOVALUE}], asn1_NOVALUE}],
                   [{'HSSCCH-FDD-Specific-InfoItem-Response', 127, asn1_NOVALUE}], 7, -12,
                   {implicit, {'HARQ-MemoryPartitioning-Implicit', 6, asn1_NOVALUE}},
                   asn1_NOVALUE})]}).

setup_failure_fdd() ->
    unsuccessful(19, fdd, 3000,
      {'RadioLinkSetupFailureFDD',
       [field(200, ignore,
              {rLSpecificCause,
               {'RLSpecificCauseList-RL-SetupFailureFDD',
                [field(189, ignore, {'UnsuccessfulRL-InformationResponse-RL-SetupFailureFDD', 2,
                                     {radioNetwork, 'dl-radio-resources-not-available'},
                                     asn1_NOVALUE})],
                [field(160, ignore,
                       {'SuccessfulRL-InformationResponse-RL-SetupFailureFDD', 1, 0, asn1_NOVALUE,
                        sai(), asn1_NOVALUE, asn1_NOVALUE, 100, asn1_NOVALUE, fdd_codes(),
                        {combining, {'Combining-RL-SetupFailureFDD', 0, asn1_NOVALUE}},
                        'sSDT-not-supported', 100, -20, asn1_NOVALUE, 20, 100, -100, 300,
                        asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                        asn1_NOVALUE, 0, 7, asn1_NOVALUE})],
                asn1_NOVALUE}}),
        field(184, ignore, 173)],
       asn1_NOVALUE}).

setup_request_tdd() ->
    initiating(19, tdd, 40,
      {'RadioLinkSetupRequestTDD',
       [field(157, reject, 4095),
        field(155, reject, 1),
        field(275, reject, {'UL-Physical-Channel-Information-RL-SetupRqstTDD', 14, 16, 2,
                            asn1_NOVALUE}),
        field(274, reject, {'DL-Physical-Channel-Information-RL-SetupRqstTDD', 1, 1, 224,
                            asn1_NOVALUE}),
        field(172, notify, [field(171, notify, {'UL-CCTrCH-InformationItem-RL-SetupRqstTDD', 15,
                                                tfcs(), v32, 15, asn1_NOVALUE})]),
        field(53, notify, [field(47, notify, {'DL-CCTrCH-InformationItem-RL-SetupRqstTDD', 3,
                                              tfcs(), v4, 0, 'step-size3',
                                              [{'CCTrCH-TPCItem-RL-SetupRqstTDD', 15,
                                                asn1_NOVALUE}], asn1_NOVALUE})]),
        field(35, reject, [{'DCH-TDD-InformationItem', 'crc-not-included', silent, 1279, 0,
                            [{'DCH-Specific-TDD-Item', 255, 15, 3, rRC,
                              format_set(4, 336, 64, tdd), format_set(2, 148, 32, tdd), 0, -1,
                              arp(), 15, asn1_NOVALUE, asn1_NOVALUE}], asn1_NOVALUE}]),
        field(222, reject, [{'DSCH-TDD-InformationItem', 9, 2, unknown,
                             format_set(1, 100, 8, tdd), arp(), 15, -5, asn1_NOVALUE}]),
        field(271, reject, [{'USCH-InformationItem', 200, 4, speech, format_set(3, 81, 16, tdd),
                             arp(), 0, [0, 31], asn1_NOVALUE}]),
        field(119, reject, {'RL-Information-RL-SetupRqstTDD', 4, 65535, 255, 256, 91,
                            [{'DL-TimeSlot-ISCP-InfoItem', 14, 91, asn1_NOVALUE}], asn1_NOVALUE})],
       [extension(17, ignore, {imsi, <<16#10, 16#32, 16#54, 16#76, 16#98>>})]}).

setup_response_tdd() ->
    successful(19, tdd, 40,
      {'RadioLinkSetupResponseTDD',
       [field(129, ignore,
              {'RL-InformationResponse-RL-SetupRspTDD', 4, asn1_NOVALUE, sai(), asn1_NOVALUE,
               asn1_NOVALUE, [{'UL-TimeSlot-ISCP-InfoItem', 3, 127, asn1_NOVALUE}], 50, -10, -50,
               0, -100, 9500, 127, 2, 6, active, 400, yes, 8, 'sf-variation-supported',
               {'SynchronisationConfiguration', 256, 1, 255, asn1_NOVALUE}, asn1_NOVALUE,
               field(176, ignore,
                     [{'UL-CCTrCHInformationItem-RL-SetupRspTDD', 2,
                       field(182, ignore,
                             {'UL-DPCH-InformationItem-RL-SetupRspTDD', v64, 63, {initialOffset, 255},
                              [{'UL-Timeslot-InformationItem', 5,
                                {type2, {'MidambleShiftAndBurstType_type2', v6,
                                         {ueSpecificMidamble, 5}}},
                                present, [{'TDD-UL-Code-InformationItem', 239, chCode16div16,
                                           asn1_NOVALUE}], asn1_NOVALUE}], asn1_NOVALUE}),
                       asn1_NOVALUE}]),
               field(50, ignore,
                     [{'DL-CCTrCHInformationItem-RL-SetupRspTDD', 3,
                       field(64, ignore,
                             {'DL-DPCH-InformationItem-RL-SetupRspTDD', v1, 1, {noinitialOffset, 63},
                              [{'DL-Timeslot-InformationItem', 0,
                                {type1, {'MidambleShiftAndBurstType_type1', v16,
                                         {commonMidamble, 'NULL'}}},
                                'not-present', [{'TDD-DL-Code-InformationItem', 0, chCode1div1,
                                                 asn1_NOVALUE}], asn1_NOVALUE}], asn1_NOVALUE}),
                       asn1_NOVALUE}]),
               field(43, ignore, [{'DCH-InformationResponseItem', 7, asn1_NOVALUE, asn1_NOVALUE,
                                   asn1_NOVALUE}]),
               field(221, ignore, [{'DSCHInformationItem-RL-SetupRspTDD', 9,
                                    [{'DSCH-FlowControlItem', 3, [1, 5000], asn1_NOVALUE}],
                                    <<1>>, asn1_NOVALUE, 'ue-based', asn1_NOVALUE}]),
               asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}),
        field(184, ignore, 0)],
       [extension(457, ignore, 100)]}).

setup_failure_tdd() ->
    unsuccessful(19, tdd, 32767,
      {'RadioLinkSetupFailureTDD',
       [field(201, ignore, {generalCause, {'GeneralCauseList-RL-SetupFailureTDD',
                                           {transport, 'transport-resource-unavailable'},
                                           asn1_NOVALUE}})],
       asn1_NOVALUE}).

addition_request_fdd() ->
    initiating(14, fdd, 50,
      {'RadioLinkAdditionRequestFDD',
       [field(184, reject, -20),
        field(124, notify, [field(112, notify, {'RL-Information-RL-AdditionRqstFDD', 2, 300, 0, 0,
                                                must, -30, asn1_NOVALUE, inactive, asn1_NOVALUE})]),
        field(193, reject, {'Active-Pattern-Sequence-Information', 5, asn1_NOVALUE,
                            asn1_NOVALUE})],
       [extension(12, reject, mode1),
        extension(579, reject, {'e-DCH-Serving-RL-not-in-this-DRNS', 'NULL'})]}).

addition_response_fdd() ->
    successful(14, fdd, 50,
      {'RadioLinkAdditionResponseFDD',
       [field(134, ignore,
              [field(130, ignore,
                     {'RL-InformationResponseItem-RL-AdditionRspFDD', 2, 1, asn1_NOVALUE, sai(),
                      asn1_NOVALUE, asn1_NOVALUE, 0, asn1_NOVALUE, field(54, ignore, fdd_codes()),
                      {combining, {'Combining-RL-AdditionRspFDD', 1, asn1_NOVALUE}},
                      'sSDT-not-supported', -10, 40, asn1_NOVALUE, 10, 100, -200, asn1_NOVALUE,
                      asn1_NOVALUE, 0, 0, -100, asn1_NOVALUE})])],
       [extension(465, ignore, 'mAChs-NotReset')]}).

addition_failure_fdd() ->
    unsuccessful(14, fdd, 51,
      {'RadioLinkAdditionFailureFDD',
       [field(197, ignore, {generalCause, {'GeneralCauseList-RL-AdditionFailureFDD',
                                           {protocol, 'semantic-error'}, asn1_NOVALUE}})],
       asn1_NOVALUE}).

addition_request_tdd() ->
    initiating(14, tdd, 60,
      {'RadioLinkAdditionRequestTDD',
       [field(113, reject, {'RL-Information-RL-AdditionRqstTDD', 6, 123, 17, 'must-not', 50,
                            asn1_NOVALUE, asn1_NOVALUE})],
       [extension(484, notify, [field(485, notify,
                                      {'UL-CCTrCH-InformationItem-RL-AdditionRqstTDD', 1,
                                       'step-size2', asn1_NOVALUE})])]}).

addition_response_tdd() ->
    successful(14, tdd, 60,
      {'RadioLinkAdditionResponseTDD',
       [field(127, ignore,
              {'RL-InformationResponse-RL-AdditionRspTDD', 6, asn1_NOVALUE, sai(), asn1_NOVALUE,
               asn1_NOVALUE, [{'UL-TimeSlot-ISCP-InfoItem', 0, 0, asn1_NOVALUE}], -82, 173, 0, 10,
               -10, -150, no, 0, 'sf-variation-not-supported',
               {'SynchronisationConfiguration', 1, 256, 0, asn1_NOVALUE}, asn1_NOVALUE,
               asn1_NOVALUE, asn1_NOVALUE,
               {'DCH-Information-RL-AdditionRspTDD',
                {nonCombining, {'NonCombining-RL-AdditionRspTDD', dch_response(44), asn1_NOVALUE}},
                asn1_NOVALUE},
               asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE})],
       asn1_NOVALUE}).

addition_failure_tdd() ->
    unsuccessful(14, tdd, 61,
      {'RadioLinkAdditionFailureTDD',
       [field(198, ignore,
              {rLSpecificCause,
               {'RLSpecificCauseList-RL-AdditionFailureTDD',
                field(266, ignore, {'UnsuccessfulRL-InformationResponse-RL-AdditionFailureTDD', 6,
                                    {misc, 'om-intervention'}, asn1_NOVALUE}),
                asn1_NOVALUE}})],
       asn1_NOVALUE}).

%% A nested extension: the E-DCH response of a combined radio link.
addition_response_fdd_edch() ->
    successful(14, fdd, 52,
      {'RadioLinkAdditionResponseFDD',
       [field(134, ignore,
              [field(130, ignore,
                     {'RL-InformationResponseItem-RL-AdditionRspFDD', 3, 1, asn1_NOVALUE, sai(),
                      asn1_NOVALUE, asn1_NOVALUE, 10, asn1_NOVALUE, field(54, ignore, fdd_codes()),
                      {combining, {'Combining-RL-AdditionRspFDD', 1,
                                   [extension(581, ignore,
                                              {'EDCH-FDD-InformationResponse',
                                               [{'EDCH-MACdFlow-Specific-InformationResponseItem', 7,
                                                 <<16#01, 16#02>>, <<10, 0, 0, 9>>, <<16#0F>>,
                                                 asn1_NOVALUE}],
                                               <<16#F0>>, asn1_NOVALUE})]}},
                      'sSDT-not-supported', -10, 40, asn1_NOVALUE, 10, 100, -200, asn1_NOVALUE,
                      asn1_NOVALUE, 0, 0, -100,
                      asn1_NOVALUE})])],
       asn1_NOVALUE}).

%% Nested extensions of the radio link items of the addition requests.
addition_request_fdd_ext() ->
    initiating(14, fdd, 53,
      {'RadioLinkAdditionRequestFDD',
       [field(184, reject, 0),
        field(124, notify,
              [field(112, notify,
                     {'RL-Information-RL-AdditionRqstFDD', 3, 301, 1, 1, may, asn1_NOVALUE,
                      asn1_NOVALUE, asn1_NOVALUE,
                      [extension(317, ignore, [{'RL-Specific-DCH-Info-Item', 5, <<16#01, 16#02>>,
                                                <<10, 0, 0, 2>>, asn1_NOVALUE}]),
                       extension(312, reject, {cfn, 200}),
                       extension(790, ignore,
                                 {'HSDSCH-PreconfigurationSetup', 'interNodeB-change', 24, 150,
                                  [{'SecondaryServingCellsItem', 302, 3, allowed, asn1_NOVALUE}],
                                  4, mode1, 'NULL', 'flexibleMACdPDU-Size', asn1_NOVALUE,
                                  asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}),
                       extension(985, ignore, {'TPC-slot-position', 3, asn1_NOVALUE})]})])],
       asn1_NOVALUE}).

addition_request_tdd_ext() ->
    initiating(14, tdd, 62,
      {'RadioLinkAdditionRequestTDD',
       [field(113, reject, {'RL-Information-RL-AdditionRqstTDD', 7, 124, 18, may, asn1_NOVALUE,
                            asn1_NOVALUE,
                            [extension(464, reject, {'UL-Synchronisation-Parameters-LCR', 8, 1,
                                                     asn1_NOVALUE}),
                             extension(539, ignore, -5),
                             extension(806, ignore, 'NULL')]})],
       asn1_NOVALUE}).
