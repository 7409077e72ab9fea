// The ITU-T ISUP compatibility and transported-information decoders: the
// instruction octets of message and parameter compatibility (upgraded
// parameters named from the loaded configuration), remote operations with
// their BER components, user teleservice information and application
// transport.
#include <gtest/gtest.h>

#include <string>

#include "callcontrol/CallControlConfig.h"
#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

constexpr const char* kInvalid = "ERROR : Invalid 'Len Ind' value";
using Line = std::pair<std::string, std::string>;

class IsupCompatibilityTest : public IsupItuTest {
  protected:
    // A configuration that names the hop counter (57) and nothing near it.
    void LoadNames() {
        std::string table(kTestTable);
        const std::string cause = "18 <Cause indicators>\r\n";
        table.replace(table.find(cause), cause.size(), cause + "57 < Hop counter >\r\n");
        GetCallControlState(qd).protocolWord = "ISUP";
        ASSERT_TRUE(LoadIcfConfiguration(qd, WriteFile("ISUP.ICF", table), "T1"));
    }
};

const Shown kFirstInstructions80 = {
    {"Instruction indicators-1", " 10000000, 0x80"},
    {"Transit at intermediate exchange indicator (A)", " .......0, 0, transit interpretation"},
    {"Release call indicator (B)", " ......0., 0, do not release call"},
    {"Send notification indicator (C)", " .....0.., 0, do not send notification"},
    {"Discard message indicator (D)", " ....0..., 0, do not discard message (pass on)"},
    {"Discard parameter indicator (E)", " ...0...., 0, do not discard parameter (pass on)"},
    {"Pass on not possible indicator (GF)", " .00....., 0, release call"},
    {"Ext ind (ext)", " 1......., 1, last octet"},
};

TEST_F(IsupCompatibilityTest, TransportedDecodersRejectShortLengths) {
    struct Case {
        int number;
        const char* octets;
    };
    const Case cases[] = {
        {1056, ""}, {1057, "39"}, {1050, ""}, {1052, ""}, {1120, "00 80 C0"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(FirstLine(), kInvalid) << c.number << " [" << c.octets << "]\n" << sink.Text();
        for (const PrintedLine& p : Printed()) {
            EXPECT_TRUE(p.label.empty() || p.label.starts_with("Hex octet")) << p.label;
        }
    }
}

// The decoders that read on past a short parameter (user teleservice
// information, forward GVNS, ANSI network transport) still report a length
// below 1 with the error line alone: the octets after the parameter are not
// dumped as its own.
TEST_F(IsupCompatibilityTest, ReadingOnPastTheParameterNotForAnEmptyOne) {
    for (const int number : {1052, 1076, 2239}) {
        for (const int length : {0, -1}) {
            qd.ClearMessageBuffer();
            Load(kAt, "91 81 05 21 43");
            sink.Clear();
            DecodeParameterByNumber(qd, number, Cells(kAt, length));
            EXPECT_EQ(Lines2(), (Shown{{"", kInvalid}})) << number << " " << length << "\n"
                                                         << sink.Text();
        }
    }
}

TEST_F(IsupCompatibilityTest, OneEntryNamedFromTheConfiguration) {
    LoadNames();
    Decode(1057, "39 80");
    Shown expected = {{"Nth upgraded parameter", " 00111001, 0x39 ( PI = 57, HOP COUNTER )"}};
    expected.insert(expected.end(), kFirstInstructions80.begin(), kFirstInstructions80.end());
    EXPECT_EQ(Lines2(), expected);
}

TEST_F(IsupCompatibilityTest, FurtherInstructionOctetsFollowTheExtensionBit) {
    LoadNames();
    Decode(1057, "39 00 81");
    const Shown lines = Lines2();
    ASSERT_EQ(lines.size(), 13U) << sink.Text();
    EXPECT_EQ(lines[8], (Line{"Ext ind (ext)",
                              " 0......., 0, information continues through the "
                              "next octet"}));
    const Shown further = {
        {"Instruction indicators-n", " 10000001, 0x81"},
        {"Broadband/narrowband interworking indicator (JI)", " ......01, 1, discard message"},
        {"Spare (ONMLK)", " .00000.., 0, Spare"},
        {"Ext ind (ext)", " 1......., 1, last octet"},
    };
    EXPECT_EQ(Shown(lines.begin() + 9, lines.end()), further);

    // Two entries of two octets; a code the configuration leaves out has no name.
    Decode(1057, "39 80 3A 80");
    const Shown two = Lines2();
    ASSERT_EQ(two.size(), 18U) << sink.Text();
    EXPECT_EQ(two[9], (Line{"Nth upgraded parameter", " 00111010, 0x3A ( PI = 58 )"}));
    EXPECT_EQ(Shown(two.begin() + 10, two.end()), kFirstInstructions80);

    // A chain that runs past the length stops at the length.
    Decode(1057, "00 00 00");
    const Shown cut = Lines2();
    EXPECT_EQ(cut[0], (Line{"Nth upgraded parameter", " 00000000, 0x00 ( PI = 0 )"}));
    EXPECT_EQ(cut.back(), (Line{"Ext ind (ext)",
                                " 0......., 0, information continues through "
                                "the next octet"}));
    EXPECT_EQ(cut.size(), 13U);
}

TEST_F(IsupCompatibilityTest, MessageCompatibilityNamesFurtherOctetsByLetter) {
    Decode(1056, "9F 01 02");
    const Shown expected = {
        {"Instruction indicators Octet-1", " 10011111, 0x9F"},
        {"Transit at intermediate exchange indicator (A)", " .......1, 1, end node interpretation"},
        {"Release call indicator (B)", " ......1., 1, release call"},
        {"Send notification indicator (C)", " .....1.., 1, send notification"},
        {"Discard message indicator (D)", " ....1..., 1, discard message"},
        {"Pass on not possible indicator (E)", " ...1...., 1, discard information"},
        {"Broadband/narrowband interworking indicator (GF)", " .00....., 0, pass on"},
        {"Extension indicator (H)", " 1......., 1, last octet"},
        {"Instruction indicators Octet-1A", " 00000001, 0x01"},
        {"Instruction indicators Octet-1B", " 00000010, 0x02"},
    };
    EXPECT_EQ(Lines2(), expected);
    Decode(1056, "60");
    EXPECT_EQ(Lines2()[6], (Line{"Broadband/narrowband interworking indicator (GF)",
                                 " .11....., 3, reserved, assume 00"}));
}

TEST_F(IsupCompatibilityTest, RemoteOperationsPrintsTheComponentTree) {
    Decode(1050, "91 A1");
    const Shown two = {
        {"", " 10010001, 0x91, Octet-1"},
        {"Ext indicator (ext)", " 1......., 1, last octet"},
        {"Spare", " .00....., 0, spare"},
        {"Protocol profile field", " ...10001, 17, Remote operations protocol"},
    };
    EXPECT_EQ(Lines2(), two);
    EXPECT_FALSE(OctetRead(2));

    // An invoke component: invoke id 1, operation code 5.
    const std::string component = "A1 06 02 01 01 02 01 05";
    Decode(1050, "91 " + component);
    const Shown lines = Lines2();
    ASSERT_GT(lines.size(), two.size()) << sink.Text();
    EXPECT_EQ(Shown(lines.begin(), lines.begin() + 4), two);
    const std::string tree = sink.Text();
    EXPECT_NE(tree.find("A1"), std::string::npos) << tree;
    EXPECT_NE(tree.find("INTEGER"), std::string::npos) << tree;
    for (int octet = 1; octet <= 9; ++octet) EXPECT_TRUE(OctetRead(octet)) << octet;

    Decode(1050, "80");
    EXPECT_EQ(Lines2()[3], (Line{"Protocol profile field", " ...00000, 0, spare"}));
}

TEST_F(IsupCompatibilityTest, UserTeleserviceOctetsByIdentification) {
    Decode(1052, "91 81");
    const Shown telephony = {
        {"", " 10010001, 0x91, Octet-3"},
        {"Ext indicator (ext)", " 1......., 1, last octet"},
        {"Coding standard", " .00....., 0, ITU-T standardized coding"},
        {"Interpretation",
         " ...100.., 4, First (primary or only) high layer characteristics identification (in "
         "octet 4) to be used in the call"},
        {"Presentation method of protocol profile",
         " ......01, 1, High layer protocol profile (without specification of attributes)"},
        {"High layer characteristics identification (Octet-4)", " .0000001, 0x01 Telephony"},
        {"Ext indicator (ext)", " 1......., 1, last octet"},
    };
    EXPECT_EQ(Lines2(), telephony);

    Decode(1052, "91 5E 81");
    // The printer keeps the first 40 characters of a label.
    const Shown maintenance = Lines2();
    ASSERT_EQ(maintenance.size(), 9U) << sink.Text();
    EXPECT_EQ(maintenance[5], (Line{"High layer characteristics identification (Octet-4)",
                                    " .1011110, 0x5E Reserved for maintenance"}));
    EXPECT_EQ(maintenance[7],
              (Line{"Extended high layer characteristics iden", " .0000001, 0x01 Telephony"}));

    struct Case {
        const char* octets;
        std::size_t line;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {"91 28", 5, "High layer characteristics identification (Octet-4)",
         " .0101000, 0x28 Codepoints are added only to those services for which ITU-T "
         "Recommendations are available. See also the I.241-series of Recommendations"},
        {"91 5F B1", 7, "Extended high layer characteristics iden",
         " .0110001, 0x31 This codepoint was previously allocated for an F.200-series "
         "Recommendation that has been deleted."},
        {"91 60 21", 7, "Extended audiovisual characteristics ide",
         " .0100001, 0x21 Capability set of initial channel associated with an active 3.1 kHz "
         "audio or speech call. "},
        {"91 60 85", 7, "Extended audiovisual characteristics ide", " .0000101, 0x05 Reserved"},
        {"91 70", 5, "High layer characteristics identification (Octet-4)",
         " .1110000, 0x70 Reserved"},
        {"E3 01", 2, "Coding standard",
         " .11....., 3, Standard defined for the network (either public or private) present on "
         "the network side of the interface"},
        {"E3 01", 3, "Interpretation", " ...000.., 0, reserved"},
        {"E3 01", 4, "Presentation method of protocol profile", " ......11, 3, reserved"},
    };
    for (const Case& c : cases) {
        Decode(1052, c.octets);
        const Shown got = Lines2();
        ASSERT_GT(got.size(), c.line) << c.octets << "\n" << sink.Text();
        EXPECT_EQ(got[c.line], (Line{c.label, c.value})) << c.octets;
    }
    // Octet 4 with its extension bit 0: octet 4a is decoded from the octet
    // after a parameter of two.
    Decode(1052, "91 01");
    EXPECT_EQ(Lines2().size(), 9U);
    Decode(1052, "91");
    EXPECT_EQ(Lines2().size(), 7U);
}

TEST_F(IsupCompatibilityTest, ApplicationTransportGroupsAndDump) {
    Decode(1120, "85 80 C3 05");
    const Shown expected = {
        {"", " 10000101, 0x85, Octet-1"},
        {"Extension indicators", " 1......., 1, last octet"},
        {"Application Context Identifier (ACI)", " .0000101, 5, BAT ASE"},
        {"", " 10000000, 0x80, Octet-2"},
        {"Application Transport Instruction Indicators (ATII)", " ......00"},
        {"Release call indicator", " .......0, 0, do not release call"},
        {"Send notification indicator", " ......0., 0, do not send notification"},
        {"Spare (GFEDC)", " .00000.., 0, spare"},
        {"Extension indicators", " 1......., 1, last octet"},
        {"", " 11000011, 0xC3, Octet-3"},
        {"APM segmentation indicator", " ..000011, 3 segmenst(s) to follow"},
        {"Sequence indicator (SI)", " .1......, 1, New sequence"},
        {"Extension indicators", " 1......., 1, last octet"},
        {"", " 00000101, 0x05, Octet-3a"},
        {"Segmentation Local Reference (SLR)", " .0000101, 5 "},
        {"Extension indicators", " 0......., 0, further octet exists"},
    };
    EXPECT_EQ(Lines2(), expected);

    Decode(1120, "85 80 C0 05 01 02 03 04 05 06 07 08 09");
    const auto lines = Lines();
    int dumpLines = 0;
    for (const std::string& line : lines) {
        if (line.find("Encapsulated Application Information") != std::string::npos ||
            line.find("09") != std::string::npos)
            ++dumpLines;
    }
    EXPECT_EQ(dumpLines, 2) << sink.Text();
    for (int octet = 1; octet <= 13; ++octet) EXPECT_TRUE(OctetRead(octet)) << octet;
    EXPECT_EQ(Value("APM segmentation indicator"), " ..000000, 0 final segment");

    struct Case {
        const char* octets;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {"00 80 C0 00", "Application Context Identifier (ACI)",
         " .0000000, 0, Unidentified Context and Error Handling (UCEH) ASE"},
        {"06 80 C0 00", "Application Context Identifier (ACI)", " .0000110, 6, Spare"},
        {"02 80 C0 00", "Application Context Identifier (ACI)", " .0000010, 2, spare"},
        {"40 80 C0 00", "Application Context Identifier (ACI)",
         " .1000000, 64, Reserved for non-standardized applications"},
        {"00 83 C0 00", "Application Transport Instruction Indicators (ATII)", " ......11"},
        {"00 83 C0 00", "Send notification indicator", " ......1., 1, send notification"},
        {"00 80 0A 00", "APM segmentation indicator", " ..001010, 10 spare"},
        {"00 80 09 00", "Sequence indicator (SI)",
         " .0......, 0, Subsequent segment to first segment"},
    };
    for (const Case& c : cases) {
        Decode(1120, c.octets);
        EXPECT_EQ(Value(c.label), c.value) << c.octets << "\n" << sink.Text();
    }
}

}  // namespace
}  // namespace quorvan::cctest
