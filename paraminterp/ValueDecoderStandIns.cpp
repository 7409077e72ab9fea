// Bodies of the value decoders that have not landed yet: they print nothing,
// as a keyword without a decoder does.
#include "paraminterp/ValueDecoders.h"

namespace quorvan {

void InterpretGcpParameterType(const ParameterValue&) {}

}  // namespace quorvan
