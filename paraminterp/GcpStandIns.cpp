// Bodies of the GCP value decoders that have not landed yet: they print
// nothing, as a keyword without a decoder does.
#include "paraminterp/GcpDecoders.h"

namespace quorvan {

void DecodeGcpPackageName(QuorvanDecoder&, const GcpValue&) {}
void DecodeGcpEventParameterName(QuorvanDecoder&, const GcpValue&) {}
void DecodeGcpSignalParameterName(QuorvanDecoder&, const GcpValue&) {}
void DecodeGcpParameterValue(QuorvanDecoder&, ScriptHost&, const GcpValue&) {}

}  // namespace quorvan
