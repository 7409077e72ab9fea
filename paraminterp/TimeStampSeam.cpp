// Placeholder bodies until the time-stamp parser and the GCP decoder keep
// state of their own.
#include "paraminterp/TimeStampSeam.h"

namespace quorvan {

void InitTimeStamp(QuorvanDecoder&) {}
void InitGcpModule(QuorvanDecoder&) {}

}  // namespace quorvan
