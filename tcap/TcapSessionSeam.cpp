// Placeholder body until the IS-41 label tables land: there is nothing to
// build at session start.
#include "tcap/TcapSessionSeam.h"

namespace quorvan {

void InitIs41Tables(QuorvanDecoder&) {}

}  // namespace quorvan
