// What session start and start-up ask of the TCAP module.
#pragma once

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// (Re)builds the built-in IS-41 operation-code and tag label tables; run at
// every session start.
void InitIs41Tables(DecodeContext& ctx);
// Session-start hook of the TCAP module.
void ResetTcapSessionState(DecodeContext& ctx);
// Clears every saved TCAP value and the TCAP session flag.
void ResetTcapValues(DecodeContext& ctx);
// Start-up: the MAP, INAP and CAP operation names (ICF/TCAP/OPCODES.ICF or
// the built-in names), the IS-41 module file, and the find-user-by-
// application-context option on.
void LoadTcapOpcodeTable(DecodeContext& ctx);

}  // namespace quorvan
