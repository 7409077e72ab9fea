// The Pemric message walk: header and word texts, tag blocks, instance
// octets in both word sizes and orders, data lines, the dispatcher and the
// bounds of pointers, counts and lengths.
#include "framework/Handoff.h"
#include "tests/printout/pemric/PemricFixture.h"

namespace pemrictest {
namespace {

using quorvan::DecodePemricMessage;
using quorvan::IsPemricTagPresent;

// Tags 1 to 4 in the four octet layouts, all with the shared value printer;
// tag 5 has no decoder; tag 6 an empty script name.
constexpr const char* kTable =
    "head text, ignored\r\n"
    ":BEGIN\r\n"
    ":ACTIVE_CONFIG R2\r\n"
    ":CONFIG_START R2\r\n"
    ":TAGS\r\n"
    "1 1 H0LS ONE_LOW\r\n"
    "2 1 H0MS ONE_HIGH\r\n"
    "3 2 H0LS two_low\r\n"
    "4 2 H0MS TWO_HIGH\r\n"
    "5 NO_DECODER\r\n"
    "6 NOT_DECODED\r\n"
    ":MESSAGES\r\n"
    "12 CALL_SET_UP\r\n"
    ":DECODE_TAG_MAP\r\n"
    "1 7009 x\r\n"
    "2 7009 x\r\n"
    "3 7009 x\r\n"
    "4 7009 x\r\n"
    ":DECODE_TAG_DATA\r\n"
    "6 \"\"\r\n"
    ":CONFIG_END\r\n";

constexpr const char* kNotImplemented =
    "(PEMRIC) Decoding of parameter data not implemented yet. :";

// A message with one tag: the header (message 12), the tag pointer list in
// words 8 to 15, the tag's parameter block at word 16 with one instance at
// word 20 and its data from word 21, then the internal and external MCI.
std::vector<std::string> OneTag(int tag, const std::vector<unsigned>& data) {
    std::vector<unsigned> w(21 + data.size() + 2, 0);
    const auto size = static_cast<unsigned>(w.size());
    w[1] = 12;
    w[2] = size - 2;
    w[3] = size - 1;
    w[6] = size;
    w[7] = static_cast<unsigned>(tag - 1);
    w[static_cast<std::size_t>(8 + tag - 1)] = 16;
    w[16] = 0;   // internal PCI: none
    w[17] = 1;   // one instance
    w[18] = 20;  // at word 20
    w[19] = 0;   // external PCI: none
    w[20] = static_cast<unsigned>(data.size());
    std::copy(data.begin(), data.end(), w.begin() + 21);
    std::vector<std::string> words;
    for (const unsigned v : w) words.push_back(Words({v})[0]);
    return words;
}

class PemricMessageTest : public PemricFixture {
  protected:
    void SetUp() override {
        PemricFixture::SetUp();
        UseTable(kTable);
    }
};

TEST_F(PemricMessageTest, WordTextWithDetailsAndPastTheFirstFreePosition) {
    std::vector<std::string> words(20, "0000");
    words[6] = "0014";
    words[16] = "002A";
    Decode(words);
    Clear();
    EXPECT_EQ(quorvan::FormatPemricWord(qd, 16), "Data=0x002A,    42, (at CB Ptr=0x0010,    16)");
    EXPECT_TRUE(sink.Text().empty());

    // At or above the First Free Position (20): "0000" and four error lines.
    EXPECT_EQ(quorvan::FormatPemricWord(qd, 20), "Data=0x0000,     0, (at CB Ptr=0x0014,    20)");
    const std::vector<std::string> expected = {
        "", "Error: CB Index greater or equal to 'First Free Position' while reading CB data",
        "       CB Index = 20", ""};
    EXPECT_EQ(Lines(), expected);
}

TEST_F(PemricMessageTest, HeaderMessageNameAndTagBlock) {
    Decode(OneTag(1, {0x0102}));
    const auto lines = Folded();
    for (const char* line : {
             "(PEMRIC) Active PEMRIC Configuration : R2",
             "(PEMRIC) MESSAGE HEADER :",
             "(PEMRIC) Message Type : Data=0x000C, 12, (at CB Ptr=0x0001, 1)",
             "(PEMRIC) CALL_SET_UP : Msg# 12, 0xC",
             "(PEMRIC) =========== :",
             "(PEMRIC) PARAMETERS :",
             "(PEMRIC) ---------- :",
             "(PEMRIC) ONE_LOW : Tag# 1, 0x1",
             "(PEMRIC) ------- :",
             "(PEMRIC) Pointer to Tag# 1, 0x1 : Data=0x0010, 16, (at CB Ptr=0x0008, 8)",
             "(PEMRIC) Parameter Data Block (CB Ptr=0x0010 to 0x0015)",
             "(PEMRIC) Parameter Length (Instance 1) : Data=0x0001, 1, (at CB Ptr=0x0014, 20)",
             "(PEMRIC) Parameter Data (Instance 1) (CB Ptr=0x0015 to 0x0015) : 02",
             "(PEMRIC) Parameter Value : Hex=0x02, Decimal=2",
             "(PEMRIC) Internal PCI : No Internal PCI",
             "(PEMRIC) External PCI (Instance 1) : No External PCI",
         }) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    EXPECT_EQ(lines.back(), "END - DATA.");
}

TEST_F(PemricMessageTest, OctetsOfEveryWordLayout) {
    struct Case {
        int tag;
        std::vector<unsigned> data;
        const char* dataLine;
        const char* value;  // the shared printer: last octet first
    };
    const Case cases[] = {
        {1, {0x1234, 0x5678}, "34 78", "Hex=0x7834, Decimal=30772"},
        {2, {0x1234, 0x5678}, "12 56", "Hex=0x5612, Decimal=22034"},
        {3, {0x1234}, "34 12", "Hex=0x1234, Decimal=4660"},
        {4, {0x1234}, "12 34", "Hex=0x3412, Decimal=13330"},
    };
    for (const Case& c : cases) {
        Clear();
        Decode(OneTag(c.tag, c.data));
        const std::string last = "0x" + Words({20u + static_cast<unsigned>(c.data.size())})[0];
        EXPECT_TRUE(HasLine("(PEMRIC) Parameter Data (Instance 1) (CB Ptr=0x0015 to " + last +
                            ") : " + c.dataLine))
            << "tag " << c.tag << "\n"
            << sink.Text();
        EXPECT_TRUE(HasLine(std::string("(PEMRIC) Parameter Value : ") + c.value)) << c.tag;
    }
    // The octets stand from buffer index 1.
    EXPECT_EQ(qd.GetArrayByte(1), 0x12);
    EXPECT_EQ(qd.GetArrayByte(2), 0x34);
}

TEST_F(PemricMessageTest, ShortWordsCountAsFilledWithLeadingZeros) {
    auto words = OneTag(3, {0});
    words[21] = "2A";
    Decode(words);
    EXPECT_TRUE(HasLine("(PEMRIC) Parameter Data (Instance 1) (CB Ptr=0x0015 to 0x0015) : 2A 00"))
        << sink.Text();
}

TEST_F(PemricMessageTest, NoParameterDataAndNoInstance) {
    // Length 0: the data line says so and no decoder runs.
    Decode(OneTag(1, {}));
    EXPECT_TRUE(HasLine("(PEMRIC) Parameter Data (Instance 1) : No parameter data."));
    EXPECT_EQ(sink.Text().find("Parameter Value"), std::string::npos);

    // Instance pointer 0: its data line only.
    Clear();
    auto words = OneTag(1, {0x0001});
    words[18] = "0000";
    Decode(words);
    EXPECT_TRUE(HasLine(
        "(PEMRIC) Parameter Data (Instance 1) (CB Ptr=0x0000 to 0x0000) : No parameter data."));
    EXPECT_EQ(sink.Text().find("Parameter Length"), std::string::npos);
    EXPECT_EQ(sink.Text().find("Parameter Value"), std::string::npos);
}

TEST_F(PemricMessageTest, PointerListWalk) {
    // Length of Pointer List 0 still walks word 8 (tag 1).
    Decode(OneTag(1, {0x0001}));
    EXPECT_TRUE(HasLine("(PEMRIC) ONE_LOW : Tag# 1, 0x1"));

    // A pointer of 0 prints nothing for its tag, not even the name.
    Clear();
    auto words = OneTag(2, {0x0001});
    Decode(words);
    EXPECT_EQ(sink.Text().find("ONE_LOW"), std::string::npos);
    EXPECT_TRUE(HasLine("(PEMRIC) ONE_HIGH : Tag# 2, 0x2"));
}

TEST_F(PemricMessageTest, UnknownNamesAndTheNotImplementedLine) {
    struct Case {
        unsigned message;
        int tag;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {300, 1, {"(PEMRIC) UNKNOWN MESSAGE : Msg# 300, 0x12C", "(PEMRIC) =============== :"}},
        {0xFFFF, 1, {"(PEMRIC) UNKNOWN MESSAGE : Msg# 65535, 0xFFFF"}},
        // Tag above the table's top: one octet a word, low-order octet, no decoder.
        {12,
         7,
         {"(PEMRIC) UNKNOWN PARAMETER : Tag# 7, 0x7", "(PEMRIC) ----------------- :",
          "(PEMRIC) Parameter Data (Instance 1) (CB Ptr=0x0015 to 0x0015) : 34", kNotImplemented}},
        // Empty script name: the not-implemented line.
        {12, 6, {"(PEMRIC) NOT_DECODED : Tag# 6, 0x6", kNotImplemented}},
    };
    for (const Case& c : cases) {
        Clear();
        auto words = OneTag(c.tag, {0x1234});
        words[1] = Words({c.message})[0];
        Decode(words);
        for (const char* line : c.lines) EXPECT_TRUE(HasLine(line)) << line << "\n" << sink.Text();
    }
}

TEST_F(PemricMessageTest, DecodeNumberZeroPrintsTwoEmptyLinesAndTheNotImplementedLine) {
    Decode(OneTag(5, {0x1234}));
    const auto lines = Folded();
    const auto at = std::find(lines.begin(), lines.end(), kNotImplemented);
    ASSERT_NE(at, lines.end()) << sink.Text();
    ASSERT_GE(at - lines.begin(), 3);
    EXPECT_EQ(*(at - 1), "(PEMRIC) :");
    EXPECT_EQ(*(at - 2), "(PEMRIC) :");
    EXPECT_EQ(*(at - 3), "(PEMRIC) Parameter Data (Instance 1) (CB Ptr=0x0015 to 0x0015) : 34");
}

TEST_F(PemricMessageTest, PointerLinesOffKeepsNamesDataAndDecoders) {
    std::string table = kTable;
    table.replace(table.find(":ACTIVE_CONFIG"), 0, ":PRINT_CI_AND_POINTERS_OFF\r\n");
    UseTable(table);
    Decode(OneTag(3, {0x1234}));
    const std::vector<std::string> expected = {
        "(PEMRIC) :",
        "(PEMRIC) CALL_SET_UP : Msg# 12, 0xC",
        "(PEMRIC) =========== :",
        "(PEMRIC) :",
        "(PEMRIC) PARAMETERS :",
        "(PEMRIC) ---------- :",
        "(PEMRIC) :",
        "(PEMRIC) TWO_LOW : Tag# 3, 0x3",
        "(PEMRIC) ------- :",
        "(PEMRIC) Parameter Data Block (CB Ptr=0x0010 to 0x0015)",
        "(PEMRIC) :",
        "(PEMRIC) Parameter Length (Instance 1) : 0001",
        "(PEMRIC) Parameter Data (Instance 1) (CB Ptr=0x0015 to 0x0015) : 34 12",
        "(PEMRIC) :",
        "(PEMRIC) Parameter Value : Hex=0x1234, Decimal=4660",
        "END - DATA.",
    };
    EXPECT_EQ(Folded(), expected);
}

TEST_F(PemricMessageTest, CompatibilityInformation) {
    // Tag 1 at word 16 with two instances (both at word 25, length 0); the
    // internal PCI at word 22 holds 0x13 with octet 2 in word 23, instance
    // 1's external PCI is word 24 (0x45), instance 2 has none; the internal
    // MCI (word 26) holds 0x93.
    const std::vector<std::string> words = {
        "0000", "000C", "001A", "001B", "0000", "0000", "001C", "0000",  // header
        "0010", "0000", "0000", "0000", "0000", "0000", "0000", "0000",  // tag pointers
        "0016", "0002", "0019", "0019", "0018", "0000",                  // block of tag 1
        "0013", "0005", "0045", "0000", "0093", "0000"};
    Decode(words);
    for (const char* line : {
             "(PEMRIC) Internal PCI (Octet-1) : Data=0x0013, 19, (at CB Ptr=0x0016, 22)",
             "(PEMRIC) Transit at Intermediate Exchnage Indicator : .......1, 1, end node "
             "interpretation",
             "(PEMRIC) Release Call Indicator : ......1., 1, release call",
             "(PEMRIC) Send Notification Indicator : .....0.., 0, do not send notification",
             "(PEMRIC) Discard Message Indicator : ....0..., 0, do not discard message (pass on)",
             "(PEMRIC) Discard Parameter Indicator : ...1...., 1, discard message",
             "(PEMRIC) Pass On Not Possible Indicator : .00....., 0, release call",
             "(PEMRIC) Extension indicator (ext) : 0......., 0, information continues through the "
             "next octet",
             "(PEMRIC) Internal PCI (Octet-2) : Data=0x0005, 5, (at CB Ptr=0x0017, 23)",
             "(PEMRIC) Spare : .00001.., 1, ?",
             "(PEMRIC) External PCI (Instance 2) : No External PCI",
             "(PEMRIC) Internal MCI : Data=0x0093, 147, (at CB Ptr=0x001A, 26)",
             "(PEMRIC) External PCI (Instance 1) (Octet-1) : Data=0x0045, 69, (at CB Ptr=0x0018, "
             "24)",
             "(PEMRIC) Pass On Not Possible Indicator : .10....., 2, discard parameter",
             "(PEMRIC) Pass On Not Possible Indicator : ...1...., 1, discard message",
             "(PEMRIC) Broadband/Narrowband Indicator : .00....., 0, ?",
             "(PEMRIC) Extension indicator (ext) : 1......., 1, last octet",
         }) {
        EXPECT_TRUE(HasLine(line)) << line << "\n" << sink.Text();
    }
    // An external PCI shows octet 1 only.
    EXPECT_EQ(Count("(PEMRIC) Broadband/Narrowband Indicator : ......01, 1, ?"), 1);

    // :DECODE_CI_OFF: pointer and word lines only.
    std::string table = kTable;
    table.replace(table.find(":ACTIVE_CONFIG"), 0, ":DECODE_CI_OFF\r\n");
    UseTable(table);
    Clear();
    Decode(words);
    EXPECT_TRUE(
        HasLine("(PEMRIC) Internal PCI (Octet-1) : Data=0x0013, 19, (at CB Ptr=0x0016, 22)"));
    EXPECT_EQ(sink.Text().find("Indicator"), std::string::npos);
    EXPECT_EQ(sink.Text().find("Octet-2"), std::string::npos);
}

TEST_F(PemricMessageTest, SuppressedOutputPrintsNothingAndDecodesTheSame) {
    // Compatibility fields, and both instances (at word 25) with a data
    // word (27) past the First Free Position (27): field lines and error
    // lines that a suppressed output builds none of.
    const std::vector<std::string> words = {
        "0000", "000C", "0019", "001A", "0000", "0000", "001B", "0000",  // header
        "0010", "0000", "0000", "0000", "0000", "0000", "0000", "0000",  // tag pointers
        "0016", "0002", "0019", "0019", "0018", "0000",                  // block of tag 1
        "0013", "0005", "0045", "0002", "0093", "ABCD"};
    Decode(words);
    const std::string shown = sink.Text();
    ASSERT_NE(shown.find("CB Index = 27"), std::string::npos) << shown;
    ASSERT_NE(shown.find("Discard Parameter Indicator"), std::string::npos) << shown;
    const int firstOctet = qd.ReadOctetDecimal(1);

    qd.SetSuppressResultFileOutput(true);
    Clear();
    qd.SetOctetDecimal(1, 0);
    Decode(words);
    EXPECT_TRUE(sink.Text().empty()) << sink.Text();
    // The parameter octets still reach the message buffer for its decoder.
    EXPECT_EQ(qd.ReadOctetDecimal(1), firstOctet);

    qd.SetSuppressResultFileOutput(false);
    Decode(words);
    EXPECT_EQ(sink.Text(), shown);
}

TEST_F(PemricMessageTest, CountsAndLengthsOutsideTheWordsReadAsZero) {
    struct Case {
        const char* what;
        int word;
        const char* value;
        const char* line;  // the line whose word text is "0000" with the error lines
    };
    const Case cases[] = {
        {"instance count", 17, "7FFF",
         "(PEMRIC) Instance List Length : Data=0x0000, 0, (at CB Ptr=0x0018, 24)"},
        {"parameter length", 20, "7FFF",
         "(PEMRIC) Parameter Length (Instance 1) : Data=0x0000, 0, (at CB Ptr=0x0018, 24)"},
    };
    for (const Case& c : cases) {
        Clear();
        auto words = OneTag(1, {0x1234});
        words[static_cast<std::size_t>(c.word)] = c.value;
        Decode(words);
        EXPECT_TRUE(HasLine(c.line)) << c.what << "\n" << sink.Text();
        EXPECT_GE(Count("(PEMRIC) Error: CB Index greater or equal to 'First Free Position' while "
                        "reading CB "
                        "data"),
                  1)
            << c.what;
        EXPECT_EQ(sink.Text().find("Parameter Value"), std::string::npos) << c.what;
        EXPECT_EQ(Lines().back(), "END - DATA.") << c.what;
    }
}

TEST_F(PemricMessageTest, PointersOutsideTheWordsReadAsAbsent) {
    // A tag pointer whose block is not among the words: the tag is absent.
    auto words = OneTag(1, {0x1234});
    words[8] = "7000";
    Decode(words);
    EXPECT_EQ(sink.Text().find("ONE_LOW"), std::string::npos);
    EXPECT_EQ(Lines().back(), "END - DATA.");
    // Its block would start at the last word: the count word is outside.
    Clear();
    words[8] = Words({static_cast<unsigned>(words.size() - 1)})[0];
    Decode(words);
    EXPECT_EQ(sink.Text().find("ONE_LOW"), std::string::npos);

    // An instance pointer outside the words: no instance, its data line only.
    Clear();
    words = OneTag(1, {0x1234});
    words[18] = "7000";
    Decode(words);
    EXPECT_TRUE(HasLine(
        "(PEMRIC) Parameter Data (Instance 1) (CB Ptr=0x0000 to 0x0000) : No parameter data."));
    EXPECT_EQ(sink.Text().find("Parameter Length"), std::string::npos);
    EXPECT_EQ(IsPemricTagPresent(qd, 1), -1);
    EXPECT_EQ(quorvan::GetPemricTagInstanceData(qd, 1, 1), "");
}

TEST_F(PemricMessageTest, InstancePastTheMessageBufferIsCut) {
    // 2100 words of two octets: 4200 octets, of which 4096 fit.
    std::vector<unsigned> data(2100, 0xA5A5);
    Decode(OneTag(3, data));
    EXPECT_EQ(
        Count("(PEMRIC) Error: Parameter data longer than the message buffer, cut after octet "
              "4096"),
        1)
        << sink.Text().substr(0, 3000);
    // The shared printer got 4096 octets: "Hex=0x" and two digits each.
    const auto lines = Lines();
    const auto value = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Parameter Value") != std::string::npos;
    });
    ASSERT_NE(value, lines.end());
    const auto hex = value->find("Hex=0x");
    const auto comma = value->find(',', hex);
    EXPECT_EQ(comma - hex - 6, 2u * 4096u);
}

TEST_F(PemricMessageTest, MissingTableFilePrintsNothingAndTriesAgain) {
    quorvan::SavePemricConfigFileName(qd, (dir_ / "NONE" / "PEMRIC.ICF").string());
    Decode(OneTag(1, {0x0001}));
    EXPECT_TRUE(sink.Text().empty());
    UseTable(kTable);
    Decode(OneTag(1, {0x0001}));
    EXPECT_TRUE(HasLine("(PEMRIC) ONE_LOW : Tag# 1, 0x1"));
}

TEST_F(PemricMessageTest, SharedValuePrinter) {
    qd.SetOctetHex(1, "2A");
    qd.SetOctetHex(2, "01");
    quorvan::PrintPemricParameterValue(qd, quorvan::PemricParameterView(qd, 1, 2), "  ");
    quorvan::PrintPemricParameterValue(qd, quorvan::PemricParameterView(qd, 1, 0), "  ");
    const std::vector<std::string> expected = {
        "Parameter Value : Hex=0x012A, Decimal=298",
        ": ERROR : Invalid 'Len Ind' value",
    };
    EXPECT_EQ(Folded(), expected);
}

TEST_F(PemricMessageTest, EveryDecodeNumberReachesADecoderOrTheNotImplementedLine) {
    for (int i = 1; i <= 4; ++i) qd.SetOctetHex(i, "01");
    for (const auto& row : quorvan::PemricDecodeNumbers()) {
        Clear();
        quorvan::DecodePemricTagByNumber(qd, quorvan::PemricParameterView(qd, 1, 4), "  ",
                                         row.number);
        const bool registered =
            quorvan::FindDecodeNumber(quorvan::kPemricDispatcher, row.number) != nullptr;
        EXPECT_EQ(registered, row.decode != nullptr) << row.number;
        const bool notImplemented =
            sink.Text().find("Decoding of parameter data not implemented yet.") !=
            std::string::npos;
        EXPECT_NE(registered, notImplemented) << row.number;
        if (row.decode == quorvan::PemricDecodeNumbers()[4].decode && row.decode != nullptr) {
            EXPECT_TRUE(HasLine("Parameter Value : Hex=0x01010101, Decimal=16843009"))
                << row.number;
        }
    }
}

TEST_F(PemricMessageTest, ParameterScriptRunsWithItsInputs) {
    // The script calls a name that exists nowhere; the engine's error names
    // it, which shows the inputs the script was given.
    Write("LEN.SB",
          "Public Sub LEN(ByVal intIndex As Integer, ByVal intLength As Integer, ByVal strTab As "
          "String)\r\n"
          "    If intIndex = 1 And intLength = 2 And strTab = \"  \" Then\r\n"
          "        Call InputsAsExpected\r\n"
          "    End If\r\n"
          "End Sub\r\n");
    std::string table = kTable;
    table.replace(table.find("6 \"\""), 4, "3 LEN.SB");
    UseTable(table);
    Decode(OneTag(3, {0x1234}));
    bool named = false;
    for (const auto& box : ui.Boxes())
        named = named || box.text.find("InputsAsExpected") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_EQ(sink.Text().find("Parameter Value"), std::string::npos);

    // A script that does not exist: nothing for the value.
    table.replace(table.find("3 LEN.SB"), 8, "3 NONE.SB");
    UseTable(table);
    Clear();
    Decode(OneTag(3, {0x1234}));
    EXPECT_EQ(sink.Text().find("Parameter Value"), std::string::npos);
    EXPECT_EQ(sink.Text().find("not implemented"), std::string::npos);
}

}  // namespace
}  // namespace pemrictest
