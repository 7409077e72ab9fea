#include "script/ScriptRunSeam.h"

#include "script/CRunScript.h"
#include "script/QuorvanScriptHost.h"

namespace quorvan {

void RunScriptFile(DecodeContext& ctx, const std::string& path) {
    CRunScript run(ctx);
    run.Run("", path, 0, -1);
}

void StartScriptVarSession(DecodeContext& ctx) {
    QuorvanScriptHost host(ctx);
    host.ScriptVars().StartNewSession();
}

}  // namespace quorvan
