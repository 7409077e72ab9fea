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
void InterpretGcpParameterType(const ParameterValue&) {}
void DecodeTrafficActivityCode(const ParameterValue&) {}
void DecodeChargingAvps(const ParameterValue&) {}
void DecodeChargingNumberField(const ParameterValue&) {}
void DecodeChargingDataField(const ParameterValue&) {}
void DecodeInterrogationOperation(const ParameterValue&) {}
void DecodeInterrogationAttribute(const ParameterValue&) {}

}  // namespace quorvan
