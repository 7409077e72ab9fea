// A sequence of time-stamp calls as a trace reader, the hub, the header
// printer and a script make them. Each step is an operation octet, a length
// octet and that many text octets (cut at the end of the input):
//   operation % 19 picks a piece of source kind 0, 1, 2, 3, 4, 5, 7, 8, 20,
//   40, 41, 42 or of an ignored kind (6, 9, 255), SetTimeStampString,
//   SetTimeStampValid (the text's first octet, odd sets, even clears),
//   GetTimeStampLine, or a session start.
// Every line built must start with the header text; every text is read whole.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "paraminterp/time/TimeStamp.h"
#include "paraminterp/time/TimeStampEpoch.h"
#include "paraminterp/time/TimeStampSeam.h"

namespace {

constexpr std::array<int, 15> kKinds = {0, 1, 2, 3, 4, 5, 7, 8, 20, 40, 41, 42, 6, 9, 255};
constexpr std::size_t kSetString = kKinds.size();
constexpr std::size_t kSetValid = kSetString + 1;
constexpr std::size_t kGetLine = kSetString + 2;
constexpr std::size_t kInit = kSetString + 3;
constexpr std::size_t kOperations = kSetString + 4;
constexpr std::string_view kPrefix = "QUORVAN TIMESTAMP : ";

unsigned Touch(std::string_view text) {
    unsigned sum = 0;
    for (const char c : text) sum += static_cast<unsigned char>(c);
    return sum;
}

void CheckLine(quorvan::QuorvanDecoder& qd) {
    std::string line;
    const std::int16_t valid = quorvan::GetTimeStampLine(qd, line);
    if (valid != 0 && valid != -1) __builtin_trap();
    if (!line.empty() && !line.starts_with(kPrefix)) __builtin_trap();
    static volatile unsigned sink = 0;
    sink = sink + Touch(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    // No tables are needed: one decoder for the process, its time stamp reset
    // for every input.
    static quorvanfuzz::StartedDecoder d(false);
    quorvan::QuorvanDecoder& qd = d.qd;
    qd.Module<quorvan::TimeStampState>() = quorvan::TimeStampState{};

    std::size_t at = 0;
    while (at + 2 <= size) {
        const std::size_t operation = data[at] % kOperations;
        const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
        const std::string text(reinterpret_cast<const char*>(data + at + 2), length);
        at += 2 + length;
        if (operation < kKinds.size()) {
            quorvan::SaveTimeStampPart(qd, kKinds[operation], text);
        } else if (operation == kSetString) {
            quorvan::SetTimeStampString(qd, text);
        } else if (operation == kSetValid) {
            quorvan::SetTimeStampValid(qd, !text.empty() && (text[0] & 1) != 0 ? -1 : 0);
        } else if (operation == kGetLine) {
            CheckLine(qd);
        } else if (operation == kInit) {
            quorvan::InitTimeStamp(qd);
        }
    }
    CheckLine(qd);
    return 0;
}
