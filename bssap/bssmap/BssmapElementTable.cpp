// The BSSMAP element decoders by number (1000 plus the element identifier);
// every number without a row is dumped octet by octet by the engine.
#include "bssap/IeEngine.h"
#include "bssap/IeNumberRows.h"
#include "bssap/bssmap/BssmapElements.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"

namespace quorvan {
namespace {

struct ElementRow {
    int number;
    DecodeNumberDecoder decoder;
};

constexpr ElementRow kElements[] = {
    {1001, IeByView<DecodeCircuitIdentityCode>},
    {1002, IeByView<DecodeBssmapNotImplemented>},
    {1004, IeByView<DecodeBssmapCause>},
    {1005, IeByView<DecodeCellIdentifier>},
    {1006, IeByView<DecodeBssmapPriority>},
    {1007, IeByView<DecodeLayer3HeaderInformation>},
    {1008, IeByView<DecodeMobileIdentity>},
    {1009, IeByView<DecodeBssmapTmsi>},
    {1010, IeByView<DecodeEncryptionInformation>},
    {1011, IeByView<DecodeChannelType>},
    {1018, IeByView<DecodeClassmark2>},
    {1019, IeByView<DecodeClassmark3>},
    {1021, IeByView<DecodeRrCause>},
    {1025, IeByView<DecodeDownlinkDtxFlag>},
    {1026, IeByView<DecodeCellIdentifierList>},
    {1029, IeByView<DecodeClassmark1>},
    {1032, IeByView<DecodeLayer3MessageContents>},
    {1033, IeByView<DecodeChosenChannel>},
    {1035, IeByView<DecodeCipherResponseMode>},
    {1041, IeByView<DecodeMobileIdentity>},
    {1044, IeByView<DecodeChosenEncryptionAlgorithm>},
    {1058, IeByView<DecodeOldToNewBssInformation>},
    {1064, IeByView<DecodeSpeechVersion>},
    {1072, IeByView<DecodeLcsClientType>},
    {1073, IeByView<DecodeApdu>},
    {1080, IeByView<DecodeServiceHandover>},
    {1124, IeByView<DecodeAoipTransportAddress>},
    {1125, IeByView<DecodeSpeechCodecList>},
};

}  // namespace

void RegisterBssmapElementDecoders() {
    for (const ElementRow& row : kElements) {
        RegisterDecodeNumber(kBssmapDispatcher, row.number, row.decoder);
    }
    RegisterBssmapFieldElementDecoders();
}

}  // namespace quorvan
