#!/usr/bin/env escript
%% Encodes RNSAP radio link messages whose items carry nested extension IEs
%% (setup FDD and TDD, addition TDD, physical channel reconfiguration TDD,
%% reconfiguration preparation FDD) with Erlang's asn1ct (per, that is
%% ALIGNED) from the standard RNSAP modules of the corpus, and prints one
%% "name hex" line a message for tests/asn1/PerRnsapExtensionSetsTest.cpp.
%%
%%   escript scripts/rnsap_extension_sets.escript CORPUS_RNSAP_DIR [WORK_DIR]
%%
%% CORPUS_RNSAP_DIR is ../shared/corpus/asn1/rnsap-25423 from the project
%% root. Only what the procedures reach is compiled (a few minutes).
%% WORK_DIR (default a temporary folder) receives the module and its code.
-mode(compile).
-include("rnsap_reduced.hrl").

-define(PROCEDURES,
        "radioLinkSetupFDD | radioLinkSetupTDD | radioLinkAdditionTDD | "
        "physicalChannelReconfigurationTDD | synchronisedRadioLinkReconfigurationPreparationFDD").

main([Corpus]) ->
    main([Corpus, filename:join("/tmp", "rnsap_extension_sets_" ++ os:getpid())]);
main([Corpus, Work]) ->
    encode_all(Corpus, Work, ?PROCEDURES, messages());
main(_) ->
    io:format(standard_error,
              "usage: rnsap_extension_sets.escript CORPUS_RNSAP_DIR [WORK_DIR]~n", []),
    halt(2).

%% ---- The messages ----

field(Id, Criticality, Value) -> {'ProtocolIE-Field', Id, Criticality, Value}.
extension(Id, Criticality, Value) -> {'ProtocolExtensionField', Id, Criticality, Value}.

message(Outcome, Record, Code, Mode, Transaction, Message) ->
    {Outcome, {Record, {'ProcedureID', Code, Mode}, reject, {shortTransActionId, Transaction},
               Message}}.

arp() -> {'AllocationRetentionPriority', 3, 'may-trigger-pre-emption', 'pre-emptable', asn1_NOVALUE}.

sai() -> {'SAI', <<16#62, 16#F2, 16#10>>, <<16#00, 16#01>>, <<16#00, 16#02>>, asn1_NOVALUE}.

plmn() -> <<16#21, 16#43, 16#65>>.

%% One dynamic part: 20 ms, convolutional 1/3, CRC 12 (FDD), or 40 ms
%% turbo with timeslot-related interleaving (TDD).
format_set(Blocks, Size, fdd) ->
    {'TransportFormatSet',
     [{'TransportFormatSet-DynamicPartList_SEQOF', Blocks, Size, {notApplicable, 'NULL'},
       asn1_NOVALUE}],
     {'TransportFormatSet-Semi-staticPart', 'msec-20', 'convolutional-coding', third, 150, v12,
      {notApplicable, 'NULL'}, asn1_NOVALUE},
     asn1_NOVALUE};
format_set(Blocks, Size, tdd) ->
    {'TransportFormatSet',
     [{'TransportFormatSet-DynamicPartList_SEQOF', Blocks, Size,
       {tdd, {'TDD-TransportFormatSet-ModeDP',
              [{'TransmissionTimeIntervalInformation_SEQOF', 'msec-40', asn1_NOVALUE}],
              asn1_NOVALUE}}, asn1_NOVALUE}],
     {'TransportFormatSet-Semi-staticPart', dynamic, 'turbo-coding', asn1_NOVALUE, 64, v24,
      {tdd, 'timeslot-related'}, asn1_NOVALUE},
     asn1_NOVALUE}.

%% Two combinations, each with the gain factors of the 10 ms mode.
tfcs() ->
    {'TFCS', {'no-Split-in-TFCI',
              [{'TFCS-TFCSList_SEQOF', {ctfc6bit, 33}, asn1_NOVALUE,
                [extension(966, reject,
                           {signalledGainFactors10ms,
                            {'Gainfactors-10ms-mode_signalledGainFactors10ms', 8, 15, 2,
                             asn1_NOVALUE}})]},
               {'TFCS-TFCSList_SEQOF', {ctfc2bit, 3}, asn1_NOVALUE,
                [extension(966, reject, {computedGainFactors10ms, 3})]}]},
     asn1_NOVALUE}.

edch_control(Code) ->
    {'EDCH-FDD-DL-ControlChannelInformation', 4, 20, asn1_NOVALUE, asn1_NOVALUE, Code,
     asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}.

midamble_lcr(Mode, Shift) -> {'MidambleShiftLCR', Mode, Shift, v12, asn1_NOVALUE}.

messages() ->
    [{"setup-request-fdd", setup_request_fdd()},
     {"setup-response-fdd", setup_response_fdd(extensions_rsp_fdd())},
     {"setup-response-fdd-non-serving", setup_response_fdd([non_serving_preconfig()])},
     {"setup-request-tdd", setup_request_tdd()},
     {"addition-response-tdd", addition_response_tdd()},
     {"physical-request-tdd", physical_request_tdd()},
     {"prepare-fdd", prepare_fdd()}].

%% DCH items with their QoS, guaranteed rate, traffic class and direction;
%% HS-DSCH with MIMO, Multiflow, the second CQI cycle and the capabilities
%% of a multi-carrier UE.
setup_request_fdd() ->
    message(initiatingMessage, 'InitiatingMessage', 19, fdd, 70,
      {'RadioLinkSetupRequestFDD',
       [field(157, reject, 1234),
        field(155, reject, 99999),
        field(179, reject, {'UL-DPCH-Information-RL-SetupRqstFDD',
                            {'UL-ScramblingCode', 1234567, long, asn1_NOVALUE}, v64, asn1_NOVALUE,
                            12, tfcs(), 2, 100, sTTD, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}),
        field(34, reject,
              [{'DCH-FDD-InformationItem', 'crc-included', normal, 100, 2000,
                [{'DCH-Specific-FDD-Item', 5, speech, format_set(1, 244, fdd),
                  format_set(2, 39, fdd), -20, -63, arp(), 7, selected, 'not-requested',
                  [extension(41, ignore, {'Guaranteed-Rate-Information', 3, 5, asn1_NOVALUE}),
                   extension(158, ignore, conversational),
                   extension(526, reject, 'uplink-DCH-only')]}],
                [extension(534, ignore, {dsField, <<16#2E>>})]}]),
        field(118, notify, [field(123, notify,
                                  {'RL-InformationItem-RL-SetupRqstFDD', 1, 4321, 'first-RLS', 12,
                                   38399, 10, asn1_NOVALUE, -100, 20, asn1_NOVALUE, active,
                                   asn1_NOVALUE})])],
       [extension(452, reject,
                  {'HSDSCH-FDD-Information',
                   {'HSDSCH-MACdFlows-Information',
                    [{'HSDSCH-MACdFlow-Specific-InfoItem', 3, arp(), interactive, <<1, 2, 3, 4>>,
                      <<10, 0, 0, 1>>,
                      [extension(534, ignore, {dsField, <<16#B8>>}),
                       extension(654, ignore, unknown)]}],
                    [{'PriorityQueue-InfoItem', 5, 3, 12, v50, v100, v16, asn1_NOVALUE,
                      [{'MACdPDU-Size-IndexItem', 2, 336, asn1_NOVALUE}], 'rLC-AM',
                      [extension(691, reject, 1504),
                       extension(823, ignore, 'flexible-RLC-PDU-Size'),
                       extension(864, ignore, 'NULL')]}],
                    asn1_NOVALUE},
                   {'UE-Capabilities-Info', 10,
                    [extension(715, ignore,
                               {'LCRTDD-Uplink-Physical-Channel-Capability', 6, ts4,
                                asn1_NOVALUE}),
                     extension(716, reject, 'three-six-carrier'),
                     extension(816, ignore, sF1SF16),
                     extension(803, ignore, 64),
                     extension(871, ignore, 'tS0-Not-Capable'),
                     extension(913, ignore, [{'Radio-Frequency-BandItem', c, asn1_NOVALUE},
                                             {'Radio-Frequency-BandItem', p, asn1_NOVALUE}])]},
                   300, v10, asn1_NOVALUE, 2, 4, 5, 6, 200,
                   [extension(571, ignore, mode1),
                    extension(708, reject, 'NULL'),
                    extension(690, reject, 'flexibleMACdPDU-Size'),
                    extension(734, ignore, 'not-allowed'),
                    extension(747, ignore, 'NULL'),
                    extension(793, reject, abortEnhancedHSServingCC),
                    extension(831, ignore, <<2#10100000, 0, 0, 1>>),
                    extension(830, ignore, 'NULL'),
                    extension(927, reject,
                              {'Multiflow-Information', 32, assisting, off,
                               {'non-Time-Reference', 30}, 16,
                               [extension(953, ignore,
                                          {'Multiflow-RepetitionFactors', 2, 4,
                                           asn1_NOVALUE})]}),
                    extension(958, ignore, v160),
                    extension(959, ignore, infinity)]}),
        extension(463, reject, 2)]}).

%% The FDD radio link response with the given extensions of its item.
setup_response_fdd(Extensions) ->
    Item = {'RL-InformationResponseItem-RL-SetupRspFDD', 1, 2, asn1_NOVALUE, sai(),
            asn1_NOVALUE, asn1_NOVALUE, 621, asn1_NOVALUE,
            [{'FDD-DL-CodeInformationItem', 15, 0, asn1_NOVALUE, asn1_NOVALUE}],
            {nonCombiningOrFirstRL,
             {'NonCombiningOrFirstRL-RL-SetupRspFDD',
              [{'DCH-InformationResponseItem', 5, <<16#12, 16#34>>, <<192, 168, 1, 1>>,
                [extension(42, ignore, {'Allowed-Rate-Information', 1, 32, asn1_NOVALUE}),
                 extension(711, ignore, 'transport-bearer-not-setup')]}],
              asn1_NOVALUE}},
            'sSDT-not-supported', 173, -82, 'adj-2-slot', 33, 150, -350, 511, 9612, 10562, 330,
            asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, 7, 3, Extensions},
    message(successfulOutcome, 'SuccessfulOutcome', 19, fdd, 70,
      {'RadioLinkSetupResponseFDD',
       [field(21, ignore, 70000),
        field(137, ignore, [field(133, ignore, Item)]),
        field(184, ignore, -82)],
       asn1_NOVALUE}).

%% Neighbouring E-UTRA and extended UMTS cells, HS-DSCH preconfiguration and
%% the F-TPICH.
extensions_rsp_fdd() ->
    [extension(297, ignore, 'dL-PowerBalancing-Activated'),
     extension(311, ignore, 5),
     extension(519, ignore, 'primary-CPICH-shall-not-be-used'),
     extension(520, ignore, {'Secondary-CPICH-Information', 3, 17, asn1_NOVALUE}),
     extension(598, ignore,
               [{'MBMS-Bearer-ServiceItemFDD-PFL', {'TMGI', plmn(), <<1, 2, 3>>,
                                                   asn1_NOVALUE},
                 'p-t-m', 10700, asn1_NOVALUE}]),
     extension(578, ignore, 2),
     extension(580, ignore, edch_control(33)),
     extension(591, ignore, 'timing-delay'),
     extension(729, ignore, 200),
     extension(730, ignore, 38000),
     extension(767, ignore,
               [{'Neighbouring-E-UTRA-CellInformationItem',
                 {'ECGI', plmn(), <<16#ABCDEF1:28>>, asn1_NOVALUE},
                 {fDD, {'EARFCN-FDD', 18100, 300}},
                 [extension(939, ignore, 503),
                  extension(940, ignore, <<16#12, 16#34>>),
                  extension(941, ignore, [<<16#99, 16#F9, 16#99>>]),
                  extension(972, ignore, [1, 256])]},
                {'Neighbouring-E-UTRA-CellInformationItem',
                 {'ECGI', plmn(), <<16#0000001:28>>, asn1_NOVALUE},
                 {'extension-EARFCN-Information',
                  field(943, ignore, {'EARFCN-FDD-Extended', 262143, 70000})},
                 asn1_NOVALUE}]),
     extension(791, ignore,
               {'HSDSCH-PreconfigurationInfo',
                [{'SetsOfHS-SCCH-CodesItem',
                  [{'HS-SCCH-PreconfiguredCodesItem', 127, asn1_NOVALUE},
                   {'HS-SCCH-PreconfiguredCodesItem', 9, asn1_NOVALUE}],
                  4660, 15, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                  [extension(893, ignore, 26)]}],
                {implicit, {'HARQ-MemoryPartitioning-Implicit', 6, asn1_NOVALUE}},
                asn1_NOVALUE, harqPreambleModeSupported,
                {'MIMO-InformationResponse', {'primary-and-secondary-CPICH', 200}, 'v3-4',
                 asn1_NOVALUE},
                asn1_NOVALUE,
                [extension(829, ignore, -3),
                 extension(909, ignore, 'not-supported'),
                 extension(917, ignore, {'FTPICH-Information-Response', 4, 300,
                                         asn1_NOVALUE})]}),
     extension(895, ignore,
               [field(896, ignore,
                      {'Neighbouring-UMTS-CellInformationExtensionItem', 77, asn1_NOVALUE,
                       asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                       [{'Neighbouring-LCR-TDD-CellInformationItem', 300, 10050, 10, 90,
                         active, -20, 10, 400, cellResevedForOperatorUse,
                         [extension(310, ignore, covers),
                          extension(309, ignore, 'co-located'),
                          extension(311, ignore, 7)]}],
                       65535, asn1_NOVALUE})]),
     extension(917, ignore, {'FTPICH-Information-Response', 9, 511, asn1_NOVALUE})].

%% The E-DCH control channels preconfigured for a new non-serving radio link
%% (tshark 4.0 does not read them).
non_serving_preconfig() ->
    extension(872, ignore,
              {'Non-Serving-RL-Preconfig-Info', edch_control(40), asn1_NOVALUE, asn1_NOVALUE,
               [extension(876, ignore,
                          [{'Additional-E-DCH-New-non-serving-RL-E-DCH-FDD-DL-Control-Channel-InfoList_SEQOF',
                            asn1_NOVALUE, edch_control(41), asn1_NOVALUE, asn1_NOVALUE}])]}).

%% TDD DCH, DSCH and USCH items with their traffic class and transport
%% bearer.
setup_request_tdd() ->
    message(initiatingMessage, 'InitiatingMessage', 19, tdd, 71,
      {'RadioLinkSetupRequestTDD',
       [field(157, reject, 4095),
        field(155, reject, 1),
        field(275, reject, {'UL-Physical-Channel-Information-RL-SetupRqstTDD', 14, 16, 2,
                            asn1_NOVALUE}),
        field(274, reject, {'DL-Physical-Channel-Information-RL-SetupRqstTDD', 1, 1, 224,
                            asn1_NOVALUE}),
        field(35, reject,
              [{'DCH-TDD-InformationItem', 'crc-not-included', silent, 1279, 0,
                [{'DCH-Specific-TDD-Item', 255, 15, 3, rRC, format_set(4, 336, tdd),
                  format_set(2, 148, tdd), 0, -1, arp(), 15, asn1_NOVALUE,
                  [extension(41, ignore, {'Guaranteed-Rate-Information', asn1_NOVALUE, 32,
                                          asn1_NOVALUE}),
                   extension(158, ignore, background),
                   extension(526, reject, 'downlink-DCH-only')]}],
                [extension(534, ignore, {dsField, <<16#28>>})]}]),
        field(222, reject,
              [{'DSCH-TDD-InformationItem', 9, 2, unknown, format_set(1, 100, tdd), arp(), 15,
                -5,
                [extension(158, ignore, interactive),
                 extension(5, ignore, <<16#01, 16#02>>),
                 extension(165, ignore, <<10, 0, 0, 3>>),
                 extension(534, ignore, {dsField, <<16#0A>>})]}]),
        field(271, reject,
              [{'USCH-InformationItem', 200, 4, speech, format_set(3, 81, tdd), arp(), 0,
                [0, 31], [extension(158, ignore, streaming)]}]),
        field(119, reject, {'RL-Information-RL-SetupRqstTDD', 4, 65535, 255, 256, 91,
                            [{'DL-TimeSlot-ISCP-InfoItem', 14, 91, asn1_NOVALUE}], asn1_NOVALUE})],
       asn1_NOVALUE}).

%% A 3.84 Mcps TDD radio link response with its neighbouring E-UTRA and
%% extended UMTS cells.
addition_response_tdd() ->
    message(successfulOutcome, 'SuccessfulOutcome', 14, tdd, 72,
      {'RadioLinkAdditionResponseTDD',
       [field(127, ignore,
              {'RL-InformationResponse-RL-AdditionRspTDD', 6, asn1_NOVALUE, sai(), asn1_NOVALUE,
               asn1_NOVALUE, [{'UL-TimeSlot-ISCP-InfoItem', 0, 0, asn1_NOVALUE}], -82, 173, 0, 10,
               -10, -150, no, 0, 'sf-variation-not-supported',
               {'SynchronisationConfiguration', 1, 256, 0, asn1_NOVALUE}, asn1_NOVALUE,
               asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
               asn1_NOVALUE,
               [extension(311, ignore, 0),
                extension(767, ignore,
                          [{'Neighbouring-E-UTRA-CellInformationItem',
                            {'ECGI', plmn(), <<16#FFFFFFF:28>>, asn1_NOVALUE}, {tDD, 65535},
                            asn1_NOVALUE}]),
                extension(895, ignore,
                          [field(896, ignore,
                                 {'Neighbouring-UMTS-CellInformationExtensionItem', 4095,
                                  asn1_NOVALUE, asn1_NOVALUE,
                                  [{'Neighbouring-FDD-CellInformationItem', 1000, 10700, 9750,
                                    asn1_NOVALUE, 200, -100, 20, true, asn1_NOVALUE,
                                    asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}],
                                  asn1_NOVALUE, asn1_NOVALUE, 4096, asn1_NOVALUE})])]})],
       asn1_NOVALUE}).

%% 1.28 Mcps TDD timeslots of HS-PDSCH and of the uplink and downlink DPCH
%% (with the PLCCH of an uplink timeslot).
physical_request_tdd() ->
    message(initiatingMessage, 'InitiatingMessage', 12, tdd, 73,
      {'PhysicalChannelReconfigurationRequestTDD',
       [field(111, reject,
              {'RL-Information-PhyChReconfRqstTDD', 5,
               field(173, reject,
                     [{'UL-CCTrCH-InformationItem-PhyChReconfRqstTDD', 7,
                       field(180, notify,
                             {'UL-DPCH-InformationItem-PhyChReconfRqstTDD', asn1_NOVALUE,
                              asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                              [extension(105, reject,
                                         [{'UL-TimeslotLCR-InformationItem-PhyChReconfRqstTDD', 4,
                                           midamble_lcr(uESpecificMidamble, 9), present,
                                           asn1_NOVALUE,
                                           [extension(612, reject,
                                                      {'PLCCHinformation', chCode16div3, 2,
                                                       midamble_lcr(commonMidamble, asn1_NOVALUE),
                                                       14, asn1_NOVALUE})]}])]}),
                       asn1_NOVALUE}]),
               field(48, reject,
                     [{'DL-CCTrCH-InformationItem-PhyChReconfRqstTDD', 9,
                       field(62, notify,
                             {'DL-DPCH-InformationItem-PhyChReconfRqstTDD', asn1_NOVALUE,
                              asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                              [extension(106, reject,
                                         [{'DL-TimeslotLCR-InformationItem-PhyChReconfRqstTDD', 6,
                                           asn1_NOVALUE, 'not-present', asn1_NOVALUE,
                                           asn1_NOVALUE}])]}),
                       asn1_NOVALUE}]),
               [extension(494, reject,
                          [{'HSPDSCH-Timeslot-InformationItemLCR-PhyChReconfRqstTDD', 6,
                            midamble_lcr(defaultMidamble, asn1_NOVALUE), asn1_NOVALUE},
                           {'HSPDSCH-Timeslot-InformationItemLCR-PhyChReconfRqstTDD', 1,
                            midamble_lcr(uESpecificMidamble, 15), asn1_NOVALUE}]),
                extension(714, ignore, 16383)]})],
       asn1_NOVALUE}).

%% Radio link items with the downlink reference power, timing adjustment,
%% F-TPICH set-up and removal; the DL DPCH power offsets and the UL DPDCH.
prepare_fdd() ->
    message(initiatingMessage, 'InitiatingMessage', 23, fdd, 74,
      {'RadioLinkReconfigurationPrepareFDD',
       [field(4, reject, 60),
        field(177, reject, {'UL-DPCH-Information-RL-ReconfPrepFDD', asn1_NOVALUE, 80,
                            asn1_NOVALUE, asn1_NOVALUE, 12, asn1_NOVALUE, asn1_NOVALUE, none,
                            asn1_NOVALUE, asn1_NOVALUE,
                            [extension(573, reject, 'uL-DPDCH-not-present')]}),
        field(59, reject, {'DL-DPCH-Information-RL-ReconfPrepFDD', asn1_NOVALUE, asn1_NOVALUE,
                           asn1_NOVALUE, normal, asn1_NOVALUE, fixed, used,
                           [extension(557, reject,
                                      {'DL-DPCH-Power-Information-RL-ReconfPrepFDD',
                                       {'PowerOffsetInformation-RL-ReconfPrepFDD', 0, 12, 24,
                                        asn1_NOVALUE},
                                       'step-size1-5', inactive, asn1_NOVALUE})]}),
        field(126, reject,
              [field(116, reject,
                     {'RL-Information-RL-ReconfPrepFDD', 3, asn1_NOVALUE, asn1_NOVALUE, active,
                      [extension(67, ignore, -350),
                       extension(278, reject, 'timing-advance'),
                       extension(525, ignore, 'phase-reference-needs-to-be-changed'),
                       extension(912, ignore,
                                 {'FTPICH-Information-Reconf',
                                  {setup, {'FTPICH-Information', 149, asn1_NOVALUE}},
                                  asn1_NOVALUE})]}),
               field(116, reject,
                     {'RL-Information-RL-ReconfPrepFDD', 4, asn1_NOVALUE, asn1_NOVALUE,
                      asn1_NOVALUE,
                      [extension(912, ignore,
                                 {'FTPICH-Information-Reconf',
                                  {configurationChange,
                                   {'FTPICH-Information-To-Modify', 7, asn1_NOVALUE}},
                                  asn1_NOVALUE}),
                       extension(912, ignore,
                                 {'FTPICH-Information-Reconf', {removal, remove},
                                  asn1_NOVALUE})]})])],
       asn1_NOVALUE}).
