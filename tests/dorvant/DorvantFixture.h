// A Dorvant central object over a scratch program folder, with a user
// interface whose clipboard the test fills and a fixed clock.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "dorvant/DecodeAsn1BerCommand.h"
#include "dorvant/DorvantDecoder.h"
#include "dorvant/Dravel.h"
#include "platform/HeadlessUi.h"
#include "platform/ProgramFolder.h"
#include "tests/support/TestFolder.h"

namespace dorvanttest {

namespace fs = std::filesystem;

class ClipboardUi : public platform::HeadlessUi {
  public:
    std::optional<std::string> ClipboardText() override { return text; }
    std::vector<std::string> ClipboardFiles() override { return files; }
    std::optional<std::string> text;
    std::vector<std::string> files;
};

inline std::tm FixedTime() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 14;
    t.tm_hour = 5;
    t.tm_min = 25;
    t.tm_sec = 7;
    return t;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lines joined with CR LF, each ended by it.
inline std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// One ":DECODE_ASN1_BER WORD [ARGUMENT]" line through the command parser.
inline void RunDecodeCommand(quorvan::QuorvanDecoder& qd, const std::string& line) {
    const std::size_t blank1 = line.find(' ');
    const std::size_t blank2 = line.find(' ', blank1 + 1);
    const std::string word = line.substr(blank1 + 1, blank2 - blank1 - 1);
    const std::string argument = blank2 == std::string::npos ? "" : line.substr(blank2 + 1);
    quorvan::ParseDecodeAsn1BerCommand(qd, line.substr(0, blank1), word, argument);
}

class ScratchFolder {
  public:
    ScratchFolder() {
        folder = quorvan::testsupport::TestFolderPath("quorvan-dorvant-");
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::create_directories(folder);
        platform::SetProgramFolder(folder);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
};

class DorvantTest : public ::testing::Test {
  protected:
    DorvantTest() { dv.SetClock(FixedTime); }

    void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : ui.Boxes()) out.push_back(b.text);
        return out;
    }
    // The golden file of the name with <FOLDER> made the scratch folder.
    std::string Golden(const std::string& name) const {
        std::string text =
            ReadFile(fs::path(QUORVAN_SOURCE_DIR) / "tests" / "dorvant" / "golden" / name);
        const std::string folderText = scratch.folder.string();
        for (std::size_t at = text.find("<FOLDER>"); at != std::string::npos;
             at = text.find("<FOLDER>", at + folderText.size())) {
            text.replace(at, 8, folderText);
        }
        return text;
    }

    ScratchFolder scratch;  // first: the program folder before the decoder
    ClipboardUi ui;
    quorvan::DorvantDecoder dv{ui};
    quorvan::QuorvanDecoder& qd = dv.Core();
};

}  // namespace dorvanttest
