// The DSS1 table reader and message decoder: header and discriminator
// reads, don't-care identifiers, the call reference, the element walk over
// each message's setup rows, embedded element runs and the delivered table.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/dss1/Dss1Decoder.h"
#include "framework/OctetView.h"
#include "tests/callcontrol/CallControlFixture.h"

namespace quorvan::cctest {
namespace {

// Header rows, discriminator 8 (with a shift-like element of don't-care
// bits, one fixed two-octet element and a cause with decode number 1018)
// and discriminator 9 (one message, one element).
constexpr std::string_view kTable =
    "# test table\r\n"
    ":Q.931 BEGIN\r\n"
    ":PROTMSG\r\n"
    "PARA 1 F 1 PD \"Protocol discriminator\"\r\n"
    "PARA 2 V 1 CR \"Call reference\"\r\n"
    "PARA 3 F 1 MT \"Message type\"\r\n"
    ":MSG PD 8\r\n"
    "00000101 SETUP\r\n"
    "01000101 DISCONNECT\r\n"
    "00000001 \"TWO OF A KIND\"\r\n"
    ":PARA PD 8\r\n"
    "1001---- F 1 SH Shift\r\n"
    "10100001 F 1 SC \"Sending complete\"\r\n"
    "00000100 V 0 BC \"Bearer capability\"\r\n"
    "00001000 V 0 CAU Cause\r\n"
    "00011000 V 0 CHI \"Channel identification\"\r\n"
    "00110000 F 2 FX \"Fixed pair\"\r\n"
    "01110000 V 0 CDPN \"Called party number\"\r\n"
    ":MSG_SETUP PD 8\r\n"
    "MSG SETUP\r\n"
    "PARA SH x O\r\n"
    "PARA SC x O\r\n"
    "PARA BC x M\r\n"
    "PARA CHI x O\r\n"
    "PARA FX x O\r\n"
    "PARA CDPN x O\r\n"
    "MSG DISCONNECT\r\n"
    "PARA CAU x M\r\n"
    "MSG \"TWO OF A KIND\"\r\n"
    "PARA CHI x O\r\n"
    "PARA BC x M\r\n"
    ":MSG_MAP PD 8\r\n"
    "5 5 SETUP\r\n"
    "69 69 DISCONNECT\r\n"
    "1 1 TWO\r\n"
    ":PARA_MAP PD 8\r\n"
    "8 1018 CAU\r\n"
    ":PARA_DECODE PD 8\r\n"
    ":MSG PD 9\r\n"
    "00000111 CONNECT\r\n"
    ":PARA PD 9\r\n"
    "00000100 V 0 BC \"Broadband bearer\"\r\n"
    ":MSG_SETUP PD 9\r\n"
    "MSG CONNECT\r\n"
    "PARA BC x O\r\n"
    ":MSG_MAP PD 9\r\n"
    "7 7 CONNECT\r\n"
    ":PARA_MAP PD 9\r\n"
    "4 0 BC\r\n"
    ":PARA_DECODE PD 9\r\n"
    ":Q.931 END\r\n";

class Dss1Test : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        qd.SetPrintMsgDirAndTimestamp(-1);
    }

    void UseTable(std::string_view text) {
        WriteFile("DSS1.ICF", text);
        InitDss1Module(qd, Folder());
    }

    // One message through the hub, as the raw-decode keyword gives it.
    void Decode(std::string_view hex) {
        sink.Clear();
        qd.RawDecode(":START_DSS1");
        qd.RawDecode(hex);
        qd.RawDecode("");
    }

    int CountLabel(std::string_view label) const {
        int n = 0;
        for (const PrintedLine& p : Printed()) n += p.label == label ? 1 : 0;
        return n;
    }
    static std::string Upper(std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }

    // The labels printed under the DSS1 marker after the dump.
    std::vector<std::string> Dss1Labels() const {
        std::vector<std::string> out;
        for (const PrintedLine& p : Printed()) {
            if (p.marker == "(DSS1)" && p.label != "DATA" && !p.label.empty()) {
                out.push_back(p.label);
            }
        }
        return out;
    }
};

TEST_F(Dss1Test, TableReadsSucceedOnlyWithTheFiveSectionsAndSoundRows) {
    struct Case {
        const char* what;
        std::string_view from;  // replaced in the test table
        std::string_view to;
        int discriminator;
        bool loads;
    };
    const Case cases[] = {
        {"the table as written", "", "", 8, true},
        {"the second discriminator", "", "", 9, true},
        {"a discriminator without sections", "", "", 10, false},
        {"no :PARA_MAP for 8", ":PARA_MAP PD 8", ":PARA_MAP PD 7", 8, false},
        {"a setup row naming an unknown element", "PARA FX x O", "PARA NONE x O", 8, false},
        {"a setup row neither O nor M", "PARA FX x O", "PARA FX x Q", 8, false},
        {"a setup row for an unknown message", "MSG DISCONNECT", "MSG DISCO", 8, false},
        {"a message map row for an unknown type", "69 69 DISCONNECT", "68 69 DISCONNECT", 8, false},
        {"an element map row for an unknown code", "8 1018 CAU", "9 1018 CAU", 8, false},
        {"an element map row of two tokens is ignored", "8 1018 CAU", "8 1018", 8, true},
        {"a :MSG row of three tokens is ignored", "01000101 DISCONNECT",
         "01000101 DISCONNECT extra", 8, false},  // DISCONNECT is then unknown to the setup
        {"a section keyword of four tokens selects nothing", ":PARA_MAP PD 8", ":PARA_MAP PD 8 x",
         8, false},
    };
    for (const Case& c : cases) {
        std::string table(kTable);
        if (!c.from.empty()) table.replace(table.find(c.from), c.from.size(), c.to);
        UseTable(table);
        EXPECT_TRUE(GetDss1State(qd).loaded) << c.what;
        EXPECT_EQ(LoadDss1Table(qd, false, c.discriminator), c.loads) << c.what;
        EXPECT_EQ(GetDss1State(qd).headerRows, 3U) << c.what;
    }
}

TEST_F(Dss1Test, RowsWithMismatchedQuotesOrBracketsShowTheTokenizerBoxes) {
    std::string table(kTable);
    table.replace(table.find("CAU Cause"), 9, "CAU \"Cause");
    table.replace(table.find("PARA SC x O"), 11, "PARA SC x O (");
    ui.ClearBoxes();
    UseTable(table);
    ASSERT_TRUE(LoadDss1Table(qd, false, 8));
    // The default answer "No" stops the reports, so the second row is quiet.
    ASSERT_EQ(ui.Boxes().size(), 1U);
    EXPECT_EQ(ui.Boxes()[0].text,
              "Error : Line contains mismatched double quotes.\nLine : 00001000 V 0 CAU \"Cause\n\n"
              "Report each error ?");
    EXPECT_FALSE(qd.GetReportScriptError());

    // With error reports off no row shows a box.
    ui.ClearBoxes();
    qd.SetReportScriptError(true);
    qd.SetReportError(false);
    LoadDss1Table(qd, false, 8);
    EXPECT_TRUE(ui.Boxes().empty());

    // A row of a section the reading skips (discriminator 9's, read for 8)
    // shows its box too; the header reading ends before it.
    std::string skipped(kTable);
    skipped.replace(skipped.find("\"Broadband bearer\""), 18, "\"Broadband bearer");
    qd.SetReportError(true);
    qd.SetReportScriptError(true);
    ui.ClearBoxes();
    UseTable(skipped);
    EXPECT_TRUE(ui.Boxes().empty());
    ASSERT_TRUE(LoadDss1Table(qd, false, 8));
    ASSERT_EQ(ui.Boxes().size(), 1U);
    EXPECT_EQ(ui.Boxes()[0].text,
              "Error : Line contains mismatched double quotes.\nLine : 00000100 V 0 BC \"Broadband "
              "bearer\n\nReport each error ?");
}

TEST_F(Dss1Test, HeaderModeStopsAtTheFirstMessageSectionAndFailsOnABadHeaderRow) {
    UseTable(kTable);
    const Dss1State& s = GetDss1State(qd);
    ASSERT_EQ(s.elements.size(), 3U);
    EXPECT_EQ(s.elements[1].shortName, "CR");
    EXPECT_EQ(s.elements[1].fullName, "Call reference");
    EXPECT_EQ(s.elements[1].code, 2);
    EXPECT_EQ(s.loadedDiscriminator, kNoDss1Discriminator);

    std::string bad(kTable);
    bad.replace(bad.find("PARA 3 F 1 MT"), 4, "ITEM");
    UseTable(bad);
    EXPECT_FALSE(GetDss1State(qd).loaded);

    // A missing file: a header read with no rows succeeds, a discriminator
    // read fails.
    InitDss1Module(qd, Folder() + "/absent");
    EXPECT_TRUE(GetDss1State(qd).loaded);
    EXPECT_EQ(GetDss1State(qd).elements.size(), 0U);
    EXPECT_FALSE(LoadDss1Table(qd, false, 8));
}

TEST_F(Dss1Test, DiscriminatorReadEmptiesTheTablesButKeepsTheHeaderRows) {
    UseTable(kTable);
    ASSERT_TRUE(LoadDss1Table(qd, false, 8));
    const Dss1State& s = GetDss1State(qd);
    EXPECT_EQ(s.elements.size(), 3U + 7U);
    EXPECT_EQ(s.messages.size(), 3U);
    EXPECT_EQ(s.elements[3].dontCare, 4);
    EXPECT_EQ(s.elements[3].code, 0x90);
    EXPECT_EQ(s.elements[6].decodeNumber, 1018);
    ASSERT_TRUE(LoadDss1Table(qd, false, 9));
    EXPECT_EQ(s.elements.size(), 4U);
    EXPECT_EQ(s.messages.size(), 1U);
    EXPECT_EQ(s.loadedDiscriminator, 9);
}

TEST_F(Dss1Test, AMessageHeaderOfAnotherDiscriminatorLeavesRowsInTheSectionBefore) {
    // The :MSG line of 9 between the :MSG and :PARA sections of 8: the
    // element rows after it are read as messages.
    std::string table(kTable);
    table.replace(table.find(":PARA PD 8\r\n"), 12,
                  ":PARA PD 8\r\n:MSG PD 9\r\n00000111 CONNECT\r\n");
    UseTable(table);
    ASSERT_TRUE(LoadDss1Table(qd, false, 8));
    const Dss1State& s = GetDss1State(qd);
    ASSERT_EQ(s.messages.size(), 3U);  // CONNECT went to the element section
    EXPECT_EQ(s.elements.size(), 3U + 7U);
}

// A second message section of 8 after its setup section: the messages it
// adds may move the earlier ones, and the setup rows that follow still go to
// the message named last.
TEST_F(Dss1Test, SetupRowsAfterALaterMessageSectionGoToTheMessageNamedLast) {
    std::string more = ":MSG PD 8\r\n";
    for (int k = 0; k < 9; ++k) more += "0001000" + std::to_string(k % 2) + " EXTRA\r\n";
    more += ":MSG_SETUP PD 8\r\nPARA CAU x O\r\n";
    std::string table(kTable);
    table.insert(table.find(":MSG_MAP PD 8\r\n"), more);
    UseTable(table);
    ASSERT_TRUE(LoadDss1Table(qd, false, 8));
    const Dss1State& s = GetDss1State(qd);
    ASSERT_EQ(s.messages.size(), 3U + 9U);
    const std::vector<Dss1SetupRow>& rows = s.messages[2].setup;  // "TWO OF A KIND"
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(s.elements[rows[2].element].shortName, "CAU");
    EXPECT_FALSE(rows[2].mandatory);
    for (std::size_t k = 3; k < s.messages.size(); ++k) EXPECT_TRUE(s.messages[k].setup.empty());
}

TEST_F(Dss1Test, DontCareBitsTakeNoPartInMatching) {
    Dss1Element shift;
    shift.code = 0x90;
    shift.dontCare = 4;
    Dss1Element exact;
    exact.code = 0xA1;
    struct Case {
        const Dss1Element* element;
        int identifier;
        bool matches;
    };
    const Case cases[] = {
        {&shift, 0x90, true},  {&shift, 0x9F, true}, {&shift, 0x95, true},  {&shift, 0x8F, false},
        {&shift, 0xA0, false}, {&exact, 0xA1, true}, {&exact, 0xA0, false}, {&exact, 0x21, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchDss1ElementIdentifier(*c.element, c.identifier), c.matches)
            << std::hex << c.identifier;
    }
}

TEST_F(Dss1Test, CallReferenceLinesByLength) {
    UseTable(kTable);
    struct Case {
        std::string_view message;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"08 00 45 08 00",
         {"PROTOCOL DISCRIMINATOR", "CALL REFERENCE", "Call Reference Length",
          "Call Reference Dummy Value", "MESSAGE TYPE", "CAUSE", "Length indicator"}},
        {"08 01 85 45 08 00",
         {"PROTOCOL DISCRIMINATOR", "CALL REFERENCE", "Call Reference Length", "Spare",
          "Call Reference Flag", "Call Reference", "MESSAGE TYPE", "CAUSE", "Length indicator"}},
        {"08 02 81 02 45 08 00",
         {"PROTOCOL DISCRIMINATOR", "CALL REFERENCE", "Call Reference Length", "Spare",
          "Call Reference Flag", "Call Reference (MSB)", "Call Reference (LSB)", "Call Reference",
          "MESSAGE TYPE", "CAUSE", "Length indicator"}},
        // Three octets: no call reference lines, the walk goes on after them.
        {"08 03 01 02 03 45 08 00",
         {"PROTOCOL DISCRIMINATOR", "MESSAGE TYPE", "CAUSE", "Length indicator"}},
    };
    for (const Case& c : cases) {
        Decode(c.message);
        EXPECT_EQ(Dss1Labels(), c.labels) << c.message << "\n" << sink.Text();
        EXPECT_EQ(Value("MESSAGE TYPE"), "DISCONNECT : 01000101, 0x45");
    }
    Decode("08 01 85 45 08 00");
    EXPECT_EQ(Value("Call Reference Flag"),
              "1......., 0x01, The message is sent to the side that originates the call "
              "reference");
    EXPECT_EQ(Value("Call Reference"),
              ".0000101, 0x05, 1......., 0x01, The message is sent to the side that originates "
              "the call reference");
    Decode("08 02 81 02 45 08 00");
    EXPECT_EQ(Value("Call Reference"), "258");
    EXPECT_EQ(Value("Call Reference Flag"),
              "1......., 0x01, The message is sent to the side that originates the call "
              "reference");
}

TEST_F(Dss1Test, ProtocolDiscriminatorMeanings) {
    UseTable(kTable);
    struct Case {
        std::string_view message;
        std::string_view meaning;
    };
    const Case cases[] = {
        {"07", "value not available for use in the message protocol discriminator"},
        {"08", "Recommendation Q.931/I.451 user-network call control messages"},
        {"09", "Recommendation Q.2931 user-network call control messages"},
        {"0F", "Unknown"},
        {"FF", "Unknown"},
        {"10",
         "Reserved for other network layer or layer 3 protocols, including Recommendation "
         "X.25"},
        {"40", "National use"},
        {"4F", "National use"},
        {"50",
         "Reserved for other network layer or layer 3 protocols, including Recommendation "
         "X.25"},
    };
    qd.SetProtocolName("DSS1");
    qd.SetPrintAlignLeft(0);
    for (const Case& c : cases) {
        sink.Clear();
        qd.SetOctetDecimal(5, std::stoi(std::string(c.message), nullptr, 16));
        DecodeContext ctx(qd);
        PrintDss1ProtocolDiscriminator(ctx, OctetView(ctx.Buffer(), 5, 6));
        const auto value = Value("PROTOCOL DISCRIMINATOR");
        ASSERT_TRUE(value.has_value()) << sink.Text();
        EXPECT_TRUE(value->ends_with(", " + std::string(c.meaning))) << *value;
    }
}

TEST_F(Dss1Test, SingleOctetElementsKnownAndUnknown) {
    UseTable(kTable);
    // Shift 95 (don't-care bits), sending complete A1, then the bearer
    // capability; then an unknown single-octet element and an unknown
    // multi-octet one after the setup rows.
    Decode("08 01 01 05 95 A1 04 01 80 F3 7A 01 55");
    const std::vector<std::string> expected = {"PROTOCOL DISCRIMINATOR",
                                               "CALL REFERENCE",
                                               "Call Reference Length",
                                               "Spare",
                                               "Call Reference Flag",
                                               "Call Reference",
                                               "MESSAGE TYPE",
                                               "SHIFT",
                                               "SENDING COMPLETE",
                                               "BEARER CAPABILITY",
                                               "Length indicator",
                                               "Octet-1",
                                               "UNKNOWN INFORMATION ELEMENT",
                                               "UNKNOWN INFORMATION ELEMENT",
                                               "Length indicator",
                                               "Octet-1"};
    EXPECT_EQ(Dss1Labels(), expected) << sink.Text();
    EXPECT_EQ(Value("SHIFT"), "10010101, 0x95");
    EXPECT_EQ(Value("UNKNOWN INFORMATION ELEMENT"), "11110011, 0xF3");
    EXPECT_EQ(Value("Octet-1", 1), "01010101, 0x55");
    EXPECT_FALSE(HasLine("WARNING")) << sink.Text();
}

TEST_F(Dss1Test, FixedElementsStartAtTheirIdentifier) {
    UseTable(kTable);
    Decode("08 01 01 05 04 01 80 30 77");
    EXPECT_EQ(Value("FIXED PAIR"), "00110000, 0x30");
    EXPECT_EQ(Value("Octet-1", 1), "00110000, 0x30");
    EXPECT_EQ(Value("Octet-2"), "01110111, 0x77");
    EXPECT_EQ(Value("Length indicator", 1), std::nullopt);
}

TEST_F(Dss1Test, AFixedLengthBeyondAnyMessageEndsTheWalk) {
    // The table's length is a number of any size: the walk ends at the
    // message's end, whatever the table says.
    for (const std::string_view length : {"2147483647", "2147483646", "70000"}) {
        std::string table(kTable);
        const std::string row = "00110000 F 2 FX";
        table.replace(table.find(row), row.size(), "00110000 F " + std::string(length) + " FX");
        UseTable(table);
        Decode("08 01 01 05 04 01 80 30 77");
        EXPECT_EQ(Value("FIXED PAIR"), "00110000, 0x30") << length;
        EXPECT_EQ(Value("Octet-2"), "01110111, 0x77") << length;
        EXPECT_EQ(CountLabel("FIXED PAIR"), 1) << length;
    }
}

TEST_F(Dss1Test, RepeatedElementsAndMandatoryRowsAhead) {
    UseTable(kTable);
    // SETUP has one channel identification row: the second copy is unknown.
    Decode("08 01 01 05 04 01 80 18 01 81 18 01 82");
    EXPECT_EQ(CountLabel("CHANNEL IDENTIFICATION"), 1);
    EXPECT_EQ(CountLabel("UNKNOWN INFORMATION ELEMENT"), 1);
    // TWO OF A KIND: channel identification (O), bearer capability (M).
    // A second channel identification meets the mandatory row: the decoding
    // ends silently.
    Decode("08 01 01 01 18 01 81 18 01 82 04 01 80");
    EXPECT_EQ(CountLabel("CHANNEL IDENTIFICATION"), 1);
    EXPECT_EQ(CountLabel("BEARER CAPABILITY"), 0);
    EXPECT_EQ(CountLabel("UNKNOWN INFORMATION ELEMENT"), 0);
    // A mandatory element missing: nothing after the message line.
    Decode("08 01 01 45 18 01 81");
    EXPECT_EQ(Dss1Labels().back(), "MESSAGE TYPE");
}

TEST_F(Dss1Test, HeaderRowsCanBeNamedInSetupRows) {
    std::string table(kTable);
    table.replace(table.find("MSG DISCONNECT\r\n"), 16, "MSG DISCONNECT\r\nPARA CR x O\r\n");
    UseTable(table);
    Decode("08 01 01 45 02 01 77 08 00");
    EXPECT_EQ(Value("CALL REFERENCE", 1), "00000010, 0x02");
    EXPECT_EQ(Value("Length indicator"), "00000001, 0x01");
    EXPECT_EQ(Value("Octet-1"), "01110111, 0x77");
    EXPECT_EQ(Value("CAUSE"), "00001000, 0x08");
}

TEST_F(Dss1Test, UnderlinedNames) {
    std::string table(kTable);
    table.insert(table.find(":PROTMSG"), ":UNDERLINE_MSG_PARA_NAME\r\n");
    UseTable(table);
    Decode("08 01 01 45 08 00");
    const auto lines = Printed();
    std::vector<std::string> labels;
    for (const PrintedLine& p : lines) {
        if (p.marker == "(DSS1)" && p.label != "DATA" && !p.label.empty())
            labels.push_back(p.label);
    }
    const std::vector<std::string> expected = {"PROTOCOL DISCRIMINATOR",
                                               std::string(22, '-'),
                                               "CALL REFERENCE",
                                               std::string(14, '-'),
                                               "Call Reference Length",
                                               "Spare",
                                               "Call Reference Flag",
                                               "Call Reference",
                                               "MESSAGE TYPE",
                                               std::string(25, '='),
                                               "CAUSE",
                                               "-----",
                                               "Length indicator"};
    EXPECT_EQ(labels, expected);
}

TEST_F(Dss1Test, CauseGoesToTheIsupDecoderUnderTheDss1Marker) {
    UseTable(kTable);
    Decode("08 01 01 45 08 02 80 90");
    // What the decode-number dispatcher prints for the same contents.
    std::vector<std::string> cause;
    bool inCause = false;
    for (const std::string& line : Lines()) {
        if (line.find("Length indicator") != std::string::npos) {
            inCause = true;
            continue;
        }
        if (line.starts_with("END - DATA.")) break;
        if (inCause) cause.push_back(line);
    }
    ASSERT_FALSE(cause.empty());
    for (const std::string& line : cause) EXPECT_TRUE(line.starts_with("(DSS1)")) << line;
    const auto ours = sink.Text();
    sink.Clear();
    Load(2 + 6, "80 90");
    const std::string previous = qd.SetProtocolName("DSS1");
    qd.SetPrintAlignLeft(0);
    DecodeParameterByNumber(qd, 1018, Cells(2 + 6, 2));
    qd.SetPrintAlignLeft(-1);
    qd.SetProtocolName(previous);
    EXPECT_EQ(Lines(), cause) << ours;
}

TEST_F(Dss1Test, TablesOfAnotherDiscriminatorAreReadOnDemand) {
    UseTable(kTable);
    Decode("09 01 01 07 04 01 80");
    EXPECT_EQ(Value("BROADBAND BEARER"), "00000100, 0x04");
    EXPECT_EQ(GetDss1State(qd).loadedDiscriminator, 9);
    Decode("08 01 01 45 08 00");
    EXPECT_EQ(Value("CAUSE"), "00001000, 0x08");
    // A discriminator without sections: the dump and the discriminator
    // line; the next message reads discriminator 8 again.
    Decode("0A 01 01 45 08 00");
    EXPECT_EQ(Dss1Labels(), std::vector<std::string>{"PROTOCOL DISCRIMINATOR"});
    EXPECT_EQ(GetDss1State(qd).loadedDiscriminator, 8);
    Decode("08 01 01 45 08 00");
    EXPECT_EQ(Value("CAUSE"), "00001000, 0x08");
}

// Readings of the file are kept between discriminators, but a file written
// again (other size, or other time) is read again, and a reading that may show
// tokenizer boxes shows them each time.
TEST_F(Dss1Test, TablesAreReadAgainWhenTheFileChanges) {
    UseTable(kTable);
    const Dss1State& s = GetDss1State(qd);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(LoadDss1Table(qd, false, 9)) << round;
        EXPECT_EQ(s.elements.back().fullName, "Broadband bearer") << round;
        ASSERT_TRUE(LoadDss1Table(qd, false, 8)) << round;
        EXPECT_EQ(s.elements.size(), 3U + 7U) << round;
        EXPECT_EQ(s.elements[6].decodeNumber, 1018) << round;
    }

    struct Case {
        const char* what;
        std::string_view from;
        std::string_view to;
        bool sameSizeNewTime;
        std::string_view name;  // of discriminator 9's element
    };
    const Case cases[] = {
        {"a longer name", "Broadband bearer", "Broadband bearer cap", false,
         "Broadband bearer cap"},
        {"the same size, written later", "Broadband bearer", "Broadband BEARER", true,
         "Broadband BEARER"},
    };
    for (const Case& c : cases) {
        std::string table(kTable);
        table.replace(table.find(c.from), c.from.size(), c.to);
        const auto path = std::filesystem::path(Folder()) / "DSS1.ICF";
        const auto before = std::filesystem::last_write_time(path);
        WriteFile("DSS1.ICF", table);
        if (c.sameSizeNewTime) {
            std::filesystem::last_write_time(path, before + std::chrono::seconds(5));
        }
        ASSERT_TRUE(LoadDss1Table(qd, false, 9)) << c.what;
        EXPECT_EQ(s.elements.back().fullName, c.name) << c.what;
    }

    // Written back within a tick of the file clock (same size, time set
    // back): once the readings are forgotten, the file is read anew.
    {
        const auto path = std::filesystem::path(Folder()) / "DSS1.ICF";
        const auto before = std::filesystem::last_write_time(path);
        std::string table(kTable);
        table.replace(table.find("Broadband bearer"), 16, "BROADBAND bearer");
        WriteFile("DSS1.ICF", table);
        std::filesystem::last_write_time(path, before);
        ForgetDss1TableReadings(qd);
        ASSERT_TRUE(LoadDss1Table(qd, false, 9));
        EXPECT_EQ(s.elements.back().fullName, "BROADBAND bearer");
    }

    // A row with mismatched quotes: its box comes at every reading.
    std::string table(kTable);
    table.replace(table.find("CAU Cause"), 9, "CAU \"Cause");
    UseTable(table);
    for (int round = 0; round < 2; ++round) {
        ui.ClearBoxes();
        qd.SetReportScriptError(true);
        ASSERT_TRUE(LoadDss1Table(qd, false, 9)) << round;
        ASSERT_TRUE(LoadDss1Table(qd, false, 8)) << round;
        EXPECT_EQ(ui.Boxes().size(), 1U) << round;
    }
    // While script errors are not reported such readings are kept too: the
    // same tables come back, with no box, and a reading once reports are on
    // again shows its box again.
    const std::vector<Dss1Element> withQuote = s.elements;
    for (int round = 0; round < 2; ++round) {
        ui.ClearBoxes();
        ASSERT_FALSE(qd.GetReportScriptError());
        ASSERT_TRUE(LoadDss1Table(qd, false, 9)) << round;
        ASSERT_TRUE(LoadDss1Table(qd, false, 8)) << round;
        EXPECT_EQ(s.elements, withQuote) << round;
        EXPECT_TRUE(ui.Boxes().empty()) << round;
    }
    qd.SetReportScriptError(true);
    ASSERT_TRUE(LoadDss1Table(qd, false, 9));
    ASSERT_TRUE(LoadDss1Table(qd, false, 8));
    EXPECT_EQ(s.elements, withQuote);
    EXPECT_EQ(ui.Boxes().size(), 1U);
}

// A kept reading shows the boxes of the rows its reading of the file split,
// and only those: rows past a failed row show none, at every reading.
TEST_F(Dss1Test, KeptReadingsShowTheBoxesOfTheRowsTheyRead) {
    std::string table(kTable);
    table.replace(table.find("1 1 TWO"), 7, "1 1 TWO\r\n99 99 NOWHERE");
    table.replace(table.find("\"Broadband bearer\""), 18, "\"Broadband bearer");
    // Brackets that match show no box.
    table.replace(table.find(":PARA_DECODE PD 8"), 17, ":PARA_DECODE PD 8\r\nx (y)");
    UseTable(table);
    const Dss1State& s = GetDss1State(qd);
    const std::string box =
        "Error : Line contains mismatched double quotes.\nLine : 00000100 V 0 BC \"Broadband "
        "bearer\n\nReport each error ?";
    std::vector<Dss1Element> nine;
    for (int round = 0; round < 3; ++round) {
        const struct {
            bool headerMode;
            int discriminator;
            bool result;
            std::size_t boxes;
        } readings[] = {{false, 8, false, 0}, {false, 9, true, 1}, {true, -1, true, 0}};
        for (const auto& r : readings) {
            qd.SetReportScriptError(true);
            ui.ClearBoxes();
            EXPECT_EQ(LoadDss1Table(qd, r.headerMode, r.discriminator), r.result)
                << round << " " << r.discriminator;
            ASSERT_EQ(ui.Boxes().size(), r.boxes) << round << " " << r.discriminator;
            if (r.boxes != 0) {
                EXPECT_EQ(ui.Boxes()[0].text, box);
            }
            if (r.discriminator == 9 && round == 0) nine = s.elements;
            if (r.discriminator == 9) {
                EXPECT_EQ(s.elements, nine) << round;
            }
        }
    }
    EXPECT_EQ(nine.back().fullName, "Broadband bearer");
}

// Discriminators the file does not name all read it the same way: one kept
// reading serves them all, so that a trace of many unknown discriminators
// does not push the readings of the known ones out of the kept few.
TEST_F(Dss1Test, DiscriminatorsTheFileDoesNotNameShareOneReading) {
    UseTable(kTable);
    const Dss1State& s = GetDss1State(qd);
    ASSERT_TRUE(LoadDss1Table(qd, false, 9));
    ASSERT_TRUE(LoadDss1Table(qd, false, 8));
    const std::size_t kept = KeptDss1TableReadings(qd);
    for (int d = 0x10; d < 0x40; ++d) {
        EXPECT_FALSE(LoadDss1Table(qd, false, d)) << d;
        EXPECT_EQ(s.elements.size(), 3U) << d;
        EXPECT_TRUE(s.messages.empty()) << d;
    }
    EXPECT_EQ(KeptDss1TableReadings(qd), kept + 1);
    // The readings of the named ones are still there, and still their own.
    ASSERT_TRUE(LoadDss1Table(qd, false, 9));
    EXPECT_EQ(s.elements.back().fullName, "Broadband bearer");
    EXPECT_EQ(s.loadedDiscriminator, 9);
    ASSERT_TRUE(LoadDss1Table(qd, false, 8));
    EXPECT_EQ(s.elements.size(), 3U + 7U);
    EXPECT_EQ(s.loadedDiscriminator, 8);
    EXPECT_EQ(KeptDss1TableReadings(qd), kept + 1);
    Decode("0A 01 01 45 08 00");
    EXPECT_EQ(Dss1Labels(), std::vector<std::string>{"PROTOCOL DISCRIMINATOR"});
    Decode("08 01 01 45 08 00");
    EXPECT_EQ(Value("CAUSE"), "00001000, 0x08");
    EXPECT_EQ(KeptDss1TableReadings(qd), kept + 1);
}

TEST_F(Dss1Test, MissingTableAndUnknownTypePrintOnlyWhatTheyCan) {
    InitDss1Module(qd, Folder() + "/absent");
    Decode("08 01 01 45 08 00");
    EXPECT_TRUE(Dss1Labels().empty()) << sink.Text();
    EXPECT_TRUE(Value("DATA").has_value());
    UseTable(kTable);
    Decode("08 01 01 7E 08 00");
    EXPECT_EQ(Dss1Labels().back(), "Call Reference");
}

TEST_F(Dss1Test, AnElementRunningPastTheMessagePrintsOnlyItsOctets) {
    UseTable(kTable);
    // The called party number claims 9 octets, 2 are there.
    Decode("08 01 01 05 04 01 80 70 09 81 31");
    EXPECT_EQ(Value("Length indicator", 1), "00001001, 0x09");
    EXPECT_EQ(Value("Octet-2", 0), "00110001, 0x31");
    EXPECT_EQ(Value("Octet-3"), std::nullopt);
    // An identifier in the last octet: its length octet is not there.
    Decode("08 01 01 05 04 01 80 70");
    EXPECT_EQ(Value("Length indicator", 1), "00000000, 0x00");
}

TEST_F(Dss1Test, ElementScriptsRunWithTheirInputsOrPrintNothing) {
    std::string table(kTable);
    table.replace(table.find("8 1018 CAU"), 10, "8 1018 CAU CAUSE.SB");
    UseTable(table);
    Decode("08 01 01 45 08 02 80 90");
    EXPECT_EQ(Value("CAUSE"), "00001000, 0x08");
    EXPECT_EQ(Value("Octet-1"), std::nullopt) << sink.Text();  // the script file is missing
    WriteFile("CAUSE.SB",
              "Public Sub CAUSE(ByVal intIndex As Integer, ByVal intParaLength As Integer, ByVal "
              "strTab As String)\r\n"
              "    If intIndex = 8 And intParaLength = 2 And strTab = \"\" Then\r\n"
              "        Call InputsAsExpected\r\n"
              "    End If\r\n"
              "End Sub\r\n");
    Decode("08 01 01 45 08 02 80 90");
    bool named = false;
    for (const auto& box : ui.Boxes())
        named = named || box.text.find("InputsAsExpected") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(Dss1Test, ScriptPathsShareTheTableFolderRule) {
    UseTable(kTable);
    EXPECT_EQ(ResolveDss1ScriptPath(qd, " X.SB "), Folder() + "/X.SB");
    EXPECT_EQ(ResolveDss1ScriptPath(qd, "C:\\S\\X.SB"), "C:\\S\\X.SB");
    EXPECT_EQ(ResolveDss1ScriptPath(qd, "sub\\X.SB"), "sub\\X.SB");
    EXPECT_TRUE(ResolveDss1ScriptPath(qd, "app.path\\ICF\\X.SB").ends_with("/ICF/X.SB"));
}

// ---- Embedded runs -------------------------------------------------------------

class Dss1EmbeddedTest : public Dss1Test {
  protected:
    void Embedded(std::string_view hex, bool printHeader = true) {
        sink.Clear();
        bool print = printHeader;
        std::string digits(hex);
        std::erase(digits, ' ');
        qd.DecodeISDNPI(digits, 2, print);
    }
};

TEST_F(Dss1EmbeddedTest, ElementsAreMatchedExactlyHeaderRowsIncluded) {
    UseTable(kTable);
    Embedded("04 02 80 90 02 01 05");
    const std::vector<std::string> expected = {
        "BEARER CAPABILITY", "Length Indicator", "Octet-1", "Octet-2",
        "CALL REFERENCE",    "Length Indicator", "Octet-1"};
    EXPECT_EQ(Labels(), expected) << sink.Text();
    EXPECT_EQ(Value("BEARER CAPABILITY"), "0x04");
    EXPECT_EQ(Value("Length Indicator"), "2");
    EXPECT_EQ(Printed().front().marker, "(ISDN)");
    // A shift identifier is not matched through its don't-care bits.
    Embedded("95 00 04 01 80");
    EXPECT_TRUE(Labels().empty()) << sink.Text();
}

TEST_F(Dss1EmbeddedTest, RunsOfFewerThanTwoOctetsHoldNoElement) {
    UseTable(kTable);
    Embedded("04");
    EXPECT_TRUE(Labels().empty()) << sink.Text();
    Embedded("04 00");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"BEARER CAPABILITY", "Length Indicator"}));
    Embedded("04 01 80", false);
    EXPECT_EQ(Labels(), std::vector<std::string>{"Octet-1"});
}

TEST_F(Dss1EmbeddedTest, DiscriminatorEightIsLoadedFirstAndNothingWithoutATable) {
    UseTable(kTable);
    ASSERT_TRUE(LoadDss1Table(qd, false, 9));
    Embedded("04 01 80");
    EXPECT_EQ(Value("BEARER CAPABILITY"), "0x04");
    EXPECT_EQ(GetDss1State(qd).loadedDiscriminator, 8);
    std::string bad(kTable);
    bad.replace(bad.find("PARA 3 F 1 MT"), 4, "ITEM");
    UseTable(bad);
    Embedded("04 01 80");
    EXPECT_TRUE(sink.Text().empty()) << sink.Text();
}

// ---- The delivered table -----------------------------------------------------------

TEST_F(Dss1Test, DeliveredTableDecodesTheCommonMessages) {
    InitDss1Module(qd, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/DSS1");
    ASSERT_TRUE(LoadDss1Table(qd, false, 8));
    struct Case {
        std::string_view message;
        std::string_view type;
        std::vector<std::string> elements;
    };
    const Case cases[] = {
        {"08 01 05 05 A1 04 03 80 90 A2 18 03 A9 83 81 6C 04 00 80 31 32 70 04 81 33 34 35",
         "SETUP",
         {"SENDING COMPLETE", "BEARER CAPABILITY", "CHANNEL IDENTIFICATION", "CALLING PARTY NUMBER",
          "CALLED PARTY NUMBER"}},
        {"08 01 85 01 1E 02 81 88", "ALERTING", {"PROGRESS INDICATOR"}},
        {"08 01 85 07 18 01 89", "CONNECT", {"CHANNEL IDENTIFICATION"}},
        {"08 01 05 45 08 02 80 90", "DISCONNECT", {"CAUSE"}},
        {"08 01 85 4D", "RELEASE", {}},
        {"08 01 05 5A 08 02 80 90", "RELEASE COMPLETE", {"CAUSE"}},
        {"08 01 85 7D 08 02 80 E5 14 01 0A", "STATUS", {"CAUSE", "CALL STATE"}},
        {"08 00 46 79 01 A2", "RESTART", {"RESTART INDICATOR"}},
    };
    for (const Case& c : cases) {
        Decode(c.message);
        std::vector<std::string> elements;
        for (const std::string& label : Dss1Labels()) {
            if (label == "MESSAGE TYPE") {
                EXPECT_TRUE(Value("MESSAGE TYPE")->starts_with(std::string(c.type) + " : "));
                elements.clear();
            } else if (label == Upper(label) && !label.starts_with("CALL REFERENCE") &&
                       label != "PROTOCOL DISCRIMINATOR") {
                elements.push_back(label);
            }
        }
        EXPECT_EQ(elements, c.elements) << c.message << "\n" << sink.Text();
        EXPECT_FALSE(HasLine("WARNING")) << sink.Text();
    }
}

}  // namespace
}  // namespace quorvan::cctest
