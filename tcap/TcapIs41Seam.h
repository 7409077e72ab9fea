// What TCAP decoding asks of the IS-41 part: the labels of an ANSI TCAP
// package (tcap/Is41Package.cpp) and the IS-41 module dialog
// (tcap/TcapIs41Seam.cpp).
#pragma once

#include "framework/MessageRecords.h"

namespace quorvan {

class CASN1;
class DecodeContext;
class QuorvanDecoder;

// Labels the tags of an ANSI TCAP package; the result is not used.
int DecodeAnsiTcapPackage(DecodeContext& ctx, const SccpMessageInfo& info, CASN1& tags);
// Lets the user choose the IS-41 module file (SetIs41ModuleFile), modally,
// while user input may be requested; Cancel keeps the module file.
void ShowIs41ModuleDialog(DecodeContext& ctx);

}  // namespace quorvan
