// The UK interconnect user part: the message frame (circuit code, heading
// codes, heading table, current message), the enveloped ISUP message, and
// the set-up and information contents with their field decoders. Expected
// texts are written from the message layouts, not from our output.
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "callcontrol/iup/Iup.h"
#include "framework/Conversions.h"
#include "framework/DataTypes.h"
#include "framework/SubsystemSeams.h"
#include "tests/callcontrol/iup/IupFixture.h"

namespace quorvan::cctest {
namespace {

TEST_F(IupTest, EveryHeadingPairNamesItsMessage) {
    struct Row {
        int h0, h1;
        const char* abbreviation;
        const char* name;
    };
    const Row rows[] = {
        {0, 0, "IAM", "Initial Address"},
        {0, 1, "IFAM", "Initial and Final Address"},
        {0, 2, "SAM", "Subsequent Address"},
        {0, 3, "FAM", "Final Address"},
        {1, 4, "ASUI", "Additional Set-Up Information"},
        {2, 2, "SND", "Send N Digits"},
        {2, 3, "SAD", "Send All Digits"},
        {2, 4, "SAI", "Send Additional Set-Up Information"},
        {3, 0, "ACM", "Address Complete"},
        {3, 2, "CNG", "Congestion"},
        {3, 3, "TCG", "Terminal Congestione"},
        {3, 4, "CNA", "Connection Not Admitted"},
        {3, 5, "REP", "Repeat Attempt"},
        {3, 6, "SEG", "Subscriber Engaged"},
        {3, 7, "SOO", "Subscriber Out of Order"},
        {3, 8, "STR", "Subscriber Transferred"},
        {3, 10, "CDB", "Call Drop Back"},
        {4, 0, "ANS", "Answer"},
        {4, 1, "CLE", "Clear"},
        {4, 2, "REA", "Re-Answer"},
        {4, 3, "REL", "Release"},
        {4, 4, "CFC", "Coin and Fee Checking"},
        {4, 5, "OOR", "Operator Override"},
        {4, 6, "HOW", "Howler"},
        {4, 7, "EXC", "Extend Call"},
        {5, 0, "CCF", "Circuit Free"},
        {5, 1, "BLO", "Blocking"},
        {5, 2, "UBL", "Unblocking"},
        {5, 3, "BLA", "Blocking Acknowledgment"},
        {5, 4, "UBA", "Unblocking Acknowledgment"},
        {5, 5, "OVL", "Overload"},
        {7, 0, "CON", "Confusion"},
        {7, 1, "SIM", "ISDN Composite Service Information"},
        {7, 2, "SSE", "Send Service"},
        {7, 3, "SER", "Service"},
        {7, 4, "ACI", "Additional Call Information"},
        {7, 6, "UTU", "User-to-User"},
        {7, 7, "SWP", "Swap"},
        {7, 11, "NEED", "Nodal End-to-End Data"},
        {7, 12, "SUS", "Suspend"},
        {7, 13, "RES", "Resume"},
        {8, 1, "PNM", "Protocol Negotiation"},
        {8, 2, "EIM", "Enveloped ISUP"},
        {8, 130, "EISM", "Enveloped ISUP Segmented"},
    };
    for (const Row& r : rows) {
        std::string name;
        EXPECT_EQ(GetIupHeadingName(r.h0, r.h1, name), r.abbreviation);
        EXPECT_EQ(name, r.name);
        int h0 = -1, h1 = -1;
        EXPECT_EQ(GetIupHeadingCodes(r.abbreviation, h0, h1), -1) << r.abbreviation;
        EXPECT_EQ(std::make_pair(h0, h1), std::make_pair(r.h0, r.h1)) << r.abbreviation;

        char heading[8];
        std::snprintf(heading, sizeof heading, "%02X %02X ", r.h0, r.h1);
        Decode(heading);
        const auto labels = IupLabels();
        ASSERT_GE(labels.size(), 2U) << r.abbreviation;
        EXPECT_EQ(labels[1], std::string(r.abbreviation) + " - " + r.name);
        char value[16];
        std::snprintf(value, sizeof value, "0x%02X 0x%02X", r.h1, r.h0);
        EXPECT_EQ(Value(labels[1]), value);
        EXPECT_EQ(GetIupCurrentAbbreviation(qd), r.abbreviation);
    }
}

TEST_F(IupTest, FrameLinesOfAHeadingWithNothingDecoded) {
    // EISM: its contents stay unread for the audit.
    Decode("08 82 11 22 33");
    const std::vector<std::string> expected = {
        "(IUP)          DATA - UK - IUP ",
        FieldLine(" EISM - Enveloped ISUP Segmented", "0x82 0x08"),
    };
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(qd.GetProtocolName(), "");
    EXPECT_EQ(qd.Get_arrayOctetAccounting(kLabel + 4), 0);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(kLabel + 3), -1);
}

TEST_F(IupTest, CircuitCodeLineOnlyFromServiceIndicator4) {
    // SIO 0x84, routing label ending 0x5B (bits 5-8 hold 5), 0x12: 5 + 16 x 18.
    qd.SetSI4IUP(true);
    sink.Clear();
    DecodeMsuThroughHub(qd, Octets("84 02 ED E0 5B 12 04 01"));
    EXPECT_EQ(IupLabels(), (std::vector<std::string>{"DATA - UK - IUP", "CIC", "CLE - Clear"}));
    EXPECT_EQ(Value("CIC"), "293");
    EXPECT_TRUE(HasLine(FieldLine(" CIC", "293")));

    Decode("04 01 ", "5B 12 ");
    EXPECT_EQ(IupLabels(), (std::vector<std::string>{"DATA - UK - IUP", "CLE - Clear"}));

    // The same octets with the setting off get the TUP advice.
    qd.SetSI4IUP(false);
    sink.Clear();
    DecodeMsuThroughHub(qd, Octets("84 02 ED E0 5B 12 04 01"));
    EXPECT_TRUE(IupLabels().empty());
    EXPECT_TRUE(HasLine("To decode UK-IUP, click the 'SI=4 is IUP' button on ToolBar."));
}

TEST_F(IupTest, UnknownPairNeverShowsThePreviousName) {
    Decode("00 00 01 01 80 01 02 00");
    ASSERT_EQ(GetIupCurrentName(qd), "Initial Address");
    for (const char* pair : {"06 00 ", "09 01 ", "07 05 ", "08 00 "}) {
        Decode(pair);
        const auto labels = IupLabels();
        EXPECT_EQ(labels, (std::vector<std::string>{"DATA - UK - IUP", "Unknown -"})) << pair;
        EXPECT_TRUE(HasLine(FieldLine(" Unknown - ", ""))) << pair;
        EXPECT_EQ(GetIupCurrentAbbreviation(qd), "Unknown");
        EXPECT_EQ(GetIupCurrentName(qd), "");
    }
    Decode("04 01 ");
    EXPECT_EQ(IupLabels().back(), "CLE - Clear");
}

TEST_F(IupTest, HeadingCodesOfAbbreviations) {
    struct Case {
        const char* text;
        std::int16_t result;
        int h0, h1;
    };
    const Case cases[] = {
        {"iam", 0, 99, 99}, {"EISM", -1, 8, 130}, {"IAM", -1, 0, 0}, {"Unknown", 0, 99, 99},
        {"", 0, 99, 99},    {"IAM ", 0, 99, 99},  {"REL", -1, 4, 3}, {"Eism", 0, 99, 99},
    };
    for (const Case& c : cases) {
        int h0 = 99, h1 = 99;
        EXPECT_EQ(GetIupHeadingCodes(c.text, h0, h1), c.result) << c.text;
        EXPECT_EQ(std::make_pair(h0, h1), std::make_pair(c.h0, c.h1)) << c.text;
    }
    // The same through the call-control service the printout reader uses.
    int h0 = 0, h1 = 0;
    EXPECT_EQ(Seams().callControl->GetIupHeadingCodes("EISM", h0, h1), -1);
    EXPECT_EQ(std::make_pair(h0, h1), std::make_pair(8, 130));
}

TEST_F(IupTest, InitialAddressWithCallingLineIdentity) {
    // CPC 1, CLI included, call type 1 + 2 x 1 = 3, RCI 2; five digits;
    // a line identity of three digits A to C.
    Decode("00 00 01 01 80 01 02 05 21 43 F5 32 BA 0C");
    const LabelValues expected = {
        {"IAM MESSAGE INDICATORS", ""},
        {"Octet-1", "00000001, 0x01"},
        {"Calling Party Category (CPC)", "..000001, 1, Ordinary (Residential)"},
        {"IAM_O1_B7", ".0......, 0"},
        {"IAM_O1_B8", "0......., 0"},
        {"Octet-2", "00000001, 0x01"},
        {"Calling Line Identity (CLI) (A)", ".......1, 1, Calling Line Identity included"},
        {"Calling Line Identity Blocking Indicator (CBI) (B)", "......0., 0, No indication"},
        {"International Indicator (INT) (C)", ".....0.., 0, No further information on call origin"},
        {"Interworking Indicator (IW) (D)", "....0..., 0, No interworking involved"},
        {"Priority Access Indicator (PA) (E)", "...0...., 0, Not a Priority Access call"},
        {"IAM_O2_B6 (F)", "..0....., 0"},
        {"Meter Delay Guard Timeout Indicator (MDG) (G)", ".0......, 0, No MDG time-out required"},
        {"Protection Indicator (PROT) (H)", "0......., 0, Non priority, Non-protected call"},
        {"Octet-3", "10000000, 0x80"},
        {"Service Handling Protocol (SHP)", "....0000, 0, Invoke Basic telephony call protocol"},
        {"Release Protocol Indicator (RPI) (I)",
         "...0...., 0, Only CNA message (or discrete message equivalents) supported to initiate "
         "release under call failure conditions in the pre-ACM call state"},
        {"IAM_O3_B6 (J)", "..0....., 0"},
        {"Long Propagation Delay (LPD) Indicator (K)",
         ".0......, 0, Long Propagation Delay (LPD) Indicator"},
        {"Call Type Indicator (CTI) (L)", "1......."},
        {"Octet-4", "00000001, 0x01"},
        {"Call Type Indicator (CTI) (NM)", "......01"},
        {"Call Type Indicator (CTI) (NML)", ".....011, 3, Reserved."},
        {"Echo Control Device (ECD) Indicator (O)",
         ".....0.., 0, Outgoing half echo control device not included"},
        {"Network Translated Address (NTA) Indicator (P)", "....0..., 0, No Information"},
        {"Interconnect Specific Information (ISI)", "0000...., 0, Reserved "},
        {"Octet-5", "00000010, 0x02"},
        {"Routing Control Indicator (RCI)",
         "....0010, 2, Alternative routing allowed, Continuous retry barred"},
        {"Call Path Indicator (CPI)", ".000...., 0, Any route"},
        {"Presentation Number Indicator (PNI)",
         "0......., 0, Presentation Number (PN) not available"},
        {"CALLED ADDRESS", ""},
        {"Octet-1", "00000101, 0x05"},
        {"Number of called address signals", "...00101, 5, Number of address signals"},
        {"Protocol Request Indicator (PRI)", "000....., 0, Enveloped ISUP protocol not supported"},
        {"Octet-2 to Octet-4", ""},
        {"Called Address", "12345"},
        {"LINE IDENTITY", ""},
        {"Octet-1", "00110010, 0x32"},
        {"Nature of Address Indicator (NAI) (BA)", "......10, 2, National (Significant) number"},
        {"Incomplete Address Indicator (IAI) (C)", ".....0.., 0, Complete Address"},
        {"Identity Qualifier (D)",
         "....0..., 0, Line Identity may be released to terminal for display purposes"},
        {"Number of Address Signals", "0011...., 3, Number of digits in Line Identity"},
        {"Octet-2 to Octet-3", ""},
        {"Line Identity", "ABC"},
    };
    EXPECT_EQ(ContentLines(), expected);
    // Indents: message indicators two blanks, their fields two more; the
    // called address two blanks; the line identity one.
    EXPECT_TRUE(HasLine(FieldLine("  IAM MESSAGE INDICATORS", "")));
    EXPECT_TRUE(HasLine(FieldLine("   Octet-1", "00000001, 0x01")));
    EXPECT_TRUE(HasLine(
        FieldLine("    Calling Party Category (CPC)", "..000001, 1, Ordinary (Residential)")));
    EXPECT_TRUE(HasLine(FieldLine("    IAM_O1_B7", ".0......, 0")));
    EXPECT_TRUE(HasLine(FieldLine("  CALLED ADDRESS", "")));
    EXPECT_TRUE(HasLine(FieldLine("    Called Address", "12345")));
    EXPECT_TRUE(HasLine(FieldLine(" LINE IDENTITY", "")));
    EXPECT_TRUE(HasLine(FieldLine("   Line Identity", "ABC")));
    // Every octet of the message was read.
    for (int k = kLabel + 1; k <= kLabel + 15; ++k) {
        EXPECT_EQ(qd.Get_arrayOctetAccounting(k), -1) << k;
    }
}

TEST_F(IupTest, LineIdentityFollowsTheIndicatorAndTheMessageEnd) {
    struct Case {
        const char* name;
        const char* hex;  // from H0
        bool lineIdentity;
    };
    const Case cases[] = {
        {"CLI not included, octets follow", "00 01 01 00 00 00 02 02 21 32 BA 0C", false},
        {"CLI included, no octets after the address", "00 01 01 01 00 00 02 02 21", false},
        {"CLI included, octets follow (IFAM)", "00 01 01 01 00 00 02 02 21 10", true},
    };
    for (const Case& c : cases) {
        Decode(c.hex);
        const auto labels = IupLabels();
        EXPECT_EQ(labels.back() == "Line Identity" || labels.back() == "Number of Address Signals",
                  c.lineIdentity)
            << c.name;
        EXPECT_EQ(HasLine("LINE IDENTITY"), c.lineIdentity) << c.name;
        EXPECT_TRUE(HasLine("IFAM MESSAGE INDICATORS")) << c.name;
        EXPECT_TRUE(HasLine("IFAM_O3_B6 (J)")) << c.name;
    }
}

TEST_F(IupTest, CalledAddressDigitCounts) {
    struct Case {
        const char* name;
        const char* address;  // called address octets, then a line identity
        std::vector<std::string> labels;
        std::string digits;
    };
    const Case cases[] = {
        {"five digits",
         "05 21 43 F5 00",
         {"CALLED ADDRESS", "Octet-1", "Number of called address signals",
          "Protocol Request Indicator (PRI)", "Octet-2 to Octet-4", "Called Address"},
         "12345"},
        {"two digits",
         "02 FE 00",
         {"CALLED ADDRESS", "Octet-1", "Number of called address signals",
          "Protocol Request Indicator (PRI)", "Octet-2", "Called Address"},
         "EF"},
        {"no digits: the line identity starts at octet 2",
         "00 00",
         {"CALLED ADDRESS", "Octet-1", "Number of called address signals",
          "Protocol Request Indicator (PRI)"},
         ""},
    };
    for (const Case& c : cases) {
        Decode(std::string("00 00 00 01 00 00 00 ") + c.address);
        std::vector<std::string> labels;
        bool in = false;
        for (const auto& [label, value] : ContentLines()) {
            if (label == "CALLED ADDRESS") in = true;
            if (label == "LINE IDENTITY") break;
            if (in) labels.push_back(label);
        }
        EXPECT_EQ(labels, c.labels) << c.name;
        EXPECT_EQ(Value("Called Address").value_or(""), c.digits) << c.name;
        // The line identity read the octet right after the digits.
        EXPECT_EQ(Value("Octet-1", 2), "00000000, 0x00") << c.name;
        EXPECT_EQ(Value("Number of Address Signals"), "0000...., 0, No digits in Line Identity")
            << c.name;
    }
    // Counts above 20 and the protocol request values.
    Decode("00 00 00 01 00 00 00 F5 00");
    EXPECT_EQ(Value("Number of called address signals"), "...10101, 21, Reserved");
    EXPECT_EQ(Value("Protocol Request Indicator (PRI)"), "111....., 7, Reserved");
    Decode("00 00 00 01 00 00 00 40 00");
    EXPECT_EQ(Value("Protocol Request Indicator (PRI)"),
              "010....., 2, Enveloped ISUP protocol preferred; originating/gateway node able to "
              "support protocol indicated by the SHP/CPI in either IUP or enveloped protocols. "
              "Intermediate node intervention essential");
}

TEST_F(IupTest, CalledAddressFollowsTheCurrentMessage) {
    // Outside IAM, IFAM and CDB the count, PRI and digits are not printed
    // and the result is octet 2.
    Decode("04 01 ");  // CLE
    Load(20, "05 21 43 F5");
    qd.SetProtocolName("IUP");
    sink.Clear();
    EXPECT_EQ(DecodeIupCalledAddress(qd, At(20), "CDB", " "), 1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"CDB TRANSLATED ADDRESS"}));
    // With CDB current the count is printed, the PRI is not.
    Decode("03 0A ");
    Load(20, "05 21 43 F5");
    qd.SetProtocolName("IUP");
    sink.Clear();
    EXPECT_EQ(DecodeIupCalledAddress(qd, At(20), "CDB", " "), 4);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"CDB TRANSLATED ADDRESS", "Octet-1",
                                                  "Number of called address signals",
                                                  "Octet-2 to Octet-4", "Called Address"}));
}

TEST_F(IupTest, SubsequentAddressLabelsFollowTheMessage) {
    Decode("00 02 00 04 21 43");
    const LabelValues sam = {
        {"SUBSEQUENT CALLED ADDRESS", ""},
        {"SAM_O1", "00000000, 0, Reserved"},
        {"Octet-2", "00000100, 0x04"},
        {"Number of called address signals", "...00100, 4, Number of address signals"},
        {"SAM_O2_B6", "..0....., 0, Reserved"},
        {"SAM_O2_B7", ".0......, 0, Reserved"},
        {"SAM_O2_B8", "0......., 0, Reserved"},
        {"Octet-3 to Octet-4", ""},
        {"Subsequent Called Address", "1234"},
    };
    EXPECT_EQ(ContentLines(), sam);
    EXPECT_TRUE(HasLine(FieldLine("   SAM_O1", "00000000, 0, Reserved")));

    Decode("00 03 FF F3 A9 0B");
    const LabelValues fam = {
        {"SUBSEQUENT CALLED ADDRESS", ""},
        {"FAM_O1", "11111111, 255, Reserved"},
        {"Octet-2", "11110011, 0xF3"},
        {"Number of called address signals", "...10011, 19, Reserved"},
        {"FAM_O2_B6", "..1....., 1, Reserved"},
        {"FAM_O2_B7", ".1......, 1, Reserved"},
        {"FAM_O2_B8", "1......., 1, Reserved"},
        {"Octet-3 to Octet-12", ""},
        {"Subsequent Called Address", "9AB0000000000000000"},
    };
    EXPECT_EQ(ContentLines(), fam);

    Decode("00 02 00 01 07");
    EXPECT_EQ(Value("Octet-3"), "");
    EXPECT_EQ(Value("Subsequent Called Address"), "7");
}

TEST_F(IupTest, PartyCategories) {
    struct Case {
        int value;
        const char* calling;
        const char* called;
    };
    const Case cases[] = {
        {0, "Unknown", "Unknown"},
        {14, "AMC Operator(NND / IND)", "AMC Operator(NND / IND)"},
        {16, "DPNSS 1", "DPNSS 1"},
        {17, "Reserved", "Reserved"},
        {33, "French", "Reserved"},
        {37, "Spanish", "Reserved"},
        {38, "Reserved for other ITU language", "Reserved"},
        {40, "Reserved for other ITU language", "Reserved"},
        {41, "Reserved", "Reserved"},
        {63, "Reserved", "Reserved"},
    };
    qd.SetProtocolName("IUP");
    for (const Case& c : cases) {
        qd.SetOctetDecimal(30, 0xC0 | c.value);
        sink.Clear();
        DecodeIupCallingPartyCategory(qd, At(30), " ");
        DecodeIupCalledPartyCategory(qd, At(30), " ");
        const std::string bits = GetBitmapAndDecimalValue(c.value, 0, 5, 8);
        EXPECT_EQ(Value("Calling Party Category (CPC)"), bits + ", " + c.calling) << c.value;
        EXPECT_EQ(Value("Called Party Category"), bits + ", " + c.called) << c.value;
    }
}

TEST_F(IupContentsTest, NodalAndUserToUserDataBlocks) {
    const ContentsCase cases[] = {
        {"NEED with three octets",
         "07 0B 01 00 03 AA BB CC",
         {{"CONTENT QUALIFIER", "00000001, 1, DPNSS Real Call Message"},
          {"RESERVED OCTET", "00000000, 0x00"},
          {"Nodal End-to-End Data Octet Count", "..000011, 3"},
          {"Reserved", "00......, 0"},
          {"Nodal End-to-End Data octets", ""},
          {"Octet-1", "10101010, 0xAA"},
          {"Octet-2", "10111011, 0xBB"},
          {"Octet-3", "11001100, 0xCC"}}},
        {"NEED with none",
         "07 0B 03 5A C0 AA",
         {{"CONTENT QUALIFIER", "00000011, 3, Reserved"},
          {"RESERVED OCTET", "01011010, 0x5A"},
          {"Nodal End-to-End Data Octet Count", "..000000, 0"},
          {"Reserved", "11......, 3"}}},
        {"UTU with three octets",
         "07 06 00 03 11 22 33",
         {{"RESERVED OCTET", "00000000, 0x00"},
          {"USER-TO-USER DATA", ""},
          {"User-to-User Data Octet Count", "..000011, 3"},
          {"Reserved", "00......, 0"},
          {"User-to-User Data octets", ""},
          {"Octet-1", "00010001, 0x11"},
          {"Octet-2", "00100010, 0x22"},
          {"Octet-3", "00110011, 0x33"}}},
        {"UTU with none",
         "07 06 FF 40",
         {{"RESERVED OCTET", "11111111, 0xFF"},
          {"USER-TO-USER DATA", ""},
          {"User-to-User Data Octet Count", "..000000, 0"},
          {"Reserved", "01......, 1"}}},
    };
    for (const ContentsCase& c : cases) Check(c);
    Decode("07 06 00 03 11 22 33");
    EXPECT_TRUE(HasLine(FieldLine("     Octet-3", "00110011, 0x33")));
    EXPECT_TRUE(HasLine(FieldLine("   USER-TO-USER DATA", "")));
    // The results: after the last data octet.
    Load(40, "00 03 11 22 33");
    EXPECT_EQ(DecodeIupUserToUser(qd, At(40), " "), 5);
    Load(40, "00 00 00");
    EXPECT_EQ(DecodeIupNodalEndToEndData(qd, At(40), " "), 3);
}

TEST_F(IupContentsTest, AdditionalCallInformation) {
    const ContentsCase cases[] = {
        {"c 0, r 3: the code lines only",
         "07 04 00 03 55",
         {{"INFORMATION CONTAINED CODE (ICC)", "00000000, 0, No Information"},
          {"INFORMATION REQUESTED CODE (IRC)", "00000011, 3, Partial calling line identity"}}},
        {"c 0, r 1: type 7",
         "07 04 00 01",
         {{"INFORMATION CONTAINED CODE (ICC)", "00000000, 0, No Information"},
          {"INFORMATION REQUESTED CODE (IRC)", "00000001, 1, Full calling line identity"},
          {"(ACI Type 7)", ""}}},
        {"c 10, r 1: type 8",
         "07 04 0A 01 55 F3 47",
         {{"INFORMATION CONTAINED CODE (ICC)",
           "00001010, 10, Called line identity, called party category and interconnect specific "
           "information"},
          {"INFORMATION REQUESTED CODE (IRC)", "00000001, 1, Full calling line identity"},
          {"OCTET-3 (ACI8_O3)", "01010101, 0x55, Reserved"},
          {"ACI TYPE 8 MESSAGE INDICATORS (OCTET-1)", "11110011, 0xF3"},
          {"Reserved", "....0011, 3, Reserved"},
          {"Interconnect Specific Information (ISI)", "1111...., 15, Reserved"},
          {"ACI TYPE 8 MESSAGE INDICATORS (OCTET-2)", "01000111, 0x47"},
          {"Called Party Category", "..000111, 7, ISDN (Business)"},
          {"Interworking Indicator", ".1......, 1, Reserved"},
          {"Nodal End-to-End Data (NEED) Indicator", "0......., 0, NEED transfer not available"}}},
        {"c 1, r 0: type 1 with its name qualifier from the line identity",
         "07 04 01 00 11 22 C0 18 05",
         {{"INFORMATION CONTAINED CODE (ICC)", "00000001, 1, Full calling line identity"},
          {"INFORMATION REQUESTED CODE (IRC)", "00000000, 0, No Information"},
          {"OCTET-3 (ACI1_O3)", "00010001, 0x11, Reserved"},
          {"OCTET-4 (ACI1_O4)", "00100010, 0x22, Reserved"},
          {"ACI TYPE 1 MESSAGE INDICATORS", "11000000, 0xC0"},
          {"ACI1_O5_B1", ".......0, 0, Reserved"},
          {"ACI1_O5_B2", "......0., 0, Reserved"},
          {"ACI1_O5_B3", ".....0.., 0, Reserved"},
          {"ACI1_O5_B4", "....0..., 0, Reserved"},
          {"ACI1_O5_B5", "...0...., 0, Reserved"},
          {"ACI1_O5_B6", "..0....., 0, Reserved"},
          {"Name Qualifier", ".1......, 1, Inhibit Number, release Name"},
          {"Operator Indicator", "1......., 1, Operator involved in call set-up "},
          {"LINE IDENTITY", ""},
          {"Octet-1", "00011000, 0x18"},
          {"Nature of Address Indicator (NAI) (BA)", "......00, 0, Reserved"},
          {"Incomplete Address Indicator (IAI) (C)", ".....0.., 0, Complete Address"},
          {"Identity Qualifier (D)",
           "....1..., 1, Line Identity must not be released to terminal for display purposes"},
          {"Number of Address Signals", "0001...., 1, Number of digits in Line Identity"},
          {"Octet-2", ""},
          {"Line Identity", "5"}}},
        {"c 3, r 0: detailed partial calling line identity",
         "07 04 03 00 21 43 65 87 34 12 78 F6 05",
         {{"INFORMATION CONTAINED CODE (ICC)", "00000011, 3, Partial calling line identity"},
          {"INFORMATION REQUESTED CODE (IRC)", "00000000, 0, No Information"},
          {"PARTIAL CALLING LINE IDENTITY", ""},
          {"Type of Switch", "12, BCD Number"},
          {"Public Network Operator (PNO) Identity", "345, BCD Number"},
          {"Switch Number", "678, BCD Number"},
          {"Route Number", "4660"},
          {"Circuit Identification Code (CIC)", "1656"},
          {"Reserved", "1111...., 15"},
          {"Circuit Usage", ".......1, 1, Outgoing"},
          {"Route Selectability", ".....10., 2, Outgoing only"},
          {"Reserved", "00000..., 0"}}},
        {"c 7, r 0: called basic service marks and type 4",
         "07 04 07 00 01 80 3F",
         {{"INFORMATION CONTAINED CODE (ICC)",
           "00000111, 7, Called subscriber's basic service marks"},
          {"INFORMATION REQUESTED CODE (IRC)", "00000000, 0, No Information"},
          {"CALLED SUBSCRIBER'S BASIC SERVICE MARKS", ""},
          {"Octet-1", "00000001, 0x01"},
          {"Admin./Maintainance Call Barring (A)",
           ".......1, 1, Incoming admin./maintainance calls barred (ie. OOR or monitor barred)"},
          {"Subscriber Controlled Incoming Calls Barred (ICB) (B)", "......0., 0, No information"},
          {"Pre-arranged Incoming Calls Barred (ICB) (C)", ".....0.., 0, No information"},
          {"Permanent Incoming Calls Barred (ICB) (D)", "....0..., 0, No information"},
          {"Temporary Out of Service (TOS) (E)", "...0...., 0, No information"},
          {"Incoming Calls Barred (ICB) Except for Operator (F)", "..0....., 0, No information"},
          {"Called Subscriber Facility Information (G)", ".0......, 0, No information"},
          {"Calling Subscriber Facility Information Indicator (H)", "0......., 0, No information"},
          {"Octet-2", "10000000, 0x80"},
          {"Permanent Outgoing Calls Barred (OCB) (I)", ".......0, 0, No information"},
          {"Outgoing Local Calls Barred (J)", "......0., 0, No information"},
          {"Outgoing National Calls Barred (K)", ".....0.., 0, No information"},
          {"Outgoing International Calls Barred (L)", "....0..., 0, No information"},
          {"Operator Calls Barred (M)", "...0...., 0, No information"},
          {"Supplementary Facility Calls Barred (N)", "..0....., 0, No information"},
          {"Digit Masking (O)", ".0......, 0, No information"},
          {"Calls to Premium-phones Barred (P)", "1......., 1, Calls to Premium-phones barred"},
          {"ACI TYPE 4 MESSAGE INDICATORS", "00111111, 0x3F"},
          {"Called Subscriber's Tariff Group",
           "..111111, 63, Code allocations is Network Operator specific"},
          {"Reserved", ".0......, 0, Reserved"},
          {"Reserved", "0......., 0, Reserved"}}},
        {"c 8, r 0: originating facility marks",
         "07 04 08 00 0F 00",
         {{"INFORMATION CONTAINED CODE (ICC)",
           "00001000, 8, Calling subscriber's originating facility marks"},
          {"INFORMATION REQUESTED CODE (IRC)", "00000000, 0, No Information"},
          {"CALLING SUBSCRIBER'S ORIGINATING FACILITY MARKS", ""},
          {"Octet-1", "00001111, 0x0F"},
          {"Disabled Subscriber Indicator (A)", ".......1, 1, Disabled Subscriber"},
          {"Attendant Call Office Indicator (B)",
           "......1., 1, Reserved for Attendant Call Office"},
          {"Advice Duration and Charge (AD&C) Indicator (C)",
           ".....1.., 1, Advice Duration & Charge (AD&C) required"},
          {"PBX Subscriber Indicator (D)", "....1..., 1, PBX Subscriber"},
          {"Reserved (HGFE)", "0000...., 0, Reserved"},
          {"Octet-2", "00000000, 0x00"},
          {"Reserved (PONMLKJI)", "00000000, 0, Reserved"}}},
        {"c 9, r 0: terminating facility marks",
         "07 04 09 00 30 FF",
         {{"INFORMATION CONTAINED CODE (ICC)",
           "00001001, 9, Called subscriber's terminating facility marks"},
          {"INFORMATION REQUESTED CODE (IRC)", "00000000, 0, No Information"},
          {"CALLED SUBSCRIBER'S TERMINATING FACILITY MARKS", ""},
          {"Octet-1", "00110000, 0x30"},
          {"Service Interception (SVI) Indicator (A)", ".......0, 0, No information"},
          {"Changed Number Interception (CNI) Indicator (B)", "......0., 0, No information"},
          {"PBX Night Interception Indicator (C)", ".....0.., 0, No information"},
          {"Call Waiting Indicator (D)", "....0..., 0, No information"},
          {"Fixed Destination Service Indicator (E)",
           "...1...., 1, Fixed Destination Service active"},
          {"Reserved (HGF)", "001....., 1, Reserved"},
          {"Octet-2", "11111111, 0xFF"},
          {"Reserved (PONMLKJI)", "11111111, 255, Reserved"}}},
        {"c 13, r 0: a reserved code, nothing more",
         "07 04 0D 00 01",
         {{"INFORMATION CONTAINED CODE (ICC)", "00001101, 13, Reserved"},
          {"INFORMATION REQUESTED CODE (IRC)", "00000000, 0, No Information"}}},
    };
    for (const ContentsCase& c : cases) Check(c);
    // The field decoders ACI calls print with two blanks.
    Decode("07 04 03 00 21 43 65 87 34 12 78 F6 05");
    EXPECT_TRUE(HasLine(FieldLine("   Type of Switch", "12, BCD Number")));
    EXPECT_TRUE(HasLine(FieldLine("  PARTIAL CALLING LINE IDENTITY ", "")));
    EXPECT_TRUE(HasLine(FieldLine("  INFORMATION CONTAINED CODE (ICC)",
                                  "00000011, 3, Partial calling line identity")));
    Decode("07 04 0A 01 55 F3 47");
    EXPECT_TRUE(HasLine(FieldLine("    Called Party Category", "..000111, 7, ISDN (Business)")));
    Decode("07 04 00 01");
    EXPECT_TRUE(HasLine("(IUP)            (ACI Type 7)"));
}

TEST_F(IupContentsTest, AciTypeThreeAndNameQualifiers) {
    // c 5: calling marks, then type 3 with the calling tariff group.
    Decode("07 04 05 00 00 00 05 02 07");
    EXPECT_TRUE(HasLine("CALLING SUBSCRIBER'S BASIC SERVICE MARKS"));
    EXPECT_EQ(Value("ACI TYPE 3 MESSAGE INDICATORS"), "00000101, 0x05");
    EXPECT_EQ(Value("Calling Subscriber's Tariff Group"),
              "..000101, 5, Code allocations is Network Operator specific");
    EXPECT_EQ(Value("Name Qualifier"), ".0......, 0, Release Number and Name");
    EXPECT_EQ(Value("Operator Indicator"), "0......., 0, No information");
    EXPECT_FALSE(Value("Line Identity").has_value());
    EXPECT_EQ(Value("Number of Address Signals"), "0000...., 0, No digits in Line Identity");
    Decode("07 04 06 00 00 00 40 1A 07");
    EXPECT_TRUE(HasLine("CALLED SUBSCRIBER'S BASIC SERVICE MARKS"));
    EXPECT_TRUE(Value("Called Subscriber's Tariff Group").has_value());
    EXPECT_EQ(Value("Line Identity"), "7");

    struct Case {
        int identityQualifier, nameBit;
        const char* text;
    };
    const Case cases[] = {{0, 0, "Release Number and Name"},
                          {0, 1, "Release Number, inhibit name"},
                          {1, 0, "Inhibit Number and Name"},
                          {1, 1, "Inhibit Number, release Name"}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetIupNameQualifierText(c.identityQualifier, c.nameBit), c.text);
    }
    qd.SetOctetDecimal(50, 0xF7);
    EXPECT_EQ(GetIupIdentityQualifier(At(50)), 0);
    qd.SetOctetDecimal(50, 0x08);
    EXPECT_EQ(GetIupIdentityQualifier(At(50)), 1);
    EXPECT_EQ(GetIupInformationCodeName(12), "Presentation number line identification");
    EXPECT_EQ(GetIupInformationCodeName(255), "Reserved");
}

TEST_F(IupContentsTest, SetUpInformationAndOneOctetMessages) {
    const ContentsCase cases[] = {
        {"ASUI full calling line identity",
         "01 04 01 21 43",
         {{"ASUI INFORMATION CONTAINED", "00000001, 1, Full calling line identity"},
          {"LINE IDENTITY", ""},
          {"Octet-1", "00100001, 0x21"},
          {"Nature of Address Indicator (NAI) (BA)", "......01, 1, Reserved"},
          {"Incomplete Address Indicator (IAI) (C)", ".....0.., 0, Complete Address"},
          {"Identity Qualifier (D)",
           "....0..., 0, Line Identity may be released to terminal for display purposes"},
          {"Number of Address Signals", "0010...., 2, Number of digits in Line Identity"},
          {"Octet-2", ""},
          {"Line Identity", "34"}}},
        {"ASUI partial calling line identity",
         "01 04 02 07 21 43 65 87 00 01 FF FF 06",
         {{"ASUI INFORMATION CONTAINED", "00000010, 2, Partial calling line identity"},
          {"Reserved", "00000111, 7, Reserved"},
          {"PARTIAL CALLING LINE IDENTITY", ""},
          {"Type of Switch", "12, BCD Number"},
          {"Public Network Operator (PNO) Identity", "345, BCD Number"},
          {"Switch Number", "678, BCD Number"},
          {"Route Number", "256"},
          {"Circuit Identification Code (CIC)", "4095"},
          {"Reserved", "1111...., 15"},
          {"Circuit Usage", ".......0, 0, Incoming"},
          {"Route Selectability", ".....11., 3, Bothway"},
          {"Reserved", "00000..., 0"}}},
        {"ASUI nothing",
         "01 04 00 21",
         {{"ASUI INFORMATION CONTAINED", "00000000, 0, No information"}}},
        {"ASUI reserved", "01 04 03 21", {{"ASUI INFORMATION CONTAINED", "00000011, 3, Reserved"}}},
        {"SAI", "02 04 01", {{"INFORMATION INDICATOR", "00000001, 1, Send Calling Line Identity"}}},
        {"SAI reserved", "02 04 00", {{"INFORMATION INDICATOR", "00000000, 0, Reserved"}}},
        {"SER", "07 03 0A", {{"INFORMATION INDICATOR", "00001010, 10, Distant Directory Enquiry"}}},
        {"SER reserved", "07 03 0B", {{"INFORMATION INDICATOR", "00001011, 11, Reserved"}}},
        {"SND",
         "02 02 F3",
         {{"NUMBER OF DIGITS REQUESTED", "11110011, 0xF3"},
          {"NUMBER OF DIGITS REQUESTED", "....0011, 3, Number of Address Signals"},
          {"Reserved", "1111...., 15"}}},
        {"SND none",
         "02 02 00",
         {{"NUMBER OF DIGITS REQUESTED", "00000000, 0x00"},
          {"NUMBER OF DIGITS REQUESTED", "....0000, 0, Reserved"},
          {"Reserved", "0000...., 0"}}},
        {"PNM",
         "08 01 FF 00",
         {{"PROTOCOL NEGOTIATION MESSAGE INDICATORS", ""},
          {"Octet-1", "11111111, 0xFF"},
          {"Send E-IAM Indicator (A)", ".......1, 1, Preceding node requested to send EIM [E-IAM]"},
          {"Reserved (HGFEDCB)", "1111111., 127"},
          {"Octet-2", "00000000, 0x00"},
          {"Reserved (PONMLKJI)", "00000000, 0"}}},
        {"messages without contents end after the heading", "05 01 05 06", {}},
    };
    for (const ContentsCase& c : cases) Check(c);
    Decode("02 04 01");
    EXPECT_TRUE(
        HasLine(FieldLine("   INFORMATION INDICATOR ", "00000001, 1, Send Calling Line Identity")));
    Decode("02 02 F3");
    EXPECT_TRUE(HasLine(
        FieldLine("    NUMBER OF DIGITS REQUESTED ", "....0011, 3, Number of Address Signals")));
    Decode("01 04 02 07 21 43 65 87 00 01 FF FF 06");
    EXPECT_TRUE(HasLine(FieldLine("    Type of Switch", "12, BCD Number")));
    EXPECT_TRUE(HasLine(FieldLine(" Reserved", "00000111, 7, Reserved")));
}

TEST_F(IupTest, ShortPartialLineIdentity) {
    Load(60, "21 43 65 87 01 02 03 04 05");
    qd.SetProtocolName("IUP");
    sink.Clear();
    EXPECT_EQ(DecodeIupPartialLineIdentity(qd, At(60), "  ", 0, 0, 0), 9);
    const LabelValues expected = {
        {"Type of Switch", "12, BCD Number"},
        {"Public Network Operator (PNO) Identity", "345, BCD Number"},
        {"Switch Number", "678, BCD Number"},
        {"Octet-5", "00000001, 0x01, Reserved for bilateral agreement"},
        {"Octet-6", "00000010, 0x02, Reserved for bilateral agreement"},
        {"Octet-7", "00000011, 0x03, Reserved for bilateral agreement"},
        {"Octet-8", "00000100, 0x04, Reserved for bilateral agreement"},
        {"Octet-9", "00000101, 0x05, Reserved for bilateral agreement"},
    };
    LabelValues got;
    for (const PrintedLine& p : Printed()) got.emplace_back(p.label, p.value);
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(
        HasLine(FieldLine("  Octet-5", "00000001, 0x01, Reserved for bilateral agreement")));
    sink.Clear();
    EXPECT_EQ(DecodeIupPartialLineIdentity(qd, At(60), "  ", 0, -1, 0), 9);
    EXPECT_TRUE(HasLine("PARTIAL CALLED LINE IDENTITY "));
    // Marks and facility marks without their headings.
    sink.Clear();
    EXPECT_EQ(DecodeIupBasicServiceMarks(qd, At(60), -1, "  ", 0), 2);
    EXPECT_EQ(DecodeIupOriginatingFacilityMarks(qd, At(60), "  ", 0), 2);
    EXPECT_EQ(DecodeIupTerminatingFacilityMarks(qd, At(60), "  ", 0), 2);
    EXPECT_FALSE(HasLine("MARKS"));
}

TEST_F(IupTest, EnvelopedIsupLengthAndHandOver) {
    // Length 0: "Reserved", no octet lines, the engine still gets octet 3
    // (here RLC, message type 16).
    Decode("08 02 00 00 10 00");
    const LabelValues head = {
        {"ISUP MESSAGE", ""},
        {"Message Length", "0, Reserved"},
        {"Reserved", "0000000., 0"},
        {"ISUP Message Octets", ""},
    };
    EXPECT_EQ(ContentLines(), head);
    bool rlc = false;
    for (const PrintedLine& p : Printed()) {
        if (p.marker == "(ISUP)" && p.label.find(", MI = 16") != std::string::npos) rlc = true;
    }
    EXPECT_TRUE(rlc) << sink.Text();
    EXPECT_EQ(qd.GetProtocolName(), "");

    // Length 2 with the ninth bit clear; reserved bits set.
    Decode("08 02 02 FE 10 00");
    EXPECT_EQ(Value("Message Length"), "2, ISUP message length");
    EXPECT_EQ(Value("Reserved"), "1111111., 127");
    EXPECT_EQ(Value("Octet-1"), "00010000, 0x10");
    EXPECT_EQ(Value("Octet-2"), "00000000, 0x00");
    EXPECT_FALSE(Value("Octet-3").has_value());
    EXPECT_TRUE(HasLine(FieldLine("   Octet-1", "00010000, 0x10")));
    EXPECT_TRUE(HasLine(FieldLine("  Message Length", "2, ISUP message length")));

    struct Case {
        const char* lengthOctets;
        std::string value;
        bool octetLines;
    };
    const Case cases[] = {
        {"01 00", "1, Reserved", true},
        {"07 01", "263, ISUP message length", true},
        {"08 01", "264, Reserved", false},
        {"FF 01", "511, Reserved", false},
    };
    for (const Case& c : cases) {
        Decode(std::string("08 02 ") + c.lengthOctets + " 10 00");
        EXPECT_EQ(Value("Message Length"), c.value) << c.lengthOctets;
        EXPECT_EQ(Value("Octet-1").has_value(), c.octetLines) << c.lengthOctets;
    }
    Load(70, "05 00 10 00");
    EXPECT_EQ(DecodeIupEnvelopedIsup(qd, At(70), " "), 7);
}

}  // namespace
}  // namespace quorvan::cctest
