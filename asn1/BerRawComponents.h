// A run of BER-encoded octets of the message buffer printed as a raw tag
// tree (tag, length and value lines), for the protocol decoders that carry
// components they do not interpret. The octets the walk fetches are marked
// read for the audit of unread octets.
#pragma once

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// The octets of the view, from its cursor to its end; nothing for an empty view.
void PrintRawBerComponents(DecodeContext& ctx, const OctetView& components);

}  // namespace quorvan
