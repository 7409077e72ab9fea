// What session start and start-up ask of the TCAP module.
#pragma once

namespace quorvan {

class QuorvanDecoder;

// (Re)builds the built-in IS-41 operation-code and tag label tables; run at
// every session start.
void InitIs41Tables(QuorvanDecoder& qd);
// Session-start hook of the TCAP module.
void ResetTcapSessionState(QuorvanDecoder& qd);
// Clears every saved TCAP value and the TCAP session flag.
void ResetTcapValues(QuorvanDecoder& qd);
// Start-up: the MAP, INAP and CAP operation names (ICF/TCAP/OPCODES.ICF or
// the built-in names), the IS-41 module file, and the find-user-by-
// application-context option on.
void LoadTcapOpcodeTable(QuorvanDecoder& qd);

}  // namespace quorvan
