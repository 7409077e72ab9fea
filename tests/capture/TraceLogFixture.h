// Shared fixture of the trace-log reader tests (decoder modes 1 and 4): a
// decoder started on a temporary copy of the program folder, a trace fed line
// by line through the line router as a trace file is, and the fixture files
// of tests/capture/fixtures.
//
// A fixture "NAME.log" is a trace; "NAME.out" is the exact decoded text it
// gives, written with LF line ends: the output must be that text with CR LF
// after every line, byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Startup.h"
#include "framework/config/ConfigText.h"
#include "tests/capture/CaptureFixture.h"
#include "tests/framework/golden/HubFixture.h"

namespace quorvan::capturetest {

inline fs::path FixturePath(std::string_view name) {
    return fs::path(QUORVAN_SOURCE_DIR) / "tests" / "capture" / "fixtures" / name;
}

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text's lines; LF and CR LF both end a line.
inline std::vector<std::string> TextLines(std::string_view text) {
    return hubtest::SplitLines(text);
}

// The LF text with CR LF line ends.
inline std::string WithCrLf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

class TraceLogTest : public CaptureTest {
  protected:
    void SetUp() override {
        CaptureTest::SetUp();
        fs::copy(fs::path(QUORVAN_SOURCE_DIR) / "data", folder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    // Writes the program folder's FENNICK.ICF (before Start).
    void WriteFennickIcf(std::string_view text) {
        const fs::path path = folder / "ICF" / "FENNICK" / "FENNICK.ICF";
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Start-up as the program runs it, then the decoder mode, the
    // configuration lines and a new session; output and boxes so far are
    // dropped.
    void Start(int mode, const std::vector<std::string>& configLines = {}) {
        RunStartup(qd, std::string_view{});
        qd.SetOutputSink(&sink);
        qd.SetDecoderMode(static_cast<std::int16_t>(mode));
        for (const std::string& line : configLines) {
            std::string upper = config::Upper(line);
            qd.ApplyConfigCommand(upper, line);
        }
        qd.StartNewSession();
        sink.Clear();
        ui.ClearBoxes();
    }

    // The lines as a trace file gives them to the router, counted.
    void Feed(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            qd.CountInputLine();
            qd.WriteLineToDecoder(line, false);
        }
    }
    // A whole trace file: its lines, then the empty end-of-file line.
    void FeedText(std::string_view text) {
        Feed(TextLines(text));
        qd.WriteLineToDecoder(std::string(), true);
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : ui.Boxes()) texts.push_back(box.text);
        return texts;
    }
};

// Compares the output with a fixture's decoded text, byte for byte.
inline ::testing::AssertionResult MatchesFixture(const std::string& output, std::string_view name) {
    const fs::path path = FixturePath(name);
    if (!fs::exists(path)) return ::testing::AssertionFailure() << path << " missing";
    const std::string expected = WithCrLf(ReadText(path));
    if (output == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "output differs from " << name << ":\n"
                                         << output << "\n--- expected ---\n"
                                         << expected;
}

}  // namespace quorvan::capturetest
