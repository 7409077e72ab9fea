// Protocol services of the central object: ISDN address strings, TBCD
// digits, GSM 7-bit text, the nested decodes with their buffer restore, the
// service-indicator-4 entry and the script decoder objects.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/ProtocolServices.h"
#include "golden/HubFixture.h"

namespace {

using quorvan::ProtocolServices;
using ProtocolServicesTest = hubtest::HubFixture;

TEST(ProtocolServicesText, TbcdDigits) {
    struct Case {
        const char* hex;
        bool gsm;
        const char* digits;
    };
    const Case cases[] = {
        {"2143F5", false, "12345F"},
        {"2143F5", true, "12345"},
        {"A1", true, "1*"},
        {" badcfe ", true, "*#abc"},
        {"", true, ""},
        {"1", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProtocolServices::GetGsmTBCDString(c.hex, c.gsm), c.digits) << c.hex;
    }
}

TEST(ProtocolServicesText, Gsm7bitUnpacking) {
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex("C8329BFD06", 0), "Hello");
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex(" C8 32 9B FD 06 ", 0), "Hello");
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex("", 0), "");
    // Seven octets: eight septets, the last one a filler unless it means something.
    const std::string sevenWithZeroFiller = "C1E070381C0E01";  // "ABAB..." then 0
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex(sevenWithZeroFiller, 0).size(), 7u);
    const std::string sevenWithLetter = "41E19058341E91";  // "ABCDEFGH"
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex(sevenWithLetter, 0), "ABCDEFGH");
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex(sevenWithLetter, 2), "ABCDEFGH");
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex(sevenWithLetter, 1), "ABCDEFG");
    // A carriage return filler is dropped for packing type 2 only.
    const std::string sevenWithCr = "41E19058341E1B";
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex(sevenWithCr, 2), "ABCDEFG");
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex(sevenWithCr, 0).size(), 8u);
}

TEST(ProtocolServicesText, Gsm7bitAlphabetIsPrintable) {
    // Every septet value, packed by hand: each character is printable text.
    for (int septet = 0; septet < 128; ++septet) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", septet);
        const std::string text = ProtocolServices::GetGsm7bitDefaultAlphaFromHex(hex, 0);
        ASSERT_EQ(text.size(), 1u) << septet;
        const auto c = static_cast<unsigned char>(text[0]);
        EXPECT_FALSE(c < 0x20 || c == 0x7F) << septet;
    }
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex("00", 0), "@");
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex("02", 0), "$");
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex("11", 0), "_");
    // The escape to the extension table: 1B 65 is the euro sign, 1B 3C "[".
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex("9B32", 0), "\x80");
    EXPECT_EQ(ProtocolServices::GetGsm7bitDefaultAlphaFromHex("1B1E", 0), "[");
}

TEST_F(ProtocolServicesTest, IsdnAddressString) {
    const std::array<int, 5> octets = {0x00, 0x91, 0x21, 0x43, 0xF5};
    for (int i = 0; i < 5; ++i) qd.SetOctetDecimal(10 + i, octets[i]);
    const int end = qd.Decode_ISDNAddressString(10, "  ", "MSISDN", 14);
    EXPECT_EQ(end, 14);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    // Blank parameter-type prefix, then the indent and one more blank.
    EXPECT_TRUE(lines[1].starts_with(std::string(6, ' ') + "Numbering Plan"));
    EXPECT_NE(lines[1].find(": ....0001, 1, ISDN/telephony numbering plan "
                            "(Recommendations E.164/E.163)"),
              std::string::npos);
    EXPECT_NE(lines[2].find(": .001...., 1, International Number"), std::string::npos);
    EXPECT_NE(lines[3].find(": 1......., 1"), std::string::npos);
    EXPECT_NE(lines[4].find("Address"), std::string::npos);
    EXPECT_EQ(lines[4].substr(lines[4].size() - 7), ": 12345");
}

TEST_F(ProtocolServicesTest, IsdnAddressStringEndsAtALowFillerOrTheLastOctet) {
    const std::array<int, 4> octets = {0x00, 0x88, 0x21, 0x4F};
    for (int i = 0; i < 4; ++i) qd.SetOctetDecimal(i, octets[i]);
    EXPECT_EQ(qd.Decode_ISDNAddressString(0, "", "", 3), 3);
    EXPECT_NE(Lines().back().find(": 12"), std::string::npos);
    EXPECT_NE(Lines()[0].find(", 8, National numbering plan"), std::string::npos);
    qd.SetOctetDecimal(3, 0x43);
    EXPECT_EQ(qd.Decode_ISDNAddressString(0, "", "", 3), 4);
}

// Every nested decode puts back the buffer head, its read marks and the
// message length values.
TEST_F(ProtocolServicesTest, NestedDecodesRestoreTheMessage) {
    for (int i = 0; i < 8; ++i) qd.SetOctetDecimal(i, 0xA0 + i);
    qd.Set_doNotMark(0);
    qd.Reset_arrayOctetAccounting(0, 10);
    qd.Set_arrayOctetAccounting(2);
    qd.Set_MTPData_TotalSIFOctets(77);
    qd.Set_MTPData_SIFLastOctet(78);
    qd.Set_TotalSIFOctets(79);

    bool print = true;
    qd.DecodeBSS("00 03 55");
    qd.DecodeBSS("000355");
    qd.DecodeBSSIEI("0A0B0C", "GSM-0408");
    qd.DecodeISDNPI("12020304", 1, print);
    qd.DecodeISDNPI("080203", 2, print);
    qd.DecodeISDNPI("01", 9, print);

    for (int i = 0; i < 8; ++i) EXPECT_EQ(qd.GetArrayByte(i), 0xA0 + i) << i;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(qd.Get_arrayOctetAccounting(i), i == 2 ? -1 : 0) << i;
    }
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 77);
    EXPECT_EQ(qd.Get_SIFLastOctet(), 78);
    EXPECT_EQ(qd.Set_TotalSIFOctets(0), 79);
    // The BSSAP decoder saw the octet count as its length indicator.
    EXPECT_NE(Output().find("Length indicator                                          : 3"),
              std::string::npos);
}

// The marks come back over the whole buffer, its last cell included, also
// while marking is switched off (which stays off).
TEST_F(ProtocolServicesTest, NestedDecodesRestoreEveryReadMark) {
    qd.Set_doNotMark(0);
    qd.Reset_arrayOctetAccounting(0, quorvan::kOctetBufferLastIndex);
    for (const int i : {1, 700, quorvan::kOctetBufferLastIndex}) qd.Set_arrayOctetAccounting(i);
    qd.Set_doNotMark(1);
    bool print = true;
    qd.DecodeISDNPI("12020304", 1, print);
    qd.DecodeBSS("00 03 55");
    EXPECT_EQ(qd.Get_doNotMark(), 1);
    for (int i = 0; i <= quorvan::kOctetBufferLastIndex; ++i) {
        const bool marked = i == 1 || i == 700 || i == quorvan::kOctetBufferLastIndex;
        ASSERT_EQ(qd.Get_arrayOctetAccounting(i), marked ? -1 : 0) << i;
    }
}

TEST_F(ProtocolServicesTest, NestedDecodesRefuseWhatDoesNotFit) {
    qd.SetOctetDecimal(0, 0x11);
    std::string tooLong;
    for (int i = 0; i < 4098; ++i) tooLong += "00";
    qd.DecodeBSSIEI(tooLong, "GSM-0408");
    std::string overCount;
    for (int i = 0; i < 256; ++i) overCount += "00";
    qd.DecodeBSS(overCount);
    qd.DecodeBSS("00 G3");
    EXPECT_EQ(qd.GetArrayByte(0), 0x11);
    EXPECT_EQ(
        CountLines("Error : 4098 embedded octets do not fit the message buffer; not decoded."), 1);
    EXPECT_EQ(CountLines("Error : 256 embedded octets do not fit the message buffer; not decoded."),
              1);
    EXPECT_EQ(CountLines("Error : Non hex characters in embedded octets; not decoded."), 1);
}

TEST_F(ProtocolServicesTest, ServiceIndicator4WithoutIupPrintsTheAdvice) {
    qd.SetSI4IUP(false);
    EXPECT_EQ(qd.Decode_ITU_TUP(17), 17);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "  Decoding of TUP messages not implemented yet.", "  ", "  ",
                  "  To decode UK-IUP, click the 'SI=4 is IUP' button on ToolBar.", "  ", "  "}));
}

TEST_F(ProtocolServicesTest, ScriptDecoderObjects) {
    qd.DecodeProtocol(1, 0x01, 0, 3, " ", 0);
    qd.DecodeProtocol(2, 0x01, 0, 3, " ", 3);
    EXPECT_TRUE(Output().empty());
    EXPECT_FALSE(qd.LoadProtocolConfig(3, "ANY.ICF"));
    const auto file = std::filesystem::temp_directory_path() / "quorvan-hub-bssmap.icf";
    std::ofstream(file) << ":MESSAGE_TYPES\n";
    EXPECT_TRUE(qd.LoadProtocolConfig(1, file.string()));
    EXPECT_FALSE(qd.LoadProtocolConfig(2, (file.string() + ".missing")));
    std::filesystem::remove(file);
}

}  // namespace
