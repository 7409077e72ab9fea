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
#include "platform/Interruption.h"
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
    // -1: a file of this process's own becomes the output (created
    // exclusively, in TEMP under the program folder, or beside the result
    // file of a command-line run); 0: it is closed and loaded into the
    // output pane. A window run then deletes it; a command-line run gives it
    // its name: TEMP/OUTPUT.TXT (replaced), or the result file (only while
    // no file has that name). Two runs at once thus never share a file, and
    // a reader never sees a text half written.
    void SetOutputToFile(int on) override;
    // Where a command-line run's text goes instead of TEMP/OUTPUT.TXT (a new
    // file; "-": standard output; empty: TEMP/OUTPUT.TXT).
    void SetResultFile(std::filesystem::path path) { resultFile_ = std::move(path); }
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
    // Why the last output could not be made, written completely or named
    // (what it left is removed), as a failure line says it; empty when it
    // was. OutputFailurePath() names the file it was meant for.
    const std::string& OutputFailure() const { return outputFailure_; }
    const std::filesystem::path& OutputFailurePath() const { return outputTarget_; }

  private:
    void LayOutFieldLine(std::string& line, const FieldLineLayout& layout, std::string_view indent,
                         std::string_view label, std::string_view value, bool hasValue,
                         std::string_view prefix) override;

    QuorvanDecoder core_;
    Clock clock_;
    // The name the text gets when complete.
    std::filesystem::path OutputTarget() const;
    // A command-line run whose result file is "-": the text goes to
    // standard output.
    bool ToStandardOutput() const;
    void OutputFails(std::string what);
    // Removes the output file being written (a run that ends without it).
    void DropOutput();

    std::unique_ptr<FileOutputSink> output_;
    std::filesystem::path outputPath_;         // the file being written
    platform::RemovedOnInterrupt outputHeld_;  // outputPath_, removed when interrupted
    std::filesystem::path outputTarget_;
    std::filesystem::path resultFile_;
    std::string outputFailure_;
    std::ofstream errorLog_;
    bool commandLineRun_ = false;
    bool firstSession_ = true;
    std::array<std::string, 256> tcapTypeNames_;
};

}  // namespace quorvan
