#include "script/RegisterScriptHandlers.h"

#include "framework/SubsystemSeams.h"
#include "script/CRunScript.h"
#include "script/ScriptRunSeam.h"

namespace quorvan {
namespace {

class Seam final : public ScriptSeam {
  public:
    void RunScriptFile(QuorvanDecoder& qd, const std::string& path) override {
        ::quorvan::RunScriptFile(qd, path);
    }
    void StartScriptVarSession(QuorvanDecoder& qd) override {
        ::quorvan::StartScriptVarSession(qd);
    }
    void RunDecodeScript(QuorvanDecoder& qd, const std::string& path,
                         std::span<const ScriptParameter> parameters) override {
        CRunScript script(qd);
        int first = -1;
        for (const ScriptParameter& p : parameters) {
            script.SaveInputParameters(p.name, p.value, p.typeWord, first);
            first = 0;
        }
        script.Run("", path, 0, -1);
    }
};

}  // namespace

void RegisterScriptHandlers() {
    static Seam seam;
    Seams().script = &seam;
}

}  // namespace quorvan
