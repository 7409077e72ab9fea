// GCP (H.248) identifiers: termination ids, wildcards, context ids and MTP
// addresses, by the descriptor that encloses them, and the keywords that
// reach the decoders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/paraminterp/gcp/GcpFixture.h"

namespace paraminterptest {
namespace {

class GcpIdentifiers : public GcpFixture {};

using Lines = GcpLines;

quorvan::GcpValue Value(std::string_view value, std::string_view labelType, std::string descriptor,
                        std::string packageItem = {}, std::string_view name = "id") {
    return GcpValueOf(value, labelType, std::move(descriptor), std::move(packageItem), name);
}

TEST_F(GcpIdentifiers, TerminationIdByType) {
    struct Case {
        const char* value;
        const char* descriptor;
        Lines lines;
    };
    const Case cases[] = {
        {"40C00005",
         "TerminationID",
         {"TDM termination : TDM Transport Reserved : PCM 393216 : TimeSlot 5"}},
        {"48000045",
         "TerminationIDList",
         {"TDM termination : TDM Transport 2 Mbit, 32 channel system : PCM 2 : TimeSlot 5"}},
        {"44000021",
         "TerminationID",
         {"TDM termination : TDM Transport 1,5 Mbit, 24 channel system : PCM 1 : TimeSlot 1"}},
        {"21C01234",
         "TerminationIDList",
         {"Ephemeral termination (ATM/IP) :  MeSCId = 7, Individual = 4660"}},
        {"3FFFFFFF",
         "TerminationID",
         {"Ephemeral termination (ATM/IP) :  MeSCId = 15, Individual = 4194303"}},
        {"00000001", "TerminationID", {"Reserved : "}},
        {"60000000", "TerminationID", {"Reserved"}},
        {"C0000000", "TerminationID", {"Reserved"}},
        {"E0000000", "TerminationID", {"Reserved for ROOT termination Id"}},
        // The root's reserved id of all ones, of one to eight octets, is no
        // wrong length; nine octets are.
        {"FFFFFFFF", "TerminationIDList", {"Reserved for ROOT termination Id"}},
        {"FFFFFFFFFFFFFFFF", "TerminationID", {"Reserved for ROOT termination Id"}},
        {"FFFF", "TerminationID", {"Reserved for ROOT termination Id"}},
        {"FFFFFFFFFFFFFFFF", "MediaDescriptor", {}},
        {"FFFFFFFFFFFFFFFFFF",
         "TerminationID",
         {"Error : Invalid length indicator for 'TerminationID'"}},
        // Outside a termination id nothing; a wrong length everywhere.
        {"40C00005", "MediaDescriptor", {}},
        {"40C00005", "", {}},
        {"40C000", "TerminationID", {"Error : Invalid length indicator for 'TerminationID'"}},
        {"40C000", "SignalsDescriptor", {"Error : Invalid length indicator for 'TerminationID'"}},
        {"40C0000500", "TerminationID", {"Error : Invalid length indicator for 'TerminationID'"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(quorvan::DecodeGcpTerminationId, Value(c.value, "", c.descriptor)), c.lines)
            << c.value << " in " << c.descriptor;
    }
}

TEST_F(GcpIdentifiers, WildcardFourLinesInsideATerminationId) {
    EXPECT_EQ(
        Run(quorvan::DecodeGcpWildcard, Value("83", "WildcardField", "TerminationIDList")),
        (Lines{"               Octet : 10000011, 0x83", "Wildcard Mode        : 1......., 1, ALL",
               "Wildcarding Level    : .0......, 0, This level only",
               "Wildcarding Position : ..000011, 3"}));
    EXPECT_EQ(Run(quorvan::DecodeGcpWildcard, Value("7F", "WildcardField", "TerminationID")),
              (Lines{"               Octet : 01111111, 0x7F",
                     "Wildcard Mode        : 0......., 0, CHOOSE",
                     "Wildcarding Level    : .1......, 1, This level and those below",
                     "Wildcarding Position : ..111111, 63"}));
    EXPECT_EQ(Run(quorvan::DecodeGcpWildcard, Value("83", "WildcardField", "EventsDescriptor")),
              Lines{});
    for (const char* bad : {"8300", "8"}) {
        EXPECT_EQ(Run(quorvan::DecodeGcpWildcard, Value(bad, "WildcardField", "")),
                  Lines{"Error : Invalid length indicator for 'WildCardField'"})
            << bad;
    }
}

TEST_F(GcpIdentifiers, ContextIdPaddedAndStructured) {
    struct Case {
        const char* value;
        const char* labelType;
        const char* line;
    };
    const Case cases[] = {
        {"05", "ContextID", "00000005'H : MeSCId = 0, VMGwId = 0, Individual = 5"},
        {"00", "ContextID", "00000000'H - NULL"},
        {"FFFFFFFE", "ContextID", "FFFFFFFE'H - CHOOSE"},
        {"00FFFFFFFF", "ContextID", "FFFFFFFF'H - ALL"},
        {"FFFFFFFF", "ContextID", "FFFFFFFF'H - ALL"},
        {"9F812345", "ContextID", "9F812345'H : MeSCId = 9, VMGwId = 31, Individual = 74565"},
        {"009F812345", "ContextID", "009F812345'H : MeSCId = 9, VMGwId = 31, Individual = 74565"},
        {"05", "INTEGER", "00000005'H"},
        {"123456789A", "", "123456789A'H"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(quorvan::DecodeGcpContextId, Value(c.value, c.labelType, "")), Lines{c.line})
            << c.value << " " << c.labelType;
    }
}

TEST_F(GcpIdentifiers, MtpAddressByStandard) {
    struct Case {
        const char* value;
        int standard;
        Lines lines;
    };
    const Case cases[] = {
        {"00003E9D", 2, {"NI  : 1", "OPC : 4007", "SP  : 1-4007"}},
        {"3E9D", 2, {"NI  : 1", "OPC : 4007", "SP  : 1-4007"}},
        {"3E9D", 4, {"NI  : 1", "OPC : 4007", "SP  : 1-4007"}},
        {"0004080E", 1, {"NI  : 2", "OPC : 66051", "SP  : 2-3-2-1"}},
        {"04080E", 3, {"NI  : 2", "OPC : 66051", "SP  : 2-3-2-1"}},
        {"0004080E", 0, {"NI  : 2", "OPC : 66051"}},
        {"FFFFFFFF", 2, {"NI  : 3", "OPC : 1073741823", "SP  : 3-1073741823"}},
        {"3E", 2, {"Invalid length of parameter"}},
        {"0000003E9D", 2, {"Invalid length of parameter"}},
    };
    for (const Case& c : cases) {
        quorvan::GcpValue v = Value(c.value, "", "", "", "mtpAddress");
        v.mtpStandard = c.standard;
        EXPECT_EQ(Run(quorvan::DecodeGcpMtpAddress, v), c.lines) << c.value << " " << c.standard;
    }
    EXPECT_EQ(Run(quorvan::DecodeGcpMtpAddress, Value("3E9D", "", "", "", "address")),
              Lines{"Unknown TagLabel  : TagLabel = address"});
}

TEST_F(GcpIdentifiers, KeywordsReachTheirDecoders) {
    quorvan::GcpValue v = Value("00003E9D", "ContextID", "TerminationID", "", "mtpAddress");
    v.mtpStandard = 2;
    struct Case {
        const char* keyword;
        std::size_t lines;
    };
    const Case cases[] = {
        {"GCP_MTPADDR", 3},   {"GCP_TERMID", 1},  {"GCP_CONTEXTID", 1}, {"GCP_WILDCARD", 1},
        {"GCP_MEDIAPROP", 0}, {"GCP_mtpaddr", 0}, {"GCP_OTHER", 0},
    };
    for (const Case& c : cases) {
        sink.Clear();
        quorvan::DecodeGcpValueByKeyword(qd, quorvan::ProgramHost(qd), c.keyword, v);
        EXPECT_EQ(PrintedLines(sink.Text()).size(), c.lines) << c.keyword;
    }
}

}  // namespace
}  // namespace paraminterptest
