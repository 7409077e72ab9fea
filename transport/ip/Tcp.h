// TCP header decoding (the header only: options and payload are not decoded).
#pragma once

namespace quorvan {

class DecodeContext;
class OctetView;

// Decodes the TCP header at the view's cursor; the view holds the octets of
// the segment that the caller has (nothing beyond them is read).
void DecodeTcp(DecodeContext& ctx, const OctetView& segment);

}  // namespace quorvan
