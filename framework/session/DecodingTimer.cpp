// The decoding timer and the script input stream.
#include <chrono>
#include <cstdio>

#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

std::int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void DecodingSession::StartDecodingTimer() {
    timerStart_ = NowSeconds();
    durationValid_ = false;
}

void DecodingSession::StopDecodingTimer() {
    timerStop_ = NowSeconds();
    durationValid_ = true;
    durationMenuEnabled_ = true;
    if (displayDuration_) DisplayDecodingDelay();
}

std::string DecodingSession::FormatDecodingDelay(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = (seconds % 3600) / 60;
    const std::int64_t rest = seconds % 60;
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(rest));
    return std::string("Decoding delay (HH:MM:SS) - ") + text;
}

void DecodingSession::DisplayDecodingDelay() {
    if (!durationValid_) return;
    platform::MessageBox box;
    box.text = FormatDecodingDelay(timerStop_ - timerStart_);
    Self().Ui().ShowMessage(box);
}

std::string DecodingSession::GetInputLine() {
    if (!runScriptForDecoding_ || scriptInput_ == nullptr) return {};
    std::string line;
    if (!ReadBoundedLine(line)) return {};
    return line;
}

bool DecodingSession::EndOfInput() {
    if (!runScriptForDecoding_) return true;
    if (scriptInput_ == nullptr) return true;
    return scriptInput_->peek() == std::char_traits<char>::eof();
}

}  // namespace quorvan
