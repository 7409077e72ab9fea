// TCP header decoding (the header only: options and payload are not decoded).
#pragma once

#include <cstdint>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Decodes the TCP header at first; count is the number of octets of the
// segment that the caller holds (nothing beyond them is read).
void DecodeTcp(DecodeContext& ctx, int first, int count);

}  // namespace quorvan
