// The time stamp of the current message, assembled from the pieces the trace
// readers hand over as they see them, and the header line that the printer
// writes for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Layout of the held time stamp (`TimeStampState::kind`):
//   0  pieces only (date, hour-minute), no line
//   1  date, hour-minute and a fraction text of the exchange printouts
//   2  date and a time with milliseconds
//   3  date and a time with tenths
//   5  date and a time with milliseconds given after the date
//   6  a full stamp, held in the date text as it came
//   20 a time without a date
//   40 a stamp built from an exchange variable, held in the date text
struct TimeStampState {
    std::int16_t valid = 0;  // -1 while a time stamp is held for the current message
    std::int16_t kind = 0;
    std::string date = "YYYY-MM-DD";
    std::string time = "HH:MM:SS.MMM";
    std::string hourMinute = "HH:MM";
    std::string milliseconds = "mmmmmmm";
    std::string fullStamp;  // the last text given to SetTimeStampString
    // Seconds from 1970-01-01 00:00:00 (no time zone) and milliseconds of the
    // last full-form stamp seen; a new session keeps them.
    std::int64_t seconds = 0;
    std::int32_t millisecondsValue = 0;
};

// Stores one piece of a time stamp by its source kind:
//   0  a full stamp "YYYY-MM-DD HH:MM:SS.MMM", held as it stands (valid)
//   1  date YYMMDD, 2 hour and minute HHMM, 3 fraction text (1 and 2 keep
//      the valid flag, 3 makes the stamp valid; all three are ignored while
//      a stamp is valid)
//   4  a time of 11 (hundredths) or 12 characters; with a 10-character date
//      already held, a 12-character time makes the full stamp
//   5  HH:MM:SS:d, 7 HH:MM:SS:fff (clears valid), 8 the date for kind 7
//   20 a time without a date
//   40 an exchange variable with year, month, day, hour, minute and second as
//      hex octets ("H'" marks allowed), years below 80 in the 2000s
//   41, 42 one digit of tenths or hundredths patched into a full stamp; 42
//      also takes the seconds from it and makes it valid
// Pieces of any other kind, and pieces that do not fit their kind, are
// ignored.
void SaveTimeStampPart(DecodeContext& ctx, int kind, std::string_view text);

// Returns the valid flag. When it is -1 and the held kind has a line, `line`
// becomes "QUORVAN TIMESTAMP : " and the stamp; otherwise `line` is left as
// it was. A date still holding its placeholder is emptied first.
std::int16_t GetTimeStampLine(DecodeContext& ctx, std::string& line);
// The hub clears it after every message, so that a time stamp serves one message.
void SetTimeStampValid(DecodeContext& ctx, int flag);

}  // namespace quorvan
