#!/usr/bin/env escript
%% Encodes RNSAP radio link setup (FDD and TDD) and synchronised radio link
%% reconfiguration preparation (FDD) messages whose information elements
%% carry extension IEs of their own (E-DPCH, E-DCH, HS-DSCH, neighbouring
%% cells, DCHs to modify, CPC) with Erlang's asn1ct (per, that is ALIGNED)
%% from the standard RNSAP modules of the corpus, and prints one "name hex"
%% line a message for tests/asn1/PerRnsapExtensionSets2Test.cpp.
%%
%%   escript scripts/rnsap_extensions.escript CORPUS_RNSAP_DIR [WORK_DIR]
%%
%% CORPUS_RNSAP_DIR is ../shared/corpus/asn1/rnsap-25423 from the project
%% root. Only what the three procedures reach is compiled (a few minutes).
%% WORK_DIR (default a temporary folder) receives the module and its code.
-mode(compile).
-include("rnsap_reduced.hrl").

-define(PROCEDURES,
        "radioLinkSetupFDD | radioLinkSetupTDD | "
        "synchronisedRadioLinkReconfigurationPreparationFDD").

main([Corpus]) ->
    main([Corpus, filename:join("/tmp", "rnsap_extensions_" ++ os:getpid())]);
main([Corpus, Work]) ->
    encode_all(Corpus, Work, ?PROCEDURES, messages());
main(_) ->
    io:format(standard_error, "usage: rnsap_extensions.escript CORPUS_RNSAP_DIR [WORK_DIR]~n",
              []),
    halt(2).

%% ---- The messages ----

field(Id, Criticality, Value) -> {'ProtocolIE-Field', Id, Criticality, Value}.
extension(Id, Criticality, Value) -> {'ProtocolExtensionField', Id, Criticality, Value}.

message(Outcome, Record, Code, Mode, Transaction, Message) ->
    {Outcome, {Record, {'ProcedureID', Code, Mode}, reject, {shortTransActionId, Transaction},
               Message}}.

arp() -> {'AllocationRetentionPriority', 3, 'may-trigger-pre-emption', 'pre-emptable', asn1_NOVALUE}.

tfcs() ->
    {'TFCS', {'no-Split-in-TFCI',
              [{'TFCS-TFCSList_SEQOF', {ctfc2bit, 3}, asn1_NOVALUE, asn1_NOVALUE}]},
     asn1_NOVALUE}.

format_set(fdd) ->
    {'TransportFormatSet',
     [{'TransportFormatSet-DynamicPartList_SEQOF', 1, 244, {notApplicable, 'NULL'},
       asn1_NOVALUE}],
     {'TransportFormatSet-Semi-staticPart', 'msec-20', 'convolutional-coding', third, 150, v12,
      {notApplicable, 'NULL'}, asn1_NOVALUE},
     asn1_NOVALUE};
format_set(tdd) ->
    {'TransportFormatSet',
     [{'TransportFormatSet-DynamicPartList_SEQOF', 2, 148,
       {tdd, {'TDD-TransportFormatSet-ModeDP',
              [{'TransmissionTimeIntervalInformation_SEQOF', 'msec-40', asn1_NOVALUE}],
              asn1_NOVALUE}}, asn1_NOVALUE}],
     {'TransportFormatSet-Semi-staticPart', dynamic, 'turbo-coding', asn1_NOVALUE, 32, v24,
      {tdd, 'timeslot-related'}, asn1_NOVALUE},
     asn1_NOVALUE}.

sai() -> {'SAI', <<16#62, 16#F2, 16#10>>, <<16#00, 16#01>>, <<16#00, 16#02>>, asn1_NOVALUE}.

messages() ->
    [{"setup-request-fdd", setup_request_fdd()},
     {"setup-response-fdd", setup_response_fdd()},
     {"setup-request-tdd", setup_request_tdd()},
     {"prepare-fdd", prepare_fdd()}].

%% E-DPCH and E-DCH whose items carry their extensions.
setup_request_fdd() ->
    message(initiatingMessage, 'InitiatingMessage', 19, fdd, 70,
      {'RadioLinkSetupRequestFDD',
       [field(157, reject, 17),
        field(155, reject, 1048575),
        field(179, reject, {'UL-DPCH-Information-RL-SetupRqstFDD',
                            {'UL-ScramblingCode', 0, short, asn1_NOVALUE}, v4, 6, 0, tfcs(), 5,
                            asn1_NOVALUE, none, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}),
        field(34, reject, [{'DCH-FDD-InformationItem', 'crc-not-included', silent, 0, 0,
                            [{'DCH-Specific-FDD-Item', 31, rRC, format_set(fdd),
                              format_set(fdd), 0, 0, arp(), 0, 'non-selected',
                              'not-Used-requested', asn1_NOVALUE}], asn1_NOVALUE}]),
        field(118, notify, [field(123, notify,
                                  {'RL-InformationItem-RL-SetupRqstFDD', 2, 1, 'not-first-RLS', 0,
                                   0, asn1_NOVALUE, must, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                                   asn1_NOVALUE, asn1_NOVALUE})])],
       [extension(574, reject,
                  {'EDPCH-Information-FDD', v2xN2, 9,
                   {'E-TFCS-Information', 1, 5,
                    [{'Reference-E-TFCI-Information-Item', 100, 20,
                      [extension(705, reject, 31)]}],
                    [extension(667, reject, 'e-DCH-Minimum-Set-E-TFCI-response-not-valid'),
                     extension(733, reject, {'E-TFCI-Boost-Information', 120, 5, asn1_NOVALUE}),
                     extension(737, reject, true)]},
                   tti2, 8, 37, 20, rvtable, 'configured-HS-DSCH',
                   [extension(787, ignore, 'm42-15')]}),
        extension(577, reject,
                  {'EDCH-FDD-Information',
                   {'EDCH-MACdFlows-Information',
                    [{'EDCH-MACdFlow-Specific-InfoItem', 7, asn1_NOVALUE, {dsField, <<16#B8>>},
                      'crc-included', 15, streaming, 6, <<16#81>>,
                      {'e-DCH-Non-Scheduled-Transmission-Grant',
                       {'E-DCH-Non-Scheduled-Transmission-Grant-Items', 19982, <<16#F0>>,
                        [extension(706, reject, 22000)]}},
                      bundling,
                      [{'E-DCH-LogicalChannelInformationItem', 15, 2, included, 256000, 62,
                        [{'E-DCH-MACdPDU-SizeListItem', 5000, asn1_NOVALUE}],
                        [extension(691, reject, 1500),
                         extension(864, ignore, 'NULL')]}],
                      [extension(654, ignore, unknown)]}],
                    asn1_NOVALUE},
                   <<16#55>>, 5742, 10, 6,
                   [extension(653, ignore, 4),
                    extension(732, reject, activate),
                    extension(749, ignore, 'table16B-1'),
                    extension(930, reject, {'UL-MIMO-Information', 200, 17, 9, 127, asn1_NOVALUE}),
                    extension(956, reject, notRequested)]}),
        extension(579, reject, {'e-DCH-Serving-RL-in-this-DRNS',
                                {'EDCH-Serving-RL-in-this-DRNS', 2, asn1_NOVALUE}})]}).

%% Neighbouring FDD and GSM cells, E-DCH and HS-DSCH responses with their
%% extensions.
setup_response_fdd() ->
    message(successfulOutcome, 'SuccessfulOutcome', 19, fdd, 70,
      {'RadioLinkSetupResponseFDD',
       [field(21, ignore, 70000),
        field(137, ignore,
              [field(133, ignore,
                     {'RL-InformationResponseItem-RL-SetupRspFDD', 1, 2, asn1_NOVALUE, sai(),
                      asn1_NOVALUE, asn1_NOVALUE, 621, asn1_NOVALUE,
                      [{'FDD-DL-CodeInformationItem', 3, 511, asn1_NOVALUE, asn1_NOVALUE}],
                      {nonCombiningOrFirstRL,
                       {'NonCombiningOrFirstRL-RL-SetupRspFDD',
                        [{'DCH-InformationResponseItem', 5, asn1_NOVALUE, asn1_NOVALUE,
                          asn1_NOVALUE}],
                        [extension(581, ignore,
                                   {'EDCH-FDD-InformationResponse',
                                    [{'EDCH-MACdFlow-Specific-InformationResponseItem', 6,
                                      asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                                      [extension(711, ignore, 'transport-bearer-not-setup')]}],
                                    asn1_NOVALUE,
                                    [extension(977, reject, mode2)]})]}},
                      'sSDT-not-supported', 173, -82, 'adj-2-slot', 33, 150, -350, 511, 9612,
                      10562, 330, asn1_NOVALUE,
                      [field(95, ignore,
                             {'Neighbouring-UMTS-CellInformationItem', 77, asn1_NOVALUE,
                              asn1_NOVALUE,
                              [{'Neighbouring-FDD-CellInformationItem', 1000, 10700, 9750,
                                asn1_NOVALUE, 200, -100, 20, true, asn1_NOVALUE, asn1_NOVALUE,
                                asn1_NOVALUE,
                                [extension(142, ignore, cellResevedForOperatorUse),
                                 extension(310, ignore, containedIn),
                                 extension(311, ignore, 6),
                                 extension(300, ignore, <<16#A5, 16#00, 16#00, 16#01>>),
                                 extension(600, ignore, bandXXV),
                                 extension(802, ignore,
                                           {'Secondary-Serving-Cell-List',
                                            [{'Possible-Secondary-Serving-Cell', 1001,
                                              [extension(882, ignore, true)]},
                                             {'Possible-Secondary-Serving-Cell', 1002,
                                              asn1_NOVALUE}],
                                            asn1_NOVALUE}),
                                 extension(973, ignore, [bandIV, bandXXXII])]}],
                              asn1_NOVALUE,
                              [extension(683, reject, 40000)]})],
                      field(13, ignore,
                            [{'Neighbouring-GSM-CellInformationItem',
                              {'CGI', {'LAI', <<16#62, 16#F2, 16#10>>, <<16#12, 16#34>>,
                                       asn1_NOVALUE}, <<16#56, 16#78>>, asn1_NOVALUE},
                              asn1_NOVALUE, {'BSIC', <<5:3>>, <<2:3>>}, pcs1900Band, 1023,
                              [extension(310, ignore, overlap),
                               extension(468, ignore, <<16#80, 16#01>>),
                               extension(514, ignore, -30),
                               extension(941, ignore, [<<16#62, 16#F2, 16#20>>])]}]),
                      7, 3, asn1_NOVALUE})]),
        field(184, ignore, -82)],
       [extension(453, ignore,
                  {'HSDSCH-FDD-Information-Response',
                   [{'HSDSCH-MACdFlow-Specific-InfoItem-Response', 3, <<16#AB, 16#CD>>,
                     <<10, 1, 2, 3>>, [{'HSDSCH-Initial-Capacity-AllocationItem', 9, 1500, 255,
                                        [extension(691, ignore, 1504)]}], asn1_NOVALUE}],
                   asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                   {explicit,
                    {'HARQ-MemoryPartitioning-Explicit',
                     [{'HARQ-MemoryPartitioningItem', hms800, asn1_NOVALUE}],
                     [extension(707, ignore,
                                [{'HARQ-MemoryPartitioningItem', S, asn1_NOVALUE}
                                 || S <- [hms1600, hms2400, hms304000, hms4000, hms4800,
                                          hms5600]])]}},
                   [extension(593, ignore, 'shall-be-included'),
                    extension(675, ignore,
                              {'MIMO-InformationResponse', {'primary-and-secondary-CPICH', 200},
                               'v9-10',
                               [extension(925, reject,
                                          [{'Additional-Secondary-CPICH', 17, 250,
                                            asn1_NOVALUE}])]}),
                    extension(735, ignore, 'sixtyfourQAM-DL-not-used'),
                    extension(829, ignore, -6)]})]}).

%% HS-DSCH on a TDD radio link, with the extensions of its information.
setup_request_tdd() ->
    message(initiatingMessage, 'InitiatingMessage', 19, tdd, 71,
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
                            [{'DCH-Specific-TDD-Item', 255, 15, 3, rRC, format_set(tdd),
                              format_set(tdd), 0, -1, arp(), 15, asn1_NOVALUE, asn1_NOVALUE}],
                            asn1_NOVALUE}]),
        field(119, reject, {'RL-Information-RL-SetupRqstTDD', 4, 65535, 255, 256, 91,
                            [{'DL-TimeSlot-ISCP-InfoItem', 14, 91, asn1_NOVALUE}], asn1_NOVALUE})],
       [extension(458, reject,
                  {'HSDSCH-TDD-Information',
                   {'HSDSCH-MACdFlows-Information',
                    [{'HSDSCH-MACdFlow-Specific-InfoItem', 2, arp(), background, asn1_NOVALUE,
                      asn1_NOVALUE, asn1_NOVALUE}],
                    [{'PriorityQueue-InfoItem', 1, 2, 15, v10, asn1_NOVALUE, v6, asn1_NOVALUE,
                      [{'MACdPDU-Size-IndexItem', 7, 656, asn1_NOVALUE}], 'rLC-UM',
                      asn1_NOVALUE}],
                    asn1_NOVALUE},
                   {'UE-Capabilities-Info', 3, asn1_NOVALUE}, 0, 0,
                   [extension(690, reject, 'flexibleMACdPDU-Size'),
                    extension(717, ignore, -82),
                    extension(718, ignore, 'step-size2'),
                    extension(719, reject, 'tsn-9bits'),
                    extension(708, reject, 'NULL')]}),
        extension(463, reject, 4)]}).

%% DCHs, HS-DSCH, E-DCH and CPC modified, with the extensions of each.
prepare_fdd() ->
    message(initiatingMessage, 'InitiatingMessage', 23, fdd, 72,
      {'RadioLinkReconfigurationPrepareFDD',
       [field(39, reject,
              [{'FDD-DCHs-to-ModifyItem', asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                'bearer-requested',
                [{'FDD-DCHs-to-ModifySpecificItem', 9, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                  asn1_NOVALUE, asn1_NOVALUE,
                  [extension(41, ignore, {'Guaranteed-Rate-Information', 3, 32, asn1_NOVALUE}),
                   extension(158, ignore, conversational),
                   extension(526, reject, 'uplink-DCH-only')]}],
                [extension(534, ignore, {genericTrafficCategory, <<16#42>>})]}])],
       [extension(456, reject,
                  {'HSDSCH-Information-to-Modify',
                   [{'HSDSCH-MACdFlow-Specific-InfoItem-to-Modify', 4, asn1_NOVALUE,
                     'bearer-not-requested', asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                     [extension(534, ignore, {dsField, <<16#2E>>})]}],
                   [{addPriorityQueue,
                     {'PriorityQueue-InfoItem-to-Add', 6, 4, 3, v20, asn1_NOVALUE, v12,
                      asn1_NOVALUE, [{'MACdPDU-Size-IndexItem', 1, 336, asn1_NOVALUE}], 'rLC-AM',
                      [extension(691, reject, 1200), extension(823, ignore, 'flexible-RLC-PDU-Size')]}},
                    {modifyPriorityQueue,
                     {'PriorityQueue-InfoItem-to-Modify', 2, 9, asn1_NOVALUE, asn1_NOVALUE,
                      asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                      [extension(823, ignore, 'fixed-RLC-PDU-Size')]}}],
                   asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                   asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                   [extension(571, ignore, mode1),
                    extension(709, reject, deactivate),
                    extension(734, ignore, 'not-allowed'),
                    extension(958, ignore, v160),
                    extension(959, ignore, infinity)]}),
        extension(583, reject,
                  {'EDCH-FDD-Information-To-Modify',
                   [{'EDCH-MACdFlow-Specific-InfoToModifyItem', 5, asn1_NOVALUE,
                     'bearer-not-requested', asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                     asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                     [{'E-DCH-LogicalChannelToModifyItem', 3, 1, asn1_NOVALUE, asn1_NOVALUE,
                       asn1_NOVALUE, [],
                       [extension(691, reject, 1400), extension(824, ignore, 256000000)]}],
                     asn1_NOVALUE, asn1_NOVALUE}],
                   asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
                   [extension(739, reject, 'flexibleMACdPDU-Size'),
                    extension(742, ignore,
                              [{'E-DCH-DL-Control-Channel-Grant-Information-Item', 3,
                                asn1_NOVALUE}]),
                    extension(975, reject, {mode2, 255}),
                    extension(976, reject, {mode1, v5})]}),
        extension(673, reject,
                  {'CPC-Information', asn1_NOVALUE,
                   {'Continuous-Packet-Connectivity-DTX-DRX-Information-to-Modify', 40,
                    asn1_NOVALUE, asn1_NOVALUE,
                    {modify, {'DRX-Information-to-Modify-Items', v8, asn1_NOVALUE, asn1_NOVALUE,
                              asn1_NOVALUE,
                              [extension(960, ignore, v20), extension(961, ignore, v512)]}},
                    asn1_NOVALUE},
                   asn1_NOVALUE,
                   [extension(740, reject, 'NULL')]})]}).
