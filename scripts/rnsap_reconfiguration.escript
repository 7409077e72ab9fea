#!/usr/bin/env escript
%% Encodes RNSAP physical channel and radio link reconfiguration messages
%% (synchronised preparation and unsynchronised reconfiguration, FDD and TDD) with Erlang's
%% asn1ct (per, that is ALIGNED) from the standard RNSAP modules of the
%% corpus, and prints one "name hex" line a message for
%% tests/asn1/PerRnsapRadioLinkManagementTest.cpp.
%%
%%   escript scripts/rnsap_reconfiguration.escript CORPUS_RNSAP_DIR [WORK_DIR]
%%
%% CORPUS_RNSAP_DIR is ../shared/corpus/asn1/rnsap-25423 from the project
%% root. Only what the six procedures reach is compiled (a few minutes).
%% WORK_DIR (default a temporary folder) receives the module and its code.
-mode(compile).
-include("rnsap_reduced.hrl").

-define(PROCEDURES,
        "physicalChannelReconfigurationFDD | physicalChannelReconfigurationTDD | "
        "synchronisedRadioLinkReconfigurationPreparationFDD | "
        "synchronisedRadioLinkReconfigurationPreparationTDD | "
        "unSynchronisedRadioLinkReconfigurationFDD | unSynchronisedRadioLinkReconfigurationTDD").

main([Corpus]) ->
    main([Corpus, filename:join("/tmp", "rnsap_reconfiguration_" ++ os:getpid())]);
main([Corpus, Work]) ->
    encode_all(Corpus, Work, ?PROCEDURES, messages());
main(_) ->
    io:format(standard_error,
              "usage: rnsap_reconfiguration.escript CORPUS_RNSAP_DIR [WORK_DIR]~n", []),
    halt(2).

%% ---- The messages ----

field(Id, Criticality, Value) -> {'ProtocolIE-Field', Id, Criticality, Value}.
extension(Id, Criticality, Value) -> {'ProtocolExtensionField', Id, Criticality, Value}.

message(Outcome, Record, Code, Mode, Transaction, Message) ->
    {Outcome, {Record, {'ProcedureID', Code, Mode}, reject, {shortTransActionId, Transaction},
               Message}}.

tfcs() ->
    {'TFCS', {'no-Split-in-TFCI',
              [{'TFCS-TFCSList_SEQOF', {ctfc2bit, 3}, asn1_NOVALUE, asn1_NOVALUE}]},
     asn1_NOVALUE}.

format_set() ->
    {'TransportFormatSet',
     [{'TransportFormatSet-DynamicPartList_SEQOF', 1, 244, {notApplicable, 'NULL'},
       asn1_NOVALUE}],
     {'TransportFormatSet-Semi-staticPart', 'msec-20', 'convolutional-coding', third, 150, v12,
      {notApplicable, 'NULL'}, asn1_NOVALUE},
     asn1_NOVALUE}.

messages() ->
    Prepare = fun(Mode, Transaction, Message) ->
                      message(initiatingMessage, 'InitiatingMessage', 23, Mode, Transaction, Message)
              end,
    Request = fun(Mode, Transaction, Message) ->
                      message(initiatingMessage, 'InitiatingMessage', 24, Mode, Transaction, Message)
              end,
    Physical = fun(Outcome, Record, Mode, Transaction, Message) ->
                       message(Outcome, Record, 12, Mode, Transaction, Message)
               end,
    [{"physical-request-fdd",
      Physical(initiatingMessage, 'InitiatingMessage', fdd, 50,
        {'PhysicalChannelReconfigurationRequestFDD',
         [field(110, reject, {'RL-Information-PhyChReconfRqstFDD', 2,
                              field(54, notify, [{'FDD-DL-CodeInformationItem', 0, 511,
                                                  asn1_NOVALUE, asn1_NOVALUE},
                                                 {'FDD-DL-CodeInformationItem', 15, 3, 'code-change',
                                                  asn1_NOVALUE}]),
                              asn1_NOVALUE})],
         asn1_NOVALUE})},
     {"physical-request-tdd",
      Physical(initiatingMessage, 'InitiatingMessage', tdd, 51,
        {'PhysicalChannelReconfigurationRequestTDD',
         [field(111, reject,
                {'RL-Information-PhyChReconfRqstTDD', 5,
                 field(173, reject,
                       [{'UL-CCTrCH-InformationItem-PhyChReconfRqstTDD', 7,
                         field(180, notify,
                               {'UL-DPCH-InformationItem-PhyChReconfRqstTDD', v4, 2,
                                {initialOffset, 200},
                                [{'UL-Timeslot-InformationItem-PhyChReconfRqstTDD', 14,
                                  asn1_NOVALUE, present,
                                  [{'TDD-UL-Code-InformationItem', 239, chCode16div16,
                                    asn1_NOVALUE}], asn1_NOVALUE}],
                                asn1_NOVALUE}),
                         asn1_NOVALUE}]),
                 field(48, reject,
                       [{'DL-CCTrCH-InformationItem-PhyChReconfRqstTDD', 9,
                         field(62, notify,
                               {'DL-DPCH-InformationItem-PhyChReconfRqstTDD', asn1_NOVALUE,
                                asn1_NOVALUE, {noinitialOffset, 63}, asn1_NOVALUE,
                                asn1_NOVALUE}),
                         asn1_NOVALUE}]),
                 asn1_NOVALUE})],
         asn1_NOVALUE})},
     {"physical-command",
      Physical(successfulOutcome, 'SuccessfulOutcome', fdd, 50,
        {'PhysicalChannelReconfigurationCommand', [field(8, ignore, 200)], asn1_NOVALUE})},
     {"physical-failure",
      Physical(unsuccessfulOutcome, 'UnsuccessfulOutcome', tdd, 51,
        {'PhysicalChannelReconfigurationFailure',
         [field(11, ignore, {transport, 'transport-resource-unavailable'})], asn1_NOVALUE})},
     {"prepare-fdd",
      Prepare(fdd, 40,
        {'RadioLinkReconfigurationPrepareFDD',
         [field(4, reject, 60),
          field(177, reject, {'UL-DPCH-Information-RL-ReconfPrepFDD', asn1_NOVALUE, 80,
                              asn1_NOVALUE, asn1_NOVALUE, 12, tfcs(), asn1_NOVALUE, none,
                              asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}),
          field(59, reject, {'DL-DPCH-Information-RL-ReconfPrepFDD', asn1_NOVALUE, asn1_NOVALUE,
                             asn1_NOVALUE, normal, asn1_NOVALUE, fixed, used, asn1_NOVALUE}),
          field(39, reject, [{'FDD-DCHs-to-ModifyItem', normal, 50, 300, 'bearer-requested',
                              [{'FDD-DCHs-to-ModifySpecificItem', 7, format_set(), asn1_NOVALUE,
                                asn1_NOVALUE, 5, asn1_NOVALUE, asn1_NOVALUE}], asn1_NOVALUE}]),
          field(30, reject, [{'DCH-DeleteItem-RL-ReconfPrepFDD', 9, asn1_NOVALUE},
                             {'DCH-DeleteItem-RL-ReconfPrepFDD', 255, asn1_NOVALUE}]),
          field(126, reject, [field(116, reject, {'RL-Information-RL-ReconfPrepFDD', 3,
                                                  asn1_NOVALUE, asn1_NOVALUE, active,
                                                  asn1_NOVALUE})])],
         [extension(456, reject, {'HSDSCH-Information-to-Modify', asn1_NOVALUE, asn1_NOVALUE,
                                  asn1_NOVALUE, v20, 2, 3, 5, 6, 7, 100, changeGranted, asn1_NOVALUE,
                                  asn1_NOVALUE}),
          extension(668, ignore, fast),
          extension(982, ignore, true)]})},
     {"ready-fdd",
      message(successfulOutcome, 'SuccessfulOutcome', 23, fdd, 40,
        {'RadioLinkReconfigurationReadyFDD',
         [field(135, ignore, [field(131, ignore,
                                    {'RL-InformationResponseItem-RL-ReconfReadyFDD', 3, 50, -20,
                                     100, -150, asn1_NOVALUE, asn1_NOVALUE,
                                     field(43, ignore, [{'DCH-InformationResponseItem', 7,
                                                         <<16#12, 16#34>>, asn1_NOVALUE,
                                                         asn1_NOVALUE}]),
                                     asn1_NOVALUE, asn1_NOVALUE})])],
         [extension(457, ignore, 4660),
          extension(465, ignore, 'mAChs-NotReset')]})},
     {"failure-general",
      message(unsuccessfulOutcome, 'UnsuccessfulOutcome', 23, fdd, 40,
        {'RadioLinkReconfigurationFailure',
         [field(199, ignore, {generalCause, {'GeneralCauseList-RL-ReconfFailure',
                                             {radioNetwork, 'reconfiguration-not-allowed'},
                                             asn1_NOVALUE}})],
         asn1_NOVALUE})},
     {"failure-rl-specific",
      message(unsuccessfulOutcome, 'UnsuccessfulOutcome', 24, tdd, 41,
        {'RadioLinkReconfigurationFailure',
         [field(199, ignore, {rLSpecificCause,
                              {'RLSpecificCauseList-RL-ReconfFailure',
                               [field(141, ignore, {'RL-ReconfigurationFailure-RL-ReconfFail', 12,
                                                    {misc, 'hardware-failure'}, asn1_NOVALUE})],
                               asn1_NOVALUE}})],
         asn1_NOVALUE})},
     {"request-fdd",
      Request(fdd, 42,
        {'RadioLinkReconfigurationRequestFDD',
         [field(178, reject, {'UL-DPCH-Information-RL-ReconfRqstFDD', tfcs(), asn1_NOVALUE}),
          field(61, reject, {'DL-DPCH-Information-RL-ReconfRqstFDD', asn1_NOVALUE, normal,
                             'not-used', asn1_NOVALUE}),
          field(32, reject, [{'DCH-DeleteItem-RL-ReconfRqstFDD', 20, asn1_NOVALUE}])],
         [extension(318, ignore, [field(319, ignore,
                                        {'RL-ReconfigurationRequestFDD-RL-Information-IEs', 4,
                                         [{'RL-Specific-DCH-Info-Item', 20, <<16#00, 16#2A>>,
                                           asn1_NOVALUE, asn1_NOVALUE}], asn1_NOVALUE})]),
          extension(792, ignore, 30)]})},
     {"response-fdd",
      message(successfulOutcome, 'SuccessfulOutcome', 24, fdd, 42,
        {'RadioLinkReconfigurationResponseFDD',
         [field(136, ignore, [field(132, ignore,
                                    {'RL-InformationResponseItem-RL-ReconfRspFDD', 4, -82, 173,
                                     asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                                     asn1_NOVALUE, asn1_NOVALUE})])],
         asn1_NOVALUE})},
     {"prepare-tdd",
      Prepare(tdd, 43,
        {'RadioLinkReconfigurationPrepareTDD',
         [field(169, notify, [field(167, notify, {'UL-CCTrCH-AddInformation-RL-ReconfPrepTDD', 5,
                                                  tfcs(), v16, 14, asn1_NOVALUE})]),
          field(208, notify, [field(205, notify,
                                    {'DL-CCTrCH-InformationDeleteItem-RL-ReconfPrepTDD', 15,
                                     asn1_NOVALUE})]),
          field(40, reject, [{'TDD-DCHs-to-ModifyItem', asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                              'bearer-not-requested',
                              [{'TDD-DCHs-to-ModifySpecificItem', 11, 2, 3, asn1_NOVALUE,
                                asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}],
                              asn1_NOVALUE}]),
          field(217, reject, [{'DSCH-DeleteItem-RL-ReconfPrepTDD', 200, asn1_NOVALUE}])],
         [extension(202, ignore, 91),
          extension(805, ignore, false)]})},
     {"ready-tdd",
      message(successfulOutcome, 'SuccessfulOutcome', 23, tdd, 43,
        {'RadioLinkReconfigurationReadyTDD',
         [field(128, ignore, {'RL-InformationResponse-RL-ReconfReadyTDD', 6, 10, 0, 150, -350,
                              asn1_NOVALUE,
                              field(175, ignore,
                                    [{'UL-CCTrCH-InformationItem-RL-ReconfReadyTDD', 5,
                                      asn1_NOVALUE, asn1_NOVALUE,
                                      field(264, ignore,
                                            [{'UL-DPCH-InformationDeleteItem-RL-ReconfReadyTDD', 239,
                                              asn1_NOVALUE}]),
                                      asn1_NOVALUE}]),
                              asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                              asn1_NOVALUE})],
         [extension(249, ignore, 65535),
          extension(713, ignore, 255),
          extension(804, ignore, {'IdleIntervalInformation', 3, 7})]})},
     %% tshark reads neither the radio link response nor the power control gap
     %% of this message: the one it is compared on leaves them out.
     {"ready-tdd-compared",
      message(successfulOutcome, 'SuccessfulOutcome', 23, tdd, 45,
        {'RadioLinkReconfigurationReadyTDD', [],
         [extension(249, ignore, 1000),
          extension(804, ignore, {'IdleIntervalInformation', 2, 0})]})},
     {"request-tdd",
      Request(tdd, 44,
        {'RadioLinkReconfigurationRequestTDD',
         [field(261, notify, [field(258, notify,
                                    {'UL-CCTrCH-InformationModifyItem-RL-ReconfRqstTDD', 1,
                                     tfcs(), asn1_NOVALUE})]),
          field(33, reject, [{'DCH-DeleteItem-RL-ReconfRqstTDD', 0, asn1_NOVALUE}])],
         [extension(321, ignore, [{'RL-ReconfigurationRequestTDD-RL-Information', 8,
                                   asn1_NOVALUE, asn1_NOVALUE}])]})},
     {"response-tdd",
      message(successfulOutcome, 'SuccessfulOutcome', 24, tdd, 44,
        {'RadioLinkReconfigurationResponseTDD',
         [field(28, ignore, {'RL-InformationResponse-RL-ReconfRspTDD', 8, asn1_NOVALUE,
                             asn1_NOVALUE, -10, -20, asn1_NOVALUE, asn1_NOVALUE}),
          field(20, ignore, {'CriticalityDiagnostics', {'ProcedureID', 24, tdd},
                             'initiating-message', reject, asn1_NOVALUE, asn1_NOVALUE,
                             asn1_NOVALUE})],
         asn1_NOVALUE})}].
