// The RANAP and RNSAP entries: with the option to interpret ASN.1 PER on, the
// whole message is decoded against the protocol's module file; with it off,
// RANAP's top level is decoded by hand and RNSAP not at all.
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// RANAP data from index + 1 (from 0 when index is 0 and length is not 0), or
// the octets of octetText when it is not empty.
void DecodeRanap(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                 const std::string& octetText);
// RNSAP data from index + 1 to the SIF last octet.
void DecodeRnsap(DecodeContext& ctx, std::int16_t index);

}  // namespace quorvan
