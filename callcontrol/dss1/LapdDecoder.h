// LAPD frames (address, control and, for call control, information field).
#pragma once

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// The frame: a view of exactly its octets. The information field of an I
// frame of SAPI 0 goes back to the hub as a DSS1 message (data type 1030),
// whose lines come before the frame's end line.
void DecodeLapdFrame(DecodeContext& ctx, const OctetView& frame);

}  // namespace quorvan
