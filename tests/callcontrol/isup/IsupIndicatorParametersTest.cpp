// The ITU-T ISUP set-up, supplementary-service and treatment indicator
// decoders: the worked examples line by line, the field texts as a table,
// the length gates and the octets left to the audit.
#include <gtest/gtest.h>

#include "callcontrol/isup/IsupLines.h"
#include "framework/DecodeContext.h"
#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

constexpr const char* kInvalid = "ERROR : Invalid 'Len Ind' value";

bool OnlyInvalidReport(const std::vector<PrintedLine>& lines) {
    for (const PrintedLine& p : lines) {
        if (!p.label.empty() && !p.label.starts_with("Hex octet")) return false;
    }
    return true;
}

TEST_F(IsupItuTest, IndicatorDecodersRejectShortLengths) {
    struct Case {
        int number;
        const char* octets;
    };
    const Case cases[] = {
        {1038, ""},      {1039, ""}, {2039, ""}, {1041, ""}, {1042, ""},   {1045, "01"},
        {1049, "01"},    {1046, ""}, {1053, ""}, {1055, ""}, {1061, ""},   {2061, ""},
        {1062, ""},      {1044, ""}, {1051, ""}, {1054, ""}, {1058, "00"}, {1058, "00 01"},
        {2058, "00 01"}, {1059, ""}, {1060, ""}, {1064, ""}, {1067, ""},   {1068, ""},
        {1075, ""},      {1121, ""}, {1077, ""}, {1091, ""}, {1110, ""},   {1112, ""},
        {1114, ""},      {1116, ""}, {1117, ""}, {1243, ""}, {1248, ""},   {1250, ""},
        {1250, "01 02"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(FirstLine(), kInvalid) << c.number << " [" << c.octets << "]\n" << sink.Text();
        EXPECT_TRUE(OnlyInvalidReport(Printed())) << c.number << "\n" << sink.Text();
    }
    // The two octets of a refused additional charging information show in hex.
    Decode(1250, "01 02");
    EXPECT_NE(sink.Text().find("01"), std::string::npos);
    EXPECT_NE(sink.Text().find("02"), std::string::npos);
}

TEST_F(IsupItuTest, CircuitStateRepeatsItsLayoutPerOctet) {
    Decode(1038, "03 0C 27");
    const Shown expected = {
        {"", " 00000011, 0x03, Octet-1"},
        {"Maintenance blocking state (BA)", " ......11, 3, unequipped"},
        {"Spare (HGFE)", " 0000...., 0, Spare"},
        {"", " 00001100, 0x0C, Octet-1"},
        {"Maintenance blocking state (BA)", " ......00, 0, no blocking (active)"},
        {"Maintenance blocking state (DC)", " ....11.., 3, idle"},
        {"Hardware blocking state (FE)", " ..00...., 0, no blocking (active)"},
        {"", " 00100111, 0x27, Octet-1"},
        {"Maintenance blocking state (BA)", " ......11, 3, locally and remotely blocked"},
        {"Maintenance blocking state (DC)", " ....01.., 1, circuit incoming busy"},
        {"Hardware blocking state (FE)", " ..10...., 2, remotely blocked"},
    };
    EXPECT_EQ(Lines2(), expected);
    for (int octet = 1; octet <= 3; ++octet) EXPECT_TRUE(OctetRead(octet)) << octet;
}

TEST_F(IsupItuTest, UserToUserIndicatorsByType) {
    Decode(1042, "00");
    const Shown request = {
        {"", " 00000000, 0x00, Octet-1"},
        {"Type (A)", " .......0, 0, request"},
        {"Service 1 (CB)", " .....00., 0, no information"},
        {"Service 2 (ED)", " ...00..., 0, no information"},
        {"Service 3 (GF)", " .00....., 0, no information"},
        {"Spare (H)", " 0......., 0, spare"},
    };
    EXPECT_EQ(Lines2(), request);
    Decode(1042, "01");
    const Shown response = {
        {"", " 00000001, 0x01, Octet-1"},
        {"Type (A)", " .......1, 1, response"},
        {"Service 1 (CB)", " .....00., 0, no information"},
        {"Service 2 (ED)", " ...00..., 0, no information"},
        {"Service 3 (GF)", " .00....., 0, no information"},
        {"Network discard indicator (H)", " 0......., 0, no Information"},
    };
    EXPECT_EQ(Lines2(), response);
}

TEST_F(IsupItuTest, PropagationDelayCaptionFromTheDispatcher) {
    Decode(1045, "01 2C");
    const Shown expected = {
        {"", " 00000001, 0x01, Octet-1"},
        {"", " 00101100, 0x2C, Octet-2"},
        {"Call history information", " 0000000100101100, 300, propagation delay counter in ms"},
    };
    EXPECT_EQ(Lines2(), expected);
    Decode(1049, "FF FF 00");
    EXPECT_EQ(Lines2().back(), (std::pair<std::string, std::string>{
                                   "Propagation delay counter",
                                   " 1111111111111111, 65535, propagation delay counter in ms"}));
    EXPECT_FALSE(OctetRead(3));
}

TEST_F(IsupItuTest, HopCounterIsABareFieldLine) {
    Decode(1061, "1F");
    const Shown expected = {
        {"", " 00011111, 0x1F, Octet-1"},
        {"Hop counter (EDCBA)", " ...11111, 31"},
        {"Spare (HGF)", " 000....., 0, spare"},
    };
    EXPECT_EQ(Lines2(), expected);
    Decode(2061, "05");
    EXPECT_EQ(Lines2()[1].second, " ...00101, 5");
}

TEST_F(IsupItuTest, MlppPrecedenceWithAndWithoutServiceDomain) {
    Decode(1058, "24 12 34");
    const Shown three = {
        {"", " 00100100, 0x24, Octet-1"},
        {"Spare", " 0......., 0, spare"},
        {"LFB (Look-ahead for busy)", " .01....., 1, Path reserved (national use)"},
        {"Spare", " ...0...., 0, spare"},
        {"Precedence level", " ....0100, 4, routine"},
        {"Network Identity (NI)", "1234"},
    };
    EXPECT_EQ(Lines2(), three);
    Decode(2058, "24 12 34 AB 0C DE");
    Shown six = three;
    six.emplace_back("", "Octet-4 to 6");
    six.emplace_back("MLPP service domain", "AB 0C DE ");
    EXPECT_EQ(Lines2(), six);
    for (int octet = 1; octet <= 6; ++octet) EXPECT_TRUE(OctetRead(octet)) << octet;
}

TEST_F(IsupItuTest, ServiceActivationOneLinePerOctet) {
    Decode(1051, "01 FF 7C 02");
    const Shown expected = {
        {"Service activation. Feature code", " 00000001, 1, call transfer"},
        {"Service activation. Feature code", " 11111111, 255, reserved for extension"},
        {"Service activation. Feature code", " 01111100, 124, reserved for national use"},
        {"Service activation. Feature code", " 00000010, 2, reserved for international use"},
    };
    EXPECT_EQ(Lines2(), expected);
}

TEST_F(IsupItuTest, LoopPreventionByType) {
    Decode(1068, "03");
    const Shown response = {
        {"", " 00000011, 0x03, Octet-1"},
        {"Type (A)", " .......1, 1, response"},
        {"Response indicator (CB)", " .....01., 1, no loop exists"},
        {"Spare (HGFED)", " 00000..., 0, spare"},
    };
    EXPECT_EQ(Lines2(), response);
    Decode(1068, "00");
    const Shown request = {
        {"", " 00000000, 0x00, Octet-1"},
        {"Type (A)", " .......0, 0, request"},
        {"Spare (HGFEDCB)", " 0000000., 0, spare"},
    };
    EXPECT_EQ(Lines2(), request);
}

TEST_F(IsupItuTest, ValueLinesWithoutOctetLine) {
    struct Case {
        int number;
        const char* octets;
        const char* label;
        const char* value;
    };
    // Labels are compared without the padding blanks.
    const Case cases[] = {
        {1053, "00", "Value", " 00000000, 0, Speech"},
        {1053, "07", "Value", " 00000111, 7, 2 \xD7 64 kbit/s unrestricted"},
        {1053, "0B", "Value", " 00001011, 11, Spare"},
        {1062, "10", "Value", " 00010000, 16, reserved"},
        {1062, "13", "Value", " 00010011, 19, spare"},
        {1062, "25", "Value", " 00100101, 37, spare"},
        {1062, "2A", "Value", " 00101010, 42, reserved"},
        {1062, "FF", "Value", " 11111111, 255, spare"},
        {1067, "A5", "Call transfer identity", " 10100101, 0xA5"},
        {1250, "7F", "Additional Charging Information", " 01111111, 127, For national use"},
        {1250, "80", "Additional Charging Information", " 10000000, 128, Reserved"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(Lines2(), (Shown{{c.label, c.value}})) << c.number << " " << c.octets;
    }
}

// One field line of a decoded parameter, found by its label.
TEST_F(IsupItuTest, IndicatorFieldTexts) {
    struct Case {
        int number;
        const char* octets;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {1039, "01", "Automatic congestion level (HGFEDCBA)",
         " 00000001, 1, Congestion level 1 exceeded"},
        {1039, "02", "Automatic congestion level (HGFEDCBA)", " 00000010, 2, Spare"},
        {1041, "0F", "In-band information indicator (A)",
         " .......1, 1, in-band information or an appropriate pattern is now available"},
        {1041, "0F", "MLPP user indicator (D)", " ....1..., 1, MLPP user"},
        {1041, "F0", "Reserved for national use (HGFE)", " 1111...., 15, "},
        {1042, "7F", "Service 3 (GF)", " .11....., 3, spare"},
        {1042, "7E", "Service 3 (GF)", " .11....., 3, request, essential"},
        {1042, "81", "Network discard indicator (H)",
         " 1......., 1, user-to-user information discarded by the network"},
        {1046, "01", "Access delivery indicator (A)", " .......1, 1, No set-up message generated"},
        {1055, "E4", "Incoming echo control device request indicator (HG)", " 11......, 3, Spare"},
        {1055, "E4", "Outgoing echo control device request indicator (FE)",
         " ..10...., 2, Outgoing echo control device deactivation request"},
        {1055, "E4", "Incoming echo control device information indicator (DC)",
         " ....01.., 1, Incoming echo control device not included and not available"},
        {1044, "80", "Extension indicator (H)", " 1......., 1, Last octet"},
        {1044, "80", "Notification indicator (GFEDCBA)", " .0000000, 0, user suspended"},
        {1044, "05", "Extension indicator (H)",
         " 0......., 0, Information continues in the next octet"},
        {1044, "05", "Notification indicator (GFEDCBA)", " .0000101, 5,  Reserved"},
        {1044, "FB", "Notification indicator (GFEDCBA)", " .1111011, 123, call is diverting"},
        {1054, "B2", "Notification subscription options (CBA)",
         " .....010, 2, presentation allowed with redirection number"},
        {1054, "B2", "Redirecting reason (GFED)", " .0110..., 6, mobile subscriber not reachable"},
        {1054, "B2", "Spare (H)", " 1......., 1, Spare"},
        {1059, "03", "Holding indicator (B)", " ......1., 1, Holding requested"},
        {1060, "01", "MCID response indicator (A)", " .......1, 1, MCID included"},
        {1064, "02", "Presentation restricted indicator (BA)", " ......10, 2, spare"},
        {1075, "01", "CCSS call indicator (A)", " .......1, 1, CCSS call"},
        {1121, "01", "Collect call request indicator (A)", " .......1, 1, collect call requested"},
        {1077, "82", "Terminating access indicator (BA)",
         " ......10, 2, switched terminating access"},
        {1077, "02", "Extension indicator (H)",
         " 0......., 0, octet continues through the next octet"},
        {1110, "81", "Call to be diverted indicator (BA)", " ......01, 1, call diversion allowed"},
        {1110, "01", "Ext indicator (ext) (H)",
         " 0......., 0, information continues through the next octet"},
        {1112, "82", "Call to be offered indicator (BA)", " ......10, 2, call offering allowed"},
        {1114, "83", "Conference acceptance indicator (BA)", " ......11, 3, spare"},
        {1243, "81", "Call to be transferred indicator (BA)",
         " ......01, 1, Call transfer allowed"},
        {1243, "81", "Spare (GFEDC)", " .00000.., 0, Spare"},
        {1243, "81", "Extension indicator (H)", " 1......., 1, Last octet"},
        {1243, "01", "Extension indicator (H)", " 0......., 0, Reserved"},
        {1091, "81", "Temporary Alternative Routing (TAR) indicator (A)",
         " .......1, 1, TAR controlled call"},
        {1091, "81", "Extension indicator (H)", " 1......., 1, last octet"},
        {1116, "83", "T9 timer instruction indicator (B)",
         " ......1., 1, stop or do not start T9 timer"},
        {1117, "83", "Through-connection indicator (A)",
         " .......1, 1, through-connection modification possible"},
        {1117, "03", "Ext indicator (ext) (H)",
         " 0......., 0, information continues through the next octet"},
        {1248, "02", "Automatic re-routing indicator (A)", " .......0, 0, No automatic re-routing"},
        {1248, "02", "Event dependent routing indicator (B)",
         " ......1., 1, Event dependent routing"},
        {1248, "02", "Spare (HGFEDC)", " 000000.., 0, Spare"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        bool found = false;
        for (const auto& [label, value] : Lines2()) {
            if (label != c.label) continue;
            found = true;
            EXPECT_EQ(value, c.value) << c.number << " " << c.octets << " " << c.label;
        }
        EXPECT_TRUE(found) << c.number << " " << c.octets << " " << c.label << "\n" << sink.Text();
    }
}

TEST_F(IsupItuTest, OneOctetDecodersLeaveFurtherOctetsUnread) {
    for (int number : {1039, 1041, 1044, 1046, 1055, 1061, 1110, 1243, 1248, 1121}) {
        Decode(number, "81 82");
        EXPECT_EQ(FirstLine(), " 10000001, 0x81, Octet-1") << number;
        EXPECT_TRUE(OctetRead(1)) << number;
        EXPECT_FALSE(OctetRead(2)) << number;
    }
}

// The octet and field lines read through the parameter's view alone: an
// octet past its end prints as 0 and the buffer cell behind it stays unread
// for the audit, while the octets inside are marked.
TEST_F(IsupItuTest, LineHelpersReadOnlyTheParametersView) {
    qd.ClearMessageBuffer();
    Load(kAt, "84 3C");
    qd.Reset_arrayOctetAccounting(0, kAt + 300);
    sink.Clear();
    DecodeContext ctx(qd);
    const OctetView parameter = Cells(kAt, 1);
    PrintIsupOctetLine(ctx.Printer(), "", parameter, 0, 1);
    PrintIsupField(ctx.Printer(), parameter, {0, 0, 6, "Inside", {}, "in"});
    PrintIsupOctetLine(ctx.Printer(), "", parameter, 1, 2);
    PrintIsupField(ctx.Printer(), parameter, {1, 2, 5, "Past the end", {}, "out"});
    EXPECT_EQ(Lines2(), (Shown{{"", " 10000100, 0x84, Octet-1"},
                               {"Inside", " .0000100, 4, in"},
                               {"", " 00000000, 0x00, Octet-2"},
                               {"Past the end", " ..0000.., 0, out"}}));
    EXPECT_TRUE(OctetRead(1));
    EXPECT_FALSE(OctetRead(2));
}

}  // namespace
}  // namespace quorvan::cctest
