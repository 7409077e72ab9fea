// The line router: the one entry of every input text line. Configuration
// blocks go to the configuration-command interpreter, raw-decode blocks to
// the raw-decode reader, every line but the raw-decode switches is echoed,
// and the reader of the decoder mode gets the line last.
#include <algorithm>

#include "framework/Conversions.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ScratchText.h"
#include "framework/SubsystemSeams.h"
#include "framework/session/SessionText.h"
#include "platform/Attributes.h"

namespace quorvan {
namespace {

constexpr std::string_view kConfigOn = ":CONFIG_ON";
constexpr std::string_view kClipboardCopyOff = ":CLIPBOARD_COPY_OFF";
constexpr std::string_view kRawDecodeOn = ":RAW_DECODE_ON";
constexpr std::string_view kRawDecodeOff = ":RAW_DECODE_OFF";

// Tabs become blanks, then leading and trailing blanks go: the line so
// trimmed into `out`. (Every line passes here, character by character: a
// fuzzing build leaves it out of its coverage tracing, as it tells nothing
// of what the line means.)
QUORVAN_NO_COVERAGE_TRACE void TrimLineInto(std::string_view line, std::string& out) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0;
    std::size_t last = line.size();
    while (first < last && blank(line[first])) ++first;
    while (last > first && blank(line[last - 1])) --last;
    out.assign(line.substr(first, last - first));
    std::replace(out.begin(), out.end(), '\t', ' ');
}

// The trimmed and the upper-cased form of each line are made in storage
// kept from line to line (a line of a trace read from a file, or a routed
// line of a printout, comes back in here while the outer line is routed:
// that one gets strings of its own).
thread_local ScratchSlot trimmedSlot;
thread_local ScratchSlot upperSlot;

char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether the text, its letters upper-cased, begins with the prefix (compared
// as it is, so that a prefix holding small letters never matches).
bool UpperStartsWith(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (UpperLetter(text[i]) != prefix[i]) return false;
    }
    return true;
}

bool UpperEquals(std::string_view text, std::string_view other) {
    return text.size() == other.size() && UpperStartsWith(text, other);
}

bool Holds(std::string_view text, std::string_view part) {
    return ContainsMark(text, part);
}

// A page header of a monitor printout, which is not part of its data.
bool IsPageHeader(std::string_view upper) {
    return (Holds(upper, " TIME ") && Holds(upper, " PAGE ") && Holds(upper, " AT-")) ||
           Holds(upper, " AD-") || Holds(upper, " NVT-");
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

void DecodingSession::WriteLineToDecoder(const std::string& line, bool endOfFile) {
    bool callDecoding = true;
    WriteLineToDecoder(line, endOfFile, callDecoding);
}

void DecodingSession::WriteLineToDecoder(const std::string& line, bool& endOfFile,
                                         bool& callDecoding) {
    QuorvanDecoder& qd = Self();
    ScratchText trimmedText(trimmedSlot);
    ScratchText upperText(upperSlot);
    const std::string& trimmed = trimmedText.Text();
    TrimLineInto(line, trimmedText.Text());
    std::string& upper = upperText.Text();
    session::UpperCaseInto(line, upper);

    if (clipboardCopy_ && line != kClipboardCopyOff) CopyToClipboard(1, line);

    if (UpperEquals(trimmed, kConfigOn)) {
        configBlock_ = true;
        // Clipboard copying ends here; the lines collected so far are
        // delivered rather than left in a file that stays open.
        if (clipboardCopy_) {
            clipboardCopy_ = false;
            CopyToClipboard(2, {});
        }
    }

    if (configBlock_ && Holds(upper, ":")) {
        qd.ApplyConfigCommand(upper, line);
    }

    if (vastrelBlockOpen_) {
        const VastrelSetupRow* row = Seams().printout->GetVastrelSetupRow(qd, vastrelRow_);
        if (row != nullptr && UpperStartsWith(trimmed, row->dataEndString)) {
            qd.RawDecode({});
            qd.RawDecode(kRawDecodeOff);
            vastrelBlockOpen_ = false;
            // Before the first data-start line of the run no standard was kept.
            if (vastrelSavedStandard_ != 0)
                Seams().printout->SetMtp3Standard(qd, vastrelSavedStandard_);
        }
    }

    if (qd.GetRawDecodeMode()) {
        const bool skip = vastrelBlockOpen_ && (IsBlank(upper) || IsPageHeader(upper));
        if (!skip) qd.RawDecode(upper);
    }

    // (A configuration command may have changed the upper-cased line.)
    const std::string_view upperCore = TrimText(upper);
    if (upperCore == kRawDecodeOn) {
        qd.RawDecode(upper);
    } else if (upperCore != kRawDecodeOff) {
        qd.PrintPlain(line);
    }

    RouteByDecoderMode(line, trimmed, endOfFile, callDecoding);

    // The empty line after an input's last line: the readers that need setup
    // rows tell whether they decoded anything of it.
    if (endOfFile) {
        switch (decoderMode_) {
            case static_cast<std::int16_t>(DecoderMode::Ss7TraceLog):
            case static_cast<std::int16_t>(DecoderMode::AnalyzerTraceLog):
            case static_cast<std::int16_t>(DecoderMode::FennickTraceLog):
                Seams().capture->FinishTraceInput(qd, decoderMode_);
                break;
            case static_cast<std::int16_t>(DecoderMode::PemricCbTraceLog):
                Seams().printout->FinishPemricCbTraceInput(qd);
                break;
            default:
                Seams().printout->FinishPrintoutInput(qd);
                break;
        }
    }
}

void DecodingSession::RouteByDecoderMode(const std::string& line, const std::string& trimmed,
                                         bool& endOfFile, bool& callDecoding) {
    QuorvanDecoder& qd = Self();
    switch (decoderMode_) {
        case static_cast<std::int16_t>(DecoderMode::Ss7TraceLog):
            Seams().capture->DecodeSs7TraceLine(qd, line);
            return;
        case static_cast<std::int16_t>(DecoderMode::AnalyzerTraceLog):
            if (callDecoding) {
                if (!Seams().capture->AnalyzerTraceReaderExists(qd))
                    Seams().capture->CreateAnalyzerTraceReader(qd);
                Seams().capture->DecodeAnalyzerTraceLog(qd, line);
            }
            return;
        case static_cast<std::int16_t>(DecoderMode::FennickTraceLog):
            Seams().capture->DecodeFennickTraceLine(qd, line);
            return;
        case static_cast<std::int16_t>(DecoderMode::PemricCbTraceLog):
            Seams().printout->ReadPemricCbTraceLine(qd, line);
            return;
        default:
            break;
    }

    // Default mode (also packet-capture mode and any other value): the
    // exchange printout readers in their fixed order.
    // A PRINT CB printout that was being collected before this line keeps
    // it. One that the PRINT VAR LAD reader starts on this line begins with
    // the next line: the line that announced it goes on like any other.
    const bool cbCollecting = Seams().printout->GetPrintCbActive(qd);
    Seams().printout->ReadPrintVarLadLine(qd, line);
    if (cbCollecting) {
        Seams().printout->ReadPrintCbLine(qd, line);
        return;
    }
    if (!Seams().printout->GetPrintCbActive(qd)) Seams().printout->ReadPrintCbLine(qd, line);
    Seams().printout->Decode_BRONTAL_VASTREL_Output(qd, trimmed, vastrelSavedStandard_);
    if (vastrelBlockOpen_) return;
    Seams().printout->Decode_HexDump(qd, line);
    if (Seams().printout->Decode_GOMRIE_Output(qd, line) ||
        Seams().printout->Decode_FESSAT_Output(qd, line))
        return;
    if (Seams().printout->Decode_HEMBROT_Output(qd, line) ||
        Seams().printout->Decode_BUF_Output(qd, line))
        return;
    Seams().printout->Decode_PTS_New(qd, line, endOfFile);
}

void DecodingSession::SetVastrelBlock(bool open, std::int16_t row) {
    vastrelBlockOpen_ = open;
    vastrelRow_ = row;
}

}  // namespace quorvan
