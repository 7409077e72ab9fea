// The time stamps of the Fennick trace-log head lines: parsed from a head
// line, kept for the current message, and taken by the capture-file writer
// for records converted from M3UA.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// The two ways a head line writes its time.
enum class FennickStampForm {
    // "[YYYY-MM-DD HH:MM:SS.mmm]" (kinds 1 to 3).
    Bracket,
    // " at " WEEKDAY MON DAY HH:MM:SS YEAR (kind 4; no milliseconds).
    At,
};

// -1 when the line holds a time stamp of the form that parses: seconds gets
// the seconds since 1 January 1970, milliseconds its milliseconds, and the
// stamp text goes to the current message's time stamp. 0 otherwise; a line
// without the form's marks leaves the outputs alone, one whose " at " form
// names no month sets both to 0.
std::int16_t ParseFennickTimeStamp(DecodeContext& ctx, std::string_view line, std::int64_t& seconds,
                                   std::int32_t& milliseconds, FennickStampForm form);

// Parses the head line into the reader's time store; the store is fresh
// when the line's stamp parsed.
void StoreFennickTimeStamp(DecodeContext& ctx, std::string_view line, FennickStampForm form);

// The seconds and milliseconds of the last head line's stamp. Returns the
// fresh flag (-1 when that head line carried a stamp that parsed), then sets
// it to newFlag: a caller passing 0 takes each stamp once.
std::int16_t TakeFennickTimeStamp(DecodeContext& ctx, std::int64_t& seconds,
                                  std::int32_t& milliseconds, std::int16_t newFlag);

// Session start: the store is no longer fresh.
void ClearFennickTimeStampFresh(DecodeContext& ctx);

}  // namespace quorvan
