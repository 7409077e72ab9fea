// Placeholder bodies until the trace-log readers of modes 1 and 4 land:
// their lines are read without decoding anything (they are still echoed by
// the line router). The capture export and the capture-file reader are in
// PcapWriter.cpp and CaptureReader.cpp, the protocol-analyzer reader's
// entries in AnaTraceSeam.cpp.
#include "capture/CaptureSessionSeam.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {

void InitSs7TraceModule(QuorvanDecoder&) {}
void ResetSs7TraceSession(QuorvanDecoder&) {}
void DecodeSs7TraceLine(QuorvanDecoder&, const std::string&) {}

void LoadFennickConfig(QuorvanDecoder&) {}
void ResetFennickTraceSession(QuorvanDecoder&) {}
void DecodeFennickTraceLine(QuorvanDecoder&, const std::string&) {}

}  // namespace quorvan
