// Placeholder body until the IS-41 module dialog lands: the IS-41 module
// file stays the one chosen at start-up.
#include "tcap/TcapIs41Seam.h"

namespace quorvan {

void ShowIs41ModuleDialog(QuorvanDecoder&) {}

}  // namespace quorvan
