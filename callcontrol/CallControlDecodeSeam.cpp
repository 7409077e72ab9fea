// Placeholder bodies until the call-control decoders land. Without their
// table files nothing of a message is decoded: its octets are left to the
// audit of unread octets. AAL2 signalling still gets its protocol marker and
// heading, and a parameter's octets are printed one by one.
#include "callcontrol/CallControlDecodeSeam.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {

std::int16_t DecodeCallControlMessage(QuorvanDecoder&, std::int16_t index, const std::string&,
                                      const std::string&, std::int16_t, std::int16_t) {
    return index;
}

void DecodeAal2Message(QuorvanDecoder& qd, std::int16_t, std::int16_t) {
    qd.SetProtocolName("ALCAP");
    qd.PrintLine("", "DATA - AAL2 :", "", 0);
}

void DecodeDss1Message(QuorvanDecoder&, std::int16_t, std::int16_t, const std::string&) {}

void DecodeLapd(QuorvanDecoder&, std::int16_t, std::int16_t) {}

void DecodeEmbeddedIsupParameters(QuorvanDecoder&, std::int16_t, const std::string&, bool, bool&) {}

void DecodeEmbeddedDss1Ies(QuorvanDecoder&, std::int16_t, const std::string&, bool&) {}

void DecodeIupMessage(QuorvanDecoder&, std::int16_t, std::int16_t, const std::string&, bool&) {}

void PrintParameterOctets(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                          const std::string& indent) {
    for (int i = 0; i < length; ++i) {
        qd.PrintLine(indent, "Octet-" + std::to_string(i + 1),
                     qd.ReadBitmapAndHexValue(index + i, 0, 7, 8));
    }
}

}  // namespace quorvan
