// Placeholder body until the charging-record decoders land: nothing is
// decoded.
#include "paraminterp/ChargingSignalInfoSeam.h"

namespace quorvan {

void DecodeChargingSignalInfo(QuorvanDecoder&, const std::string&, const std::string&,
                              const std::string&) {}

}  // namespace quorvan
