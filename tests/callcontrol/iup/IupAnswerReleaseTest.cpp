// The interconnect user part's answer, release and service contents: ACM,
// ANS, CNA, CDB, REL, the reserved-octet messages, SWP and SIM with their
// fields. Expected texts are written from the message layouts, not from our
// output.
#include <cstdio>
#include <string>
#include <vector>

#include "callcontrol/iup/Iup.h"
#include "tests/callcontrol/iup/IupFixture.h"

namespace quorvan::cctest {
namespace {

class IupAnswerReleaseTest : public IupContentsTest {};

TEST_F(IupAnswerReleaseTest, AddressCompleteAndAnswer) {
    const ContentsCase cases[] = {
        {"ACM with bit 8 of octet 2 set",
         "03 00 41 80 22",
         {{"ACM INDICATORS", ""},
          {"Octet-1", "01000001, 0x41"},
          {"Called Party Category", "..000001, 1, Ordinary (Residential)"},
          {"ACM_O1_B7", ".1......, 1, Reserved"},
          {"ACM_O1_B8", "0......., 0, Reserved"},
          {"Octet-2", "10000000, 0x80"},
          {"ACM_O2_B1", ".......0, 0, Reserved"},
          {"ACM_O2_B2", "......0., 0, Reserved"},
          {"ACM_O2_B3", ".....0.., 0, Reserved"},
          {"ACM_O2_B4", "....0..., 0, Reserved"},
          {"ACM_O2_B5", "...0...., 0, Reserved"},
          {"ACM_O2_B6", "..0....., 0, Reserved"},
          {"Charge Indicator", ".0......, 0, No charge"},
          {"ACM_O2_B8", "1......., 1, Reserved"},
          {"Octet-3", "00100010, 0x22"},
          {"Last Party Release (LPR)", ".......0, 0, Invoke normal (calling party) release"},
          {"Interworking Indicators",
           "..10001., 17, Fully digital internodal transmission path available with C7(IUP) "
           "signalling (or equivalent), accessing a digital private network."},
          {"Echo Control Device (ECD)",
           ".0......, 0, Incoming half echo control device not included"},
          {"ACM_O3_B8", "0......., 0, Reserved"}}},
        {"ANS chargeable, reserved bits set",
         "04 00 F1",
         {{"Octet-1", "11110001, 0xF1"},
          {"Type of Answer", "....0001, 1, Chargeable"},
          {"ANS_O1_B5", "...1...., 1, Reserved"},
          {"ANS_O1_B6", "..1....., 1, Reserved"},
          {"ANS_O1_B7", ".1......, 1, Reserved"},
          {"ANS_O1_B8", "1......., 1, Reserved"}}},
    };
    for (const ContentsCase& c : cases) Check(c);

    // Indents: the ACM's own lines two blanks, the called party category
    // three before its label's blank.
    Decode("03 00 41 C0 5E");
    EXPECT_TRUE(HasLine(FieldLine("  ACM INDICATORS", "")));
    EXPECT_TRUE(HasLine(FieldLine("   Octet-2", "11000000, 0xC0")));
    EXPECT_TRUE(
        HasLine(FieldLine("    Called Party Category", "..000001, 1, Ordinary (Residential)")));
    EXPECT_TRUE(HasLine(FieldLine("    Charge Indicator", ".1......, 1, Charge")));
    EXPECT_EQ(Value("Last Party Release (LPR)"),
              ".......0, 0, Invoke normal (calling party) release");
    EXPECT_EQ(Value("Interworking Indicators"), "..01111., 15, Reserved");
    EXPECT_EQ(Value("Echo Control Device (ECD)"),
              ".1......, 1, Incoming half echo control device included");

    struct Interworking {
        int value;
        const char* text;
    };
    const Interworking rows[] = {
        {0,
         "Analogue interworking encountered within the PSTN or call encounters an analogue or "
         "digital signalling system of lesser capability than C7 IUP, ie. Group 7 messages are "
         "not supported."},
        {2,
         "Fully digital internodal transmission path available with message based signalling "
         "of equivalent capability to C7 IUP, connecting an analogue-connected customer/PBX."},
        {3, "Reserved"},
        {16, "Interpret as value 0."},
        {18,
         "Fully digital internodal transmission path available with C7(IUP) signalling (or "
         "equivalent), accessing a digital private network; analogue part of private network "
         "encountered, (early backward transmission path requested)."},
        {19, "Reserved"},
        {31, "Reserved"},
    };
    for (const Interworking& r : rows) {
        char hex[32];
        std::snprintf(hex, sizeof hex, "03 00 00 00 %02X", static_cast<unsigned>(r.value << 1));
        Decode(hex);
        const auto value = Value("Interworking Indicators");
        ASSERT_TRUE(value.has_value()) << r.value;
        EXPECT_EQ(value->substr(value->find(", ", 10) + 2), r.text) << r.value;
    }
    Decode("04 00 02");
    EXPECT_EQ(Value("Type of Answer"), "....0010, 2, Reserved");
    EXPECT_TRUE(HasLine(FieldLine("  Octet-1", "00000010, 0x02")));

    Load(40, "00 00 00 00");
    qd.SetProtocolName("IUP");
    EXPECT_EQ(DecodeIupAddressComplete(qd, At(40), " "), 3);
    EXPECT_EQ(DecodeIupAnswer(qd, At(40), " "), 1);
}

TEST_F(IupAnswerReleaseTest, ConnectionNotAdmittedAndRelease) {
    struct Case {
        const char* hex;
        const char* reason;
        const char* diagnostics;
    };
    const Case cases[] = {
        {"03 04 07 05", "00000111, 7, Congestion (Not Re - routing)", "00000101, 5, Reserved"},
        {"03 04 07 01", "00000111, 7, Congestion (Not Re - routing)",
         "00000001, 1, CCBS possible using SCCP/TCAP"},
        {"03 04 08 02", "00001000, 8, Subscriber Engaged",
         "00000010, 2, CCBS not possible using SCCP/TCAP"},
        {"03 04 03 01", "00000011, 3, Service Unavailable", "00000001, 1, Reserved"},
        {"03 04 03 00", "00000011, 3, Service Unavailable", "00000000, 0, No Information"},
        {"03 04 22 00", "00100010, 34, protocol Violation", "00000000, 0, No Information"},
        {"03 04 2E 00", "00101110, 46, DTE Not Uncontrolled", "00000000, 0, No Information"},
        {"03 04 06 00", "00000110, 6, Reserved", "00000000, 0, No Information"},
        {"03 04 3A 00", "00111010, 58, Anonymous Call Rejection", "00000000, 0, No Information"},
        {"03 04 FF 00", "11111111, 255, Reserved", "00000000, 0, No Information"},
    };
    for (const Case& c : cases) {
        Decode(c.hex);
        const LabelValues expected = {{"CNA REASON", c.reason}, {"CNA DIAGNOSTICS", c.diagnostics}};
        EXPECT_EQ(ContentLines(), expected) << c.hex;
    }
    Decode("03 04 07 05");
    EXPECT_TRUE(HasLine(FieldLine("  CNA REASON", "00000111, 7, Congestion (Not Re - routing)")));
    EXPECT_TRUE(HasLine(FieldLine("  CNA DIAGNOSTICS", "00000101, 5, Reserved")));

    struct Release {
        const char* hex;
        LabelValues lines;
    };
    const Release releases[] = {
        {"04 03 1F", {{"RELEASE REASON", "00011111, 31, No Reply"}}},
        {"04 03 22", {{"RELEASE REASON", "00100010, 34, protocol Violation"}}},
        {"04 03 2F", {{"RELEASE REASON", "00101111, 47, Null (Unknown)"}}},
        {"04 03 01", {{"RELEASE REASON", "00000001, 1, Reserved"}}},
        // Without contents: no release reason line.
        {"04 03", {}},
    };
    for (const Release& r : releases) {
        Decode(r.hex);
        EXPECT_EQ(ContentLines(), r.lines) << r.hex;
    }
    Decode("04 03 30");
    EXPECT_TRUE(
        HasLine(FieldLine("  RELEASE REASON", "00110000, 48, Subscriber Call Termination")));

    // The reason comes back to the caller; results are the next octet.
    Load(40, "08 01");
    qd.SetProtocolName("IUP");
    int reason = -1;
    EXPECT_EQ(DecodeIupCnaReason(qd, At(40), reason, " "), 1);
    EXPECT_EQ(reason, 8);
    EXPECT_EQ(DecodeIupCnaDiagnostics(qd, At(41), reason, " "), 1);
    EXPECT_EQ(DecodeIupReleaseReason(qd, At(40), " "), 1);
}

TEST_F(IupAnswerReleaseTest, ReservedOctetMessages) {
    for (const char* heading : {"07 0C ", "07 0D ", "02 03 "}) {
        Decode(std::string(heading) + "A5");
        const LabelValues expected = {{"Reserved", "10100101, 0xA5"}};
        EXPECT_EQ(ContentLines(), expected) << heading;
        EXPECT_TRUE(HasLine(FieldLine("   Reserved", "10100101, 0xA5"))) << heading;
    }
}

TEST_F(IupAnswerReleaseTest, CallDropBack) {
    const ContentsCase cases[] = {
        {"reason for termination of length 1",
         "03 0A 11 01 01 22 00 03 21 F3",
         {{"CDB CALL LOG INDICATORS", "00010001, 0x11"},
          {"Call Log Indicators", "....0001, 1, Generate call log if call is answered"},
          {"Call Log Indicators", ".001...., 1, Reserved"},
          {"Call Log CLI Indicators", "0......., 0, CLI request not required for call logging"},
          {"CDB SCP Information", ""},
          {"CDB SCP Information Indicator", "00000001, 1, Reason for Termination"},
          {"Length of CDB SCP Information", "00000001, 1, Length of CDB SCP Information"},
          {"CNA REASON", "00100010, 34, protocol Violation"},
          {"CDB CALLING LINE INFORMATION INDICATOR", "00000000, 0x00, No CLI information included"},
          {"CDB TRANSLATED ADDRESS", ""},
          {"Octet-1", "00000011, 0x03"},
          {"Number of called address signals", "...00011, 3, Number of address signals"},
          {"Octet-2 to Octet-3", ""},
          {"Called Address", "123"}}},
        {"number portability of length 3, then a line identity",
         "03 0A 82 80 03 AA BB CC 01 25 21 02 34",
         {{"CDB CALL LOG INDICATORS", "10000010, 0x82"},
          {"Call Log Indicators", "....0010, 2, Generate call log unconditionally"},
          {"Call Log Indicators", ".000...., 0, Reserved"},
          {"Call Log CLI Indicators", "1......., 1, Request CLI for call logging record"},
          {"CDB SCP Information", ""},
          {"CDB SCP Information Indicator", "10000000, 128, Number portability"},
          {"Length of CDB SCP Information", "00000011, 3, Length of CDB SCP Information"},
          {"Octet", "10101010, 0xAA"},
          {"Octet", "10111011, 0xBB"},
          {"Octet", "11001100, 0xCC"},
          {"CDB CALLING LINE INFORMATION INDICATOR",
           "00000001, 0x01, Full Calling Line Identity included"},
          {"LINE IDENTITY", ""},
          {"Octet-1", "00100101, 0x25"},
          {"Nature of Address Indicator (NAI) (BA)", "......01, 1, Reserved"},
          {"Incomplete Address Indicator (IAI) (C)",
           ".....1.., 1, Incomplete Address in Address digit field"},
          {"Identity Qualifier (D)",
           "....0..., 0, Line Identity may be released to terminal for display purposes"},
          {"Number of Address Signals", "0010...., 2, Number of digits in Line Identity"},
          {"Octet-2", ""},
          {"Line Identity", "12"},
          {"CDB TRANSLATED ADDRESS", ""},
          {"Octet-1", "00000010, 0x02"},
          {"Number of called address signals", "...00010, 2, Number of address signals"},
          {"Octet-2", ""},
          {"Called Address", "43"}}},
        {"no SCP information whatever the length",
         "03 0A 00 00 05 07 00",
         {{"CDB CALL LOG INDICATORS", "00000000, 0x00"},
          {"Call Log Indicators", "....0000, 0, Call log not required"},
          {"Call Log Indicators", ".000...., 0, Reserved"},
          {"Call Log CLI Indicators", "0......., 0, CLI request not required for call logging"},
          {"CDB SCP Information", ""},
          {"CDB SCP Information Indicator",
           "00000000, 0, No information (Length of CDB SCP Information set to 0)"},
          {"Length of CDB SCP Information", "00000101, 5, Length of CDB SCP Information"},
          {"CDB CALLING LINE INFORMATION INDICATOR", "00000111, 0x07, Reserved"},
          {"CDB TRANSLATED ADDRESS", ""},
          {"Octet-1", "00000000, 0x00"},
          {"Number of called address signals", "...00000, 0, No address signals contained"}}},
    };
    for (const ContentsCase& c : cases) Check(c);

    // Reason for termination with a length of 2 prints octets; a length of 0
    // prints nothing; lengths above 9 are reserved.
    Decode("03 0A 00 01 02 05 06 00 00");
    EXPECT_EQ(Value("Octet"), "00000101, 0x05");
    EXPECT_EQ(Value("Octet", 1), "00000110, 0x06");
    EXPECT_FALSE(HasLine("CNA REASON"));
    Decode("03 0A 00 01 00 00 00");
    EXPECT_FALSE(Value("Octet").has_value());
    EXPECT_FALSE(HasLine("CNA REASON"));
    Decode("03 0A 00 05 0A");
    EXPECT_EQ(Value("CDB SCP Information Indicator"), "00000101, 5, Reserved");
    EXPECT_EQ(Value("Length of CDB SCP Information"), "00001010, 10, Reserved");

    // Indents from the message's one blank.
    Decode("03 0A 11 01 01 22 01 21 F1 03 21 F3");
    EXPECT_TRUE(HasLine(FieldLine(" CDB CALL LOG INDICATORS", "00010001, 0x11")));
    EXPECT_TRUE(HasLine(
        FieldLine("  Call Log Indicators", "....0001, 1, Generate call log if call is answered")));
    EXPECT_TRUE(HasLine(FieldLine("    CNA REASON", "00100010, 34, protocol Violation")));
    EXPECT_TRUE(HasLine(FieldLine("  LINE IDENTITY", "")));
    EXPECT_TRUE(HasLine(FieldLine("   CDB TRANSLATED ADDRESS", "")));
    EXPECT_TRUE(HasLine(FieldLine("     Called Address", "123")));
    // The result is the translated address's.
    Load(40, "00 00 00 00 03 21 F3");
    qd.SetProtocolName("IUP");
    EXPECT_EQ(DecodeIupCallDropBack(qd, At(40), " "), 7);
    // Every octet of the message was read.
    Decode("03 0A 82 80 03 AA BB CC 01 25 21 02 34");
    for (int k = kLabel + 1; k <= kLabel + 14; ++k) {
        EXPECT_EQ(qd.Get_arrayOctetAccounting(k), -1) << k;
    }
}

TEST_F(IupAnswerReleaseTest, SwapAndServiceIndicatorCodes) {
    const ContentsCase cases[] = {
        {"speech, one octet: the reserved octet is octet 2",
         "07 07 03 5A",
         {{"Service Indicator Code (SIC) ( Octet-1)", "00000011, 0x03"},
          {"Extension bit", "0......., 0, Next octet is not valid"},
          {"Type of Information", ".000...., 0, Speech"},
          {"Speech Characteristics/Data Rate", "....0011, 3, "},
          {"Reserved", "01011010, 0x5A"}}},
        {"synchronous data",
         "07 07 A8 54 00",
         {{"Service Indicator Code (SIC) ( Octet-1)", "10101000, 0xA8"},
          {"Extension bit", "1......., 1, Next octet is valid"},
          {"Type of Information", ".010...., 2, Data"},
          {"Speech Characteristics/Data Rate", "....1000, 8, 9600 bit/s"},
          {"Service Indicator Code (SIC) ( Octet-2)", "01010100, 0x54"},
          {"Data Rates", ".....100, 4, Synchronous"},
          {"Duplex Mode", "....0..., 0, Full Duplex (FDX)"},
          {"Byte Timing", "...1...., 1, Provided"},
          {"Data Format", "..0....., 0, Anonymous or unformatted"},
          {"Network Independent Clock", ".1......, 1, Bits E4/E5/E6 indicate phase"},
          {"Reserved", "0......., 0, Reserved"},
          {"Reserved", "00000000, 0x00"}}},
        {"asynchronous data",
         "07 07 A0 B5 00",
         {{"Service Indicator Code (SIC) ( Octet-1)", "10100000, 0xA0"},
          {"Extension bit", "1......., 1, Next octet is valid"},
          {"Type of Information", ".010...., 2, Data"},
          {"Speech Characteristics/Data Rate", "....0000, 0, 64000 bit/s"},
          {"Service Indicator Code (SIC) ( Octet-2)", "10110101, 0xB5"},
          {"Data Rates", ".....101, 5, Asynchronous with 1 stop bit"},
          {"Duplex Mode", "....0..., 0, Full Duplex (FDX)"},
          {"Data Format", "..11...., 3, 8 data bits"},
          {"Flow Control", ".0......, 0, TA does not have capability"},
          {"Reserved", "1......., 1, Reserved"},
          {"Reserved", "00000000, 0x00"}}},
        {"other data rate: no lines for bits 5-7",
         "07 07 C0 79 00",
         {{"Service Indicator Code (SIC) ( Octet-1)", "11000000, 0xC0"},
          {"Extension bit", "1......., 1, Next octet is valid"},
          {"Type of Information", ".100...., 4, Telex"},
          {"Speech Characteristics/Data Rate", "....0000, 0, "},
          {"Service Indicator Code (SIC) ( Octet-2)", "01111001, 0x79"},
          {"Data Rates", ".....001, 1, Reserved"},
          {"Duplex Mode", "....1..., 1, Half Duplex (HDX)"},
          {"Reserved", "0......., 0, Reserved"},
          {"Reserved", "00000000, 0x00"}}},
    };
    for (const ContentsCase& c : cases) Check(c);

    // The single-octet data rates (type 2, extension 0) end with a blank.
    struct Rate {
        int code;
        const char* text;
    };
    const Rate rates[] = {
        {1, "48000 bit/s (6+2 rate adaptation) "},
        {3, "Reserved "},
        {8, "64000 bit/s "},
        {12, "4800 bit/s (5 octet frame in bit 1) "},
        {13, "2400 bit/s (half of 5 octet frame in bit 1) "},
        {15, "64000 bit/s multisampled "},
    };
    for (const Rate& r : rates) {
        char hex[24];
        std::snprintf(hex, sizeof hex, "07 07 %02X 00", static_cast<unsigned>(0x20 | r.code));
        Decode(hex);
        const auto value = Value("Speech Characteristics/Data Rate");
        ASSERT_TRUE(value.has_value()) << r.code;
        EXPECT_EQ(value->substr(value->find(", ", 10) + 2), r.text) << r.code;
    }
    Decode("07 07 03 5A");
    EXPECT_TRUE(
        HasLine(FieldLine("    Service Indicator Code (SIC) ( Octet-1)", "00000011, 0x03")));
    EXPECT_TRUE(HasLine(FieldLine("     Extension bit", "0......., 0, Next octet is not valid")));
    EXPECT_TRUE(HasLine(FieldLine("   Reserved", "01011010, 0x5A")));
    Load(40, "80 00 00");
    qd.SetProtocolName("IUP");
    EXPECT_EQ(DecodeIupServiceIndicatorCode(qd, At(40), ""), 2);
    EXPECT_EQ(DecodeIupServiceIndicatorCode(qd, At(41), ""), 1);
}

TEST_F(IupAnswerReleaseTest, CompositeServiceTypes) {
    const std::string icc = "INFORMATION CONTAINED CODE (ICC)";
    const std::string irc = "INFORMATION REQUESTED CODE (IRC)";
    const ContentsCase cases[] = {
        {"a 2, b 7: type 3",
         "07 01 02 07 03 00 03 21 43 39 30 00 10 F5",
         {{icc,
           "00000010, 2, Facility Indicator Code (FIC), Service Indicator Code (SIC), CUG "
           "Interlock Code (CIC), Calling Line Identity (CLI)"},
          {irc, "00000111, 7, Facility Indicator Code (FIC), Calling Line Identity (CLI)"},
          {"SIM Type 3 (SIM B)", ""},
          {"Facility Indicator Code (FIC)",
           "0000000000000011, 3, User-to-User Data Service available"},
          {"Service Indicator Code (SIC) ( Octet-1)", "00000011, 0x03"},
          {"Extension bit", "0......., 0, Next octet is not valid"},
          {"Type of Information", ".000...., 0, Speech"},
          {"Speech Characteristics/Data Rate", "....0011, 3, "},
          {"Closed User Group (CUG) Interlock Code", ""},
          {"DATA/INTERIM NETWORK ID CODE (DNIC)/(INIC)", "1234"},
          {"CUG Interlock Code", "12345"},
          {"SPARE OCTET", "00000000, 0x00"},
          {"LINE IDENTITY", ""},
          {"Octet-1", "00010000, 0x10"},
          {"Nature of Address Indicator (NAI) (BA)", "......00, 0, Reserved"},
          {"Incomplete Address Indicator (IAI) (C)", ".....0.., 0, Complete Address"},
          {"Identity Qualifier (D)",
           "....0..., 0, Line Identity may be released to terminal for display purposes"},
          {"Number of Address Signals", "0001...., 1, Number of digits in Line Identity"},
          {"Octet-2", ""},
          {"Line Identity", "5"}}},
        {"a 2, b 0: invalid",
         "07 01 02 00 03 00",
         {{icc,
           "00000010, 2, Facility Indicator Code (FIC), Service Indicator Code (SIC), CUG "
           "Interlock Code (CIC), Calling Line Identity (CLI)"},
          {irc, "00000000, 0, No Information"},
          // The printed label holds the separator's " : ".
          {"ERROR", "Invalid SIM Type                                 : "}}},
        {"FIC 4 in type 2: the not-allowed note",
         "07 01 03 01 04 00 03 00 00",
         {{icc,
           "00000011, 3, Facility Indicator Code (FIC), Service Indicator Code (SIC), Calling "
           "Line Identity (CLI)"},
          {irc, "00000001, 1, Called Line Identity"},
          {"SIM Type 2 (SIM B)", ""},
          {"Facility Indicator Code (FIC)",
           "0000000000000100, 4, User-to-User Data Service available and data following, This "
           "value not allowed for SIM Type-2"},
          {"Service Indicator Code (SIC) ( Octet-1)", "00000011, 0x03"},
          {"Extension bit", "0......., 0, Next octet is not valid"},
          {"Type of Information", ".000...., 0, Speech"},
          {"Speech Characteristics/Data Rate", "....0011, 3, "},
          {"SPARE OCTET", "00000000, 0x00"},
          {"LINE IDENTITY", ""},
          {"Octet-1", "00000000, 0x00"},
          {"Nature of Address Indicator (NAI) (BA)", "......00, 0, Reserved"},
          {"Incomplete Address Indicator (IAI) (C)", ".....0.., 0, Complete Address"},
          {"Identity Qualifier (D)",
           "....0..., 0, Line Identity may be released to terminal for display purposes"},
          {"Number of Address Signals", "0000...., 0, No digits in Line Identity"}}},
        {"type 5 with a network address extension of count 0",
         "07 01 05 07 00 00 03 00 00 00",
         {{icc,
           "00000101, 5, Facility Indicator Code (FIC), Calling Line Identity (CLI), Service "
           "Indicator Code (SIC), Network Address Extension (NAE)"},
          {irc, "00000111, 7, Facility Indicator Code (FIC), Calling Line Identity (CLI)"},
          {"SIM Type 5 (SIM B)", ""},
          {"Facility Indicator Code (FIC)", "0000000000000000, 0, No Information"},
          {"Service Indicator Code (SIC) ( Octet-1)", "00000011, 0x03"},
          {"Extension bit", "0......., 0, Next octet is not valid"},
          {"Type of Information", ".000...., 0, Speech"},
          {"Speech Characteristics/Data Rate", "....0011, 3, "},
          {"SPARE OCTET", "00000000, 0x00"},
          {"LINE IDENTITY", ""},
          {"Octet-1", "00000000, 0x00"},
          {"Nature of Address Indicator (NAI) (BA)", "......00, 0, Reserved"},
          {"Incomplete Address Indicator (IAI) (C)", ".....0.., 0, Complete Address"},
          {"Identity Qualifier (D)",
           "....0..., 0, Line Identity may be released to terminal for display purposes"},
          {"Number of Address Signals", "0000...., 0, No digits in Line Identity"},
          {"Network Address Extension (NAE)", ""},
          {"NAE Character Count", "00000000, 0"}}},
        {"a 1, b 0: type 4, the line identity only",
         "07 01 01 00 20 21",
         {{icc, "00000001, 1, Called Line Identity"},
          {irc, "00000000, 0, No Information"},
          {"SIM Type 4 (SIM C)", ""},
          {"LINE IDENTITY", ""},
          {"Octet-1", "00100000, 0x20"},
          {"Nature of Address Indicator (NAI) (BA)", "......00, 0, Reserved"},
          {"Incomplete Address Indicator (IAI) (C)", ".....0.., 0, Complete Address"},
          {"Identity Qualifier (D)",
           "....0..., 0, Line Identity may be released to terminal for display purposes"},
          {"Number of Address Signals", "0010...., 2, Number of digits in Line Identity"},
          {"Octet-2", ""},
          {"Line Identity", "12"}}},
    };
    for (const ContentsCase& c : cases) Check(c);

    // The type of every ICC/IRC pair the table lists, and its field lines.
    struct Type {
        const char* codes;
        const char* line;
        std::vector<std::string> fields;  // the labels after the type line that start a field
    };
    const Type types[] = {
        {"00 03", "SIM Type 1 (SIM A)", {}},
        {"03 07", "SIM Type 2 (SIM B)", {"Facility", "Service", "SPARE", "LINE"}},
        {"02 01", "SIM Type 3 (SIM B)", {"Facility", "Service", "Closed", "SPARE", "LINE"}},
        {"01 00", "SIM Type 4 (SIM C)", {"LINE"}},
        {"05 07", "SIM Type 5 (SIM B)", {"Facility", "Service", "SPARE", "LINE", "Network"}},
        {"04 07",
         "SIM Type 6 (SIM B)",
         {"Facility", "Service", "Closed", "SPARE", "LINE", "Network"}},
        {"06 03", "SIM Type 7 (SIM A)", {"Facility"}},
        {"06 05", "SIM Type 7 (SIM A)", {"Facility"}},
        {"07 00", "SIM Type 8 (SIM C)", {"Facility", "SPARE", "LINE"}},
    };
    for (const Type& t : types) {
        Decode(std::string("07 01 ") + t.codes + " 00 00 00 00 00 00 00 00 00 00 00 00");
        const auto lines = ContentLines();
        ASSERT_GE(lines.size(), 3U) << t.codes;
        EXPECT_EQ(lines[2].first, t.line) << t.codes;
        std::vector<std::string> starts;
        for (std::size_t k = 3; k < lines.size(); ++k) {
            for (const char* word : {"Facility", "Service", "Closed", "SPARE", "LINE", "Network"}) {
                if (lines[k].first.starts_with(word)) starts.emplace_back(word);
            }
        }
        EXPECT_EQ(starts, t.fields) << t.codes;
    }
    for (const char* codes : {"00 00", "03 00", "06 07", "07 01", "08 00", "01 01"}) {
        Decode(std::string("07 01 ") + codes + " 00 00");
        const auto lines = ContentLines();
        ASSERT_EQ(lines.size(), 3U) << codes;
        EXPECT_EQ(lines[2].first, "ERROR") << codes;
    }
    Decode("07 01 02 00");
    EXPECT_TRUE(HasLine(FieldLine("   ERROR : Invalid SIM Type", "")));
    EXPECT_TRUE(HasLine(FieldLine("  INFORMATION CONTAINED CODE (ICC)",
                                  "00000010, 2, Facility Indicator Code (FIC), Service Indicator "
                                  "Code (SIC), CUG Interlock Code (CIC), Calling Line Identity "
                                  "(CLI)")));
    EXPECT_EQ(Value(irc), "00000000, 0, No Information");
    EXPECT_EQ(GetIupSimCodeName(8), "Reserved");
    // SIM fields have an empty indent; the line identity gets the
    // message's blank and two more.
    Decode("07 01 02 07 03 00 03 21 43 39 30 00 10 F5");
    EXPECT_TRUE(HasLine(FieldLine("  SIM Type 3 (SIM B)", "")));
    EXPECT_TRUE(HasLine(FieldLine("   Facility Indicator Code (FIC)",
                                  "0000000000000011, 3, User-to-User Data Service available")));
    EXPECT_TRUE(HasLine(FieldLine("   Service Indicator Code (SIC) ( Octet-1)", "00000011, 0x03")));
    EXPECT_TRUE(HasLine(FieldLine("    CUG Interlock Code", "12345")));
    EXPECT_TRUE(HasLine(FieldLine("   SPARE OCTET", "00000000, 0x00")));
    EXPECT_TRUE(HasLine(FieldLine("   LINE IDENTITY", "")));
}

TEST_F(IupAnswerReleaseTest, FacilityIndicatorCodeNotes) {
    struct Case {
        int simType;
        const char* octets;
        std::string value;
    };
    const Case cases[] = {
        {2, "04 00",
         "0000000000000100, 4, User-to-User Data Service available and data following, This value "
         "not allowed for SIM Type-2"},
        {2, "05 00",
         "0000000000000101, 5, CUG with Outgoing Access + User-to-User Data Service available"},
        {2, "01 00", "0000000000000001, 1, Reserved, This value not allowed for SIM Type-2"},
        {7, "03 00", "0000000000000011, 3, User-to-User Data Service available"},
        {7, "05 00",
         "0000000000000101, 5, CUG with Outgoing Access + User-to-User Data Service available, "
         "This value not allowed for SIM Type-7"},
        {3, "06 00",
         "0000000000000110, 6, CUG with Outgoing Access + User-to-User Data Service available and "
         "data following"},
        {3, "02 01", "0000000100000010, 258, Reserved"},
        {8, "00 00", "0000000000000000, 0, No Information"},
    };
    qd.SetProtocolName("IUP");
    for (const Case& c : cases) {
        Load(40, c.octets);
        sink.Clear();
        EXPECT_EQ(DecodeIupFacilityIndicatorCode(qd, At(40), c.simType), 2);
        EXPECT_EQ(Value("Facility Indicator Code (FIC)"), c.value) << c.octets;
    }
}

TEST_F(IupAnswerReleaseTest, NetworkAddressExtensionCharacters) {
    // Characters print as the octet's character; control characters print
    // as a blank, so that no octet can end or split an output line.
    Load(40, "04 41 0A 7F 0D");
    qd.SetProtocolName("IUP");
    sink.Clear();
    EXPECT_EQ(DecodeIupNetworkAddressExtension(qd, At(40)), 5);
    const LabelValues expected = {
        {"Network Address Extension (NAE)", ""}, {"NAE Character Count", "00000100, 4"},
        {"NAE Character", "01000001, 65, = A"},  {"NAE Character", "00001010, 10, =  "},
        {"NAE Character", "01111111, 127, =  "}, {"NAE Character", "00001101, 13, =  "},
    };
    LabelValues got;
    for (const PrintedLine& p : Printed()) got.emplace_back(p.label, p.value);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(Lines().size(), expected.size());
    EXPECT_TRUE(HasLine(FieldLine("    NAE Character", "01000001, 65, = A")));
    // The CUG interlock code: the DNIC digits low half first, A to F as
    // letters; the code in decimal, least significant octet first.
    Load(40, "BA DC FF FF");
    sink.Clear();
    EXPECT_EQ(DecodeIupCugInterlockCode(qd, At(40)), 4);
    EXPECT_EQ(Value("DATA/INTERIM NETWORK ID CODE (DNIC)/(INIC)"), "ABCD");
    EXPECT_EQ(Value("CUG Interlock Code"), "65535");
    EXPECT_EQ(DecodeIupSpareOctet(qd, At(40)), 1);
}

}  // namespace
}  // namespace quorvan::cctest
