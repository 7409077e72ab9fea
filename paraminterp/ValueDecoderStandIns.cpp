// Bodies of the value decoders that have not landed yet: they print nothing,
// as a keyword without a decoder does.
#include "paraminterp/ValueDecoders.h"

namespace quorvan {

void DecodeCountedText(const ParameterValue&) {}
void DecodeCharacterText(const ParameterValue&) {}
void DecodeBcdDateAndTime(const ParameterValue&) {}
void DecodeTimeWithTimeZone(const ParameterValue&) {}
void DecodeBinaryTime(const ParameterValue&) {}
void DecodeBinaryDate(const ParameterValue&) {}
void DecodeGsmCellId(const ParameterValue&) {}
void DecodePcsCellId(const ParameterValue&) {}
void DecodeRncId(const ParameterValue&) {}
void DecodeCodecBitRate(const ParameterValue&) {}
void DecodeSsCode(const ParameterValue&) {}
void DecodeSsStatus(const ParameterValue&) {}
void DecodeForwardingOptions(const ParameterValue&) {}
void DecodeBearerServiceCode(const ParameterValue&) {}
void DecodeTeleserviceCode(const ParameterValue&) {}
void InterpretGcpParameterType(const ParameterValue&) {}

}  // namespace quorvan
