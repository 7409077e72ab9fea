// A run of BER-encoded octets of the message buffer printed as a raw tag
// tree (tag, length and value lines), for the protocol decoders that carry
// components they do not interpret. The octets the walk fetches are marked
// read for the audit of unread octets.
#pragma once

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// count octets from the buffer index; nothing for a count of 0 or less.
void PrintRawBerComponents(DecodeContext& ctx, int index, int count);

}  // namespace quorvan
