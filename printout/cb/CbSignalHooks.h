// What the signal-trace reader tells the communication-buffer printout
// readers: trace heads, signal names and the word lists of signal data.
#pragma once

#include <string>

namespace quorvan {

class QuorvanDecoder;

void SetCbTraceHead(QuorvanDecoder& qd, const std::string& traceHead);
void SetCbSignalName(QuorvanDecoder& qd, const std::string& signalName);
void AddCbSignalData(QuorvanDecoder& qd, const std::string& wordList);

}  // namespace quorvan
