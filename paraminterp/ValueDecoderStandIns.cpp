// Bodies of the value decoders that have not landed yet: they print nothing,
// as a keyword without a decoder does.
#include "paraminterp/ValueDecoders.h"

namespace quorvan {

void InterpretGcpParameterType(const ParameterValue&) {}
void DecodeTrafficActivityCode(const ParameterValue&) {}
void DecodeChargingAvps(const ParameterValue&) {}
void DecodeChargingNumberField(const ParameterValue&) {}
void DecodeChargingDataField(const ParameterValue&) {}
void DecodeInterrogationOperation(const ParameterValue&) {}
void DecodeInterrogationAttribute(const ParameterValue&) {}

}  // namespace quorvan
