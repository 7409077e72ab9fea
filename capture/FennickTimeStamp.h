// The time stamp that the Fennick trace-log reader found for its current
// message; the capture-file writer takes it for records converted from M3UA.
#pragma once

#include <cstdint>

namespace quorvan {

class QuorvanDecoder;

// Stores the seconds since 1 January 1970 of the current Fennick message.
void SaveFennickTimeStamp(QuorvanDecoder& qd, std::int64_t seconds);
// True with the seconds when a time stamp was stored; clears it.
bool TakeFennickTimeStamp(QuorvanDecoder& qd, std::int64_t& seconds);

}  // namespace quorvan
