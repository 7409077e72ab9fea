// Placeholder bodies until the communication-buffer printout readers land:
// every line reaches them and none is taken, so the router's order already
// holds.
#include "printout/PrintoutSessionSeam.h"

namespace quorvan {

void ReadPrintVarLadLine(QuorvanDecoder&, const std::string&) {}
bool GetPrintCbActive(QuorvanDecoder&) {
    return false;
}
void ReadPrintCbLine(QuorvanDecoder&, const std::string&) {}
void ClearTraceHit(QuorvanDecoder&, std::int16_t&) {}
void InitPrintCbModule(QuorvanDecoder&) {}

}  // namespace quorvan
