// Placeholder bodies until these call-control decoders land: nothing of a
// message is decoded and its octets are left to the audit of unread octets.
// AAL2 signalling still gets its protocol marker and heading.
#include "callcontrol/CallControlDecodeSeam.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {

void DecodeAal2Message(QuorvanDecoder& qd, std::int16_t, std::int16_t) {
    qd.SetProtocolName("ALCAP");
    qd.PrintLine("", "DATA - AAL2 :", "", 0);
}

void DecodeDss1Message(QuorvanDecoder&, std::int16_t, std::int16_t, const std::string&) {}

void DecodeLapd(QuorvanDecoder&, std::int16_t, std::int16_t) {}

void DecodeEmbeddedDss1Ies(QuorvanDecoder&, std::int16_t, const std::string&, bool&) {}

}  // namespace quorvan
