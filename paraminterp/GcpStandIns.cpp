// Bodies of the GCP value decoders that have not landed yet: they print
// nothing, as a keyword without a decoder does.
#include "paraminterp/GcpDecoders.h"

namespace quorvan {

void DecodeGcpTerminationId(QuorvanDecoder&, const GcpValue&) {}
void DecodeGcpWildcard(QuorvanDecoder&, const GcpValue&) {}
void DecodeGcpContextId(QuorvanDecoder&, const GcpValue&) {}
void DecodeGcpMtpAddress(QuorvanDecoder&, const GcpValue&) {}
void DecodeGcpPackageName(QuorvanDecoder&, const GcpValue&) {}
void DecodeGcpEventParameterName(QuorvanDecoder&, const GcpValue&) {}
void DecodeGcpSignalParameterName(QuorvanDecoder&, const GcpValue&) {}
void DecodeGcpParameterValue(QuorvanDecoder&, ScriptHost&, const GcpValue&) {}

}  // namespace quorvan
