// The framework's entries of the protocol-analyzer reader: its creation, the
// session start, the input lines of decoder mode 3 and the setup lines.
#include "capture/AnaTrace.h"
#include "capture/CaptureConfigSeam.h"
#include "capture/CaptureSessionSeam.h"

namespace quorvan {

bool AnalyzerTraceReaderExists(QuorvanDecoder& qd) {
    return AnaTraceExists(qd);
}

void CreateAnalyzerTraceReader(QuorvanDecoder& qd) {
    GetAnaTrace(qd);
}

// The reader reads ahead through the decoding session, which knows the
// input; the stream itself is not kept.
void StartAnalyzerTraceSession(QuorvanDecoder& qd, std::istream&) {
    GetAnaTrace(qd).StartNewSession(qd);
}

void DecodeAnalyzerTraceLog(QuorvanDecoder& qd, const std::string& line) {
    GetAnaTrace(qd).DecodeAnalyzerTraceLog(qd, line);
}

void FinishAnalyzerTraceInput(QuorvanDecoder& qd) {
    GetAnaTrace(qd).FinishInput(qd);
}

void AnalyzerTraceSaveSetupString(QuorvanDecoder& qd, const std::string& line) {
    GetAnaTrace(qd).SaveSetupString(line);
}

void AnalyzerTraceSetDebugPrint(QuorvanDecoder& qd, bool on) {
    GetAnaTrace(qd).SetDebugPrint(on);
}

}  // namespace quorvan
