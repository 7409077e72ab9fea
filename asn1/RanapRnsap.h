// The RANAP and RNSAP entries: with the option to interpret ASN.1 PER on, the
// whole message is decoded against the protocol's module file; with it off,
// RANAP's top level is decoded by hand and RNSAP not at all.
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// The RANAP PDU from the view's first octet on (read on to the SIF last
// octet), or the octets of octetText when it is not empty.
void DecodeRanap(DecodeContext& ctx, const OctetView& pdu, const std::string& octetText);
// The RNSAP PDU from the view's first octet to the SIF last octet.
void DecodeRnsap(DecodeContext& ctx, const OctetView& pdu);

}  // namespace quorvan
