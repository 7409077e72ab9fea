// NSAP addresses (X.213) of bearer network connections: the authority and
// format identifier, then an IANA internet code point with its IPv4 or IPv6
// address, or an E.164 initial domain identifier and the domain specific
// part. Used by the H.248 NSAP properties, BICC's interworking function
// address and the script function QUORVANDECODER.DECODEASN1NSAPADDRESS.
#pragma once

#include <string>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Prints the address fields of exactly 40 hex digits; nothing otherwise.
// The name and label type are not used.
void DecodeNsapAddress(DecodeContext& ctx, const std::string& hex, const std::string& name,
                       const std::string& labelType);

}  // namespace quorvan
