// Decoder modes: the reader of non-raw input lines, its settings label, its
// configuration word and the status-bar text.
#include <array>

#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/ValueText.h"
#include "framework/session/SessionText.h"

namespace quorvan {
namespace {

struct ModeRow {
    std::string_view label;       // user settings file
    std::string_view statusText;  // status bar
};

constexpr std::array<ModeRow, 6> kModes{{
    {"Default",
     "Decode TEST SYSTEM trace, GOMRIE, HEMBROT, FESSAT, VASTREL and Tektronix Hex octets"},
    {"ss7traceLog", "Decode ss7trace.log"},
    {"EtherealWireshark", "Decode Wireshark Packet Capture File"},
    {"AnalyzerTraceLog", "Decode Protocol Analyzer Trace Log"},
    {"FENNICK", "Decode FENNICK and GPRS Trace Log"},
    {"PEMRICCB", "Decode PEMRIC CB Trace Log"},
}};

// A value outside 0-5 shows this text (without FESSAT).
constexpr std::string_view kOtherModeStatus =
    "Decode TEST SYSTEM trace, GOMRIE, HEMBROT, VASTREL and Tektronix Hex octets";

constexpr ValueText kModeWords[] = {
    {0, "PTS_GOMRIE_HEX_TEKTRONIX"},    {1, "SS7TRACE_LOG"},
    {2, "ETHEREAL_PCAP_FILE"},          {2, "WIRESHARK_PCAP_FILE"},
    {3, "PROTOCOL_ANALYZER_TRACE_LOG"}, {4, "FENNICK_GPRS_TRACE_LOG"},
    {5, "PEMRIC_CB_TRACE_LOG"},
};

bool IsKnownMode(std::int16_t mode) {
    return mode >= 0 && mode < 6;
}

}  // namespace

void DecodingSession::SetDecoderMode(std::int16_t mode) {
    // The label table is filled on the first call; it is constant here.
    modeLabelsFilled_ = true;
    if (runScriptForDecoding_) return;
    decoderMode_ = mode;
    // Assigned in place: the text's storage is kept from call to call.
    statusText_.assign(IsKnownMode(mode) ? kModes[static_cast<std::size_t>(mode)].statusText
                                         : kOtherModeStatus);
    if (Seams().capture->GetPcapExport(Self())) statusText_ += " (Export data to Wireshark )";
}

std::string DecodingSession::GetDecoderModeLabel() const {
    const std::int16_t mode = IsKnownMode(decoderMode_) ? decoderMode_ : 0;
    return std::string(kModes[static_cast<std::size_t>(mode)].label);
}

void DecodingSession::SetDecoderModeByLabel(std::string_view label) {
    const std::string wanted = session::Trim(label);
    for (std::size_t i = 0; i < kModes.size(); ++i) {
        if (session::Trim(kModes[i].label) == wanted) {
            SetDecoderMode(static_cast<std::int16_t>(i));
            return;
        }
    }
    // No match: mode 6 decodes as the Default mode and is saved as "Default".
    SetDecoderMode(6);
}

std::int16_t DecodingSession::DecoderModeForWord(std::string_view word) {
    const std::string upper = session::UpperCase(session::Trim(word));
    return static_cast<std::int16_t>(LookupValue(kModeWords, upper).value_or(0));
}

void DecodingSession::SetDecoderModeByWord(std::string_view word) {
    SetDecoderMode(DecoderModeForWord(word));
}

void DecodingSession::StepDecoderMode(bool forward) {
    if (runScriptForDecoding_) return;
    constexpr std::int16_t kModeCount = static_cast<std::int16_t>(kModes.size());
    const std::int16_t current = IsKnownMode(decoderMode_) ? decoderMode_ : 0;
    SetDecoderMode(
        static_cast<std::int16_t>((current + (forward ? 1 : kModeCount - 1)) % kModeCount));
}

}  // namespace quorvan
