// What the dispatch hub and the protocol services of the central object ask
// of call-control signalling: AAL2 signalling, DSS1 and LAPD. (The ISUP/BICC engine and the
// embedded parameter runs are in CallControlEngine.h and ParameterDispatch.h, the UK interconnect
// user part in Iup.h.)
#pragma once

#include <string>

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// AAL2 signalling message: a view of exactly its octets.
void DecodeAal2Message(DecodeContext& ctx, const OctetView& message);

// DSS1 (Q.931) message: a view of exactly its octets.
void DecodeDss1Message(DecodeContext& ctx, const OctetView& message);

// LAPD frame: a view of exactly its octets; hands I and UI information
// fields back to the hub as data type 1030.
void DecodeLapd(DecodeContext& ctx, const OctetView& frame);

// A run of Q.931 information elements, the view from its length octet on.
void DecodeEmbeddedDss1Ies(DecodeContext& ctx, const OctetView& run, const std::string& indent,
                           bool& printFlag);

}  // namespace quorvan
