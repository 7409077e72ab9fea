// The BICC decoders: the application transport parameter (decode number
// 5120) with the walker of its BAT ASE information elements, the element
// decoders, and the parameters of BICC variants (6036 event information,
// 6238 carrier selection information). Each takes a view of exactly the
// parameter's (or the element's) content octets and prints with an empty
// indent inside the parameter's header.
//
// The codec numbering of a codec list and the bearer network connection
// characteristics of a call (group "BICC_CIC_" + the call instance code in
// decimal) are kept in the scripts' named-variable store, through the
// script service.
#pragma once

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// ---- Application transport and the element walker ----

void DecodeBiccApplicationTransport(DecodeContext& ctx, const OctetView& parameter);

// Walks the elements from the view's cursor on as long as fewer than count
// octets were walked: each element's name, length and compatibility lines,
// its data octets and its decoder. No element is read past the view's end
// (the message's last octet).
void DecodeBatAseElements(DecodeContext& ctx, OctetView elements, int count);

// ---- Element decoders (a view of exactly the element's contents) ----

void DecodeBatActionIndicator(DecodeContext& ctx, const OctetView& contents);
void DecodeBatBackboneConnectionId(DecodeContext& ctx, const OctetView& contents);
void DecodeBatBiwfAddress(DecodeContext& ctx, const OctetView& contents);
void DecodeBatCodecList(DecodeContext& ctx, const OctetView& contents);
void DecodeBatSingleCodec(DecodeContext& ctx, const OctetView& contents);
void DecodeBatCompatibilityReport(DecodeContext& ctx, const OctetView& contents);
void DecodeBatBearerNetworkCharacteristics(DecodeContext& ctx, const OctetView& contents);
void DecodeBatBearerControlInformation(DecodeContext& ctx, const OctetView& contents);
void DecodeBatBearerControlTunnelling(DecodeContext& ctx, const OctetView& contents);
void DecodeBatBearerControlUnitId(DecodeContext& ctx, const OctetView& contents);
void DecodeBatSignal(DecodeContext& ctx, const OctetView& contents);
void DecodeBatSignalType(DecodeContext& ctx, const OctetView& contents);
void DecodeBatDuration(DecodeContext& ctx, const OctetView& contents);

// ---- Parameters of BICC variants ----

void DecodeBiccEventInformation(DecodeContext& ctx, const OctetView& parameter);
void DecodeBiccCarrierSelectionInformation(DecodeContext& ctx, const OctetView& parameter);

// Start-up: registers 5120, 6036 and 6238 with the call-control dispatcher.
void RegisterBiccDecoders();

}  // namespace quorvan
