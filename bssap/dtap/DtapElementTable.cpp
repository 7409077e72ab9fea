// The DTAP element decoders by number (2000 plus the element identifier for
// tagged elements, 2256 upwards for untagged fields); every number without
// a row is dumped octet by octet by the DTAP engine.
#include "bssap/IeEngine.h"
#include "bssap/IeNumberRows.h"
#include "bssap/bssmap/BssmapElements.h"
#include "bssap/dtap/DtapElements.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"

namespace quorvan {
namespace {

template <bool kHighHalf>
int CipheringKeyHalf(DecodeContext& ctx, const ParameterCall& call) {
    return DecodeCipheringKeySequenceNumber(ctx, IeCallOctets(ctx, call), kHighHalf, call.indent);
}

template <bool kHighHalf>
int SpareHalf(DecodeContext& ctx, const ParameterCall& call) {
    return DecodeSpareHalfOctet(ctx, IeCallOctets(ctx, call), kHighHalf, call.indent);
}

struct ElementRow {
    int number;
    DecodeNumberDecoder decoder;
};

// Facility (2028) and the RP-PDU of a CP-DATA message (2268) register with
// the short-message decoders.
constexpr ElementRow kElements[] = {
    {2004, IeByView<DecodeGsmBearerCapability>},
    {2008, IeByView<DecodeDtapCause>},
    {2018, IeByView<DecodeClassmark2>},
    {2019, IeByView<DecodeClassmark3>},
    {2021, IeByView<DecodeCallControlCapabilities>},
    {2023, IeByView<DecodeMobileIdentity>},
    {2030, IeByView<DecodeDtapProgressIndicator>},
    {2041, IeByView<DecodeMobileIdentity>},
    {2044, IeByView<DecodeKeypadFacility>},
    {2092, IeByView<DecodeCallingPartyBcdNumber>},
    {2094, IeByView<DecodeCalledPartyBcdNumber>},
    {2127, IeByView<PrintDecodingNotImplemented>},
    {2258, IeByView<DecodeRejectCause>},
    {2259, IeByView<DecodeIdentityType>},
    {2260, IeByView<DecodeLocationAreaIdentification>},
    {2261, IeByView<DecodeLocationUpdatingType>},
    {2262, CipheringKeyHalf<false>},
    {2263, CipheringKeyHalf<true>},
    {2265, SpareHalf<false>},
    {2266, SpareHalf<true>},
    {2267, IeByView<DecodeNotificationIndicator>},
    {2269, IeByView<SkipDtapField>},
    {2271, IeByView<DecodeCmServiceType>},
    {2272, IeByView<DecodeClassmark1>},
    {2273, IeByView<DecodeCellDescription>},
};

}  // namespace

void RegisterDtapElementDecoders() {
    for (const ElementRow& row : kElements) {
        RegisterDecodeNumber(kDtapDispatcher, row.number, row.decoder);
    }
    RegisterDtapFieldElementDecoders();
}

}  // namespace quorvan
