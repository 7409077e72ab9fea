// Placeholder bodies until the protocol-analyzer reader takes its setup
// lines: the lines are accepted and change nothing. The capture export's own
// keywords are in CaptureControl.cpp, the ss7trace.log setup lines in
// Ss7TraceReader.cpp.
#include "capture/CaptureConfigSeam.h"

namespace quorvan {

void AnalyzerTraceSaveSetupString(QuorvanDecoder&, const std::string&) {}
void AnalyzerTraceSetDebugPrint(QuorvanDecoder&, bool) {}

}  // namespace quorvan
