// Placeholder bodies until the script interpreter lands: a script file is
// accepted and not run, and there are no session variables to drop.
#include "script/ScriptRunSeam.h"

namespace quorvan {

void RunScriptFile(QuorvanDecoder&, const std::string&) {}
void StartScriptVarSession(QuorvanDecoder&) {}

}  // namespace quorvan
