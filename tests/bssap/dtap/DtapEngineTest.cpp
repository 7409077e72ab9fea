// The DTAP message engine: the header by protocol discriminator and BSS
// type, the protocol marker, the list chosen by direction, the element walk
// with its half octets, one element on request, the DLCI start and the Layer
// 3 Information element of BSSMAP.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bssap/IeEngine.h"
#include "bssap/dtap/Dtap.h"
#include "bssap/dtap/DtapTables.h"
#include "framework/Handoff.h"
#include "tests/bssap/BssapFixture.h"

namespace quorvan::bssaptest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Decoder numbers no decoder is registered for: the DTAP table's dump.
constexpr std::string_view kTable =
    ":DTAP\n"
    ":IE \n"
    "5 8 <LOCATION UPDATING REQUEST>\n"
    "3 5 <SETUP>\n"
    "11 59 <REGISTER>\n"
    "8 1 <ATTACH REQUEST>\n"
    "15 1 <TEST>\n"
    "5 33 <CM SERVICE ACCEPT>\n"
    ":IEI \n"
    "C 28 V <Facility>\n"
    "C 261 0.5 <Location updating type>\n"
    "C 263 0.5 <Ciphering key sequence number>\n"
    "C 260 5 <Location area identification>\n"
    "C 300 V <No fixed length>\n"
    "C 301 1 <One octet>\n"
    "C 8 V <Cause>\n"
    "C 52 V <Emergency number list>\n"
    "3 52 1 <Signal>\n"
    ":IESETUP \n"
    "IE 5 8 LUR\n"
    "IEI 261 M V <Location updating type>\n"
    "IEI 263 M V <Ciphering key sequence number>\n"
    "IEI 260 M V <Location area identification>\n"
    "IE 3 5 SETUP\n"
    "IEI 52 O TV <Signal>\n"
    "IEI 28 O TLV <Facility>\n"
    "IEI 8 M TLV\n"
    "IEI 301 M V <One octet>\n"
    "IE 3 5 SETUP 2MSC\n"
    "IEI 28 O TLV <Facility from the mobile>\n"
    "IE 11 59 REGISTER\n"
    "IEI 28 M TLV <Facility>\n"
    "IE 8 1 ATTACH\n"
    "IEI 301 M V <One octet>\n"
    "IE 5 33 ACCEPT\n"
    "IEI 300 M V <No fixed length>\n"
    "IEI 301 M V <One octet>\n"
    ":IEIMAP \n"
    "C-28 2899 FACILITY\n"
    "C-261 2898 X\n"
    "C-263 2897 X\n"
    "C-260 2896 X\n"
    "C-301 2895 X\n"
    ":END\n";

class DtapEngine : public BssapTest {
  protected:
    void SetUp() override {
        BssapTest::SetUp();
        UseDtap(std::string(kTable));
    }
    void UseDtap(const std::string& text) {
        SetDtapConfigPath(qd, 1, WriteFile("DTAP.ICF", text));
        ResetDtapTables(qd);
    }
    // The message (PD octet first) behind its length octet at 0.
    void Decode(std::string_view hex, const std::string& word = "BSSAP", int lengthLine = 0) {
        const auto n = static_cast<int>(Octets(hex).size());
        ClearOutput();
        qd.SetOctetDecimal(0, n);
        Lay(1, hex);
        DecodeDtap(qd, IeCellsFrom(qd, 0), n, "", static_cast<std::int16_t>(lengthLine), word);
    }
    std::vector<std::string> Markers() const {
        std::vector<std::string> out;
        for (const Line& l : Lines()) out.push_back(l.marker);
        return out;
    }
    // The test table with more section lines before its end.
    static std::string WithLists(std::string_view lines) {
        std::string text(kTable);
        text.insert(text.rfind(":END"), lines);
        return text;
    }
    void UseCdma() {
        SetDtapConfigPath(qd, 2, WriteFile("CDMA.ICF", std::string(kTable)));
        qd.SetCdmaBssEnabled(true);
        qd.SetCdmaBss(true);
    }
};

TEST_F(DtapEngine, MobilityManagementWithUnderline) {
    UseDtap(":UNDERLINE_MSG_PARA_NAME\n" + std::string(kTable));
    qd.SetProtocolName("CALLER");
    Decode("05 08 70 13 00 62 00 01");
    const std::string type = "..001000, 8 = LOCATION UPDATING REQUEST";
    const auto dashes = [](std::string_view name) { return std::string(name.size(), '-') + " = "; };
    EXPECT_THAT(Pairs(), ElementsAreArray(std::vector<std::string>{
                             "Length Indicator = 0x08, 8",
                             "Protocol Discriminator = ....0101, 5 = Mobility Management messages",
                             "Skip Indicator = 0000...., 0",
                             " = 00001000, 0x08",
                             "Message Type = " + type,
                             "============ = " + std::string(type.size(), '='),
                             "N(SD) - Send Sequence Number = .0......, 0",
                             "Ext-Bit = 0......., 0",
                             "LOCATION UPDATING TYPE = ",
                             dashes("Location updating type"),
                             "Hex octet = Octet-1",
                             "Octet-1 = 01110000, 0x70",
                             "CIPHERING KEY SEQUENCE NUMBER = ",
                             dashes("Ciphering key sequence number"),
                             "Hex octet = Octet-1",
                             "Octet-1 = 01110000, 0x70",
                             "LOCATION AREA IDENTIFICATION = ",
                             dashes("Location area identification"),
                             "Hex octets = Octet-1 to 5",
                             "Octet-1 = 00010011, 0x13",
                             "Octet-2 = 00000000, 0x00",
                             "Octet-3 = 01100010, 0x62",
                             "Octet-4 = 00000000, 0x00",
                             "Octet-5 = 00000001, 0x01"}));
    // The length line carries the caller's marker, the rest GSM MM; the
    // caller's name is put back.
    const auto markers = Markers();
    EXPECT_EQ(markers[0], "(CALLER)");
    for (std::size_t k = 1; k < markers.size(); ++k) EXPECT_EQ(markers[k], "(GSM MM)") << k;
    EXPECT_EQ(qd.GetProtocolName(), "CALLER");
    // Header lines at one blank, elements too, their contents one deeper.
    EXPECT_EQ(Indent(Lines()[1]), 1);
    EXPECT_EQ(Indent(Lines()[8]), 1);
    EXPECT_FALSE(GetDtapHalfOctet(qd));
}

TEST_F(DtapEngine, CdmaHeader) {
    UseCdma();
    for (const char* word : {"BSSAP", "RANAP"}) {
        Decode("05 00 08 70 13 00 62 00 01", word);
        const auto pairs = Pairs();
        ASSERT_GE(pairs.size(), 6U) << sink.Text();
        EXPECT_EQ(pairs[3], "Reserved Octet = 00000000, 0x00");
        EXPECT_EQ(pairs[4], "Message Type = 00001000, 8 = LOCATION UPDATING REQUEST");
        EXPECT_EQ(pairs[5], "LOCATION UPDATING TYPE = ");
        EXPECT_EQ(Lines()[1].marker, "(CDMA MM)") << word;
    }
    // Types above 100: the default name, nothing walked.
    Decode("05 00 C8 70");
    EXPECT_EQ(Pairs().back(), "Message Type = 11001000, 200 = Unknown DTAP IE");
}

// Headers by PD: every line after the length line.
struct HeaderCase {
    const char* what;
    const char* octets;
    std::vector<std::string> pairs;
    const char* marker;
};

const HeaderCase kHeaderCases[] = {
    {"CC with TIO 7: the TI extension octet comes before the type",
     "F3 05 05 08 00 01",
     {"Protocol Discriminator = ....0011, 3 = Call Control, Call Related SS messages",
      "Transaction Identifier = .111...., 7, TIO",
      "Transaction Identifier Flag = 1......., 1, Sent to TI originator",
      "Transaction Identifier = .0000101, 5, TIE", " = 00000101, 0x05",
      "Message Type = ..000101, 5 = SETUP", "N(SD) - Send Sequence Number = .0......, 0",
      "Ext-Bit = 0......., 0", "CAUSE = Tag = 0x08", "Length Indicator = 0",
      "ONE OCTET = ", "Hex octet = Octet-1", "Octet-1 = 00000001, 0x01"},
     "(GSM CC)"},
    {"SMS",
     "29 41",
     {"Protocol Discriminator = ....1001, 9 = SMS messages",
      "Transaction Identifier = .010...., 2, TIO",
      "Transaction Identifier Flag = 0......., 0, Sent from TI originator", " = 01000001, 0x41",
      "Message Type = ..000001, 1 = Unknown DTAP IE", "N(SD) - Send Sequence Number = .1......, 1",
      "Ext-Bit = 0......., 0"},
     "(GSM SM)"},
    {"NCSS: no transaction identifier lines",
     "8B 3B 1C 00",
     {"Protocol Discriminator = ....1011, 11 = Non Call Related SS messages", " = 00111011, 0x3B",
      "Message Type = ..111011, 59 = REGISTER", "N(SD) - Send Sequence Number = .0......, 0",
      "Ext-Bit = 0......., 0", "FACILITY = Tag = 0x1C", "Length Indicator = 0"},
     "(GSM NCSS)"},
    {"GMM: eight bits of type, walked",
     "08 01 44",
     {"Protocol Discriminator = ....1000, 8 = GPRS mobility management messages",
      "Skip Indicator = 0000...., 0", " = 00000001, 0x01",
      "Message Type = 00000001, 1 = ATTACH REQUEST", "ONE OCTET = ", "Hex octet = Octet-1",
      "Octet-1 = 01000100, 0x44"},
     "(GSM GMM)"},
    {"GMM type above 100",
     "08 C1 44",
     {"Protocol Discriminator = ....1000, 8 = GPRS mobility management messages",
      "Skip Indicator = 0000...., 0", " = 11000001, 0xC1",
      "Message Type = 11000001, 193 = Unknown DTAP IE"},
     "(GSM GMM)"},
    {"RR: the text ends in a blank",
     "06 27",
     {"Protocol Discriminator = ....0110, 6 = Radio Resources Management messages",
      "Skip Indicator = 0000...., 0", " = 00100111, 0x27",
      "Message Type = ..100111, 39 = Unknown DTAP IE", "N(SD) - Send Sequence Number = .0......, 0",
      "Ext-Bit = 0......., 0"},
     "(GSM RR)"},
    {"PD 15: six bits, no sequence lines",
     "0F C1",
     {"Protocol Discriminator = ....1111, 15 = reserved for tests procedures described in "
      "3GPP TS 04.14 and 3GPP TS 34.109.",
      "Skip Indicator = 0000...., 0", " = 11000001, 0xC1", "Message Type = ..000001, 1 = TEST"},
     "(GSM)"},
    {"PD 0",
     "00 05",
     {"Protocol Discriminator = ....0000, 0 = group call control", " = 00000101, 0x05"},
     "(GSM)"},
    {"PD 12",
     "0C 05",
     {"Protocol Discriminator = ....1100, 12 = Location services", " = 00000101, 0x05"},
     "(GSM)"},
};

class DtapHeaderTest : public DtapEngine, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(DtapHeaderTest, Lines) {
    const HeaderCase& c = GetParam();
    Decode(c.octets);
    auto pairs = Pairs();
    ASSERT_FALSE(pairs.empty());
    pairs.erase(pairs.begin());
    EXPECT_THAT(pairs, ElementsAreArray(c.pairs)) << c.what << "\n" << sink.Text();
    EXPECT_EQ(Lines()[1].marker, c.marker) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, DtapHeaderTest, ::testing::ValuesIn(kHeaderCases));

// Whether a printed line ends with the text (values holding " : " cannot be
// taken apart into label and value).
bool HasLineEndingWith(const std::vector<Line>& lines, std::string_view label,
                       std::string_view end) {
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
        return l.text.find(label) != std::string::npos && l.text.ends_with(end);
    });
}

TEST_F(DtapEngine, UnknownPdEndsAfterTheOctetLine) {
    Decode("04 05");
    ASSERT_EQ(Lines().size(), 3U) << sink.Text();
    EXPECT_TRUE(HasLineEndingWith(Lines(), "Protocol Discriminator",
                                  ": ....0100, 4 = Error : Unknown Protocol Discriminator value"));
    EXPECT_EQ(Pairs().back(), " = 00000101, 0x05");
    EXPECT_EQ(Lines()[1].marker, "(GSM)");
}

TEST_F(DtapEngine, ProtocolBaseByCallerWord) {
    const std::pair<const char*, const char*> cases[] = {{"BSSAP", "(GSM MM)"},
                                                         {"BSSMAP", "(GSM MM)"},
                                                         {"RANAP", "(UMTS MM)"},
                                                         {"DTAP", "(DTAP MM)"},
                                                         {"", "(DTAP MM)"}};
    for (const auto& [word, marker] : cases) {
        Decode("05 21", word);
        EXPECT_EQ(Lines()[1].marker, marker) << word;
    }
    // Without the length line.
    Decode("05 21", "BSSAP", -1);
    EXPECT_EQ(Lines()[0].label, "Protocol Discriminator");
}

// The list a direction chooses: SETUP has a common list and one towards
// the MSC; the element names tell them apart.
TEST_F(DtapEngine, ListByDirectionWithCommonFallback) {
    struct Case {
        int code;  // Set_MsgDir code: 1 towards the MSC, 2 towards the mobile
        const char* first;
    };
    const Case cases[] = {{0, "FACILITY"}, {1, "FACILITY FROM THE MOBILE"}, {2, "FACILITY"}};
    for (const Case& c : cases) {
        qd.Set_MsgDir(c.code == 0 ? 0 : 1, c.code);
        Decode("03 05 1C 00 08 01 80 44");
        bool found = false;
        for (const Line& l : Lines()) {
            if (l.value == "Tag = 0x1C") {
                EXPECT_EQ(l.label, c.first) << c.code;
                found = true;
            }
        }
        EXPECT_TRUE(found) << sink.Text();
    }
    // A message type with no list: the header only.
    qd.Set_MsgDir(0, 0);
    Decode("03 06 1C 00");
    EXPECT_EQ(Pairs().back(), "Ext-Bit = 0......., 0");
}

// The walk: element heading lines (and error lines) in order.
struct WalkCase {
    const char* what;
    const char* octets;
    std::vector<std::string> headings;
};

const WalkCase kWalkCases[] = {
    {"optional signal absent: the next entry tries the same octet",
     "03 05 1C 00 08 01 80 44",
     {"FACILITY = Tag = 0x1C", "CAUSE = Tag = 0x08", "ONE OCTET = "}},
    {"all present; a PD-specific length takes the signal's value",
     "03 05 34 07 1C 00 08 00 44",
     {"SIGNAL = Tag = 0x34", "FACILITY = Tag = 0x1C", "CAUSE = Tag = 0x08", "ONE OCTET = "}},
    {"mandatory cause missing ends the walk",
     "03 05 1C 00 44",
     {"FACILITY = Tag = 0x1C", "ERROR : Madatory IEI not found. = Tag = 0x44, IEI = 'Cause'"}},
    {"out of list order: not decoded",
     "03 05 08 00 1C 00 44",
     {"CAUSE = Tag = 0x08", "ONE OCTET = "}},
    {"message shorter than its list", "03 05 08 00", {"CAUSE = Tag = 0x08"}},
    {"untagged element without fixed length: heading, index stays",
     "05 21 44",
     {"NO FIXED LENGTH = ", "ONE OCTET = "}},
};

class DtapWalkTest : public DtapEngine, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(DtapWalkTest, Headings) {
    const WalkCase& c = GetParam();
    Decode(c.octets);
    std::vector<std::string> headings;
    bool afterHeader = false;
    for (const Line& l : Lines()) {
        if (l.label == "Ext-Bit") {
            afterHeader = true;
            continue;
        }
        if (!afterHeader || l.label.empty() || l.label.starts_with("Octet-") ||
            l.label.starts_with("Hex octet") || l.label == "Length Indicator")
            continue;
        headings.push_back(l.label + " = " + l.value);
    }
    EXPECT_THAT(headings, ElementsAreArray(c.headings)) << c.what << "\n" << sink.Text();
}

INSTANTIATE_TEST_SUITE_P(Cases, DtapWalkTest, ::testing::ValuesIn(kWalkCases));

TEST_F(DtapEngine, HalfOctetsShareTheirOctetAndTheToggleEndsWithTheMessage) {
    // Two halves decode the same octet, then the LAI starts one octet on.
    Decode("05 08 70 13 00 62 00 01");
    std::vector<std::string> octets;
    for (const Line& l : Lines()) {
        if (l.label == "Octet-1") octets.push_back(l.value);
    }
    EXPECT_THAT(octets, ElementsAre("01110000, 0x70", "01110000, 0x70", "00010011, 0x13"));
    // A single half leaves the toggle on: the next element reads the same
    // octet; the next message starts with the toggle off.
    UseDtap(
        WithLists(":IESETUP \nIE 5 9 HALF\nIEI 261 M V <Half>\nIEI 301 M V <One octet>\n"
                  "IEI 301 M V <One octet>\nIE 5 10 HALF\nIEI 261 M V <Half>\n"));
    Decode("05 09 70 44");
    octets.clear();
    for (const Line& l : Lines()) {
        if (l.label == "Octet-1") octets.push_back(l.value);
    }
    EXPECT_THAT(octets, ElementsAre("01110000, 0x70", "01110000, 0x70", "01000100, 0x44"));
    Decode("05 09 70 44");
    EXPECT_FALSE(GetDtapHalfOctet(qd));
    Decode("05 21 44");  // CM SERVICE ACCEPT list: no fixed length, then one octet
    EXPECT_EQ(Pairs().back(), "Octet-1 = 01000100, 0x44");
    // The toggle left on by a half octet closing a message does not hold the
    // first half of the next one: both halves still share their octet.
    Decode("05 0A 70");
    EXPECT_TRUE(GetDtapHalfOctet(qd));
    Decode("05 08 70 13 00 62 00 01");
    octets.clear();
    for (const Line& l : Lines()) {
        if (l.label == "Octet-1") octets.push_back(l.value);
    }
    EXPECT_THAT(octets, ElementsAre("01110000, 0x70", "01110000, 0x70", "00010011, 0x13"));
}

TEST_F(DtapEngine, UnmappedElementGoesToTheBssmapDump) {
    UseDtap(
        ":DTAP\n:IE \n5 33 <A>\n:IEI \nC 301 2 <Two>\n:IESETUP \nIE 5 33 A\n"
        "IEI 301 M V <Two octets>\n");
    Decode("05 21 0A 0B");
    EXPECT_THAT(Pairs(),
                testing::IsSupersetOf({"Hex octets = Octet-1 to 2", "Octet-1 = 00001010, 0x0A",
                                       "Octet-2 = 00001011, 0x0B"}));
}

// Which table a decoder number reaches, seen by recording decoders.
std::vector<std::string> gReached;

template <const char* kTable>
int Record(DecodeContext&, const ParameterCall& call) {
    gReached.push_back(std::string(kTable) + " " + std::to_string(call.octets.Remaining()) + " " +
                       std::to_string(call.octets.Position()));
    return 0;
}
constexpr char kBssmapTable[] = "BSSMAP";
constexpr char kDtapTable[] = "DTAP";
constexpr char kPlusTable[] = "BSSAP+";

TEST_F(DtapEngine, NumbersGoToTheirTables) {
    RegisterDecodeNumber(kBssmapDispatcher, 1888, Record<kBssmapTable>);
    RegisterDecodeNumber(kBssmapDispatcher, -7, Record<kBssmapTable>);
    RegisterDecodeNumber(kBssapPlusDispatcher, 3888, Record<kPlusTable>);
    RegisterDecodeNumber(kDtapDispatcher, 2888, Record<kDtapTable>);
    RegisterDecodeNumber(kDtapDispatcher, 4888, Record<kDtapTable>);
    const std::pair<int, const char*> cases[] = {{1888, "BSSMAP 2 3"},
                                                 {-7, "BSSMAP 2 3"},
                                                 {3888, "BSSAP+ 2 3"},
                                                 {2888, "DTAP 2 3"},
                                                 {4888, "DTAP 2 3"}};
    for (const auto& [number, reached] : cases) {
        UseDtap(
            ":DTAP\n:IE \n5 33 <A>\n:IEI \nC 301 2 <Two>\n:IESETUP \nIE 5 33 A\n"
            "IEI 301 M V <Two octets>\n:IEIMAP \nC-301 " +
            std::to_string(number) + " X\n");
        gReached.clear();
        Decode("05 21 0A 0B");
        EXPECT_THAT(gReached, ElementsAre(reached)) << number;
    }
}

// Numbers without a decoder: the DTAP table's own dump.
TEST_F(DtapEngine, HexDumpOfNumbersWithoutDecoder) {
    for (const int number : {2005, 2255, 2264, 2270, 2274, 4000}) {
        ClearOutput();
        qd.SetProtocolName("GSM");
        Lay(0, "0A 0B");
        DecodeDtapIeByNumber(qd, number, IeCellsFrom(qd, 0), 2, " ");
        EXPECT_THAT(Pairs(), ElementsAre("Hex octets = Octet-1 to 2", "Octet-1 = 00001010, 0x0A",
                                         "Octet-2 = 00001011, 0x0B"))
            << number;
        EXPECT_EQ(Indent(Lines()[0]), 2);
        EXPECT_EQ(Indent(Lines()[1]), 3);
    }
}

TEST_F(DtapEngine, ElementScriptsRunFromTheTableFolder) {
    UseDtap(
        ":DTAP\n:IE \n5 33 <A>\n:IEI \nC 301 2 <Two>\n:IESETUP \nIE 5 33 A\n"
        "IEI 301 M V <Two octets>\n:IEIDECODE \nC-301 SCRIPTS\\missing.txt\n");
    Decode("05 21 0A 0B");
    EXPECT_EQ(Pairs().back(), "TWO OCTETS = ");
    EXPECT_EQ(GetDtapScriptFileName(qd, "SCRIPTS\\missing.txt"),
              GetIeScriptPath(GetDtapTables(qd).currentFolder, "SCRIPTS\\missing.txt"));
}

TEST_F(DtapEngine, OneElementOnRequest) {
    struct Case {
        const char* octets;
        std::vector<std::string> pairs;
    };
    const Case cases[] = {
        {"1C 03 A1 01 02",
         {"FACILITY = 0x1C", "Length Indicator = 3", "Hex octets = Octet-1 to 3",
          "Octet-1 = 10100001, 0xA1", "Octet-2 = 00000001, 0x01", "Octet-3 = 00000010, 0x02"}},
        {"1C 01 05",
         {"FACILITY = 0x1C", "Length Indicator = 1", "Hex octet = Octet-1",
          "Octet-1 = 00000101, 0x05"}},
        {"1C 00", {"FACILITY = 0x1C", "Length Indicator = 0", "Hex octets = Octet-1"}},
        {"99 00", {"UNKNOWN DTAP IEI = 0x99", "Length Indicator = 0", "Hex octets = Octet-1"}},
    };
    for (const Case& c : cases) {
        ClearOutput();
        qd.SetProtocolName("BEFORE");
        Lay(0, c.octets);
        DecodeDtapIei(qd, IeCellsFrom(qd, 0), " ", "GSM-0408");
        EXPECT_THAT(Pairs(), ElementsAreArray(c.pairs)) << c.octets;
        EXPECT_EQ(Lines()[0].marker, "(GSM-0408)");
        EXPECT_EQ(qd.GetProtocolName(), "BEFORE");
    }
}

TEST_F(DtapEngine, FromTheDlci) {
    qd.SetOctetDecimal(0, 0);
    Lay(0, "80 02 05 21");
    ClearOutput();
    DecodeDtapFromDlci(qd, IeCellsFrom(qd, 0), 2, "");
    EXPECT_THAT(Pairs(),
                testing::IsSupersetOf(
                    {" = DTAP", "DLCI - Data Link Connection Identification = 10000000, 0x80",
                     "SAPI - Service Access Point Identifier = .....000, 0 = CC, MM, RR",
                     "C-Bits = 10......, 2", "Length Indicator = 0x02, 2",
                     "Message Type = ..100001, 33 = CM SERVICE ACCEPT"}));
    EXPECT_EQ(Indent(Lines()[1]), 1);
}

// The Layer 3 Information element of BSSMAP through its decoder number.
class DtapLayer3Info : public DtapEngine {
  protected:
    void SetUp() override {
        DtapEngine::SetUp();
        UseShippedTable();
    }
};

TEST_F(DtapLayer3Info, CompleteLayer3Information) {
    // Cell identifier (LAC, CI), then an MM CM SERVICE ACCEPT.
    DecodeBssapData("00 0C 57 05 05 01 00 01 00 02 17 02 05 21");
    const auto pairs = Pairs();
    const auto at =
        std::find(pairs.begin(), pairs.end(),
                  "Protocol Discriminator = ....0101, 5 = Mobility Management messages");
    ASSERT_NE(at, pairs.end()) << sink.Text();
    // No length line of its own: the element's length line comes before it.
    EXPECT_EQ(*(at - 1), "Length Indicator = 2");
    EXPECT_EQ(pairs.back(), "Ext-Bit = 0......., 0");
    EXPECT_EQ(Lines()[static_cast<std::size_t>(at - pairs.begin())].marker, "(GSM MM)");
}

TEST_F(DtapLayer3Info, RrcContainerPrintsNothingWithoutItsModule) {
    // HANDOVER REQUEST ACKNOWLEDGE and HANDOVER COMMAND carrying octets
    // whose PD is not a DTAP one.
    for (const char* message : {"00 05 12 17 02 0E 55", "00 05 13 17 02 00 55"}) {
        ClearOutput();
        DecodeBssapData(message);
        EXPECT_EQ(Pairs().back(), "Length Indicator = 2") << message << "\n" << sink.Text();
    }
    // The same in another BSSMAP message: decoded as DTAP with the error text.
    ClearOutput();
    DecodeBssapData("00 0C 57 05 05 01 00 01 00 02 17 02 0E 55");
    EXPECT_TRUE(HasLineEndingWith(Lines(), "Protocol Discriminator",
                                  ": ....1110, 14 = Error : Unknown Protocol Discriminator value"));
    // PD 15 in Layer 3 Information: the error text, then walked on as PD 15.
    ClearOutput();
    DecodeBssapData("00 0C 57 05 05 01 00 01 00 02 17 02 0F 01");
    EXPECT_TRUE(HasLineEndingWith(Lines(), "Protocol Discriminator",
                                  ": ....1111, 15 = Error : Unknown Protocol Discriminator value"));
    EXPECT_EQ(Pairs().back(), "Message Type = ..000001, 1 = TEST");
}

}  // namespace
}  // namespace quorvan::bssaptest
