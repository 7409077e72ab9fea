// The current message's time stamp as seconds since 1 January 1970 and
// milliseconds, for readers that know the exact time of a message (capture
// files) and for the capture-file writer, which stamps its records with it.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvan {

class QuorvanDecoder;

// -1 when the current message has a valid time stamp, else 0.
std::int16_t GetTimeStampValid(QuorvanDecoder& qd);
std::int64_t GetTimeStampSeconds(QuorvanDecoder& qd);
std::int32_t GetTimeStampMilliseconds(QuorvanDecoder& qd);

// Takes "YYYY-MM-DD HH:MM:SS.MMM" (23 characters, checked position by
// position) as the current message's time stamp and marks it valid; any
// other text is ignored.
void SetTimeStampString(QuorvanDecoder& qd, std::string_view text);

}  // namespace quorvan
