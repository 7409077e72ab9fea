#include "script/ScriptRunSeam.h"

#include "script/CRunScript.h"
#include "script/QuorvanScriptHost.h"

namespace quorvan {

void RunScriptFile(QuorvanDecoder& qd, const std::string& path) {
    CRunScript run(qd);
    run.Run("", path, 0, -1);
}

void StartScriptVarSession(QuorvanDecoder& qd) {
    QuorvanScriptHost host(qd);
    host.ScriptVars().StartNewSession();
}

}  // namespace quorvan
