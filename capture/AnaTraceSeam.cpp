// The framework's entries of the protocol-analyzer reader: its creation, the
// session start, the input lines of decoder mode 3 and the setup lines.
#include "capture/AnaTrace.h"
#include "capture/CaptureConfigSeam.h"
#include "capture/CaptureSessionSeam.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {

bool AnalyzerTraceReaderExists(DecodeContext& ctx) {
    return AnaTraceExists(ctx);
}

void CreateAnalyzerTraceReader(DecodeContext& ctx) {
    GetAnaTrace(ctx);
}

// The reader reads ahead through the decoding session, which knows the
// input; the stream itself is not kept.
void StartAnalyzerTraceSession(DecodeContext& ctx, std::istream&) {
    GetAnaTrace(ctx).StartNewSession(ctx);
}

void DecodeAnalyzerTraceLog(QuorvanDecoder& qd, const std::string& line) {
    DecodeContext& ctx = qd;
    GetAnaTrace(ctx).DecodeAnalyzerTraceLog(qd, line);
}

void FinishAnalyzerTraceInput(DecodeContext& ctx) {
    GetAnaTrace(ctx).FinishInput(ctx);
}

void AnalyzerTraceSaveSetupString(DecodeContext& ctx, const std::string& line) {
    GetAnaTrace(ctx).SaveSetupString(line);
}

void AnalyzerTraceSetDebugPrint(DecodeContext& ctx, bool on) {
    GetAnaTrace(ctx).SetDebugPrint(on);
}

}  // namespace quorvan
