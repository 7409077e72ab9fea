// GSM short messages: the relay layer under the DTAP decode number of the
// CP-User data, the transfer layer by RP direction and TP-MTI, its fields
// one by one, the 7-bit text of the user data and of hex text, and the
// reads at the end of the message buffer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bssap/IeLines.h"
#include "bssap/sms/GsmSms.h"
#include "framework/Conversions.h"
#include "tests/bssap/bssmap/BssmapElementFixture.h"

namespace quorvan::bssaptest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

// The octet count of the hex text as two hex digits (a length octet).
std::string Hex2(const std::string& hex) {
    const auto n = Octets(hex).size();
    return {IeHexDigit(static_cast<int>(n >> 4)), IeHexDigit(static_cast<int>(n)), ' '};
}

class GsmSmsTest : public BssmapElementTest {
  protected:
    // The RP-PDU through the DTAP decode number of the CP-User data.
    std::vector<std::string> Rpdu(std::string_view hex, int at = kFirst) {
        ClearOutput();
        qd.ClearMessageBuffer();
        qd.Reset_arrayOctetAccounting(0, kOctetBufferLastIndex);
        const int n = static_cast<int>(Octets(hex).size());
        Lay(at, hex);
        DecodeDtapIeByNumber(qd, 2268, IeCellsFrom(qd, at), n, " ");
        return Labelled();
    }
    // One transfer-layer field through its decoder at kFirst.
    template <typename Decoder>
    std::vector<std::string> Field(std::string_view hex, Decoder decode) {
        ClearOutput();
        qd.ClearMessageBuffer();
        Lay(kFirst, hex);
        decode(kFirst);
        return Labelled();
    }
    // The view from buffer cell j to the end of the buffer.
    OctetView At(int j) { return CellRange(qd, j, kToBufferEnd); }
    std::string LineWith(std::string_view label) const {
        for (const Line& l : Lines()) {
            if (l.text.find(label) != std::string::npos) return l.text;
        }
        return {};
    }
    // The column at which the label begins in its line.
    int LabelColumn(std::string_view label) const {
        return static_cast<int>(LineWith(label).find(label));
    }
};

// RP-DATA from the network: originator of length 4, blank destination whose
// length octet the RP-User data length follows directly, an SMS-DELIVER
// with 11 digits, time zone 88 hex and five octets of text.
TEST_F(GsmSmsTest, DeliverFromTheNetworkInFull) {
    const std::vector<std::string> lines =
        Rpdu("01 2A 04 91214365 00 18 04 0B91 2143658709F1 00 00 221031214365 88 05 E8329BFD06");
    const std::vector<std::string> expected = {
        "Relay Protocal Data Unit (RPDU) = ",
        "RP-Message Type = .....001, 1, RP-DATA ( MSC > MS)",
        "Spare = 00000..., 0",
        "RP-Message Reference = 0x2A, 42",
        "RP-Originator Address = ",
        "Length Indicator = 0x04, 4",
        "Numbering Plan = ....0001, 1, ISDN/telephony numbering plan (Recommendations "
        "E.164/E.163)",
        "Type of Number = .001...., 1, International Number",
        "Spare = 1......., 1",
        "Address = 123456",
        "RP-Destination Address = ",
        "Length Indicator = 0x00, 0, RP-Destination Address field is blank",
        "Short Message Transfer Layer (SM-TL) = ",
        "Length Indicator = 00011000, 24",
        "Octet-1 = 00000100, 0x04",
        "Message type indicator (TP-MTI) = ......00, 0, SMS DELIVER",
        "TP-TP More Messages to Send (TP-MMS) = .....1.., 1, No more messages to send",
        "TP-Reply-Path (TP-RP) = 0......., 0, TS-reply-Path param not set",
        "User data Header Indicator (TP-UDHI) = .0......, 0, TP-UD contains only short message",
        "Status Report Indication (TP-SRI) = ..0....., 0, No status report indication",
        "TP-Originator Address (TP-OA) = ",
        "Number of address digits = 11",
        "Numbering Plan = ....0001, 1, ISDN/telephony numbering plan (Recommendations "
        "E.164/E.163)",
        "Type of Number = .001...., 1, International Number",
        "Spare = 1......., 1",
        "Address = 12345678901",
        "Protocol Identifier (TP-PID) = 00000000, 0x00",
        "Usage = 00......, 0, Assigns bits 0..5 as defined below",
        "Telematic interworking = ..0....., 0, No interwork, SME-to-SME protocol",
        "Data Coding Scheme (TP-DCS) = 00000000, 0x00",
        "Coding Group = 00......, 0, General Data Coding indication",
        "Compression algorithm = ..0....., 0, No compression algorithm, Uncompressed text",
        "Message class indication = ...0...., 0, No message class",
        "Alphabet = ....00.., 0, Default alphabet",
        "Spare = ......00, 0",
        "Service Centre Time Stamp (TP-SCTS) = 22/01/13 12:34:56, (YY/MM/DD HH:MM:SS)",
        "Time Zone (+/- GMT) = GMT - 2 Hours",
        "TP-User Data Length (TP-UDL) = 0x05, 5",
        "SMS Text (between '>' and '<') = >hello<",
    };
    EXPECT_THAT(lines, ElementsAreArray(expected));
    for (int i = kFirst; i < kFirst + 33; ++i) EXPECT_TRUE(Read(i)) << i;
}

TEST_F(GsmSmsTest, SubmitByValidityPeriodFormat) {
    // VPF 2: one validity line; no digits; TP-UDL 0.
    auto lines = Rpdu("00 05 00 07 91 3121436587F9 08 11 05 00 81 00 00 A7 00");
    EXPECT_THAT(lines, Contains("Address = 13123456789"));
    EXPECT_THAT(lines,
                Contains("Length Indicator = 0x00, 0, RP-Originator Address field is blank"));
    EXPECT_THAT(lines,
                Contains("Validity Period format (TP-VPF) = ...10..., 2, TP-VP field present "
                         "- relative format (integer)"));
    EXPECT_THAT(lines, Contains("TP-Message Reference (TP-MR) = 00000101, 0x05"));
    EXPECT_THAT(lines, Contains("Address = No address digits"));
    EXPECT_THAT(lines, Contains("Validity Period (TP-VP) = 10100111, 167"));
    EXPECT_EQ(lines.back(), "TP-User Data Length = 00000000, 0x00, No TP-User Data");
    EXPECT_THAT(sink.Text(), Not(HasSubstr("SMS Text")));

    // VPF 3: seven octets skipped without a line; TP-UDL 7 shows seven of
    // the eight septets its seven octets hold.
    const std::string submit = "19 07 02 81 21 00 00 01020304050607 07 61F1985C369FD1";
    lines = Rpdu("00 01 00 02 81 21 " + Hex2(submit) + submit);
    EXPECT_THAT(lines,
                Contains("Validity Period format (TP-VPF) = ...11..., 3, TP VP field present "
                         "- absolute format"));
    EXPECT_THAT(sink.Text(), Not(HasSubstr("Validity Period (TP-VP)")));
    EXPECT_THAT(lines, Contains("TP-User Data Length (TP-UDL) = 0x07, 7"));
    EXPECT_EQ(lines.back(), "SMS Text (between '>' and '<') = >abcdefg<");
    const int text = kFirst + 7 + 15;
    for (int i = text; i < text + 7; ++i) EXPECT_TRUE(Read(i)) << i;
    EXPECT_FALSE(Read(text + 7));
}

TEST_F(GsmSmsTest, FirstOctetFieldsOfSubmit) {
    const auto lines = Rpdu("00 01 00 00 07 FD 00 00 00 00 00 00");
    const std::vector<std::string> fields(lines.begin() + 11, lines.begin() + 17);
    EXPECT_THAT(fields,
                ElementsAreArray({
                    "Message type indicator (TP-MTI) = ......01, 1, SMS SUBMIT",
                    "Reject Duplicates (TP-RD) = .....1.., 1, ???",
                    "Validity Period format (TP-VPF) = ...11..., 3, TP VP field present - absolute "
                    "format",
                    "Status Report Request (TP-SSR) = ..1....., 1, Status report is requested",
                    "User data Header Indicator (TP-UDHI) = .1......, 1, ????",
                    "TP-Reply-Path (TP-RP) = 1......., 1, TS-reply-Path param set",
                }));
}

// The RP-User data of an RP-ACK is decoded only from the mobile.
TEST_F(GsmSmsTest, RpAckUserDataByDirection) {
    auto lines = Rpdu("02 2A 41 03 00 01 40");
    EXPECT_THAT(lines,
                Contains("Message type indicator (TP-MTI) = ......00, 0, SMS DELIVER REPORT"));
    EXPECT_THAT(lines, Contains("TP Parameter Indicators (TP-PI) = 00000001, 0x01"));
    EXPECT_THAT(lines, Contains("TP Protocol ID (TP-PID) = .......1, 1, TP-PID included in the "
                                "message"));
    EXPECT_THAT(lines, Contains("TP Data Coding Sheme (TP-DCS) = ......0., 0, TP-DCS is not "
                                "included in the message"));
    EXPECT_EQ(lines.back(), "SM-AL protocol = ..000000, 0, Short Message Type 0");
    // The report's protocol identifier stands two blanks left of a submit's.
    const int reportColumn = LabelColumn("Protocol Identifier (TP-PID)");
    Rpdu("00 01 00 00 07 01 00 00 81 00 00 00");
    EXPECT_EQ(LabelColumn("Protocol Identifier (TP-PID)"), reportColumn + 2);

    lines = Rpdu("03 2A 41 03 00 01 40");
    EXPECT_EQ(lines.size(), 4U);
    EXPECT_FALSE(Read(kFirst + 2));
    // An RP-ACK from the mobile without user data, or whose 41 is its last octet.
    EXPECT_EQ(Rpdu("02 2A").size(), 4U);
    EXPECT_EQ(Rpdu("02 2A 41").size(), 4U);
    EXPECT_EQ(Rpdu("02 2A 42 03 00 01 40").size(), 4U);
}

TEST_F(GsmSmsTest, RelayTypesWithoutUserData) {
    const struct {
        const char* hex;
        std::vector<std::string> lines;
    } cases[] = {
        {"04 2A 01 1F",
         {"Relay Protocal Data Unit (RPDU) = ",
          "RP-Message Type = .....100, 4, RP-ERROR ( MS > MSC)", "Spare = 00000..., 0",
          "RP-Message Reference = 0x2A, 42", "RP-Cause = Tag - .0000001, 0x01",
          "RP-Cause value = 00011111, 0x1F, Error : Unknown RP-Cause"}},
        {"05 2A 02 61 00",
         {"Relay Protocal Data Unit (RPDU) = ",
          "RP-Message Type = .....101, 5, RP-ERROR ( MSC > MS)", "Spare = 00000..., 0",
          "RP-Message Reference = 0x2A, 42", "RP-Cause = Tag - .0000010, 0x02",
          "RP-Cause value = 01100001, 0x61, Message Type non-existent or not implemented"}},
        {"05 00 01 63",
         {"Relay Protocal Data Unit (RPDU) = ",
          "RP-Message Type = .....101, 5, RP-ERROR ( MSC > MS)", "Spare = 00000..., 0",
          "RP-Message Reference = 0x00, 0", "RP-Cause = Tag - .0000001, 0x01",
          "RP-Cause value = 01100011, 0x63, Information Element non-existent or not implemented"}},
        {"06 FF",
         {"Relay Protocal Data Unit (RPDU) = ",
          "RP-Message Type = .....110, 6, RP-SMMA ( MS > MSC)", "Spare = 00000..., 0",
          "RP-Message Reference = 0xFF, 255"}},
        {"0F 07",
         {"Relay Protocal Data Unit (RPDU) = ",
          "RP-Message Type = .....111, 7, Error : Unknown RP-Message Type", "Spare = 00001..., 1"}},
    };
    for (const auto& c : cases) EXPECT_THAT(Rpdu(c.hex), ElementsAreArray(c.lines)) << c.hex;
    // The unknown type reads no reference.
    EXPECT_FALSE(Read(kFirst + 1));
}

// The TP-MTI combinations that are named only end the transfer layer.
TEST_F(GsmSmsTest, NamedMessageTypesEndTheTransferLayer) {
    const struct {
        const char* rp;
        const char* firstOctet;
        const char* text;
    } cases[] = {
        {"00 01 00 00", "00", "......00, 0, SMS DELIVER REPORT"},
        {"00 01 00 00", "02", "......10, 2, SMS COMMAND"},
        {"00 01 00 00", "03", "......11, 3, Reserved"},
        {"01 01 00 00", "01", "......01, 1, SMS SUBMIT REPORT"},
        {"01 01 00 00", "02", "......10, 2, SMS STATUS REPORT"},
        {"01 01 00 00", "FF", "......11, 3, Reserved"},
        {"02 01 41", "01", "......01, 1, SMS SUBMIT"},
        {"02 01 41", "02", "......10, 2, SMS COMMAND"},
        {"02 01 41", "03", "......11, 3, Reserved"},
    };
    for (const auto& c : cases) {
        const auto lines = Rpdu(std::string(c.rp) + " 05" + c.firstOctet + "0000000000");
        EXPECT_EQ(lines.back(), std::string("Message type indicator (TP-MTI) = ") + c.text)
            << c.rp << " " << c.firstOctet;
    }
}

TEST_F(GsmSmsTest, ProtocolIdentifier) {
    const struct {
        const char* hex;
        std::vector<std::string> lines;
    } cases[] = {
        {"21",
         {"Protocol Identifier (TP-PID) = 00100001, 0x21",
          "Usage = 00......, 0, Assigns bits 0..5 as defined below",
          "Telematic interworking = ..1....., 1, Telematic interworking",
          "SM-AL protocol = ...00001, 1, telex (or teletex reduced to telex format)"}},
        {"3F",
         {"Protocol Identifier (TP-PID) = 00111111, 0x3F",
          "Usage = 00......, 0, Assigns bits 0..5 as defined below",
          "Telematic interworking = ..1....., 1, Telematic interworking",
          "SM-AL protocol = ...11111, 31, A GSM mobile station. The SC converts the SM from the "
          "received  TP Data Coding Scheme to any data coding scheme supported by that MS (e.g. "
          "the default)."}},
        {"35",
         {"Protocol Identifier (TP-PID) = 00110101, 0x35",
          "Usage = 00......, 0, Assigns bits 0..5 as defined below",
          "Telematic interworking = ..1....., 1, Telematic interworking",
          "SM-AL protocol = ...10101, 21, Reserved"}},
        {"47",
         {"Protocol Identifier (TP-PID) = 01000111, 0x47",
          "Usage = 01......, 1, Assigns bits 0..5 as defined below",
          "SM-AL protocol = ..000111, 7, Replace Short Message Type 7"}},
        {"5F",
         {"Protocol Identifier (TP-PID) = 01011111, 0x5F",
          "Usage = 01......, 1, Assigns bits 0..5 as defined below",
          "SM-AL protocol = ..011111, 31, TODO : To be coded"}},
        {"9F", {"Protocol Identifier (TP-PID) = 10011111, 0x9F", "Usage = 10......, 2, Reserved"}},
        {"C5",
         {"Protocol Identifier (TP-PID) = 11000101, 0xC5",
          "Usage = 11......, 3, Assigns bits 0 5 for SC specific use"}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(
            Field(c.hex, [&](int j) { EXPECT_EQ(DecodeTpProtocolIdentifier(qd, At(j), " "), 1); }),
            ElementsAreArray(c.lines))
            << c.hex;
    }
}

TEST_F(GsmSmsTest, DataCodingScheme) {
    const struct {
        const char* hex;
        std::vector<std::string> lines;
    } cases[] = {
        {"16",
         {"Data Coding Scheme (TP-DCS) = 00010110, 0x16",
          "Coding Group = 00......, 0, General Data Coding indication",
          "Compression algorithm = ..0....., 0, No compression algorithm, Uncompressed text",
          "Message class indication = ...1...., 1, Message class in bit-1 bit-0",
          "Alphabet = ....01.., 1, 8 bit data",
          "Message class = ......10, 2, Class 2   SIM specific message"}},
        {"29",
         {"Data Coding Scheme (TP-DCS) = 00101001, 0x29",
          "Coding Group = 00......, 0, General Data Coding indication",
          "Compression algorithm = ..1....., 1, Text is compressed using the GSM standard "
          "compression algorithm.",
          "Message class indication = ...0...., 0, No message class",
          "Alphabet = ....10.., 2, UCS2 (16bit)", "Spare = ......01, 1"}},
        {"F5",
         {"Data Coding Scheme (TP-DCS) = 11110101, 0xF5",
          "Coding Group = 1111...., 15, Data coding/message class", "Reserved = ....0..., 0",
          "Message Coding = .....1.., 1, 8-bit data",
          "Message class = ......01, 1, Class 1 - Default meaning: ME-specific."}},
        {"C8",
         {"Data Coding Scheme (TP-DCS) = 11001000, 0xC8",
          "Coding Group = 1100...., 12, Message Waiting Indication Group : Discard message",
          "Indication Sense = ....1..., 1, Set Indication Active", "Spare = .....0.., 0",
          "Indication Type = ......00, 0, Voicemail Message Waiting"}},
        {"E3",
         {"Data Coding Scheme (TP-DCS) = 11100011, 0xE3",
          "Coding Group = 1110...., 14, Message Waiting Indication Group : Store message",
          "Indication Sense = ....0..., 0, Set Indication Inactive", "Spare = .....0.., 0",
          "Indication Type = ......11, 3, Other Message Waiting"}},
        {"4F",
         {"Data Coding Scheme (TP-DCS) = 01001111, 0x4F",
          "Coding Group = 0100...., 4, Reserved coding groups"}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(
            Field(c.hex, [&](int j) { EXPECT_EQ(DecodeTpDataCodingScheme(qd, At(j), " "), 1); }),
            ElementsAreArray(c.lines))
            << c.hex;
    }
}

// The time zone is two swapped semi-octets: the low half the tens digit
// with the sign in its bit 3, the high half the units, in quarter hours.
TEST_F(GsmSmsTest, ServiceCentreTimeZone) {
    const struct {
        const char* zone;
        const char* text;  // the whole value, closing blank included
    } cases[] = {
        {"88", "GMT - 2 Hours"},
        {"40", "GMT + 1 Hours"},
        {"00", "Time zone is GMT."},
        {"08", "Time zone is GMT."},
        {"22", "GMT + 5 Hours 30 Minutes "},
        {"0A", "GMT - 5 Hours"},
        {"09", "GMT - 2 Hours 30 Minutes "},
        {"37", "GMT + 18 Hours 15 Minutes "},
    };
    for (const auto& c : cases) {
        Field(std::string("99 20 70 01 95 45 ") + c.zone,
              [&](int j) { EXPECT_EQ(DecodeTpServiceCentreTimeStamp(qd, At(j), " "), 7); });
        EXPECT_THAT(Labelled(), Contains("Service Centre Time Stamp (TP-SCTS) = 99/02/07 10:59:54, "
                                         "(YY/MM/DD HH:MM:SS)"));
        const std::string line = LineWith("Time Zone (+/- GMT)");
        EXPECT_EQ(line.substr(line.rfind(" : ") + 3), c.text) << c.zone;
    }
}

TEST_F(GsmSmsTest, AddressDigits) {
    const struct {
        const char* hex;
        int next;  // octets after j
        const char* digits;
    } cases[] = {
        {"0B 91 2143658709F1", 8, "12345678901"},
        {"00 81", 2, "No address digits"},
        {"04 A1 21F3", 4, "123F"},
        {"01 C1 F3", 3, "3"},
    };
    for (const auto& c : cases) {
        Field(c.hex, [&](int j) { EXPECT_EQ(DecodeTpAddress(qd, At(j), " ", ""), c.next); });
        EXPECT_EQ(Labelled().back(), std::string("Address = ") + c.digits) << c.hex;
        EXPECT_THAT(sink.Text(), Not(HasSubstr("TP-"))) << "no heading";
        EXPECT_FALSE(Read(kFirst + c.next));
    }
    Field("02 D8 21",
          [&](int j) { DecodeTpAddress(qd, At(j), " ", "TP-Destination Address (TP-DA)"); });
    EXPECT_THAT(Labelled(), ElementsAreArray({
                                "TP-Destination Address (TP-DA) = ",
                                "Number of address digits = 2",
                                "Numbering Plan = ....1000, 8, National numbering plan",
                                "Type of Number = .101...., 5, Reserved",
                                "Spare = 1......., 1",
                                "Address = 12",
                            }));
    Field("02 02 21", [&](int j) { DecodeTpAddress(qd, At(j), " ", ""); });
    EXPECT_THAT(Labelled(), Contains("Numbering Plan = ....0010, 2, Reserved"));
}

// Control codes of the text (line feed, carriage return, NUL, DEL) print as
// a blank, so no decoded text splits or cuts a line.
TEST_F(GsmSmsTest, UserDataControlCharactersAreBlanks) {
    const std::string tpdu = "04 02 81 21 00 00 221031214365 00 08 6185B8310690FF";
    const auto lines = Rpdu("01 01 00 00 " + Hex2(tpdu) + tpdu);
    EXPECT_EQ(lines.back(), "SMS Text (between '>' and '<') = >a b c d <");
    const std::string line = LineWith("SMS Text");
    EXPECT_TRUE(line.ends_with(">a b c d <")) << line;
}

TEST_F(GsmSmsTest, SeptetHexText) {
    const struct {
        const char* hex;
        const char* text;
    } cases[] = {
        {"E8329BFD06", "hello"},
        {"61F1985C369FD1", "abcdefgh"},     // seven octets: eight characters
        {"61F1985C369FD169", "abcdefghi"},  // the eighth octet starts a group
        {"  e8329bfd06 ", "hello"},
        {"", ""},
        {"   ", ""},
        {"E8329BFD0", "hell "},  // a "0" completes the last pair
        {"6185B8310690FF", "a b c d "},
        {"C834888E2ECBCBA0986C46ABD96E38", "Hi there 12345678"},
        {"G8", "\x08"},  // a pair with a non-hex digit: the digits to its right
    };
    for (const auto& c : cases) {
        std::string want = c.text;
        for (char& ch : want) ch = PrintableChar(ch);
        EXPECT_EQ(SeptetHexToText(c.hex), want) << c.hex;
    }
    // n octets give n + floor(n/7) characters, nothing cut.
    for (int n = 1; n <= 30; ++n) {
        EXPECT_EQ(SeptetHexToText(std::string(static_cast<std::size_t>(2 * n), 'F')).size(),
                  static_cast<std::size_t>(n + n / 7))
            << n;
    }
}

// Reads stop at the buffer's last cell: nothing is read outside it, and
// every line is still printed.
TEST_F(GsmSmsTest, ReadsStopAtTheLastCell) {
    const struct {
        const char* hex;
        int at;
    } cases[] = {
        {"01 2A 00 FF 91 2143658709", kOctetBufferLastIndex - 7},
        {"01 2A 00 00 20 04 FF 91 2143658709", kOctetBufferLastIndex - 10},
        {"01 2A 00 00 20 04 0B 91 2143658709F1 00 00 2210312143", kOctetBufferLastIndex - 20},
        {"01 2A 00 00 20 04 02 91 21 00 00 221031214365 88 FF 61F1", kOctetBufferLastIndex - 20},
        {"00 2A 00 00 20 11 05 02 91 21 00 00 A7 FF 61F1", kOctetBufferLastIndex - 15},
        {"02 2A 41 03 00 01", kOctetBufferLastIndex - 5},
        {"04 2A 01", kOctetBufferLastIndex - 2},
    };
    for (const auto& c : cases) {
        Rpdu(c.hex, c.at);
        EXPECT_THAT(sink.Text(), Not(HasSubstr("Index outside"))) << c.hex;
        EXPECT_THAT(sink.Text(), HasSubstr("Relay Protocal Data Unit")) << c.hex;
    }
    Rpdu("01 2A 00 00 20 04 02 91 21 00 00 221031214365 88 FF 61F1", kOctetBufferLastIndex - 20);
    EXPECT_EQ(Labelled().back(), "SMS Text (between '>' and '<') = >ab<");
}

}  // namespace
}  // namespace quorvan::bssaptest
