// Quorvan's central object as the script engine's host. The engine's
// program-wide state (session variable store, nesting, file cache) lives in
// the central object's module store, so that every run of the program shares
// it, also runs started by decoders inside a script's call.
#pragma once

#include <memory>

#include "script/CScriptVar.h"
#include "script/ScriptHost.h"

namespace quorvan {

class QuorvanDecoder;

struct ScriptEngineState {
    std::unique_ptr<CScriptVar> vars;  // created on first use
    ScriptRunState run;
};

class QuorvanScriptHost : public ScriptHost {
  public:
    explicit QuorvanScriptHost(QuorvanDecoder& qd) : qd_(qd) {}

    bool GetReportError() override;
    bool GetReportScriptError() override;
    void SetReportScriptError(bool on) override;
    bool FileExists(const std::string& path) override;
    std::string ProgramFolder() override;
    platform::UserInterface& Ui() override;
    CScriptVar& ScriptVars() override;
    ScriptRunState& RunState() override;
    QuorvanDecoder* Decoder() override { return &qd_; }

  private:
    QuorvanDecoder& qd_;
};

}  // namespace quorvan
