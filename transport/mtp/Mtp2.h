// MTP2 signal units (7-bit sequence numbers, and the extended sequence
// numbers of the Annex A format): the header is read, printed under ITU-T,
// and the MSU a unit carries is handed to the dispatch hub as an MTP3 message.
#pragma once

namespace quorvan {

class DecodeContext;
class OctetView;

// Decodes the signal unit the view holds from its cursor on. Returns 0.
int DecodeMtp2(DecodeContext& ctx, const OctetView& unit);

}  // namespace quorvan
