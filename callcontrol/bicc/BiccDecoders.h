// The BICC decoders: the application transport parameter (decode number
// 5120) with the walker of its BAT ASE information elements, the element
// decoders, and the parameters of BICC variants (6036 event information,
// 6238 carrier selection information). Each takes the buffer index of the
// first content octet and the number of content octets and prints with an
// empty indent inside the parameter's header.
//
// The codec numbering of a codec list and the bearer network connection
// characteristics of a call (group "BICC_CIC_" + the call instance code in
// decimal) are kept in the scripts' named-variable store, through the
// script service.
#pragma once

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// ---- Application transport and the element walker ----

void DecodeBiccApplicationTransport(DecodeContext& ctx, int index, int length);

// Walks the elements from index while offset stays below total: each
// element's name, length and compatibility lines, its data octets and its
// decoder. No element is read past the message's last octet.
void DecodeBatAseElements(DecodeContext& ctx, int index, int offset, int total);

// ---- Element decoders (index of the contents, number of content octets) ----

void DecodeBatActionIndicator(DecodeContext& ctx, int index, int count);
void DecodeBatBackboneConnectionId(DecodeContext& ctx, int index, int count);
void DecodeBatBiwfAddress(DecodeContext& ctx, int index, int count);
void DecodeBatCodecList(DecodeContext& ctx, int index, int count);
void DecodeBatSingleCodec(DecodeContext& ctx, int index, int count);
void DecodeBatCompatibilityReport(DecodeContext& ctx, int index, int count);
void DecodeBatBearerNetworkCharacteristics(DecodeContext& ctx, int index, int count);
void DecodeBatBearerControlInformation(DecodeContext& ctx, int index, int count);
void DecodeBatBearerControlTunnelling(DecodeContext& ctx, int index, int count);
void DecodeBatBearerControlUnitId(DecodeContext& ctx, int index, int count);
void DecodeBatSignal(DecodeContext& ctx, int index, int count);
void DecodeBatSignalType(DecodeContext& ctx, int index, int count);
void DecodeBatDuration(DecodeContext& ctx, int index, int count);

// ---- Parameters of BICC variants ----

void DecodeBiccEventInformation(DecodeContext& ctx, int index, int length);
void DecodeBiccCarrierSelectionInformation(DecodeContext& ctx, int index, int length);

// Start-up: registers 5120, 6036 and 6238 with the call-control dispatcher.
void RegisterBiccDecoders();

}  // namespace quorvan
