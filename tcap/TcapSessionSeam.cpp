// Placeholder bodies until TCAP keeps tables and per-session values: with no
// IS-41 tables, saved values or operation-code table there is nothing to
// build, clear or read.
#include "tcap/TcapSessionSeam.h"

namespace quorvan {

void InitIs41Tables(QuorvanDecoder&) {}
void ResetTcapSessionState(QuorvanDecoder&) {}
void ResetTcapValues(QuorvanDecoder&) {}
void LoadTcapOpcodeTable(QuorvanDecoder&) {}

}  // namespace quorvan
