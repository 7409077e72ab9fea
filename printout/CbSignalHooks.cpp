// Empty until the communication-buffer printout readers take the signal
// trace's heads, names and data.
#include "printout/CbSignalHooks.h"

namespace quorvan {

void SetCbTraceHead(QuorvanDecoder&, const std::string&) {}
void SetCbSignalName(QuorvanDecoder&, const std::string&) {}
void AddCbSignalData(QuorvanDecoder&, const std::string&) {}

}  // namespace quorvan
