// A headless decoder whose output is collected in a string, with helpers to
// feed raw-decode lines and to compare the output with a golden text.
//
// Golden texts are plain text with LF line ends. A line "<<any>>" matches any
// number of output lines (the lines of decoders outside the framework, whose
// wording is theirs to keep).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"

namespace hubtest {

inline std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The golden text, or nullopt when the file is missing.
inline std::optional<std::string> ReadGolden(const std::string& name) {
    std::ifstream in(std::string(QUORVAN_SOURCE_DIR) + "/tests/framework/golden/" + name,
                     std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Golden lines against output lines; "<<any>>" skips any number of lines.
inline bool MatchFrom(const std::vector<std::string>& golden, std::size_t g,
                      const std::vector<std::string>& out, std::size_t o) {
    if (g == golden.size()) return o == out.size();
    if (golden[g] == "<<any>>") {
        for (std::size_t k = o; k <= out.size(); ++k) {
            if (MatchFrom(golden, g + 1, out, k)) return true;
        }
        return false;
    }
    return o < out.size() && golden[g] == out[o] && MatchFrom(golden, g + 1, out, o + 1);
}

inline ::testing::AssertionResult MatchesGolden(const std::string& output,
                                                const std::string& goldenName) {
    const auto golden = ReadGolden(goldenName);
    if (!golden) return ::testing::AssertionFailure() << "golden " << goldenName << " missing";
    if (MatchFrom(SplitLines(*golden), 0, SplitLines(output), 0)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "output differs from " << goldenName << ":\n"
                                         << output << "\n--- golden ---\n"
                                         << *golden;
}

class HubFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        qd.SetOutputSink(&sink);
        qd.SetPrintMsgDirAndTimestamp(-1);
    }
    void TearDown() override { qd.SetOutputSink(nullptr); }

    void Feed(std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) qd.RawDecode(line);
    }
    const std::string& Output() const { return sink.Text(); }
    std::vector<std::string> Lines() const { return SplitLines(sink.Text()); }
    int CountLines(std::string_view line) const {
        int n = 0;
        for (const auto& l : Lines()) n += l == line ? 1 : 0;
        return n;
    }

    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    quorvan::StringOutputSink sink;
};

}  // namespace hubtest
