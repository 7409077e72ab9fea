// Placeholder bodies until the protocol-analyzer and ss7trace.log readers
// take their setup lines: the lines are accepted and change nothing. The
// capture export's own keywords are in CaptureControl.cpp.
#include "capture/CaptureConfigSeam.h"

namespace quorvan {

void AnalyzerTraceSaveSetupString(QuorvanDecoder&, const std::string&) {}
void AnalyzerTraceSetDebugPrint(QuorvanDecoder&, bool) {}
void ApplySs7TraceSetup(QuorvanDecoder&, const std::string&) {}

}  // namespace quorvan
