#include "script/QuorvanScriptHost.h"

#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "platform/ProgramFolder.h"

namespace quorvan {

bool QuorvanScriptHost::GetReportError() {
    return qd_.GetReportError();
}
bool QuorvanScriptHost::GetReportScriptError() {
    return qd_.GetReportScriptError();
}
void QuorvanScriptHost::SetReportScriptError(bool on) {
    qd_.SetReportScriptError(on);
}
bool QuorvanScriptHost::FileExists(const std::string& path) {
    return quorvan::FileExists(path);
}
std::string QuorvanScriptHost::ProgramFolder() {
    return platform::ProgramFolder().string();
}
platform::UserInterface& QuorvanScriptHost::Ui() {
    return qd_.Ui();
}

CScriptVar& QuorvanScriptHost::ScriptVars() {
    auto& state = qd_.Module<ScriptEngineState>();
    if (!state.vars) state.vars = std::make_unique<CScriptVar>();
    return *state.vars;
}

ScriptRunState& QuorvanScriptHost::RunState() {
    return qd_.Module<ScriptEngineState>().run;
}

}  // namespace quorvan
