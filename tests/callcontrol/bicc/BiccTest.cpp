// BICC: the application transport parameter with its BAT ASE element walk
// (codec numbering, one- and two-octet lengths, the end of the message),
// the element decoders with the per-call bearer characteristics, and the
// parameters of BICC variants. Expected texts are written from the element
// layouts, not from our output.
#include <algorithm>
#include <string>
#include <vector>

#include "callcontrol/CallControlEngine.h"
#include "callcontrol/bicc/BiccDecoders.h"
#include "framework/SubsystemSeams.h"
#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

constexpr const char* kPastTheEnd = "Error : BAT ASE element runs past the end of the message.";
// The application transport header of unsegmented BAT ASE data: context 5,
// octet 3 C0, octet 3a and the pointer to optional data 0.
constexpr const char* kBatHeader = "85 80 C0 00 00 ";

class BiccTest : public IsupItuTest {
  protected:
    // An application transport parameter of the call instance code given.
    void DecodeApp(const std::string& hex, std::uint32_t cic = 7) {
        qd.ClearMessageBuffer();
        Load(kAt, hex);
        qd.Reset_arrayOctetAccounting(0, kAt + 300);
        SaveMessageCic(qd, cic);
        sink.Clear();
        DecodeParameterByNumber(qd, 5120, Cells(kAt, static_cast<int>(Octets(hex).size())));
    }

    // One element after the BAT ASE header, its lines after the walker's
    // compatibility and data lines.
    Shown ElementLines(const std::string& element, std::uint32_t cic = 7) {
        DecodeApp(kBatHeader + element, cic);
        Shown out;
        bool after = false;
        bool dump = false;
        for (const PrintedLine& p : Printed()) {
            // The dump's further lines have no label and hex pairs only.
            dump = dump && p.label.empty() &&
                   p.value.find_first_not_of(" 0123456789ABCDEF") == std::string::npos;
            if (after && !dump) out.emplace_back(p.label, p.value);
            if (p.label == "Data Octets") after = dump = true;
        }
        return out;
    }

    std::vector<std::string> NameLines() const {
        std::vector<std::string> out;
        for (const PrintedLine& p : Printed()) {
            if (p.label.find("ELEMENT NAME") != std::string::npos) {
                out.push_back(p.label + " :" + p.value);
            }
        }
        return out;
    }

    std::string Stored(const std::string& group, const std::string& name) {
        return Seams().script->VarRead(qd, group, name);
    }

    int Count(std::string_view text) const {
        int n = 0;
        for (const std::string& line : Lines()) n += line.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(BiccTest, ContextOtherThanBatAseStopsAfterTheDump) {
    DecodeApp("81 80 C0 00 11 22");
    const auto lines = Lines2();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), (std::pair<std::string, std::string>{
                                "Encapsulated Application Information", " 11 22"}));
    EXPECT_EQ(Value("Application Context Identifier (ACI)"), " .0000001, 1, PSS1 ASE(VPN)");
    EXPECT_FALSE(Value("Pointer to optional data").has_value());
    // The dump leaves the octets unread.
    EXPECT_FALSE(OctetRead(5));
    EXPECT_FALSE(OctetRead(6));
    EXPECT_TRUE(OctetRead(4));
    // Below 4 octets: the report only.
    DecodeApp("85 80 C0");
    EXPECT_EQ(FirstLine(), "ERROR : Invalid 'Len Ind' value");
    EXPECT_FALSE(Value("Extension indicators").has_value());
}

TEST_F(BiccTest, ActionIndicatorElementWithPointerZero) {
    DecodeApp(std::string(kBatHeader) + "01 82 00 06");
    const auto lines = Lines2();
    const auto pointer = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
        return l.first == "Pointer to optional data";
    });
    ASSERT_NE(pointer, lines.end());
    const Shown walk(pointer, lines.end());
    EXPECT_EQ(walk,
              (Shown{
                  {"Pointer to optional data", " 00000000, 0x00, 0, no optional data"},
                  {"BAT ASE INFORMATION ELEMENT NAME", " 00000001, 0X01, ACTION INDICATOR"},
                  {"Length Octet-1", " 10000010, 0x82"},
                  {"Extension indicators", " 1......., 1, last octet"},
                  {"Length", " .0000010, 2"},
                  {"Compatibility Information", " 00000000, 0x00"},
                  {"Instruction indicator for general action",
                   " ......00, 0, Pass on information element"},
                  {"Send notification indicator for general action",
                   " .....0.., 0, Do not send notification"},
                  {"Reserved", " ....0..., 0, reserved"},
                  {"Instruction indicator for pass-on not possible", " ..00...., 0, Release call"},
                  {"Send notification indicator for pass-on not possible",
                   " .0......, 0, Do not send notification"},
                  {"Extension indicators", " 0......., 0, further octet exists"},
                  {"Data Octets", " 06"},
                  {"Action Indicator",
                   " 00000110, 6, connect forward, plus notification + selected codec"},
              }));
    EXPECT_EQ(Stored("BICC", "blnSelectedCodec"), "True");
    // The name line is left-aligned with the parameter-type marker.
    EXPECT_TRUE(HasLine("(ISUP)      +++  BAT ASE INFORMATION ELEMENT NAME"));
    // A pointer other than 0 has no note.
    DecodeApp("85 80 C0 00 03 01 82 00 01");
    EXPECT_EQ(Value("Pointer to optional data"), " 00000011, 0x03, 3");
    // An action indicator of two octets prints nothing of its own.
    EXPECT_TRUE(ElementLines("01 83 00 06 07").empty());
}

TEST_F(BiccTest, CodecListNumbersItsCodecs) {
    // A codec list of two single codecs (G.711 A-law and u-law), then the
    // bearer network connection characteristics.
    DecodeApp(std::string(kBatHeader) + "04 8B 00 05 83 00 01 01 05 83 00 01 02 07 82 00 04");
    EXPECT_EQ(NameLines(), (std::vector<std::string>{
                               "BAT ASE INFORMATION ELEMENT NAME : 00000100, 0X04, CODEC LIST",
                               "INFORMATION ELEMENT NAME No. 1 : 00000101, 0X05, SINGLE CODEC",
                               "INFORMATION ELEMENT NAME No. 2 : 00000101, 0X05, SINGLE CODEC",
                               "BAT ASE INFORMATION ELEMENT NAME : 00000111, 0X07, BEARER "
                               "NETWORK CONNECTION CHARACTERISTICS",
                           }));
    EXPECT_EQ(Value("Codec Type"), " 00000001, 1, G.711 64 kbit/s A-law (ITU-T)");
    EXPECT_EQ(Value("Codec Type", 1), " 00000010, 2, G.711 64 kbit/s u-law (ITU-T)");
    EXPECT_EQ(Value("Organization Identifier"), " 00000001, 1, ITU-T");
    // Every octet of the elements was read.
    for (int octet = 6; octet <= 22; ++octet) EXPECT_TRUE(OctetRead(octet)) << octet;
    // A new parameter starts the numbering afresh.
    DecodeApp(std::string(kBatHeader) + "05 83 00 01 01");
    EXPECT_EQ(NameLines(), (std::vector<std::string>{
                               "BAT ASE INFORMATION ELEMENT NAME : 00000101, 0X05, SINGLE CODEC"}));
}

TEST_F(BiccTest, TwoOctetLengthsAndElementsWithoutDecoder) {
    DecodeApp(std::string(kBatHeader) + "0E 03 80 00 41 42");
    EXPECT_EQ(Value("Length Octet-1"), " 00000011, 0x03");
    EXPECT_EQ(Value("Extension indicators", 4), " 0......., 0, further octet exists");
    EXPECT_EQ(Value("Length (LSB)"), " .0000011, 3");
    EXPECT_EQ(Value("Length Octet-2"), " 10000000, 0x80");
    EXPECT_EQ(Value("Length (MSB)"), " .0000000, 0");
    EXPECT_EQ(Value("Length"), " 00000000000011, 3");
    EXPECT_EQ(Value("Signal Type"), " 01000001, 65, PABX internal dial tone");

    // Identifiers 12 and 13: header, length, compatibility and data only.
    for (const char* element : {"0C 82 00 AA", "0D 83 00 AA BB"}) {
        EXPECT_TRUE(ElementLines(element).empty()) << element;
        EXPECT_TRUE(HasLine("Data Octets")) << element;
    }
    DecodeApp(std::string(kBatHeader) + "0C 82 00 AA 0D 82 00 BB");
    EXPECT_EQ(NameLines(),
              (std::vector<std::string>{
                  "BAT ASE INFORMATION ELEMENT NAME : 00001100, 0X0C, BEARER REDIRECTION "
                  "CAPABILITY",
                  "BAT ASE INFORMATION ELEMENT NAME : 00001101, 0X0D, BEARER REDIRECTION "
                  "INDICATORS"}));
    DecodeApp(std::string(kBatHeader) + "E0 82 00 AA 10 82 00 BB");
    EXPECT_EQ(NameLines(), (std::vector<std::string>{
                               "BAT ASE INFORMATION ELEMENT NAME : 11100000, 0XE0, RESERVED FOR "
                               "NATIONAL USE",
                               "BAT ASE INFORMATION ELEMENT NAME : 00010000, 0X10, SPARE"}));
}

TEST_F(BiccTest, ElementsNeverRunPastTheMessage) {
    struct Case {
        const char* name;
        std::string elements;
        int names;
    };
    const Case cases[] = {
        // Nested codec lists, each claiming 16383 octets.
        {"two-octet lengths of 16383", "04 7F FF 00 04 7F FF 00 04 7F FF 00 05 83 00 01 01", 1},
        {"one-octet length past the end", "05 83 00 01 01 05 8A 00 01", 2},
        {"second length octet missing", "05 83 00 01 01 05 7F", 2},
        {"length octet missing", "05 83 00 01 01 05", 2},
        // Inside a codec list of valid length, an element that claims more
        // than the message holds ends the walk at once.
        {"nested element past the end", "04 86 00 05 FF 00 01 01", 2},
    };
    for (const Case& c : cases) {
        DecodeApp(kBatHeader + c.elements);
        EXPECT_EQ(Count(kPastTheEnd), 1) << c.name << "\n" << sink.Text();
        EXPECT_EQ(static_cast<int>(NameLines().size()), c.names) << c.name;
        EXPECT_LT(Lines().size(), 60U) << c.name;
        // The error line comes last: no compatibility line after it.
        EXPECT_EQ(Lines().back().find(kPastTheEnd) != std::string::npos, true) << c.name;
    }
    // An element ending on the message's last octet is whole.
    DecodeApp(std::string(kBatHeader) + "05 83 00 01 01");
    EXPECT_EQ(Count(kPastTheEnd), 0);
}

// Codec lists nested in codec lists: the walk descends a few levels, then the
// contents stay in their outer element's dump. Without the bound, every level
// dumped and walked the rest of the message again (lines growing with the
// square of the parameter's length).
TEST_F(BiccTest, NestedCodecListsStopDescending) {
    const auto nest = [](int levels) {
        std::vector<int> octets = {0x05, 0x83, 0x00, 0x01, 0x01};
        for (int i = 0; i < levels; ++i) {
            const int length = static_cast<int>(octets.size()) + 1;
            std::vector<int> outer = {0x04};
            if (length < 0x80) {
                outer.push_back(0x80 | length);
            } else {
                outer.push_back(length & 0x7F);
                outer.push_back(0x80 | (length >> 7));
            }
            outer.push_back(0x00);
            outer.insert(outer.end(), octets.begin(), octets.end());
            octets = outer;
        }
        std::string hex = kBatHeader;
        constexpr const char* kDigits = "0123456789ABCDEF";
        for (const int o : octets) hex += std::string{kDigits[o >> 4], kDigits[o & 15], ' '};
        return hex;
    };
    // A list inside a list still shows its codec.
    DecodeApp(nest(2));
    EXPECT_EQ(NameLines().size(), 3U);
    EXPECT_EQ(Value("Codec Type"), " 00000001, 1, G.711 64 kbit/s A-law (ITU-T)");
    // Two hundred levels: a handful of them walked, no error, a bounded output.
    DecodeApp(nest(200));
    EXPECT_EQ(NameLines().size(), 5U);
    EXPECT_EQ(Count(kPastTheEnd), 0);
    EXPECT_LT(Lines().size(), 1000U);
}

TEST_F(BiccTest, SingleCodecConfigurations) {
    // FR AMR with its active and supported code sets and the MACS octet.
    EXPECT_EQ(ElementLines("05 86 00 02 03 95 FF 04"),
              (Shown{
                  {"Organization Identifier", " 00000010, 2, ETSI"},
                  {"Codec Type", " 00000011, 3, (GSM) FR AMR"},
                  {"Active Codec Set", " 10010101, 0x95"},
                  {"12.2", " 1......., 1, active"},
                  {"10.2", " .0......, 0, not active"},
                  {"7.95", " ..0....., 0, not active"},
                  {"7.4", " ...1...., 1, active"},
                  {"6.7", " ....0..., 0, not active"},
                  {"5.90", " .....1.., 1, active"},
                  {"5.15", " ......0., 0, not active"},
                  {"4.75", " .......1, 1, active"},
                  {"Supported Codec Set", " 11111111, 0xFF"},
                  {"12.2", " 1......., 1, supported"},
                  {"10.2", " .1......, 1, supported"},
                  {"7.95", " ..1....., 1, supported"},
                  {"7.4", " ...1...., 1, supported"},
                  {"6.7", " ....1..., 1, supported"},
                  {"5.90", " .....1.., 1, supported"},
                  {"5.15", " ......1., 1, supported"},
                  {"4.75", " .......1, 1, supported"},
                  {"Optimisation Mode and MACS", " 00000100, 0x04"},
                  {"MACS", " .....100, 4, Number of codec modes allowed"},
                  {"Optimisation of the ACS", " ....0..., 0, not supported"},
                  {"Spare", " 0000...., 0"},
              }));
    // AMR-WB: code 5 prints its mode values after two blanks, 0-4 after one.
    EXPECT_EQ(ElementLines("05 84 00 02 0A 05"),
              (Shown{
                  {"Organization Identifier", " 00000010, 2, ETSI"},
                  {"Codec Type", " 00001010, 10, UMTS AMR-WB"},
                  {"Config-WB-Code", " ....0101, 0x05"},
                  {"Spare", " 0000...., 0x00"},
                  {"Config Mode", "  23,85"},
                  {"Config Mode", "  12,65"},
                  {"Config Mode", "  8,85"},
                  {"Config Mode", "  6,60"},
                  {"Optimisation Mode", "  Allowed"},
              }));
    struct Case {
        const char* element;
        Shown modes;  // the lines after "Spare"
    };
    const Case cases[] = {
        {"05 84 00 02 0A 00",
         {{"Config Mode", " 12,65"},
          {"Config Mode", " 8,85"},
          {"Config Mode", " 6,60"},
          {"Optimisation Mode", " Forbidden"}}},
        {"05 84 00 02 0C 03",
         {{"Config Mode", " 15,85"},
          {"Config Mode", " 12,65"},
          {"Config Mode", " 8,85"},
          {"Config Mode", " 6,60"},
          {"Optimisation Mode", " Allowed"}}},
        {"05 84 00 02 0A 04",
         {{"Config Mode", " 23,85"},
          {"Config Mode", " 12,65"},
          {"Config Mode", " 8,85"},
          {"Config Mode", " 6,60"},
          {"Optimisation Mode", " Forbidden"}}},
        {"05 84 00 02 09 00",
         {{"Config Mode", " 12,65"},
          {"Config Mode", " 8,85"},
          {"Config Mode", " 6,60"},
          {"Optimisation Mode", " Forbidden"}}},
        {"05 84 00 02 09 01", {}},
        {"05 84 00 02 0D 03", {}},
        {"05 84 00 02 0A 06", {}},
    };
    for (const Case& c : cases) {
        const auto lines = ElementLines(c.element);
        ASSERT_GE(lines.size(), 4U) << c.element;
        EXPECT_EQ(Shown(lines.begin() + 4, lines.end()), c.modes) << c.element;
    }
    // ITU-T codes past the table are spare; other organizations stop after
    // their identifier; one octet is too short.
    EXPECT_EQ(ElementLines("05 83 00 01 0D"),
              (Shown{{"Organization Identifier", " 00000001, 1, ITU-T"},
                     {"Codec Type", " 00001101, 13, spare"}}));
    EXPECT_EQ(ElementLines("05 83 00 03 01"),
              (Shown{{"Organization Identifier",
                      " 00000011, 3, reserved for use by IMT-2000 family members"}}));
    EXPECT_TRUE(ElementLines("05 82 00 01").empty());
}

TEST_F(BiccTest, CompatibilityReportDiagnostics) {
    EXPECT_EQ(
        ElementLines("06 88 00 01 01 00 00 0C 00 05"),
        (Shown{
            {"Report Reason", " 00000001, 1, information element non-existent or not implemented"},
            {"Diagnostics", ""},
            {"Identifier-1", " 00000001, 1"},
            {"Index Octet-1", " 00000000, 0"},
            {"Index Octet-2", " 00000000, 0"},
            {"Index", " 0"},
            {"", "According to Q.765.5 Table 12. Identifier value 1=Action Indicator"},
            {"Identifier-2", " 00001100, 12"},
            {"Index Octet-1", " 00000000, 0"},
            {"Index Octet-2", " 00000101, 5"},
            {"Index", " 5"},
        }));
    struct Case {
        const char* element;
        const char* name;
    };
    const Case cases[] = {
        {"06 85 00 02 03 00 00", "3=Interworking Function Address"},
        {"06 85 00 02 00 00 00", "0=Spare"},
        {"06 85 00 02 20 00 00", "32=Spare"},
        {"06 85 00 02 F0 00 00", "240=reserved for national use"},
    };
    for (const Case& c : cases) {
        ElementLines(c.element);
        EXPECT_TRUE(HasLine(std::string("Identifier value ") + c.name)) << c.element;
    }
    // A partial group at the end is left for the audit.
    const auto lines = ElementLines("06 84 00 02 01 00");
    EXPECT_EQ(lines.size(), 2U);
    EXPECT_TRUE(ElementLines("06 82 00 01").empty());
}

TEST_F(BiccTest, BearerControlInformationFollowsTheCallsCharacteristics) {
    const std::string information = "08 8A 00 20 20 41 0D 0A 42 01 0D 0A";
    // A call whose characteristics were never seen: nothing of its own.
    EXPECT_TRUE(ElementLines(information, 901).empty());
    // IP/RTP seen for the call: the BCTP fields and the text lines.
    EXPECT_EQ(ElementLines("07 82 00 04", 901),
              (Shown{{"Bearer Network connection Characteristics", " 00000100, 4, IP/RTP"}}));
    EXPECT_EQ(Stored("BICC_CIC_901", "intBncChar"), "4");
    EXPECT_EQ(ElementLines(information, 901),
              (Shown{
                  {"BCTP Indicator field. Octet-1", " 00100000, 0x20"},
                  {"BCTP Version Indicator", " ...00000, 0"},
                  {"Spare (always 1)", " ..1....., 1"},
                  {"BVEI", " .0......, 0, No indication"},
                  {"Spare (always 0)", " 0......., 0"},
                  {"BCTP Indicator field. Octet-2", " 00100000, 0x20"},
                  {"Tunnelled Protocol Indicator", " ..100000, 32, IPBCP (text encoded)"},
                  {"TPEI", " .0......, 0, No indication"},
                  {"Spare (always 0)", " 0......., 0"},
                  {"Parameter", " (text) A"},
                  {"", " (hex)  41 "},
                  // A control character prints as a blank.
                  {"Parameter", " (text) B "},
                  {"", " (hex)  42 01 "},
              }));
    // Another call, or another characteristic, prints nothing.
    EXPECT_TRUE(ElementLines(information, 902).empty());
    ElementLines("07 82 00 01", 901);
    EXPECT_TRUE(ElementLines(information, 901).empty());

    // A line feed without a carriage return: the box, and the text goes on.
    ElementLines("07 82 00 04", 5);
    EXPECT_EQ(ElementLines("08 87 00 20 20 43 0A 44 45", 5).back(),
              (std::pair<std::string, std::string>{"", " (hex)  43 44 45 "}));
    ASSERT_EQ(ui.Boxes().size(), 1U);
    EXPECT_EQ(ui.Boxes()[0].text, "Error : LF without preceeding CR");
    EXPECT_EQ(Value("Parameter"), " (text) CDE");
    // A binary protocol stops after the indicator octets.
    const auto binary = ElementLines("08 85 00 20 17 41 42", 5);
    EXPECT_EQ(binary.back().first, "Spare (always 0)");
    // The largest call instance code is a group of its own.
    ElementLines("07 82 00 04", 0xFFFFFFFFU);
    EXPECT_EQ(Stored("BICC_CIC_4294967295", "intBncChar"), "4");
}

TEST_F(BiccTest, OtherElementDecoders) {
    struct Case {
        const char* element;
        Shown lines;
    };
    const Case cases[] = {
        {"02 85 00 00 01 00 FF",
         {{"Backbone Network Connection Identifier", " 0x000100FF, 65791"}}},
        {"02 8A 00 FF FF FF FF FF FF FF FF FF",
         {{"Backbone Network Connection Identifier",
           " 0xFFFFFFFFFFFFFFFFFF, 4722366482869645213695"}}},
        {"09 82 00 FD",
         {{"Octet-1", " 11111101, 0xFD"},
          {"Bearer Control Tunnelling Indicator", " .......1, 1, tunnelling to be used"},
          {"Spare", " 1111110., 126"}}},
        {"09 83 00 01 02", {}},
        {"0A 86 00 02 AA BB 01 02",
         {{"Network ID Length indicator", " 00000010, 2"}, {"Local BCU-ID", " 0x0201, 513"}}},
        {"0A 84 00 02 AA BB", {{"Network ID Length indicator", " 00000010, 2"}}},
        {"0E 82 00 0B", {{"Signal Type", " 00001011, 11, DTMF #"}}},
        {"0E 82 00 07", {{"Signal Type", " 00000111, 7, DTMF 7"}}},
        {"0E 82 00 53", {{"Signal Type", " 01010011, 83, negative indication tone"}}},
        {"0E 82 00 54", {{"Signal Type", " 01010100, 84, spare"}}},
        {"0F 83 00 01 2C", {{"Duration", " 300 milliseconds"}}},
        {"0F 82 00 01", {}},
        {"07 82 00 06", {{"Bearer Network connection Characteristics", " 00000110, 6, spare"}}},
        {"03 85 00 47 00 01 02", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ElementLines(c.element), c.lines) << c.element;

    // The interworking function address: the hex digits, then the NSAP
    // decoder (a stand-in until it lands).
    const std::string nsap = "47 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12";
    const auto lines = ElementLines("03 95 00 " + nsap);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0],
              (std::pair<std::string, std::string>{"Bearer Interworking Function Address",
                                                   "H'47000102030405060708090A0B0C0D0E0F101112"}));

    // A signal holds elements of its own.
    DecodeApp(std::string(kBatHeader) + "0B 8A 00 0E 82 00 05 0F 83 00 00 64");
    EXPECT_EQ(NameLines(), (std::vector<std::string>{
                               "BAT ASE INFORMATION ELEMENT NAME : 00001011, 0X0B, SIGNAL",
                               "BAT ASE INFORMATION ELEMENT NAME : 00001110, 0X0E, SIGNAL TYPE",
                               "BAT ASE INFORMATION ELEMENT NAME : 00001111, 0X0F, DURATION"}));
    EXPECT_EQ(Value("Signal Type"), " 00000101, 5, DTMF 5");
    EXPECT_EQ(Value("Duration"), " 100 milliseconds");
}

TEST_F(BiccTest, VariantParameters) {
    Decode(6036, "81");
    EXPECT_EQ(Lines2(), (Shown{{"", " 10000001, 0x81, Octet-1"},
                               {"Event indicator (GFEDCBA)", " .0000001, 1, alerting"},
                               {"Event presentation restricted indicator (H)",
                                " 1......., 1, presentation restricted"}}));
    struct Case {
        const char* hex;
        const char* event;
    };
    const Case events[] = {
        {"03", " .0000011, 3, in-band information or an appropriate pattern is now available"},
        {"05", " .0000101, 5, reserved"},
        {"07", " .0000111, 7, spare"},
        {"08", " .0001000, 8, notification for supplementary services"},
        {"6F", " .1101111, 111, reserved for service information included"},
        {"7F", " .1111111, 127, reserved"},
        {"00", " .0000000, 0, spare"},
    };
    for (const Case& c : events) {
        Decode(6036, c.hex);
        EXPECT_EQ(Value("Event indicator (GFEDCBA)"), c.event) << c.hex;
    }
    const Case carriers[] = {
        {"00", " 00000000, 0x00, no indication (default)"},
        {"02",
         " 00000010, 0x02, selected carrier identification code presubscribed and dialled by "
         "calling party"},
        {"09", " 00001001, 0x09, reserved for emergency call handling."},
        {"0A", " 00001010, 0x0A, spare"},
        {"FF", " 11111111, 0xFF, reserved"},
    };
    for (const Case& c : carriers) {
        Decode(6238, c.hex);
        EXPECT_EQ(Lines2(), (Shown{{"Carrier Selection Information", c.event}})) << c.hex;
    }
    for (const int number : {6036, 6238}) {
        qd.ClearMessageBuffer();
        sink.Clear();
        DecodeParameterByNumber(qd, number, Cells(kAt, 0));
        EXPECT_EQ(Lines2(), (Shown{{"", "ERROR : Invalid 'Len Ind' value"}})) << number;
    }
}

TEST_F(BiccTest, AnsiConfigurationReachesTheVariantParameters) {
    // A call progress message through MTP3 under the ANSI standard (routing
    // label of seven octets): its event information is the BICC variant's.
    qd.SaveBiccConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/BICC/BICC.ICF");
    SetStandard(kAnsi);
    qd.SetMtp3SiUser(kAnsi, 13, "BICC");
    qd.SetProtocolName("");
    sink.Clear();
    DecodeMsuThroughHub(qd, Octets("0D 01 02 03 04 05 06 07 2A 00 00 00 2C 83 00"));
    EXPECT_TRUE(HasLine("Current BICC configuration is \"ANSI BICC\"")) << sink.Text();
    EXPECT_EQ(Value("Event indicator (GFEDCBA)"),
              " .0000011, 3, in-band information or an appropriate pattern is now available");
    EXPECT_EQ(Value("Event presentation restricted indicator (H)"),
              " 1......., 1, presentation restricted");
}

}  // namespace
}  // namespace quorvan::cctest
