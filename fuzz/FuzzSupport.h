// Shared set-up of the fuzz targets: a private program folder, a started
// headless decoder whose output goes nowhere, and input splitting helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"

namespace quorvanfuzz {

// Reads every line it is given (so that a dangling view is caught) and keeps
// nothing.
class NullSink : public quorvan::OutputSink {
  public:
    void WriteLine(std::string_view line) override {
        for (const char c : line) checksum_ += static_cast<unsigned char>(c);
    }
    unsigned Checksum() const { return checksum_; }

  private:
    unsigned checksum_ = 0;
};

// Once per process: a fresh folder under the system temporary folder holding
// a copy of the repository's data/ folder becomes the program folder, so
// that nothing the decoder writes lands in the source tree. (The working
// folder stays: libFuzzer reads corpus paths relative to it.)
const std::filesystem::path& ProgramFolder();

// A decoder started as the program starts (no command line), printing into
// a null sink, with every message box answered by its default button. Without
// start-up it is only constructed (for inputs that need no tables).
class StartedDecoder {
  public:
    explicit StartedDecoder(bool runStartup = true);
    ~StartedDecoder();
    StartedDecoder(const StartedDecoder&) = delete;
    StartedDecoder& operator=(const StartedDecoder&) = delete;

    // A new decoding session for the next input; drops recorded boxes.
    void BeginInput();

    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    NullSink sink;
};

// The decoder kept for the life of the process (start-up runs once).
StartedDecoder& SharedDecoder();

// The input as text lines; LF and CR LF both end a line, a last line without
// an end is kept.
std::vector<std::string> SplitLines(const std::uint8_t* data, std::size_t size);

// Writes the octets to a file of the program folder's FUZZ folder and returns
// its path.
std::filesystem::path WriteInputFile(std::string_view name, const std::uint8_t* data,
                                     std::size_t size);

}  // namespace quorvanfuzz
