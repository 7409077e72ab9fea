// Shared set-up of the fuzz targets: a private program folder, a started
// headless decoder built once per process and returned to a clean state
// between inputs, an output sink that keeps nothing, and input helpers.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"

namespace quorvanfuzz {

// The output of the run. By default it only touches the first and the last
// character of each line (so that a dangling view is caught) and keeps
// nothing; in formatting mode it lays the lines out as the output file has
// them (CR LF after each) in a buffer that is reused from input to input.
class NullSink : public quorvan::OutputSink {
  public:
    void SetFormatting(bool on) {
        formatting_ = on;
        length_ = 0;
    }
    void WriteLine(std::string_view line) override {
        if (formatting_) {
            line.copy(LineRoom(line.size()), line.size());
            EndLine(line.size());
        } else if (!line.empty()) {
            checksum_ += static_cast<unsigned char>(line.front());
            checksum_ += static_cast<unsigned char>(line.back());
        }
    }
    // The printer lays a line out straight in the sink's storage: after the
    // text so far when formatting, otherwise over the last line. The
    // storage only grows (doubling), so a line costs no filling of its room.
    char* LineRoom(std::size_t size) override {
        std::string& to = formatting_ ? text_ : scratch_;
        const std::size_t start = formatting_ ? length_ : 0;
        if (to.size() < start + size + 2) to.resize(std::max(2 * to.size(), start + size + 2));
        return to.data() + start;
    }
    void EndLine(std::size_t used) override {
        if (formatting_) {
            text_[length_ + used] = '\r';
            text_[length_ + used + 1] = '\n';
            length_ += used + 2;
        } else if (used > 0) {
            checksum_ += static_cast<unsigned char>(scratch_[0]);
            checksum_ += static_cast<unsigned char>(scratch_[used - 1]);
        }
    }
    unsigned Checksum() const { return checksum_; }
    std::string_view Text() const { return {text_.data(), length_}; }

  private:
    bool formatting_ = false;
    unsigned checksum_ = 0;
    std::string text_;  // the formatted lines: its first length_ octets
    std::size_t length_ = 0;
    std::string scratch_;
};

// Whether an input's output is formatted: one input in eight, chosen by the
// input itself so that a run is repeatable.
//
// With QUORVAN_FUZZ_CHECK_RESET=1 in the environment every output is
// formatted, and an input run twice in a row must give the same text both
// times (run the target on its inputs each named twice: "f1 f1 f2 f2 ...");
// otherwise the first run left state the reset between inputs does not
// clear, and the target stops with the first differing line.
bool FormatsOutput(const std::uint8_t* data, std::size_t size);

// Once per process: a fresh folder holding a copy of the repository's data/
// folder becomes the program folder, so that nothing the decoder writes
// lands in the source tree. It lies in /dev/shm when that exists: inputs
// written to files and files rewritten per input then cost no disk
// flushes. (The working folder stays: libFuzzer reads corpus paths
// relative to it.)
const std::filesystem::path& ProgramFolder();

// Every subsystem registered (once per process). A holder of decoders that
// are not StartedDecoder's puts one of these first among its members, so
// that the subsystems' services are there before its decoders are built.
struct SubsystemsRegistered {
    SubsystemsRegistered();
};

// How much of the decoder an input may have changed.
enum class Reset {
    // The session reset only (the target sets everything else it uses).
    Session,
    // Also the options, the current-message context (MTP standard, node
    // type, direction), the raw-decode reader, the decoder mode and the
    // session-wide flags and printer settings that input lines can switch.
    Settings,
    // Also the tables of the configuration commands and every module state
    // (tables, table-file names), as start-up left them.
    Everything,
};

// A decoder started as the program starts (no command line), printing into
// a null sink, with every message box answered by its default button.
// Without start-up it is only constructed (for inputs that need no tables).
class StartedDecoder {
  public:
    explicit StartedDecoder(bool runStartup = true);
    ~StartedDecoder();
    StartedDecoder(const StartedDecoder&) = delete;
    StartedDecoder& operator=(const StartedDecoder&) = delete;

    // Returns the decoder to its state after start-up as far as `reset`
    // says, opens a new decoding session, drops recorded boxes and sets the
    // sink's mode for the next input.
    void BeginInput(Reset reset, bool formatOutput);
    // At the end of an input: drops the boxes it showed (which BeginInput
    // would drop), so that an input that showed boxes does not end with more
    // blocks allocated than it began with (libFuzzer runs such an input
    // again for its leak check).
    void EndInput() { ui.ClearBoxes(); }
    // The same, and the decoder back to its state after start-up as far as
    // `reset` says, already at the end of the input (the next BeginInput
    // with that reset or a smaller one then only opens the session): what
    // the input built is freed within it, rather than by the next input.
    // (An input that ends with more blocks allocated than it began with is
    // run again by libFuzzer for its leak check.)
    void EndInput(Reset reset);
    // The same, and a new decoding session opened already here (the next
    // BeginInput with that reset or a smaller one opens none): what the
    // input left in the session (the values, lines and records a decoder
    // keeps until the next session) is then freed within the input too, so
    // that an input of a target whose every input decodes a message ends
    // with as many blocks allocated as it began with.
    void EndInputAndOpenSession(Reset reset);

    // Takes the module states the reset goes back to again, after a new
    // session: a target that has decoded a few fixed messages first (which
    // reads the tables they need) then starts every input with those tables
    // read, rather than reading them again after each restore.
    void SnapshotAfterWarmUp();
    // Once per process, before the first input: a few fixed raw-decode
    // messages (MTP3 with ISUP and SCCP, SCCP, MTP2) in a session of their
    // own under each MTP standard (the start-up one last), then
    // SnapshotAfterWarmUp. For targets that restore every module state
    // before each input and decode such messages: the call-control
    // configuration and the SCCP tables of every standard are then read
    // once, not per input.
    void WarmUpWithCommonMessages();

    // Once, before the first input: the module state T goes back, at a
    // Reset::Everything, not to its start-up value (its tables not read) but
    // to its value once `load` has read its tables under the start-up
    // settings. Every input reads them at the first message that needs them;
    // the state then stays so through the inputs that restore only settings,
    // and an input with a configuration block, which restores every module
    // state, no longer sends the next one to read the files again. (The state
    // itself is back at its start-up value afterwards: the first input still
    // reads the tables.)
    template <class T, class Load>
    void RestoreAsLoaded(Load load) {
        load(qd);
        T loaded = qd.Module<T>();
        qd.RestoreUsedModuleStates(StartModules());
        StartModules().Get<T>() = std::move(loaded);
    }

    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    NullSink sink;

  private:
    struct StartState;
    quorvan::ModuleStore& StartModules();
    void CheckRepeatedOutput();
    void RestoreStart(Reset reset);
    void OpenSession();
    std::unique_ptr<StartState> start_;
    // The reset EndInput did, if the input that ended last had one.
    std::optional<Reset> restoredAtEnd_;
    // Whether EndInputAndOpenSession opened the next input's session.
    bool sessionOpenedAtEnd_ = false;
};

// Puts a module state back as it was kept: a fresh copy of it takes the
// place of the state, whose blocks are freed. (A copy assignment keeps the
// buffers an input grew: the input then ends with more blocks allocated than
// it began with, and libFuzzer runs it again for its leak check.)
template <typename State>
void RestoreState(State& state, const State& kept) {
    State fresh = kept;
    std::swap(state, fresh);
}

template <typename T>
struct IsStdArray : std::false_type {};
template <typename T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// The same for only what differs from what was kept: plain values are
// copied back, arrays element by element, and anything else by a fresh copy
// (as RestoreState) when it compares unequal, or for a string, when it also
// holds a larger buffer. A big table of which an input changed a few cells
// then costs a comparison of each cell, not a copy of all of them.
template <typename T>
void RestoreChanged(T& value, const T& kept) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        value = kept;
    } else if constexpr (IsStdArray<T>::value) {
        for (std::size_t k = 0; k < value.size(); ++k) RestoreChanged(value[k], kept[k]);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.capacity() > kept.capacity() || value != kept) RestoreState(value, kept);
    } else if (!(value == kept)) {
        RestoreState(value, kept);
    }
}

// RestoreChanged for each pair of places of the two ties (std::tie).
template <typename... T>
void RestoreChangedEach(const std::tuple<T&...>& values, const std::tuple<const T&...>& kept) {
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        (RestoreChanged(std::get<K>(values), std::get<K>(kept)), ...);
    }
    (std::index_sequence_for<T...>{});
}

// The decoder kept for the life of the process (start-up runs once).
StartedDecoder& SharedDecoder();

// The shared decoder, started after the text was written as the user
// configuration file of its program folder (the first call writes it).
StartedDecoder& SharedDecoderWithUserConfig(const char* userConfig);

// Writes the text as a file of the program folder (folders created).
void WriteProgramFile(const std::filesystem::path& relative, std::string_view text);

// Writes the text as the file at the path (its folder must be there), through
// no stream buffer of its own: for a file rewritten for every input.
void RewriteFile(const std::string& path, std::string_view text);

// Every line of the input through the line router, then the empty end-of-input
// line and ":RAW_DECODE_OFF", which leaves no raw-decode block open.
void FeedLinesToRouter(quorvan::QuorvanDecoder& qd, const std::uint8_t* data, std::size_t size);

// The input as text lines; LF and CR LF both end a line, a last line without
// an end is kept. The vector is the caller's and is reused.
void SplitLines(const std::uint8_t* data, std::size_t size, std::vector<std::string>& lines);
std::vector<std::string> SplitLines(const std::uint8_t* data, std::size_t size);

// An input of table text, then a line holding `separator`, then one message
// a line: the table text, and the message lines (kept in `given`, the
// caller's and reused), or `defaults` when there is no separator.
struct TableAndMessages {
    std::string_view table;
    const std::vector<std::string>* messages = nullptr;
};
TableAndMessages SplitTableAndMessages(const std::uint8_t* data, std::size_t size,
                                       std::string_view separator,
                                       const std::vector<std::string>& defaults,
                                       std::vector<std::string>& given);

// Feeds the messages to the raw-decode reader after the start keyword
// (":START_SCCP" ...), each as one hex line and an empty line, in a
// raw-decode block of their own (the line router is left out).
void DecodeRawMessages(quorvan::QuorvanDecoder& qd, std::string_view startKeyword,
                       const std::vector<std::string>& messages);

// Whether the text holds the word, ASCII letters compared without case.
bool HoldsWordIgnoringCase(const std::uint8_t* data, std::size_t size, std::string_view word);

// Whether an input's table text goes through a file written for it (one
// input in 64, chosen by the input), so that the file reader stays fuzzed;
// the others hand the text to the same reader from memory.
bool TableThroughFile(const std::uint8_t* data, std::size_t size);

// The table file an input's table text is read from: written as `name` in
// the FUZZ folder when it goes through a file, else the path of a file of
// that folder no target writes (so that a later read of it finds no file).
std::filesystem::path TableFile(std::string_view name, std::string_view table, bool throughFile);

// The path of a file of the program folder's FUZZ folder (never written when
// its name is one no target writes: a table file read from memory gets such a
// name, so that a later read of its path finds no file).
std::filesystem::path FuzzFilePath(std::string_view name);

// Writes the octets to a file of the program folder's FUZZ folder and returns
// its path.
std::filesystem::path WriteInputFile(std::string_view name, const std::uint8_t* data,
                                     std::size_t size);

// The hex digits of the text as octets into the buffer from `first` on, at
// most maxOctets of them (other characters are skipped, an odd last digit
// dropped); the number stored.
int LoadHexOctets(quorvan::QuorvanDecoder& qd, std::string_view hex, int first, int maxOctets);

// The octets as upper-case hex text, two digits an octet, as the value
// decoders are handed values (the string is the caller's and reused).
void HexText(const std::uint8_t* data, std::size_t size, std::string& hex);

}  // namespace quorvanfuzz
