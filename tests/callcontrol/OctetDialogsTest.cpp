// The decoding behind the bearer-capability and Wendrik octet dialogs: the
// refused inputs with their boxes and no output, the buffer layouts of the
// two bearer-capability modes, the decoder the MTP standard picks, the
// Wendrik tokens, version texts and a whole message through the delivered
// WENDRIK.ICF.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "callcontrol/CallControlConfig.h"
#include "callcontrol/OctetDialogs.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "platform/ProgramFolder.h"
#include "tests/callcontrol/CallControlFixture.h"

namespace quorvan::cctest {
namespace {

class OctetDialogsTest : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        saved_ = platform::ProgramFolder();
        platform::SetProgramFolder(std::string(QUORVAN_SOURCE_DIR) + "/data");
        ClearIsupConfigurationLoaded(qd);
    }
    void TearDown() override {
        platform::SetProgramFolder(saved_);
        CallControlTest::TearDown();
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& box : ui.Boxes()) out.push_back(box.text);
        return out;
    }

    // The lines after "Start" (the header before it carries the date).
    std::vector<std::string> AfterStart() const {
        const auto lines = Lines();
        auto at = std::find(lines.begin(), lines.end(), "Start");
        if (at == lines.end()) return {};
        return {at, lines.end()};
    }

  private:
    std::filesystem::path saved_;
};

TEST_F(OctetDialogsTest, BearerCapabilityRefusesBadInput) {
    struct Case {
        const char* text;
        const char* box;
    };
    const Case cases[] = {
        {"80 9G", "Error : Input data '80 9G' contains non Hex digits."},
        {"80 90 A3 Z", "Error : Input data '80 90 A3 Z' contains non Hex digits."},
        {"", "Error : Input has no data"},
        {"   ", "Error : Input has no data"},
        {", ; -", "Error : Input has no data"},
    };
    for (const auto mode : {BearerCapabilityMode::kPlmn, BearerCapabilityMode::kIsdn}) {
        for (const Case& c : cases) {
            ui.ClearBoxes();
            sink.Clear();
            DecodeBearerCapability(qd, c.text, mode);
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box}) << c.text;
            EXPECT_EQ(sink.Text(), "") << c.text;
        }
    }
}

TEST_F(OctetDialogsTest, BearerCapabilityIsdnUnderItu) {
    DecodeBearerCapability(qd, "80 90 a3", BearerCapabilityMode::kIsdn);
    EXPECT_TRUE(ui.Boxes().empty());
    const auto lines = AfterStart();
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin(), lines.begin() + 4),
        (std::vector<std::string>{"Start", "", "ITU - ISDN Bearer Capability : 80 90 A3", ""}));
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"", "", "Finish", ""}));
    // The lines of the ITU-T user service information decoder, marked ISDN,
    // labels right-aligned to the print column.
    std::vector<std::string> octetLines;
    const auto lines2 = Lines();
    const auto printed = Printed();
    for (std::size_t k = 0; k < printed.size(); ++k) {
        const PrintedLine& p = printed[k];
        if (!lines2[k].starts_with("(")) continue;
        EXPECT_EQ(p.marker, "(ISDN)");
        if (p.label.empty()) octetLines.push_back(p.value);
    }
    EXPECT_EQ(octetLines,
              (std::vector<std::string>{" 10000000, 0x80, Octet-3", " 10010000, 0x90, Octet-4",
                                        " 10100011, 0xA3, Octet-5"}));
    EXPECT_EQ(Value("Information transfer rate (EDCBA)"), " ...10000, 16, 64 kbit/s");
    EXPECT_EQ(Value("User information layer 1 protocol (EDCBA)"),
              " ...00011, 3, Recommendation G.711 A-law");
    EXPECT_TRUE(HasLine("    Ext ind (ext) (H) : "));
    // The labels go back to the left afterwards.
    EXPECT_EQ(qd.SetPrintAlignLeft(-1), -1);
}

TEST_F(OctetDialogsTest, BearerCapabilityIsdnByStandard) {
    struct Case {
        int standard;
        const char* headline;
        const char* firstOctet;
    };
    const Case cases[] = {
        {kAnsi, "ANSI - ISDN Bearer Capability : 80 90 A3", " 10000000, 0x80, Octet-1"},
        {kItu, "ITU - ISDN Bearer Capability : 80 90 A3", " 10000000, 0x80, Octet-3"},
        {3, "ITU - ISDN Bearer Capability : 80 90 A3", " 10000000, 0x80, Octet-3"},
        {kJapan, "ITU - ISDN Bearer Capability : 80 90 A3", " 10000000, 0x80, Octet-3"},
    };
    for (const Case& c : cases) {
        SetStandard(c.standard);
        sink.Clear();
        DecodeBearerCapability(qd, "80-90-A3", BearerCapabilityMode::kIsdn);
        EXPECT_TRUE(HasLine(c.headline)) << c.standard;
        EXPECT_TRUE(HasLine(c.firstOctet)) << c.standard << "\n" << sink.Text();
    }
}

// What the GSM decoder was given, by a stand-in registered for the test.
struct GsmCall {
    int index = -1;
    int length = -1;
    std::string indent;
    std::vector<int> buffer;  // cells 0 to 4
    std::string marker;
};
GsmCall g_gsmCall;

int RecordGsmCall(DecodeContext& ctx, const ParameterCall& call) {
    g_gsmCall.index = call.octets.Position();
    g_gsmCall.length = call.octets.Remaining();
    g_gsmCall.indent = std::string(call.indent);
    g_gsmCall.buffer.clear();
    for (int k = 0; k < 5; ++k) g_gsmCall.buffer.push_back(ctx.Buffer().GetArrayByte(k));
    g_gsmCall.marker = ctx.Printer().SetProtocolName("PLMN");
    return call.octets.Remaining();
}

TEST_F(OctetDialogsTest, BearerCapabilityPlmn) {
    // Without a GSM decoder the contents print nothing.
    const DecodeNumberDecoder registered =
        FindDecodeNumber(kDtapElementDispatcher, kGsmBearerCapabilityNumber);
    RegisterDecodeNumber(kDtapElementDispatcher, kGsmBearerCapabilityNumber, nullptr);
    DecodeBearerCapability(qd, "A0 88", BearerCapabilityMode::kPlmn);
    EXPECT_EQ(AfterStart(), (std::vector<std::string>{"Start", "", "GSM Bearer Capability : A0 88",
                                                      "", "", "", "Finish", ""}));

    RegisterDecodeNumber(kDtapElementDispatcher, kGsmBearerCapabilityNumber, RecordGsmCall);
    g_gsmCall = {};
    DecodeBearerCapability(qd, "A0,88,1", BearerCapabilityMode::kPlmn);
    RegisterDecodeNumber(kDtapElementDispatcher, kGsmBearerCapabilityNumber, registered);
    EXPECT_EQ(g_gsmCall.index, 1);
    EXPECT_EQ(g_gsmCall.length, 3);
    EXPECT_EQ(g_gsmCall.indent, " ");
    EXPECT_EQ(g_gsmCall.buffer, (std::vector<int>{3, 0xA0, 0x88, 0x01, 0}));
    EXPECT_EQ(g_gsmCall.marker, "PLMN");
    EXPECT_TRUE(HasLine("GSM Bearer Capability : A0 88 01"));
}

TEST_F(OctetDialogsTest, BearerCapabilityWithoutMode) {
    DecodeBearerCapability(qd, "80 90", BearerCapabilityMode::kNone);
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_TRUE(AfterStart().empty());
    EXPECT_FALSE(HasLine("Finish"));
}

TEST_F(OctetDialogsTest, WendrikTokens) {
    struct Case {
        const char* text;
        const char* box;  // nullptr: decoded
        int octets = 0;
    };
    const Case cases[] = {
        {"10 05 01 00 10", nullptr, 5},
        {"10  05   01 00 10", nullptr, 5},
        {"10,05;01 H'00\r\n10\r\n", nullptr, 5},
        {"  10 5 1 0 10  ", nullptr, 5},
        {"10 05 01 00 1f", nullptr, 5},
        // Tokens that are not one or two hex digits.
        {"10 ZZ 01", "Invalid Hex octet : 'ZZ'"},
        {"10 G5 01", "Invalid Hex octet : 'G5'"},
        {"10 5G", "Invalid Hex octet : '5G'"},
        {"10 100", "Invalid Hex octet : '100'"},
        {"10 0x05", "Invalid Hex octet : '0X05'"},
        // No token at all.
        {"", "Invalid Hex octet : ''"},
        {"  \r\n  ", "Invalid Hex octet : ''"},
    };
    for (const Case& c : cases) {
        ui.ClearBoxes();
        sink.Clear();
        DecodeWendrikOctets(qd, c.text);
        if (c.box != nullptr) {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box}) << c.text;
            EXPECT_EQ(sink.Text(), "") << c.text;
            continue;
        }
        EXPECT_TRUE(ui.Boxes().empty()) << c.text;
        EXPECT_EQ(Value("Total Octets"), std::to_string(c.octets)) << c.text;
    }
}

TEST_F(OctetDialogsTest, WendrikVersions) {
    struct Case {
        const char* version;
        const char* value;
    };
    const Case cases[] = {
        {"00", "00000000, 0, Wendrik 1.0"},
        {"10", "00010000, 16, Wendrik 2.0"},
        {"11", "00010001, 17, Wendrik 2.1"},
        {"12", "00010010, 18, Unknown Wendrik version"},
        {"FF", "11111111, 255, Unknown Wendrik version"},
    };
    for (const Case& c : cases) {
        sink.Clear();
        DecodeWendrikOctets(qd, std::string(c.version) + " 05 01 00 10");
        EXPECT_EQ(Value("Wendrik Version"), c.value);
        EXPECT_EQ(Value("Length Indicator"), "00000101, 5");
    }
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A release and an initial address message through the delivered table,
// compared whole after the dated header.
TEST_F(OctetDialogsTest, WendrikMessagesThroughTheDeliveredTable) {
    DecodeWendrikOctets(qd, "10 07 01 00 0C 02 00 01 90");
    DecodeWendrikOctets(qd,
                        "10 2A 05 00 01 02 0A 02 06 04 83 21 43 05 "
                        "0A 04 03 13 21 43 1D 03 80 90 A3 07 01 01 "
                        "03 14 01 12 00 01 02 10 04 01 11 22 33 44 01 02 03 04 05 06 07 08 "
                        "00");
    std::string text;
    bool started = false;
    for (const std::string& line : Lines()) {
        if (line == "Start") started = true;
        if (line.starts_with("-----")) started = false;
        if (started) text += line + "\n";
    }
    const std::string golden =
        ReadText(std::string(QUORVAN_SOURCE_DIR) + "/tests/callcontrol/golden/wendrik_dialog.txt");
    EXPECT_EQ(text, golden);
    EXPECT_TRUE(ui.Boxes().empty());
}

}  // namespace
}  // namespace quorvan::cctest
