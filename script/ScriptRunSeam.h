// What the framework asks of the script engine: running a script file's main
// procedure, and the session start of the script variable store.
#pragma once

#include <string>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Runs the procedure named after the script file's base name, with no input
// parameters. Script errors are the engine's to report.
void RunScriptFile(DecodeContext& ctx, const std::string& path);
// Drops the session variables whose lifetime is not 1; run at every session
// start.
void StartScriptVarSession(DecodeContext& ctx);

}  // namespace quorvan
