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

class QuorvanDecoder;

// ---- Application transport and the element walker ----

void DecodeBiccApplicationTransport(QuorvanDecoder& qd, int index, int length);

// Walks the elements from index while offset stays below total: each
// element's name, length and compatibility lines, its data octets and its
// decoder. No element is read past the message's last octet.
void DecodeBatAseElements(QuorvanDecoder& qd, int index, int offset, int total);

// ---- Element decoders (index of the contents, number of content octets) ----

void DecodeBatActionIndicator(QuorvanDecoder& qd, int index, int count);
void DecodeBatBackboneConnectionId(QuorvanDecoder& qd, int index, int count);
void DecodeBatBiwfAddress(QuorvanDecoder& qd, int index, int count);
void DecodeBatCodecList(QuorvanDecoder& qd, int index, int count);
void DecodeBatSingleCodec(QuorvanDecoder& qd, int index, int count);
void DecodeBatCompatibilityReport(QuorvanDecoder& qd, int index, int count);
void DecodeBatBearerNetworkCharacteristics(QuorvanDecoder& qd, int index, int count);
void DecodeBatBearerControlInformation(QuorvanDecoder& qd, int index, int count);
void DecodeBatBearerControlTunnelling(QuorvanDecoder& qd, int index, int count);
void DecodeBatBearerControlUnitId(QuorvanDecoder& qd, int index, int count);
void DecodeBatSignal(QuorvanDecoder& qd, int index, int count);
void DecodeBatSignalType(QuorvanDecoder& qd, int index, int count);
void DecodeBatDuration(QuorvanDecoder& qd, int index, int count);

// ---- Parameters of BICC variants ----

void DecodeBiccEventInformation(QuorvanDecoder& qd, int index, int length);
void DecodeBiccCarrierSelectionInformation(QuorvanDecoder& qd, int index, int length);

// Start-up: registers 5120, 6036 and 6238 with the call-control dispatcher.
void RegisterBiccDecoders();

}  // namespace quorvan
