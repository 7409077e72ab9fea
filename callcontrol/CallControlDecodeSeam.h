// What the dispatch hub and the protocol services of the central object ask
// of call-control signalling: AAL2 signalling, DSS1 and LAPD. (The ISUP/BICC engine and the embedded parameter runs are in
// CallControlEngine.h and ParameterDispatch.h, the UK interconnect user part
// in Iup.h.)
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// AAL2 signalling message from index + 1 to lastOctet.
void DecodeAal2Message(DecodeContext& ctx, std::int16_t index, std::int16_t lastOctet);

// DSS1 (Q.931) message of length octets from index.
void DecodeDss1Message(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                       const std::string& name);

// LAPD frame of length octets from index; hands I and UI information fields
// back to the hub as data type 1030.
void DecodeLapd(DecodeContext& ctx, std::int16_t index, std::int16_t length);

// A run of Q.931 information elements whose length octet is at index.
void DecodeEmbeddedDss1Ies(DecodeContext& ctx, std::int16_t index, const std::string& indent,
                           bool& printFlag);

}  // namespace quorvan
