// What the signal-trace reader tells the communication-buffer printout
// readers: trace heads, signal names and the word lists of signal data.
#pragma once

#include <string>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

void SetCbTraceHead(DecodeContext& ctx, const std::string& traceHead);
void SetCbSignalName(DecodeContext& ctx, const std::string& signalName);
void AddCbSignalData(DecodeContext& ctx, const std::string& wordList);

}  // namespace quorvan
