// Shared fixture of the protocol-analyzer reader tests: a decoder in decoder
// mode 3 on a temporary program folder, its printed lines and boxes
// collected, and every line the reader hands on recorded.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "capture/AnaTrace.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "platform/ProgramFolder.h"
#include "tests/support/TestFolder.h"

namespace quorvan::anatracetest {

namespace fs = std::filesystem;

inline fs::path FixtureFolder() {
    return fs::path(QUORVAN_SOURCE_DIR) / "tests" / "capture" / "fixtures" / "anatrace";
}

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A headless user interface whose clipboard holds a text the test sets.
class ClipboardUi : public platform::HeadlessUi {
  public:
    std::optional<std::string> clipboardText;
    std::optional<std::string> ClipboardText() override { return clipboardText; }
};

class AnaTraceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = quorvan::testsupport::TestFolderPath("quorvan-anatrace-");
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::create_directories(folder);
        platform::SetProgramFolder(folder);
        qd.SetOutputSink(&sink);
        qd.StartPrinterSession();
        qd.SetDecoderMode(3);
    }
    void TearDown() override {
        qd.SetOutputSink(nullptr);
        std::error_code ec;
        if (std::getenv("QUORVAN_KEEP_TEST_FILES") == nullptr) fs::remove_all(folder, ec);
    }

    // The parameter file of the program folder (read when the reader is
    // created and at each session).
    void WriteParaFile(const std::string& text) {
        fs::create_directories(folder / "ICF" / "PRT");
        std::ofstream(folder / "ICF" / "PRT" / "PRT.PARA.txt", std::ios::binary) << text;
    }

    // The reader, created when missing, recording what it hands on.
    CAnaTrace& Reader() {
        CAnaTrace& reader = GetAnaTrace(qd);
        if (!reader.handOffWatcher) {
            reader.handOffWatcher = [this](std::string_view line) { handed.emplace_back(line); };
        }
        return reader;
    }

    // A session in decoder mode 3 that decodes the text as one input.
    void DecodeText(const std::string& text) {
        qd.StartNewSession();
        Reader();
        std::istringstream in(text);
        qd.DecodeTextStream(in);
    }

    // The raw-decode data lines handed on (the octets of each message).
    std::vector<std::string> DataLines() const {
        std::vector<std::string> data;
        for (const std::string& line : handed) {
            if (!line.empty() && line.front() != ':') data.push_back(line);
        }
        return data;
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : ui.Boxes()) texts.push_back(box.text);
        return texts;
    }

    std::vector<std::string> Lines() const { return SplitCrLf(sink.Text()); }
    int CountLines(const std::string& text) const {
        int n = 0;
        for (const std::string& line : Lines()) n += line == text;
        return n;
    }

    fs::path folder;
    ClipboardUi ui;
    QuorvanDecoder qd{ui};
    StringOutputSink sink;
    std::vector<std::string> handed;
};

}  // namespace quorvan::anatracetest
