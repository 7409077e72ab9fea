// Placeholder bodies until the DTAP and BSSAP+ engines keep their
// tables: with nothing loaded there is nothing to mark for reloading, and the
// table-file names are accepted and change nothing.
#include "bssap/BssapConfigSeam.h"

namespace quorvan {

void ResetDtapTables(QuorvanDecoder&) {}
void SetDtapConfigPath(QuorvanDecoder&, int, const std::string&) {}
void SetBssapPlusConfigPath(QuorvanDecoder&, int, const std::string&) {}

}  // namespace quorvan
