// The entries of DSS1, LAPD and AAL2 signalling that the hub, the nested
// decoders and start-up reach through the call-control seams.
#include "callcontrol/CallControlDecodeSeam.h"
#include "callcontrol/CallControlStartupSeam.h"
#include "callcontrol/aal2/Aal2Decoder.h"
#include "callcontrol/dss1/Dss1Decoder.h"
#include "callcontrol/dss1/LapdDecoder.h"
#include "framework/DecodeContext.h"
#include "framework/OctetView.h"

namespace quorvan {

void DecodeAal2Message(DecodeContext& ctx, const OctetView& message) {
    DecodeAal2Signalling(ctx, message);
}

void DecodeDss1Message(DecodeContext& ctx, const OctetView& message) {
    DecodeDss1Message(ctx, message, std::string_view());
}

void DecodeLapd(DecodeContext& ctx, const OctetView& frame) {
    DecodeLapdFrame(ctx, frame);
}

void DecodeEmbeddedDss1Ies(DecodeContext& ctx, const OctetView& run, const std::string&,
                           bool& printFlag) {
    DecodeEmbeddedDss1Run(ctx, run, printFlag);
}

void InitAal2Module(DecodeContext& ctx) {
    InitAal2Module(ctx, std::string());
}

void InitDss1Module(DecodeContext& ctx) {
    InitDss1Module(ctx, std::string());
}

}  // namespace quorvan
