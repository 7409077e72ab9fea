// A headless decoder printing into a string, a private folder for table
// files and scripts, and helpers to build communication buffers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "printout/pemric/Pemric.h"
#include "printout/pemric/PemricState.h"
#include "tests/support/TestFolder.h"

namespace pemrictest {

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

// Words of a buffer written as hex numbers.
inline std::vector<std::string> Words(std::initializer_list<unsigned> values) {
    std::vector<std::string> words;
    for (const unsigned v : values) {
        char text[8];
        std::snprintf(text, sizeof text, "%04X", v & 0xFFFFU);
        words.emplace_back(text);
    }
    return words;
}

class PemricFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = quorvan::testsupport::TestFolderPath("pemric_");
        std::filesystem::create_directories(dir_);
        qd.SetOutputSink(&sink);
        quorvan::InitPemricModule(qd);
    }
    void TearDown() override {
        qd.SetOutputSink(nullptr);
        std::filesystem::remove_all(dir_);
    }

    // Writes a file of the private folder and returns its path.
    std::string Write(const std::string& name, std::string_view text) {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // Writes PEMRIC.ICF and makes it the table file.
    void UseTable(std::string_view text) {
        quorvan::SavePemricConfigFileName(qd, Write("PEMRIC.ICF", text));
    }

    void Decode(const std::vector<std::string>& words, const std::string& requested = {}) {
        quorvan::DecodePemricMessage(qd, words, requested);
    }

    std::vector<std::string> Lines() const { return SplitLines(sink.Text()); }
    // The output lines without the layout's padding: each line's blanks
    // runs folded to one, ends trimmed.
    std::vector<std::string> Folded() const {
        std::vector<std::string> out;
        for (const std::string& line : Lines()) {
            std::string f;
            for (const char c : line) {
                if (c == ' ' && (f.empty() || f.back() == ' ')) continue;
                f += c;
            }
            while (!f.empty() && f.back() == ' ') f.pop_back();
            out.push_back(f);
        }
        return out;
    }
    bool HasLine(std::string_view folded) const {
        const auto lines = Folded();
        return std::find(lines.begin(), lines.end(), folded) != lines.end();
    }
    int Count(std::string_view folded) const {
        const auto lines = Folded();
        return static_cast<int>(std::count(lines.begin(), lines.end(), folded));
    }
    void Clear() { sink.Clear(); }

    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    quorvan::StringOutputSink sink;
    std::filesystem::path dir_;
};

}  // namespace pemrictest
