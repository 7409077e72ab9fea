// Placeholder bodies until the call-control decoders load table files.
#include "callcontrol/CallControlStartupSeam.h"

namespace quorvan {

void InitAal2Module(QuorvanDecoder&) {}
void InitDss1Module(QuorvanDecoder&) {}

}  // namespace quorvan
