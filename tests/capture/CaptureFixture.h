// Shared fixture of the capture tests: a decoder on a temporary program
// folder whose printed lines are collected, with helpers to read the files
// the writer makes and to write small capture files by hand.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "capture/CaptureSessionSeam.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "platform/ProgramFolder.h"
#include "tests/support/TestFolder.h"

namespace quorvan::capturetest {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::uint32_t Le32(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
inline std::uint32_t Be16(const Bytes& b, std::size_t at) {
    return b[at] << 8 | b[at + 1];
}
inline std::uint32_t Be32(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

inline void PutLe(Bytes& b, std::uint64_t v, int n) {
    for (int k = 0; k < n; ++k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}
inline void PutBe(Bytes& b, std::uint64_t v, int n) {
    for (int k = n - 1; k >= 0; --k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

// Runs a shell command; true when it exits with 0.
inline bool Shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}
inline bool ToolAvailable(const std::string& tool) {
    return Shell("command -v " + tool + " >/dev/null 2>&1");
}
inline std::string ShellOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
        pclose(pipe);
    }
    return text;
}

class CaptureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Per process: test runs of other working copies share the folder.
        folder = quorvan::testsupport::TestFolderPath("quorvan-capture-");
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::create_directories(folder);
        platform::SetProgramFolder(folder);
        InitPcapModule(qd);
        qd.SetOutputSink(&sink);
        qd.StartPrinterSession();
        ResetPcapSession(qd);
    }
    void TearDown() override {
        qd.SetOutputSink(nullptr);
        std::error_code ec;
        if (std::getenv("QUORVAN_KEEP_TEST_FILES") == nullptr) fs::remove_all(folder, ec);
    }

    // Capture files as input: the shipped configuration, decoder mode 2.
    void StartCaptureDecoding() {
        qd.ReadConfigFile(
            (fs::path(QUORVAN_SOURCE_DIR) / "data" / "QUORVAN" / "QUORVANAPP.ICF").string());
        qd.SetDecoderMode(2);
        sink.Clear();
        ui.ClearBoxes();
    }

    fs::path CapturePath() const { return folder / "TEMP" / "QUORVAN.cap"; }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(sink.Text());
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    bool HasLine(const std::string& text) const {
        for (const std::string& line : Lines()) {
            if (line == text) return true;
        }
        return false;
    }
    int CountLines(const std::string& text) const {
        int n = 0;
        for (const std::string& line : Lines()) n += line == text;
        return n;
    }

    fs::path folder;
    platform::HeadlessUi ui;
    QuorvanDecoder qd{ui};
    StringOutputSink sink;
};

}  // namespace quorvan::capturetest
