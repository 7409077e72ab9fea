// The current message's time stamp as seconds since 1 January 1970 and
// milliseconds, for readers that know the exact time of a message (capture
// files, scripts) and for the capture-file writer, which stamps its records
// with it.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// -1 when the current message has a valid time stamp, else 0.
std::int16_t GetTimeStampValid(DecodeContext& ctx);
// The seconds and milliseconds of the last full-form stamp seen.
std::int64_t GetTimeStampSeconds(DecodeContext& ctx);
std::int32_t GetTimeStampMilliseconds(DecodeContext& ctx);

// Keeps the text as the last full stamp. When it is "YYYY-MM-DD HH:MM:SS.MMM"
// (23 characters, checked position by position, naming a calendar date) the
// seconds and milliseconds are taken from it, and when no stamp is valid it
// becomes the held stamp (kind 6, valid). Any other text changes nothing else.
void SetTimeStampString(DecodeContext& ctx, std::string_view text);

}  // namespace quorvan
