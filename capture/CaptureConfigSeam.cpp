// Placeholder body until the ss7trace.log reader takes its setup lines: the
// lines are accepted and change nothing. The capture export's own keywords
// are in CaptureControl.cpp, the protocol-analyzer reader's in
// AnaTraceSeam.cpp.
#include "capture/CaptureConfigSeam.h"

namespace quorvan {

void ApplySs7TraceSetup(QuorvanDecoder&, const std::string&) {}

}  // namespace quorvan
