// Placeholder run until the script interpreter lands: the parameters are
// queued and the script file is handed to the script seam, which does not run
// it yet.
#include "script/CRunScript.h"

#include "script/ScriptRunSeam.h"

namespace quorvan {

void CRunScript::SaveInputParameters(const std::string& name, const std::string& value,
                                     const std::string& typeWord, int first) {
    if (first == -1) parameters_.clear();
    parameters_.push_back({name, value, typeWord});
}

void CRunScript::Run(const std::string&, const std::string& scriptFile, int, int) {
    RunScriptFile(qd_, scriptFile);
}

}  // namespace quorvan
