// MTP2 signal units (7-bit sequence numbers, and the extended sequence
// numbers of the Annex A format): the header is read, printed under ITU-T,
// and the MSU a unit carries is handed to the dispatch hub as an MTP3 message.
#pragma once

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// first: index of the first header octet; length: the unit's octet count less
// one (the index of its last octet counted from the first). Returns 0.
int DecodeMtp2(DecodeContext& ctx, int first, int length);

}  // namespace quorvan
