// The test-system signal-trace reader: trace heads, signal heads named by the
// rows of the signal table, data lines of hex words, page headers and time
// stamps. A complete signal goes to the dispatch hub or to its script.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Conversions.h"
#include "printout/signal/SigOctets.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;
struct SignalTableRow;

// The reader's state, kept for the program run (a session start resets only
// the time-stamp word and, in the framework, the rows' stage flags).
struct SignalTraceState {
    std::int16_t currentRow = 0;
    std::int16_t currentTraceType = 0;
    bool prevLineBlank = false;
    bool withFormat = false;
    std::string msStamp = "mmmmmmm";
    bool msStampValid = false;
    std::string toBlock;
    bool toBlockValid = false;
    std::string rpSigBlock;
    bool rpSigBlockValid = false;
    std::string fromRpNum;
    bool fromRpNumValid = false;
    std::string rpPointer;
    std::string sigBlock;
    bool sigBlockValid = false;
    CSigOctets store;
    // Octets of an RP incoming segment that came before its pointer was
    // complete (the pointer's two octets on two lines); stored once the
    // pointer has found the signal.
    std::vector<std::string> rpPendingOctets;

    // The signal-block standard switch around one hand-on.
    std::int16_t savedStandard = 0;
    bool standardSwitched = false;

    // Where the time-stamp texts go (kind, text); empty: the time-stamp parser.
    std::function<void(DecodeContext&, int, std::string_view)> saveTimeStamp;

    // The current input: trace heads ("ON OUTSIG" ...) met, and whether a
    // :SIGNAL_SETUP row took a signal line.
    bool traceHeadSeen = false;
    bool rowTaken = false;
};

SignalTraceState& GetSignalTraceState(DecodeContext& ctx);

// One input line; endOfFile for the final call with an empty line.
void Decode_PTS_New(QuorvanDecoder& qd, const std::string& line, bool endOfFile);
// Session start: the time-stamp word becomes ".??????", its flag cleared.
void StartSignalTraceSession(DecodeContext& ctx);
// The input ended: a trace whose signals no row took is reported.
void FinishSignalTraceInput(DecodeContext& ctx);

// ---- Shared by the reader's parts ----
inline bool Contains(std::string_view text, std::string_view part) {
    return ContainsMark(text, part);
}
// Leading and trailing blanks removed (TAB characters stay).
inline std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}
// A box (OK button) of the signal-trace reader.
void ShowSignalTraceBox(DecodeContext& ctx, std::string text, std::string title = {});
void SaveSignalTimeStamp(DecodeContext& ctx, int kind, std::string_view text);
// Decodes every complete signal: single signals of the rows, then the
// complete signals of the store.
void DecodeCompletedSignals(QuorvanDecoder& qd);

// Stage of a row, in the order the data lines test them.
enum class SignalStage { None, Single, Initial, Subsequent, End };
SignalStage StageOf(const SignalTableRow& row);

// ---- Data lines ----
struct DataLineFacts {
    bool taken = false;          // the line was read as data (not ignored or discarded)
    bool endsWithComma = false;  // the word list ends with a comma
    bool last = false;           // the stage's last line
    bool final = false;          // the stage's final line
    bool yielded = false;        // at least one octet came from the line
};
// Turns one data line into octets for the row at rowIndex.
DataLineFacts HandleSignalDataLine(QuorvanDecoder& qd, std::int16_t rowIndex, std::string line);
// The keep limit of the row's stage.
void ApplySignalKeepLimit(QuorvanDecoder& qd, std::int16_t rowIndex);

}  // namespace quorvan
