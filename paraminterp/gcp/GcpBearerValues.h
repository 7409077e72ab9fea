// Values of H.248 parameters that carry other protocols: the bearer control
// tunnelling data (BCTP, with IPBCP text), the specific parameters of a
// variable announcement, and the NSAP address properties.
#pragma once

#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// An OCTET STRING of at least five contents octets: the two BCTP octets,
// and for a text-encoded tunnelled protocol its lines; nothing otherwise.
void DecodeBctp(DecodeContext& ctx, std::string_view value);
// An IA5String of 92 characters: its words, then the walk through the
// indicator, extent, length and variable-part words. The returned text is
// empty (callers do not use it).
std::string DecodeApvSpecificParameters(DecodeContext& ctx, std::string_view value);
// An OCTET STRING of 20 octets (44 hex digits) handed to the NSAP address
// decoder; nothing otherwise.
void DecodeGcpNsapProperty(DecodeContext& ctx, std::string_view value, std::string_view name,
                           std::string_view labelType);

}  // namespace quorvan
