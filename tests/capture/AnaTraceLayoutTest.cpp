// The seven layouts of protocol-analyzer trace logs, each a small synthetic
// log in tests/capture/fixtures/anatrace with damaged lines among the good
// ones: the lines handed on to the raw-decode reader (with the boxes shown)
// and the decoded output are compared byte for byte with their golden
// files. QUORVAN_UPDATE_GOLDEN=1 rewrites the golden files.
#include "tests/capture/AnaTraceFixture.h"

namespace quorvan::anatracetest {
namespace {

constexpr const char* kLayouts[] = {
    "format1_tcap_layer",    "format2_tcap_message", "format3_bar_columns", "format4_mtp_start",
    "format5_service_octet", "format6_summary",      "format7_hex_column",
};

class LayoutTest : public AnaTraceTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // The fixture's parameter file and configuration lines, when it has them.
    void PrepareFixture(const std::string& name) {
        const fs::path para = FixtureFolder() / (name + ".para");
        if (fs::exists(para)) WriteParaFile(ReadText(para));
        const fs::path config = FixtureFolder() / (name + ".cfg");
        if (fs::exists(config)) qd.ReadConfigFile(config.string());
    }

    std::string HandOffText() const {
        std::string text;
        for (const std::string& line : handed) text += line + "\r\n";
        for (const std::string& box : BoxTexts()) text += "BOX: " + box + "\r\n";
        return text;
    }

    // The golden file's text, or the actual text written as the new golden.
    static std::string Golden(const fs::path& path, const std::string& actual) {
        if (std::getenv("QUORVAN_UPDATE_GOLDEN") != nullptr) {
            std::ofstream(path, std::ios::binary) << actual;
        }
        return ReadText(path);
    }

    // Lines of a decoded body without blank lines (the clipboard driver ends
    // its text with two line ends of its own).
    static std::vector<std::string> NonBlank(const std::vector<std::string>& lines,
                                             const std::string& from, const std::string& to) {
        std::vector<std::string> body;
        bool inside = false;
        for (const std::string& line : lines) {
            if (line == to) break;
            if (inside && !line.empty()) body.push_back(line);
            if (line == from) inside = true;
        }
        return body;
    }
};

TEST_P(LayoutTest, HandsOnAndDecodesAsTheGoldenFilesSay) {
    const std::string name = GetParam();
    PrepareFixture(name);
    DecodeText(ReadText(FixtureFolder() / (name + ".log")));
    EXPECT_EQ(HandOffText(), Golden(FixtureFolder() / (name + ".raw"), HandOffText()));
    EXPECT_EQ(sink.Text(), Golden(FixtureFolder() / (name + ".out"), sink.Text()));
}

TEST_P(LayoutTest, ClipboardTextDecodesAsTheFile) {
    const std::string name = GetParam();
    PrepareFixture(name);
    const fs::path log = FixtureFolder() / (name + ".log");

    qd.DecodeLogFile({log.string()});
    const std::vector<std::string> fromFile =
        NonBlank(Lines(), "Open File : " + log.string(), "Close File : " + log.string());
    const std::vector<std::string> fileHandOff = handed;
    const std::vector<std::string> fileBoxes = BoxTexts();

    sink.Clear();
    handed.clear();
    ui.ClearBoxes();
    ui.clipboardText = ReadText(log);
    qd.DecodeClipboard();
    const std::vector<std::string> fromClipboard = NonBlank(
        Lines(), "Start reading data from CLIPBOARD", "Finish reading data from CLIPBOARD");

    ASSERT_FALSE(fromFile.empty());
    EXPECT_EQ(fromClipboard, fromFile);
    EXPECT_EQ(NonBlank(handed, "", "\x01"), NonBlank(fileHandOff, "", "\x01"));
    EXPECT_EQ(BoxTexts(), fileBoxes);
}

INSTANTIATE_TEST_SUITE_P(SevenLayouts, LayoutTest, ::testing::ValuesIn(kLayouts));

}  // namespace
}  // namespace quorvan::anatracetest
