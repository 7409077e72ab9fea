// Placeholder bodies until the BSSMAP and DTAP engines keep loaded tables:
// with nothing loaded there is nothing to mark for reloading.
#include "bssap/BssapConfigSeam.h"

namespace quorvan {

void ResetBssmapTables(QuorvanDecoder&) {}
void ResetDtapTables(QuorvanDecoder&) {}

}  // namespace quorvan
