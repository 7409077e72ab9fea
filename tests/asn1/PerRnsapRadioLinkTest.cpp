// RNSAP radio link setup and addition (FDD and TDD): messages that Erlang's
// encoder builds from the standard modules decode to the same values with us
// and with tshark, down to the transport format sets, the TFCS and the
// dedicated and shared channel information inside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/asn1/RnsapFixture.h"

namespace {

using namespace rnsaptest;

struct RadioLinkProcedures {
    static constexpr const char* kName = "radiolink";
    static constexpr const char* kList = "radioLinkSetupFDD";
};
using RnsapErlangRadioLink = RnsapErlang<RadioLinkProcedures>;

const std::string kField = "{'ProtocolIE-Field', ";
const std::string kExtension = "{'ProtocolExtensionField', ";

// A transport format set: one dynamic part of `blocks` blocks of `size`
// bits, then the semi-static part (20 ms, convolutional 1/3, CRC 12).
std::string FormatSet(int blocks, int size, int rateMatching) {
    return "{'TransportFormatSet', [{'TransportFormatSet-DynamicPartList_SEQOF', " +
           std::to_string(blocks) + ", " + std::to_string(size) +
           ", {notApplicable, 'NULL'}, asn1_NOVALUE}], {'TransportFormatSet-Semi-staticPart', "
           "'msec-20', 'convolutional-coding', third, " +
           std::to_string(rateMatching) + ", v12, {notApplicable, 'NULL'}, asn1_NOVALUE}, " +
           "asn1_NOVALUE}";
}

// A TFCS of two combinations, the first with signalled gain factors.
const std::string kTfcs =
    "{'TFCS', {'no-Split-in-TFCI', [{'TFCS-TFCSList_SEQOF', {ctfc6bit, 33}, "
    "{signalledGainFactors, {'TransportFormatCombination-Beta_signalledGainFactors', 8, 15, "
    "asn1_NOVALUE, asn1_NOVALUE}}, asn1_NOVALUE}, {'TFCS-TFCSList_SEQOF', {ctfcmaxbit, "
    "16777215}, {refTFCNumber, 3}, asn1_NOVALUE}]}, asn1_NOVALUE}";

const std::string kArp =
    "{'AllocationRetentionPriority', 3, 'may-trigger-pre-emption', 'pre-emptable', "
    "asn1_NOVALUE}";

std::string ProcedureHead(const char* outcome, int code, const char* mode, int transaction) {
    const std::string record = outcome == std::string("initiatingMessage")     ? "InitiatingMessage"
                               : outcome == std::string("successfulOutcome") ? "SuccessfulOutcome"
                                                                               : "UnsuccessfulOutcome";
    return "{" + std::string(outcome) + ", {'" + record + "', {'ProcedureID', " +
           std::to_string(code) + ", " + mode + "}, reject, {shortTransActionId, " +
           std::to_string(transaction) + "}, ";
}

TEST_F(RnsapErlangRadioLink, SetupFddDecodesAlikeWithTshark) {
    const std::vector<Message> messages = {
        {"radio link setup request FDD",
         ProcedureHead("initiatingMessage", 19, "fdd", 30) + "{'RadioLinkSetupRequestFDD', [" +
             kField + "157, reject, 1234}, " + kField + "155, reject, 99999}, " + kField +
             "179, reject, {'UL-DPCH-Information-RL-SetupRqstFDD', {'UL-ScramblingCode', "
             "1234567, long, asn1_NOVALUE}, v64, asn1_NOVALUE, 12, " +
             kTfcs +
             ", 2, 100, sTTD, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}}, " + kField +
             "34, reject, [{'DCH-FDD-InformationItem', 'crc-included', normal, 100, 2000, "
             "[{'DCH-Specific-FDD-Item', 5, speech, " +
             FormatSet(1, 244, 150) + ", " + FormatSet(2, 39, 256) + ", -20, -63, " + kArp +
             ", 7, selected, 'not-requested', asn1_NOVALUE}], asn1_NOVALUE}]}, " + kField +
             "118, notify, [" + kField +
             "123, notify, {'RL-InformationItem-RL-SetupRqstFDD', 1, 4321, 'first-RLS', 12, "
             "38399, 10, asn1_NOVALUE, -100, 20, asn1_NOVALUE, active, asn1_NOVALUE}}]}, " +
             kField +
             "255, reject, [{'Transmission-Gap-Pattern-Sequence-Information_SEQOF', 2, 7, 10, "
             "asn1_NOVALUE, 269, 144, asn1_NOVALUE, 'both-ul-and-dl', sFdiv2, "
             "'higher-layer-scheduling', typeB, 30, 10, asn1_NOVALUE, asn1_NOVALUE, "
             "asn1_NOVALUE}]}], [" +
             kExtension + "17, ignore, {imsi, <<16#21,16#43,16#65>>}}, " + kExtension +
             "828, ignore, {'UE-AggregateMaximumBitRate', 1000000000, 1, asn1_NOVALUE}}]}}}",
         {{"ul-ScramblingCodeNumber", "rnsap.ul_ScramblingCodeNumber"},
          {"ul-PunctureLimit", "rnsap.ul_PunctureLimit"},
          {"cTFC ctfc6bit", "rnsap.ctfc6bit"},
          {"cTFC ctfcmaxbit", "rnsap.ctfcmaxbit"},
          {"betaD", "rnsap.betaD"},
          {"toAWE", "rnsap.toAWE"},
          {"dCH-ID", "rnsap.dCH_ID"},
          {"transportBlockSize", "rnsap.transportBlockSize"},
          {"rateMatcingAttribute", "rnsap.rateMatcingAttribute"},
          {"dl-BLER", "rnsap.dl_BLER"},
          {"priorityLevel", "rnsap.priorityLevel"},
          {"chipOffset", "rnsap.chipOffset"},
          {"dl-InitialTX-Power", "rnsap.dl_InitialTX_Power"},
          {"tGD", "rnsap.tGD"},
          {"tGPL1", "rnsap.tGPL1"},
          {"uE-AggregateMaximumBitRateDownlink", "rnsap.uE_AggregateMaximumBitRateDownlink"}}},
    };
    ExpectAlikeWithTshark(messages);
}

}  // namespace
