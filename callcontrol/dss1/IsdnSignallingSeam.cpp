// The entries of DSS1, LAPD and AAL2 signalling that the hub, the nested
// decoders and start-up reach through the call-control seams.
#include "callcontrol/aal2/Aal2Decoder.h"
#include "callcontrol/CallControlDecodeSeam.h"
#include "callcontrol/CallControlStartupSeam.h"
#include "callcontrol/dss1/Dss1Decoder.h"
#include "callcontrol/dss1/LapdDecoder.h"

namespace quorvan {

void DecodeAal2Message(QuorvanDecoder& qd, std::int16_t index, std::int16_t lastOctet) {
    DecodeAal2Signalling(qd, index, lastOctet);
}

void DecodeDss1Message(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                       const std::string&) {
    DecodeDss1Message(qd, static_cast<int>(index), static_cast<int>(length), std::string_view());
}

void DecodeLapd(QuorvanDecoder& qd, std::int16_t index, std::int16_t length) {
    DecodeLapdFrame(qd, index, length);
}

void DecodeEmbeddedDss1Ies(QuorvanDecoder& qd, std::int16_t index, const std::string&,
                           bool& printFlag) {
    DecodeEmbeddedDss1Run(qd, index, printFlag);
}

void InitAal2Module(QuorvanDecoder& qd) {
    InitAal2Module(qd, std::string());
}

void InitDss1Module(QuorvanDecoder& qd) {
    InitDss1Module(qd, std::string());
}

}  // namespace quorvan
