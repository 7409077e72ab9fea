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
    [{"setup-request-fdd", setup_request_fdd()}].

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
