// Placeholder bodies until the IS-41 labelling and the IS-41 module dialog
// land: an ANSI package keeps the tag list's own labels, and the IS-41
// module file stays the one chosen at start-up.
#include "tcap/TcapIs41Seam.h"

namespace quorvan {

int DecodeAnsiTcapPackage(QuorvanDecoder&, const SccpMessageInfo&, CASN1&) {
    return 0;
}

void ShowIs41ModuleDialog(QuorvanDecoder&) {}

}  // namespace quorvan
