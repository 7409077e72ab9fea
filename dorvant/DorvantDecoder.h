// Dorvant's central object: the framework core it shares with Quorvan (the
// message buffer with its readers and read marks, the conversions, the
// printer and its print targets) with Dorvant's own line layout, output
// file, run header, sessions, growing octet buffer and placeholder answers.
// The shared engines (ASN.1, parameter interpretation, scripts) are handed
// Core() and reach Dorvant's answers through it.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/OutputPrinter.h"
#include "framework/QuorvanDecoder.h"
#include "platform/UserInterface.h"

namespace quorvan {

// The program's identity as its run header shows it.
struct DorvantVersion {
    static constexpr std::string_view kProgram = "DORVANT.EXE";
    static constexpr int kMajor = 1;
    static constexpr int kMinor = 0;
    static constexpr int kRevision = 15;
    static constexpr std::string_view kLastUpdated = "April 24, 2013.";
};

class DorvantDecoder final : private ProgramPrinter {
  public:
    // The local date and time the run header shows.
    using Clock = std::function<std::tm()>;

    explicit DorvantDecoder(platform::UserInterface& ui);
    ~DorvantDecoder() override;
    DorvantDecoder(const DorvantDecoder&) = delete;
    DorvantDecoder& operator=(const DorvantDecoder&) = delete;

    QuorvanDecoder& Core() { return core_; }
    platform::UserInterface& Ui() { return core_.Ui(); }

    // ---- Output ----
    // Dorvant's field line: the default layout only, the parameter-type
    // prefix after the ": " separator.
    void PrintLine(std::string_view indent, std::string_view label, std::string_view value = {},
                   int spacing = -1, std::string_view spacingText = {}) {
        core_.PrintLine(indent, label, value, spacing, spacingText);
    }
    void PrintPlain(std::string_view text) { core_.PrintPlain(text); }
    // -1: TEMP/OUTPUT.TXT under the program folder becomes the output;
    // 0: it is closed, loaded into the output pane and deleted unless a
    // command-line run is in progress.
    void SetOutputToFile(int on) override;
    void DateAndTimeStamp() override;
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    // On while a run started from the command line is in progress.
    void SetCommandLineRun(bool on) { commandLineRun_ = on; }
    bool CommandLineRun() const { return commandLineRun_; }

    // ---- Sessions ----
    void StartNewSession();
    void EndNewSession();
    // The TCAP message-type name of a type octet ("Unknown" for most).
    const std::string& TcapMessageTypeName(int type) const;
    bool ErrorLogOpen() const { return errorLog_.is_open(); }

    // ---- Octet buffer and nested decodes ----
    // Copies the record into the buffer from octet 0; a record longer than
    // 4096 octets grows the buffer to hold it (it stays grown) and sets the
    // audit range to the whole record. The record decoders reach the same
    // through Core().SaveArrayByte.
    void SaveArrayByte(std::span<const std::uint8_t> octets, int count);
    void DecodeISDNPI(std::string_view hex, int protocol, bool printFlag);
    std::string GetBitMapFromHex(const std::string& hex, int startBit, int stopBit, int length);
    // 0 for an empty path or no such file, else -1.
    static int FileExists(const std::string& path);

    std::filesystem::path TempFolder() const;
    // Why the last output file could not be written completely (it is then
    // removed); empty when it was.
    const std::string& OutputFailure() const { return outputFailure_; }

  private:
    void LayOutFieldLine(std::string& line, const FieldLineLayout& layout, std::string_view indent,
                         std::string_view label, std::string_view value, bool hasValue,
                         std::string_view prefix) override;

    QuorvanDecoder core_;
    Clock clock_;
    std::unique_ptr<FileOutputSink> output_;
    std::filesystem::path outputPath_;
    std::string outputFailure_;
    std::ofstream errorLog_;
    bool commandLineRun_ = false;
    bool firstSession_ = true;
    std::array<std::string, 256> tcapTypeNames_;
};

}  // namespace quorvan
