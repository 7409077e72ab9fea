// The BSSAP entry and the BSSMAP message engine: header lines, the walk of
// the listed elements, lengths, decoders by number, scripts, table paths and
// the tables' loading.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bssap/IeEngine.h"
#include "framework/Handoff.h"
#include "platform/ProgramFolder.h"
#include "tests/bssap/BssapFixture.h"

namespace quorvan::bssaptest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Message 3 lists a TLV cause and an optional TV RR cause.
constexpr std::string_view kTable =
    ":BSSAP\n"
    ":IE \n"
    "3 <Assignment Failure>\n"
    ":IEI \n"
    "4 V <Cause>\n"
    "21 1 <RR Cause>\n"
    ":IESETUP \n"
    "IE 3 ASSIGNMENT_FAILURE\n"
    "IEI 4 M TLV - Cause\n"
    "IEI 21 O TV - <RR Cause>\n"
    ":IEIMAP \n"
    "4 1004 CAUSE\n"
    "21 1021 RR_CAUSE\n"
    ":END\n";

class BssmapEngine : public BssapTest {};

TEST_F(BssmapEngine, ExampleMessage) {
    UseTable(kTable);
    DecodeBssapData("00 06 03 04 01 0A 15 09");
    EXPECT_THAT(
        Pairs(),
        ElementsAre("BSSAP Protocol = ", "Length indicator = 8",
                    "Discrimination parameter = .......0, 0, Not transparent", "Spare = 0000000.",
                    "BSSAP = BSSMAP", "Length Indicator = 0x06, 6",
                    "Message Type = 3, ASSIGNMENT FAILURE", "CAUSE = Tag = 0x04",
                    "Length Indicator = 1", "Octet-1 = 00001010, 10",
                    "Cause value = .0001010, 10, Radio interface failure, reversion to old channel",
                    "Extension = 0......., 0, Extension octet not present", "RR CAUSE = Tag = 0x15",
                    "Octet-1 = 00001001, 9", "RR-Cause = 00001001, 9, Channel mode unacceptable"));
    // The protocol name marks the lines, and is switched off afterwards.
    EXPECT_EQ(Lines().front().marker, "(BSSMAP)");
    EXPECT_EQ(qd.GetProtocolName(), "");
    // Indents: the message type at one blank, elements one deeper than the
    // received indent, lengths and values one deeper still.
    EXPECT_EQ(Indent(Lines()[0]), 1);
    EXPECT_EQ(Indent(Lines()[1]), 2);
    EXPECT_EQ(Indent(Lines()[5]), 2);
    EXPECT_EQ(Indent(Lines()[6]), 1);
    EXPECT_EQ(Indent(Lines()[7]), 2);
    EXPECT_EQ(Indent(Lines()[8]), 3);
    EXPECT_EQ(Indent(Lines()[9]), 4);
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(BssmapEngine, DlciLines) {
    struct Case {
        const char* dlci;
        const char* sapi;
        const char* spare;
        const char* cBits;
    };
    const Case cases[] = {
        {"00", ".....000, 0 = CC, MM, RR", "..000..., 0", "00......, 0"},
        {"83", ".....011, 3", "..000..., 0", "10......, 2"},
        {"3C", ".....100, 4", "..111..., 7", "00......, 0"},
    };
    UseTable(kTable);
    for (const Case& c : cases) {
        ClearOutput();
        DecodeBssapData(std::string("01 ") + c.dlci + " 03 05 24 01");
        const auto pairs = Pairs();
        // The DTAP engine's header follows the DLCI lines.
        ASSERT_GT(pairs.size(), 9U) << sink.Text();
        EXPECT_EQ(pairs[9], "Length Indicator = 0x03, 3");
        EXPECT_EQ(pairs[2], "Discrimination parameter = .......1, 1, Transparent");
        EXPECT_EQ(pairs[4], "BSSAP = DTAP");
        EXPECT_TRUE(pairs[5].starts_with("DLCI - Data Link Connection Identification = "));
        EXPECT_TRUE(pairs[5].ends_with(std::string(", 0x") + c.dlci));
        EXPECT_EQ(pairs[6], std::string("SAPI - Service Access Point Identifier = ") + c.sapi);
        EXPECT_EQ(pairs[7], std::string("Spare = ") + c.spare);
        EXPECT_EQ(pairs[8], std::string("C-Bits = ") + c.cBits);
        EXPECT_EQ(Lines()[0].marker, "(DTAP)");
    }
}

// Walk cases over one message type with the given list; the element lines
// ("NAME = Tag ...") and error lines in order.
struct WalkCase {
    const char* what;
    const char* list;    // :IESETUP lines of message 1
    const char* octets;  // after the message type
    std::vector<std::string> names;
};

const WalkCase kWalkCases[] = {
    {"optional absent", "IEI 21 O TV - RR\nIEI 4 M TLV - Cause\n", "04 01 00", {"CAUSE"}},
    {"mandatory absent marked OR",
     "IEI 29 M TV - CM1 OR\nIEI 18 M TLV - CM2 OR\nIEI 4 M TLV - Cause\n",
     "04 01 00",
     {"CAUSE"}},
    {"mandatory absent without OR stops",
     "IEI 21 M TV - RR\nIEI 4 M TLV - Cause\n",
     "04 01 00",
     {"ERROR : Madatory IEI not found. = Tag in message data = 0x04",
      "IEI = RR = Expected Tag = 0x15"}},
    {"expected tag without leading zeros",
     "IEI 5 M TLV - Cell\n",
     "04",
     {"ERROR : Madatory IEI not found. = Tag in message data = 0x04",
      "IEI = Cell = Expected Tag = 0x5"}},
    {"mandatory beyond the end is no error",
     "IEI 4 M TLV - Cause\nIEI 21 M TV - RR\n",
     "04 01 00",
     {"CAUSE"}},
    {"TV without a fixed length is its tag only",
     "IEI 30 O TV - Unsized\nIEI 4 M TLV - Cause\n",
     "1E 04 01 00",
     {"UNSIZED", "CAUSE"}},
    {"untagged entries decode at once",
     "IEI 9 M LV - Lv\nIEI 9 M V - Fixed\n",
     "02 AA BB 01 02",
     {"LV", "FIXED"}},
    {"each entry is visited once", "IEI 21 O TV - RR\n", "15 01 15 02", {"RR"}},
};

class WalkTest : public BssapTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTest, ElementsInOrder) {
    const WalkCase& c = GetParam();
    UseTable(std::string(":IEI \n21 1 <RR>\n9 2 <Fixed>\n:IESETUP \nIE 1 M\n") + c.list +
             ":IEIMAP \n4 1004 CAUSE\n");
    const int count = static_cast<int>(Octets(c.octets).size());
    const std::string length = std::to_string(count + 1);
    char lengthHex[3];
    std::snprintf(lengthHex, sizeof lengthHex, "%02X", count + 1);
    DecodeBssapData(std::string("00 ") + lengthHex + " 01 " + c.octets);
    std::vector<std::string> names;
    for (const Line& l : Lines()) {
        if (l.value.starts_with("Tag = ") || l.label.starts_with("LV") ||
            l.label.starts_with("FIXED"))
            names.push_back(l.label);
        if (l.label.starts_with("ERROR") || l.label.starts_with("IEI = "))
            names.push_back(l.label + " = " + l.value);
    }
    EXPECT_EQ(names, c.names) << c.what << "\n" << sink.Text();
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkTest, ::testing::ValuesIn(kWalkCases));

TEST_F(BssmapEngine, LengthForms) {
    UseTable(
        ":IEI \n9 3 <Fixed>\n:IESETUP \nIE 1 M\nIEI 73 O TDV - APDU\nIEI 9 O TV - Fixed\n"
        "IEI 8 O LV - Untagged\n");
    // DV length from two octets, most significant first: 0x0002.
    DecodeBssapData("00 0C 01 49 00 02 AA BB 09 01 02 03 01 CC");
    EXPECT_THAT(Pairs(),
                ::testing::IsSupersetOf(
                    {std::string("APDU = Tag = 0x49"), std::string("Length Indicator = 2"),
                     std::string("Hex octets = Octet-1 to 2"), std::string("FIXED = Tag = 0x09"),
                     std::string("Hex octets = Octet-1 to 3"), std::string("UNTAGGED = "),
                     std::string("Length Indicator = 1")}));
    // Every octet of the message was read.
    for (int k = 0; k <= 14; ++k) EXPECT_NE(qd.Get_arrayOctetAccounting(k), 0) << k;
}

TEST_F(BssmapEngine, LongTwoOctetLengthNeverWrapsBack) {
    UseTable(":IESETUP \nIE 1 M\nIEI 73 O TDV - APDU\n");
    DecodeBssapData("00 05 01 49 FF FF AA");
    const IeSetupEntry apdu{73, "APDU", true, "O", kIeT | kIeD | kIeV, false};
    ClearOutput();
    // The element takes its tag, its two length octets and 65535 octets of value.
    EXPECT_EQ(DecodeBssmapIe(qd, apdu, IeCellsFrom(qd, 4), " "), 3 + 65535);
    // The dump stops at the buffer's last cell.
    EXPECT_LT(Lines().size(), 4200U);
}

TEST_F(BssmapEngine, Underline) {
    UseTable(std::string(":UNDERLINE_MSG_PARA_NAME\n") + std::string(kTable));
    DecodeBssapData("00 04 03 04 01 0A");
    const auto pairs = Pairs();
    ASSERT_GE(pairs.size(), 10U);
    EXPECT_EQ(pairs[6], "Message Type = 3, ASSIGNMENT FAILURE");
    EXPECT_EQ(pairs[7], "============ = =====================");
    EXPECT_EQ(pairs[8], "CAUSE = Tag = 0x04");
    EXPECT_EQ(pairs[9], "----- = ");
    EXPECT_TRUE(GetBssmapUnderline(qd));
}

// Decoders registered for test numbers record what they were called with.
struct Seen {
    std::string dispatcher;
    int index = 0;
    int length = 0;
    std::string indent;
    int messageType = 0;
};
Seen g_seen;

template <const char* Dispatcher>
int Record(DecodeContext& ctx, const ParameterCall& call) {
    g_seen = {Dispatcher, call.octets.Position(), call.octets.Remaining(), std::string(call.indent),
              GetCurrentBssmapMessageType(ctx)};
    return call.octets.Remaining();
}
constexpr char kBssmap[] = "BSSMAP";
constexpr char kDtap[] = "DTAP";
constexpr char kPlus[] = "BSSAP+";

TEST_F(BssmapEngine, NumbersGoToTheirTables) {
    RegisterDecodeNumber(kBssmapDispatcher, 1999, Record<kBssmap>);
    RegisterDecodeNumber(kBssmapDispatcher, 4321, Record<kBssmap>);
    RegisterDecodeNumber(kBssmapDispatcher, -5, Record<kBssmap>);
    RegisterDecodeNumber(kDtapDispatcher, 2999, Record<kDtap>);
    RegisterDecodeNumber(kBssapPlusDispatcher, 3000, Record<kPlus>);
    struct Case {
        int number;
        const char* dispatcher;
    };
    const Case cases[] = {{1999, "BSSMAP"}, {4321, "BSSMAP"}, {-5, "BSSMAP"}, {2999, "DTAP"},
                          {3000, "BSSAP+"}, {2000, ""},       {3999, ""},     {1015, ""}};
    for (const Case& c : cases) {
        UseTable(":IESETUP \nIE 7 M\nIEI 4 M TLV - X\n:IEIMAP \n4 " + std::to_string(c.number) +
                 " X\n");
        ClearOutput();
        g_seen = {};
        DecodeBssapData("00 04 07 04 01 0A");
        EXPECT_EQ(g_seen.dispatcher, c.dispatcher) << c.number;
        if (*c.dispatcher != '\0') {
            EXPECT_EQ(g_seen.index, 6);
            EXPECT_EQ(g_seen.length, 1);
            EXPECT_EQ(g_seen.indent, "   ");
            EXPECT_EQ(g_seen.messageType, 7);
        } else {
            // Numbers nobody decodes are dumped in hex.
            EXPECT_THAT(Pairs(), ::testing::Contains("Octet-1 = 00001010, 0x0A")) << c.number;
        }
    }
    EXPECT_EQ(GetCurrentBssmapMessageType(qd), -1);

    // The script entry leaves the current message type unset.
    UseTable(":IESETUP \nIE 7 M\nIEI 4 M TLV - X\n:IEIMAP \n4 1999 X\n");
    ClearOutput();
    Lay(10, "07 04 01 0A");
    qd.SetProtocolName("CALLER");
    DecodeBssmapMessageForScript(qd, IeCellsFrom(qd, 10), 3, "  ");
    EXPECT_EQ(g_seen.messageType, -1);
    EXPECT_EQ(g_seen.indent, "    ");
    EXPECT_EQ(Pairs().front(), "Message Type = 7, UNKNOWN BSS IE");
    EXPECT_EQ(Lines().front().marker, "(BSSMAP)");
    EXPECT_EQ(qd.GetProtocolName(), "CALLER");
}

TEST_F(BssmapEngine, ScriptBeforeDecoderNumber) {
    WriteFile("scripts/CauseScript.sb",
              "Public Sub CauseScript(ByVal intIndex As Integer, ByVal intLenInd As Integer, "
              "ByVal strTab As String)\r\n"
              "    Call QUORVANDECODER.PRINTLINE(strTab, \"Index\", intIndex)\r\n"
              "    Call QUORVANDECODER.PRINTLINE(strTab, \"Length\", intLenInd)\r\n"
              "End Sub\r\n");
    RegisterDecodeNumber(kBssmapDispatcher, 1999, Record<kBssmap>);
    const std::string table =
        ":IESETUP \nIE 7 M\nIEI 4 M TLV - X\n:IEIMAP \n4 1999 X\n:IEIDECODE \n4 ";
    for (const char* name :
         {"scripts\\CauseScript.sb", "scripts/CauseScript.sb", "\\scripts\\CauseScript.sb"}) {
        UseTable(table + name + "\n");
        ClearOutput();
        g_seen = {};
        DecodeBssapData("00 04 07 04 01 0A");
        EXPECT_THAT(Pairs(),
                    ::testing::IsSupersetOf({std::string("Index = 6"), std::string("Length = 1")}))
            << name << sink.Text();
        EXPECT_EQ(Indent(Lines().back()), 3) << name;
        EXPECT_EQ(g_seen.dispatcher, "") << name;
    }
    // An absolute name, and one that does not exist: no value lines.
    UseTable(table + Folder() + "/scripts/CauseScript.sb\n");
    ClearOutput();
    DecodeBssapData("00 04 07 04 01 0A");
    EXPECT_THAT(Pairs(),
                ::testing::IsSupersetOf({std::string("Index = 6"), std::string("Length = 1")}));
    UseTable(table + "Missing.sb\n");
    ui.ClearBoxes();
    ClearOutput();
    DecodeBssapData("00 04 07 04 01 0A");
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_THAT(Pairs(), ::testing::Not(::testing::Contains("Index = 6")));
    EXPECT_EQ(g_seen.dispatcher, "");
    EXPECT_THAT(Pairs(), ::testing::Not(::testing::Contains("Octet-1 = 00001010, 0x0A")));
}

TEST_F(BssmapEngine, ScriptPaths) {
    UseTable(kTable);
    DecodeBssapData("00 02 03 00");
    const std::string program = platform::ProgramFolder().string();
    EXPECT_EQ(GetBssmapScriptPath(qd, "APP.PATH\\SCRIPT\\x.sb"), program + "/SCRIPT/x.sb");
    EXPECT_EQ(GetBssmapScriptPath(qd, "app.path/SCRIPT/x.sb"), program + "/SCRIPT/x.sb");
    EXPECT_EQ(GetBssmapScriptPath(qd, " x.sb "), Folder() + "/x.sb");
    EXPECT_EQ(GetBssmapScriptPath(qd, "/tmp/x.sb"), "/tmp/x.sb");
}

TEST_F(BssmapEngine, ConfigurationPaths) {
    struct Case {
        int kind;
        const char* value;
        const char* path;
    };
    const Case cases[] = {
        {1, "BSSMAP.ICF", "\\ICF\\BSS\\GSM\\BSSMAP.ICF"},
        {2, "ANY.ICF", "\\ICF\\BSS\\CDMA\\CDMABMAP.ICF"},
        {1, "/data/x/B.ICF", "/data/x/B.ICF"},
        {1, "C:\\x\\B.ICF", "C:\\x\\B.ICF"},
        {2, "  sub/dir\\C.ICF ", "sub/dir\\C.ICF"},
    };
    for (const Case& c : cases) {
        SetBssmapConfigPath(qd, c.kind, c.value);
        const BssmapState& s = GetBssmapState(qd);
        EXPECT_EQ(c.kind == 1 ? s.gsmPath : s.cdmaPath, c.path) << c.value;
    }
    SetBssmapConfigPath(qd, 1, "/data/x/B.ICF");
    SetBssmapConfigPath(qd, 3, "/other/C.ICF");
    EXPECT_EQ(GetBssmapState(qd).gsmFolder, "/data/x");
    EXPECT_EQ(GetBssmapState(qd).gsmPath, "/data/x/B.ICF");
}

TEST_F(BssmapEngine, NotLoaded) {
    SetBssmapConfigPath(qd, 1, Folder() + "/missing.ICF");
    ResetBssmapTables(qd);
    for (const bool report : {true, false}) {
        qd.SetReportError(report);
        ui.ClearBoxes();
        ClearOutput();
        DecodeBssapData("00 04 03 04 01 0A");
        // The BSSAP header stays; nothing of the BSSMAP message.
        EXPECT_EQ(Pairs().size(), 5U);
        ASSERT_EQ(ui.Boxes().size(), report ? 1U : 0U);
        if (report) {
            EXPECT_EQ(ui.Boxes()[0].text, "Error : BSSAP COnfiguration not loaded.");
        }
    }
    // The script entry says nothing.
    qd.SetReportError(true);
    ui.ClearBoxes();
    ClearOutput();
    Lay(10, "03 04 01 0A");
    DecodeBssmapMessageForScript(qd, IeCellsFrom(qd, 10), 3, " ");
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_TRUE(sink.Text().empty());
    // A file with an error is not loaded either, and is read again once mended.
    UseTable(":IE \n300 <X>\n");
    DecodeBssapData("00 02 03 00");
    EXPECT_FALSE(GetBssmapState(qd).tables.loaded);
    WriteFile("BSSMAP.ICF", kTable);
    ClearOutput();
    DecodeBssapData("00 02 03 00");
    EXPECT_TRUE(GetBssmapState(qd).tables.loaded);
    EXPECT_THAT(Pairs(), ::testing::Contains("Message Type = 3, ASSIGNMENT FAILURE"));
}

// A faulty file fails at every message; mended at the same size with its
// time set back (as a copy that keeps times leaves it), the next message
// reads it.
TEST_F(BssmapEngine, AMendedFileIsReadAtTheNextMessage) {
    std::string faulty(kTable);
    faulty.replace(faulty.find("3 <Assignment Failure>"), 22, "300 <Assignment Failu>");
    UseTable(faulty);
    const std::string path = GetBssmapState(qd).gsmPath;
    qd.SetReportError(true);
    for (int round = 0; round < 2; ++round) {
        ui.ClearBoxes();
        DecodeBssapData("00 02 03 00");
        EXPECT_FALSE(GetBssmapState(qd).tables.loaded) << round;
        EXPECT_EQ(ui.Boxes().size(), 1U) << round;
    }
    const auto time = std::filesystem::last_write_time(path);
    WriteFile("BSSMAP.ICF", kTable);
    std::filesystem::last_write_time(path, time);
    ASSERT_EQ(std::filesystem::file_size(path), faulty.size());
    ClearOutput();
    DecodeBssapData("00 02 03 00");
    EXPECT_TRUE(GetBssmapState(qd).tables.loaded);
    EXPECT_THAT(Pairs(), ::testing::Contains("Message Type = 3, ASSIGNMENT FAILURE"));
}

TEST_F(BssmapEngine, CdmaFileAfterTheSwitch) {
    SetBssmapConfigPath(qd, 1, WriteFile("GSM.ICF", ":IE \n3 <Gsm Name>\n:IEIMAP \n4 1004 C\n"));
    SetBssmapConfigPath(qd, 2, WriteFile("CDMA.ICF", ":IE \n5 <Cdma Name>\n"));
    ResetBssmapTables(qd);
    DecodeBssapData("00 02 03 00");
    EXPECT_THAT(Pairs(), ::testing::Contains("Message Type = 3, GSM NAME"));
    qd.SetCdmaBssEnabled(true);
    qd.SetCdmaBss(true);
    ClearOutput();
    DecodeBssapData("00 02 03 00");
    EXPECT_THAT(Pairs(), ::testing::Contains("Message Type = 3, UNKNOWN BSS IE"));
    // A decoder number mapped by the GSM file stays.
    EXPECT_EQ(GetBssmapState(qd).tables.map[4].decodeNumber, 1004);
}

}  // namespace
}  // namespace quorvan::bssaptest
