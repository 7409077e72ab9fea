// Bodies of the GCP value decoders that have not landed yet: they print
// nothing, as a keyword without a decoder does.
#include "paraminterp/GcpDecoders.h"

namespace quorvan {

void DecodeGcpParameterValue(QuorvanDecoder&, ScriptHost&, const GcpValue&) {}

}  // namespace quorvan
