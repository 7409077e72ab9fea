// H.248 values that carry other protocols: the BER value splitter, bearer
// control tunnelling with its IPBCP text, variable announcement words and
// NSAP addresses; BCTP fields checked against tshark.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/ScriptServices.h"
#include "paraminterp/gcp/GcpBearerValues.h"
#include "paraminterp/gcp/GcpBerValue.h"
#include "paraminterp/NsapAddress.h"
#include "platform/BatchUi.h"
#include "tests/asn1/ToolRun.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace paraminterptest {
namespace {

std::string Hex(std::string_view text) {
    std::string out;
    char two[3];
    for (const char c : text) {
        std::snprintf(two, sizeof two, "%02X", static_cast<unsigned char>(c));
        out += two;
    }
    return out;
}

// An OCTET STRING of the contents (short length form).
std::string OctetString(const std::string& contentsHex) {
    char length[3];
    std::snprintf(length, sizeof length, "%02X", static_cast<unsigned>(contentsHex.size() / 2));
    return "04" + std::string(length) + contentsHex;
}

class GcpValues : public ParamInterpFixture {
  protected:
    std::vector<std::string> Bctp(const std::string& value) {
        sink.Clear();
        quorvan::DecodeBctp(qd, value);
        return PrintedLines(sink.Text());
    }
    std::vector<std::string> Apv(const std::string& value) {
        sink.Clear();
        quorvan::DecodeApvSpecificParameters(qd, value);
        return PrintedLines(sink.Text());
    }
    std::vector<std::string> Nsap(const std::string& hex) {
        sink.Clear();
        quorvan::DecodeNsapAddress(qd, hex, "", "");
        return PrintedLines(sink.Text());
    }
};

TEST_F(GcpValues, TheSplitterTakesOffIdentifierAndLength) {
    struct Case {
        const char* text;
        int tag;
        int length;
        const char* rest;
        bool contents;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"0A0101", 10, 1, "01", true, 0},
        {"3003800101", 48, 0, "3003800101", false, 0},
        {"04800102030000", 4, 3, "010203", true, 0},
        {"0480010203", 4, 128, "80010203", false, 0},  // indefinite, no end
        {"048105AABBCCDDEE", 4, 5, "AABBCCDDEE", true, 1},
        {"048190", 4, 144, "", true, 0},
        {"04820100AA", 4, 256, "AA", true, 0},  // two length octets
        {"0482800000", 4, 130, "82800000", false, 0},
        {"0483010000AA", 4, 131, "83010000AA", false, 0},
        {"04", 0, 0, "04", false, 0},
        // Cut and odd texts stop with what was read.
        {"0A8", 10, 0, "8", false, 0},
        {"0481", 4, 129, "81", false, 0},
        {"048201", 4, 130, "8201", false, 0},
        {"0480000", 4, 128, "80000", false, 0},
        {"0A010", 10, 1, "0", true, 0},
    };
    for (const Case& c : cases) {
        ui.ClearBoxes();
        std::int16_t tag = -1;
        std::int16_t length = -1;
        std::string text = c.text;
        EXPECT_EQ(quorvan::SplitBerTagAndLength(tag, length, text, qd.Context().Reports()),
                  c.contents)
            << c.text;
        EXPECT_EQ(tag, c.tag) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
        ASSERT_EQ(ui.Boxes().size(), c.boxes) << c.text;
        if (c.boxes != 0) {
            EXPECT_EQ(ui.Boxes()[0].text,
                      "Error : Invalid coding of contents length for ASN.1 BER");
        }
    }
}

TEST_F(GcpValues, BctpFieldsAndIpbcpText) {
    const std::string sdp = Hex("v=0\r\na=ipbcp:1 Request\r\n");
    const auto lines = Bctp(OctetString("2120" + sdp));
    ASSERT_EQ(lines.size(), 14U);
    EXPECT_EQ(LabelValue(lines, "BCTP Indicator field. Octet-1"), " 00100001, 0x21");
    EXPECT_EQ(LabelValue(lines, "BCTP Version Indicator"), " ...00001, 1");
    EXPECT_EQ(LabelValue(lines, "Spare (always 1)"), " ..1....., 1");
    EXPECT_EQ(LabelValue(lines, "BVEI"), " .0......, 0, No indication");
    EXPECT_EQ(LabelValue(lines, "Tunnelled Protocol Indicator"),
              " ..100000, 32, IPBCP (text encoded)");
    EXPECT_EQ(LabelValue(lines, "TPEI"), " .0......, 0, No indication");
    EXPECT_EQ(LabelValue(lines, "Spare (always 0)", 1), " 0......., 0");
    const std::vector<std::string> tail(lines.begin() + 9, lines.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"IPBCP (Text Encoded)", "Tag       : 4", "Length    : 26",
                                        "Parameter : v=0", "Parameter : a=ipbcp:1 Request"}));
    EXPECT_TRUE(ui.Boxes().empty());

    // Without the last CR LF the last line still prints; an empty line
    // between two CR LF pairs prints too.
    EXPECT_EQ(Bctp(OctetString("2120" + Hex("v=0\r\n\r\na=x"))).back(), "Parameter : a=x");
    EXPECT_EQ(Bctp(OctetString("2120" + Hex("v=0\r\n\r\na=x")))[13], "Parameter : ");
    // A binary tunnelled protocol: the nine field lines alone.
    const auto binary = Bctp(OctetString("2101010203"));
    EXPECT_EQ(binary.size(), 9U);
    EXPECT_EQ(LabelValue(binary, "Tunnelled Protocol Indicator"),
              " ..000001, 1, spare (binary encoded protocols)");
    EXPECT_EQ(LabelValue(Bctp(OctetString("61F9010203")), "BVEI"),
              " .1......, 1, Version Error Indication, BCTP version not supported");
    EXPECT_EQ(LabelValue(Bctp(OctetString("61F9010203")), "Tunnelled Protocol Indicator"),
              " ..111001, 57, reserved for national use (text encoded protocols)");
    // Four contents octets or fewer, another type, a length form the
    // splitter leaves in the text: nothing.
    EXPECT_TRUE(Bctp(OctetString("21200102")).empty());
    EXPECT_TRUE(Bctp("0A05" + std::string("2120010203")).empty());
    EXPECT_TRUE(Bctp("0483000005212001020304").empty());
    // Two length octets are a length like any other: the BCTP octets are
    // the contents' first two, not the length octets.
    EXPECT_EQ(Bctp("048200052120010203"), Bctp(OctetString("2120010203")));
    const std::string longLine = "a=" + std::string(298, 'x');
    const std::string ipbcp = Hex("v=0\r\n" + longLine + "\r\n");
    char length[5];
    std::snprintf(length, sizeof length, "%04X", static_cast<unsigned>(ipbcp.size() / 2 + 2));
    const auto longText = Bctp("0482" + std::string(length) + "2120" + ipbcp);
    ASSERT_EQ(longText.size(), 14U);
    EXPECT_EQ(LabelValue(longText, "Tunnelled Protocol Indicator"),
              " ..100000, 32, IPBCP (text encoded)");
    EXPECT_EQ(longText.back(), "Parameter : " + longLine);
}

TEST_F(GcpValues, AStrayCarriageReturnDropsTheNextOctetWithOneBoxAndControlsPrintAsBlanks) {
    const auto lines = Bctp(OctetString("2120" + Hex("v=0\rabc\r\nx\ty\x7f") + "0B"));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.end()),
              (std::vector<std::string>{"Parameter : v=0", "Parameter : bc", "Parameter : x y  "}));
    ASSERT_EQ(ui.Boxes().size(), 1U);
    EXPECT_EQ(ui.Boxes()[0].text, "Error : CR not followed by LF");

    // A run without a user records the box and goes on.
    platform::BatchUi batch;
    quorvan::QuorvanDecoder unattended(batch);
    quorvan::StringOutputSink out;
    unattended.SetOutputSink(&out);
    quorvan::DecodeBctp(unattended, OctetString("2120" + Hex("a\rb\r\n")));
    EXPECT_NE(out.Text().find("Parameter : a\r\n"), std::string::npos) << out.Text();
    unattended.SetOutputSink(nullptr);
}

TEST_F(GcpValues, VariableAnnouncementWords) {
    std::string words =
        "0000000000020005"
        "1771";
    for (int k = 0; k < 18; ++k) words += "0000";
    const auto lines = Apv("165C" + Hex(words));
    ASSERT_GE(lines.size(), 8U);
    EXPECT_EQ(lines[0], "");
    EXPECT_TRUE(lines[1].starts_with("0000 0000 0002 0005 1771 0000 "));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(LabelValue(lines, "Last APV Indicator"),
              "0000, This is the last APV signal for this announcement name.");
    EXPECT_EQ(LabelValue(lines, "Extent Information"), "0000, Only one variable part IE exists.");
    EXPECT_EQ(LabelValue(lines, "Length Indicator"), "0002, (=2), Data words");
    EXPECT_EQ(LabelValue(lines, "Value"), "0005");
    EXPECT_EQ(LabelValue(lines, "Pharse Type"), "1771, (=6001) Call Duration");
    // The next word is extent information again, and so on.
    EXPECT_EQ(LabelValue(lines, "Extent Information", 1),
              "0000, Only one variable part IE exists.");

    // A last element: the walk stops after its phrase type.
    const auto last = Apv("165C" + Hex("0001"
                                       "0003"
                                       "0003"
                                       "0012"
                                       "0034"
                                       "177B" +
                                       std::string(68, '0')));
    EXPECT_EQ(LabelValue(last, "Last APV Indicator"),
              "0001, More APV signals for this announcement name will follow.");
    EXPECT_EQ(LabelValue(last, "Length Indicator"), "0003, (3), Data words");
    EXPECT_EQ(LabelValue(last, "Value"), "0012 0034");
    EXPECT_EQ(LabelValue(last, "Pharse Type"), "177B, (=6011) Number");
    EXPECT_EQ(last.back().find("Pharse Type") != std::string::npos, true);

    // A length beyond the words left: no value, the next word is extent.
    const auto beyond = Apv("165C" + Hex("0000"
                                         "0001"
                                         "00FF"
                                         "FFFF" +
                                         std::string(76, '0')));
    EXPECT_EQ(LabelValue(beyond, "Value"), "<none>");
    EXPECT_EQ(LabelValue(beyond, "Extent Information", 1),
              "FFFF, Indicates that the previous variable part information element was the last "
              "in this APV signal.");
    // Invalid words end the walk with their texts; an unknown phrase type.
    EXPECT_EQ(LabelValue(Apv("165C" + Hex("0002" + std::string(88, '0'))), "Last APV Indicator"),
              "0002, Error - Invalid last APV indicator");
    EXPECT_EQ(LabelValue(Apv("165C" + Hex("0000"
                                          "0007" +
                                          std::string(84, '0'))),
                         "Extent Information"),
              "0007, Error : Invalid Extent info");
    EXPECT_EQ(LabelValue(Apv("165C" + Hex("0000"
                                          "0000"
                                          "0001"
                                          "0001" +
                                          std::string(76, '0'))),
                         "Pharse Type"),
              "0001, (=1) Unknown");
    // Another length or type: nothing. A length octet that promises more
    // than the value holds: only what it holds.
    EXPECT_TRUE(Apv("165A" + Hex(std::string(90, '0'))).empty());
    EXPECT_TRUE(Apv("045C" + Hex(std::string(92, '0'))).empty());
    const auto shortValue = Apv("165C" + Hex("0000000000010099"));
    EXPECT_EQ(shortValue[1], "0000 0000 0001 0099");
    EXPECT_EQ(LabelValue(shortValue, "Pharse Type"), "0099, (=153) Unknown");
}

TEST_F(GcpValues, NsapAddresses) {
    const auto v4 = Nsap("350001C0A80001" + std::string(26, '0'));
    EXPECT_EQ(v4.size(), 3U);
    EXPECT_EQ(LabelValue(v4, "Authority and Format Identifier (AFI)"), "0x35, IANA ICP");
    EXPECT_EQ(LabelValue(v4, "Internet Code Point (ICP)"), "0x0001, IP Version 4 Address");
    EXPECT_EQ(LabelValue(v4, "IP Version 4 Address"), "192.168.0.1");
    const auto v6 = Nsap(
        "3500002001"
        "0DB8" +
        std::string(22, '0') + "0100");
    EXPECT_EQ(LabelValue(v6, "Internet Code Point (ICP)"), "0x0000, IP Version 6 Address");
    EXPECT_EQ(LabelValue(v6, "IP Version 6 Address"),
              "20:01:0D:B8:00:00:00:00:00:00:00:00:00:00:00:01");
    const auto e164 = Nsap(
        "45"
        "1234567890123456"
        "1234567890123456789012");
    EXPECT_EQ(LabelValue(e164, "Authority and Format Identifier (AFI)"), "0x45, E.164");
    EXPECT_EQ(LabelValue(e164, "Initial Domain Identifier (IDI)"), "1234567890123456");
    EXPECT_EQ(LabelValue(e164, "Domain Specific Part (DSP)"), "1234567890123456789012");
    EXPECT_EQ(Nsap("47" + std::string(38, '0')).size(), 1U);
    EXPECT_EQ(
        LabelValue(Nsap("47" + std::string(38, '0')), "Authority and Format Identifier (AFI)"),
        "0x47, ");
    EXPECT_EQ(Nsap("350002" + std::string(34, '0')).size(), 1U);
    EXPECT_TRUE(Nsap("350001C0A80001").empty());
    EXPECT_TRUE(Nsap("35000XC0A80001" + std::string(26, '0')).empty());

    // The H.248 property: an OCTET STRING of 20 octets.
    sink.Clear();
    quorvan::DecodeGcpNsapProperty(qd, "0414350001C0A80001" + std::string(26, '0'), "n", "t");
    EXPECT_EQ(LabelValue(PrintedLines(sink.Text()), "IP Version 4 Address"), "192.168.0.1");
    sink.Clear();
    quorvan::DecodeGcpNsapProperty(qd, "0413350001C0A80001" + std::string(26, '0'), "n", "t");
    EXPECT_TRUE(sink.Text().empty());

    // The script function reaches the same decoder.
    const auto service = quorvan::FindScriptService("QUORVANDECODER.DECODEASN1NSAPADDRESS");
    ASSERT_NE(service, nullptr);
    sink.Clear();
    const std::string address = "350001C0A80001" + std::string(26, '0');
    const quorvan::ScriptServiceArg args[] = {{address}, {"label"}, {"type"}};
    service(qd, std::span(args));
    EXPECT_EQ(LabelValue(PrintedLines(sink.Text()), "IP Version 4 Address"), "192.168.0.1");
}

// The BCTP octets against tshark's reading of the same contents.
TEST_F(GcpValues, BctpFieldsAgreeWithTshark) {
    if (!asn1test::HaveTool("tshark") || !asn1test::HaveTool("text2pcap"))
        GTEST_SKIP() << "tshark or text2pcap is not installed";
    for (const char* octets : {"2120", "6161", "2101", "3F7F"}) {
        const std::string contents = octets + Hex("v=0\r\n");
        std::string dump = "0000";
        for (std::size_t k = 0; k < contents.size(); k += 2) dump += " " + contents.substr(k, 2);
        const std::string text = Write("bctp.txt", dump + "\n");
        const std::string capture = Path("bctp.pcap");
        asn1test::RunCommand("text2pcap -q -l 147 '" + text + "' '" + capture + "' 2>/dev/null");
        const std::string fields = asn1test::RunCommand(
            "tshark -r '" + capture +
            "' -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"bctp\",\"0\",\"\",\"0\",\"\"' -T fields "
            "-e bctp.bvi -e bctp.bvei -e bctp.tpi -e bctp.tpei 2>/dev/null");
        unsigned bvi = 0, bvei = 0, tpi = 0, tpei = 0;
        ASSERT_EQ(std::sscanf(fields.c_str(), "%x %x %x %x", &bvi, &bvei, &tpi, &tpei), 4)
            << fields;
        const auto lines = Bctp(OctetString(contents));
        const auto number = [&](std::string_view label) {
            const std::string v = LabelValue(lines, label);
            return static_cast<unsigned>(std::stoul(v.substr(v.find(", ") + 2)));
        };
        EXPECT_EQ(number("BCTP Version Indicator"), bvi) << octets;
        EXPECT_EQ(number("BVEI"), bvei) << octets;
        EXPECT_EQ(number("Tunnelled Protocol Indicator"), tpi) << octets;
        EXPECT_EQ(number("TPEI"), tpei) << octets;
    }
}

}  // namespace
}  // namespace paraminterptest
