// Placeholder bodies until the trace-log reader of mode 3 lands: its lines
// are read without decoding anything (they are still echoed by the line
// router). The capture export and the capture-file reader are in
// PcapWriter.cpp and CaptureReader.cpp, the readers of modes 1 and 4 in
// Ss7TraceReader.cpp and FennickTraceReader.cpp.
#include "capture/CaptureSessionSeam.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

struct AnalyzerReaderState {
    bool exists = false;
};

}  // namespace

bool AnalyzerTraceReaderExists(QuorvanDecoder& qd) {
    return qd.Module<AnalyzerReaderState>().exists;
}
void CreateAnalyzerTraceReader(QuorvanDecoder& qd) {
    qd.Module<AnalyzerReaderState>().exists = true;
}
void StartAnalyzerTraceSession(QuorvanDecoder&, std::istream&) {}
void DecodeAnalyzerTraceLog(QuorvanDecoder&, const std::string&) {}

}  // namespace quorvan
