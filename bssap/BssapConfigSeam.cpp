// Placeholder body until the BSSAP+ engine keeps its tables: the table-file
// names are accepted and change nothing.
#include "bssap/BssapConfigSeam.h"

namespace quorvan {

void SetBssapPlusConfigPath(QuorvanDecoder&, int, const std::string&) {}

}  // namespace quorvan
