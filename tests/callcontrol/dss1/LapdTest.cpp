// LAPD frames through the hub: address and control lines of I, S and U
// frames, the length rules, and the information field of call-control I
// frames decoded as DSS1 before the frame's end line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "callcontrol/dss1/Dss1Decoder.h"
#include "tests/callcontrol/CallControlFixture.h"

namespace quorvan::cctest {
namespace {

std::string ReadGolden(const std::string& name) {
    std::ifstream in(std::string(QUORVAN_SOURCE_DIR) + "/tests/callcontrol/golden/" + name,
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LapdTest : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        qd.SetPrintMsgDirAndTimestamp(-1);
        InitDss1Module(qd, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/DSS1");
    }
    void Decode(std::string_view hex) {
        sink.Clear();
        qd.RawDecode(":START_LAPD");
        qd.RawDecode(hex);
        qd.RawDecode("");
    }
    int CountEnd() const {
        int n = 0;
        for (const std::string& line : Lines()) n += line.starts_with("END - DATA.") ? 1 : 0;
        return n;
    }
    // The output without CR, as the golden texts hold it.
    std::string Text() const {
        std::string out;
        for (const std::string& line : Lines()) out += line + "\n";
        return out;
    }
};

TEST_F(LapdTest, GoldenFrames) {
    struct Case {
        std::string_view frame;
        const char* golden;
    };
    const Case cases[] = {
        {"00 01 7F", "lapd_sabme.txt"},
        {"00 01 7F 00", "lapd_sabme_one_more.txt"},
        {"00 01 00 00 08 01 05 05 04 03 80 90 A2 70 04 81 33 34 35", "lapd_i_setup.txt"},
        {"00 01 01 0B", "lapd_rr.txt"},
    };
    for (const Case& c : cases) {
        Decode(c.frame);
        EXPECT_EQ(Text(), ReadGolden(c.golden)) << c.frame;
    }
}

TEST_F(LapdTest, SubFieldsOfTheAddressAndControlFields) {
    struct Case {
        std::string_view frame;
        std::string_view label;
        std::string_view value;
    };
    const Case cases[] = {
        {"02 01 7F", "C/R", "......1........., 1, "},
        {"03 01 7F", "EA1", ".......1........, 1, "},
        {"00 FF 7F", "TEI", "........1111111., 127, "},
        {"30 01 7F", "SAPI", "001100.........., 12, Teleaction communication"},
        {"04 01 7F", "SAPI", "000001.........., 1, Reserved for future standardization"},
        {"44 01 7F", "SAPI", "010001.........., 17, Reserved for future standardization"},
        {"80 01 7F", "SAPI", "100000.........., 32, Not available for Q.921 procedures"},
        {"FC 01 03", "SAPI", "111111.........., 63, Layer 2 management procedures"},
        {"00 01 FE 11", "N(S)", "........1111111., 127, "},
        {"00 01 FE 11", "N(R)", "0001000........., 8, "},
        {"00 01 00 01", "Poll", ".......1........, 1, Set"},
        {"00 01 05 00", "Supervisory frame type", "............01.., 1, RNR (receive not ready)"},
        {"00 01 09 00", "Supervisory frame type", "............10.., 2, REJ (reject)"},
        {"00 01 0D 00", "Supervisory frame type", "............11.., 3, unknown"},
        {"00 01 0D 00", "Poll/Final", ".......0........, 0, Not set"},
    };
    for (const Case& c : cases) {
        Decode(c.frame);
        EXPECT_EQ(Value(c.label), std::string(c.value)) << c.frame << "\n" << sink.Text();
    }
}

TEST_F(LapdTest, UnnumberedFrames) {
    struct Case {
        std::string_view control;
        std::string_view type;
        std::string_view pollFinalLabel;
        std::string_view pollFinal;
    };
    const Case cases[] = {
        {"03", "000.00.., 0, UI (unnumbered information)", "Poll", "...0...., 0, Not set"},
        {"1F", "000.11.., 3, DM (disconnected mode)", "Final", "...1...., 1, Set"},
        {"53", "010.00.., 8, DISC (disconnect)", "Poll", "...1...., 1, Set"},
        {"73", "011.00.., 12, UA (unnumbered acknowledgement)", "Final", "...1...., 1, Set"},
        {"6F", "011.11.., 15, SABME (set asynchronous balanced mode extended)", "Poll",
         "...0...., 0, Not set"},
        {"87", "100.01.., 17, FRMR (frame reject)", "Final", "...0...., 0, Not set"},
        {"BF", "101.11.., 23, XID (Exchange Identification)", "Poll/Final", "...1...., 1, Set"},
        {"E3", "111.00.., 28, unknown", "Poll/Final", "...0...., 0, Not set"},
    };
    for (const Case& c : cases) {
        Decode("00 01 " + std::string(c.control));
        EXPECT_EQ(Value("Unnumbered frame type"), std::string(c.type)) << c.control;
        EXPECT_EQ(Value(c.pollFinalLabel), std::string(c.pollFinal)) << c.control;
    }
}

TEST_F(LapdTest, LengthRules) {
    // Shorter than 3 octets: nothing but the hub's end line.
    Decode("00 01");
    EXPECT_EQ(Value("Address Field"), std::nullopt);
    // A U frame of more than 3 octets (a UI frame with information) and a
    // 3-octet I or S frame: the address lines only.
    for (const std::string_view frame : {"00 01 03 08 01", "00 01 00", "00 01 01"}) {
        Decode(frame);
        EXPECT_EQ(Value("Address Field"), "0x0001") << frame;
        EXPECT_EQ(Value("Control Field"), std::nullopt) << frame;
    }
}

TEST_F(LapdTest, OnlyCallControlIFramesCarryDss1) {
    // SAPI 16: address and control lines, no DSS1 decoding.
    Decode("40 01 00 00 08 01 05");
    EXPECT_EQ(Value("Control Field"), "0x0000");
    EXPECT_FALSE(HasLine("(DSS1)")) << sink.Text();
    // SAPI 0, four octets: nothing to hand over.
    Decode("00 01 00 00");
    EXPECT_FALSE(HasLine("(DSS1)"));
    EXPECT_EQ(CountEnd(), 1);
    // The message direction and time-stamp lines stay off for the nested
    // message and come back afterwards.
    qd.SetPrintMsgDirAndTimestamp(-1);
    Decode("00 01 00 00 08 01 05 45 08 00");
    EXPECT_EQ(CountEnd(), 2);
    EXPECT_EQ(qd.GetPrintMsgDirAndTimestamp(), -1);
    int headers = 0;
    for (const std::string& line : Lines())
        headers += line.starts_with("QUORVAN MESSAGE DIRECTION");
    EXPECT_EQ(headers, 1) << sink.Text();
}

// The information field reaches DSS1 as a view of its own octets: no buffer
// cell, in the frame or before it, is written on the way.
TEST_F(LapdTest, InformationFieldIsHandedOnWithoutWritingTheBuffer) {
    constexpr int kFirst = 2;
    qd.SetOctetDecimal(0, 0xEE);
    qd.SetOctetDecimal(1, 0xEE);
    const int n = qd.SetOctetHexString(kFirst, "00 01 00 00 08 01 05 45 08 00");
    std::vector<int> before;
    for (int k = 0; k < kFirst + n; ++k) before.push_back(qd.GetArrayByte(k));
    sink.Clear();
    qd.DecodeMessageOctets(kFirst, 0, ToInt(DataType::Lapd), 0, n);
    ASSERT_TRUE(HasLine("(DSS1)")) << sink.Text();
    for (int k = 0; k < kFirst + n; ++k) EXPECT_EQ(qd.GetArrayByte(k), before[k]) << k;
}

}  // namespace
}  // namespace quorvan::cctest
