// The DTAP element decoders by number (2000 plus the element identifier for
// tagged elements, 2256 upwards for untagged fields); every number without
// a row is dumped octet by octet by the DTAP engine.
#include "bssap/bssmap/BssmapElements.h"
#include "bssap/dtap/DtapElements.h"
#include "bssap/IeEngine.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"

namespace quorvan {
namespace {

template <BssElementDecoder Decoder>
int ByNumber(DecodeContext& ctx, const ParameterCall& call) {
    return Decoder(ctx, call.index, call.length, call.indent);
}

template <bool kHighHalf>
int CipheringKeyHalf(DecodeContext& ctx, const ParameterCall& call) {
    return DecodeCipheringKeySequenceNumber(ctx, call.index, kHighHalf, call.indent);
}

template <bool kHighHalf>
int SpareHalf(DecodeContext& ctx, const ParameterCall& call) {
    return DecodeSpareHalfOctet(ctx, call.index, kHighHalf, call.indent);
}

struct ElementRow {
    int number;
    DecodeNumberDecoder decoder;
};

// Facility (2028) and the RP-PDU of a CP-DATA message (2268) register with
// the short-message decoders.
constexpr ElementRow kElements[] = {
    {2004, ByNumber<DecodeGsmBearerCapability>},
    {2008, ByNumber<DecodeDtapCause>},
    {2018, ByNumber<DecodeClassmark2>},
    {2019, ByNumber<DecodeClassmark3>},
    {2021, ByNumber<DecodeCallControlCapabilities>},
    {2023, ByNumber<DecodeMobileIdentity>},
    {2030, ByNumber<DecodeDtapProgressIndicator>},
    {2041, ByNumber<DecodeMobileIdentity>},
    {2044, ByNumber<DecodeKeypadFacility>},
    {2092, ByNumber<DecodeCallingPartyBcdNumber>},
    {2094, ByNumber<DecodeCalledPartyBcdNumber>},
    {2127, ByNumber<PrintDecodingNotImplemented>},
    {2258, ByNumber<DecodeRejectCause>},
    {2259, ByNumber<DecodeIdentityType>},
    {2260, ByNumber<DecodeLocationAreaIdentification>},
    {2261, ByNumber<DecodeLocationUpdatingType>},
    {2262, CipheringKeyHalf<false>},
    {2263, CipheringKeyHalf<true>},
    {2265, SpareHalf<false>},
    {2266, SpareHalf<true>},
    {2267, ByNumber<DecodeNotificationIndicator>},
    {2269, ByNumber<SkipDtapField>},
    {2271, ByNumber<DecodeCmServiceType>},
    {2272, ByNumber<DecodeClassmark1>},
    {2273, ByNumber<DecodeCellDescription>},
};

}  // namespace

void RegisterDtapElementDecoders() {
    for (const ElementRow& row : kElements) {
        RegisterDecodeNumber(kDtapDispatcher, row.number, row.decoder);
    }
    RegisterDtapFieldElementDecoders();
}

}  // namespace quorvan
