// Placeholder bodies until the BSSMAP, DTAP and BSSAP+ engines keep their
// tables: with nothing loaded there is nothing to mark for reloading, and the
// table-file names are accepted and change nothing.
#include "bssap/BssapConfigSeam.h"

namespace quorvan {

void ResetBssmapTables(QuorvanDecoder&) {}
void ResetDtapTables(QuorvanDecoder&) {}
void SetBssmapConfigPath(QuorvanDecoder&, int, const std::string&) {}
void SetDtapConfigPath(QuorvanDecoder&, int, const std::string&) {}
void SetBssapPlusConfigPath(QuorvanDecoder&, int, const std::string&) {}

}  // namespace quorvan
