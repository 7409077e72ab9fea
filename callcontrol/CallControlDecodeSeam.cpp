// Placeholder body until the UK interconnect user part lands: nothing of a
// message is decoded and its octets are left to the audit of unread octets.
#include "callcontrol/CallControlDecodeSeam.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {

void DecodeIupMessage(QuorvanDecoder&, std::int16_t, std::int16_t, const std::string&, bool&) {}

}  // namespace quorvan
