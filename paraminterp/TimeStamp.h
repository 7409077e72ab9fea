// The time stamp of the current message, as the trace readers found it, and
// the header line that the printer writes for it.
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class QuorvanDecoder;

// Kinds of time stamp: which parts the header line shows.
enum class TimeStampKind : std::int16_t {
    DateOnly = 0,
    DateAndTime = 1,
    DateTimeAndMilliseconds = 2,
};

// Module state of the time-stamp parser.
struct TimeStampState {
    std::int16_t valid = 0;  // -1 while a time stamp is held for the current message
    TimeStampKind kind = TimeStampKind::DateAndTime;
    std::string date;
    std::string time;
    std::string milliseconds;
};

// Returns the valid flag; when -1, `line` is "QUORVAN TIMESTAMP : " and the
// date, then by kind a blank and the time, and " MS " and the milliseconds.
// A date beginning "YY" (an unfilled format) is taken as empty.
std::int16_t GetTimeStampLine(QuorvanDecoder& qd, std::string& line);
// The hub clears it after every message, so that a time stamp serves one message.
void SetTimeStampValid(QuorvanDecoder& qd, int flag);

}  // namespace quorvan
