#include "script/RegisterScriptHandlers.h"

#include "framework/SubsystemSeams.h"
#include "script/CRunScript.h"
#include "script/CRunToken.h"
#include "script/QuorvanScriptHost.h"
#include "script/ScriptRunSeam.h"

namespace quorvan {
namespace {

std::vector<std::string> Tokens(CRunToken& tokenizer, std::string_view line) {
    const int count = tokenizer.ParseScript(line, -1, 0);
    std::vector<std::string> tokens;
    tokens.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) tokens.push_back(tokenizer.GetToken(i));
    return tokens;
}

class Seam final : public ScriptSeam {
  public:
    std::vector<std::string> SplitLine(std::string_view line) override {
        // One tokenizer a thread: its table only grows, so a reader's later
        // lines allocate nothing but their tokens.
        thread_local CRunToken tokenizer;
        return Tokens(tokenizer, line);
    }
    TableRowSplit SplitTableRow(DecodeContext& ctx, std::string_view line) override {
        // A tokenizer of its own a thread, kept like SplitLine's: its split
        // checks nothing, and the mismatches it found are then shown through
        // the decoder's host, as a tokenizer made with that host shows them.
        thread_local CRunToken tokenizer;
        std::vector<std::string> tokens = Tokens(tokenizer, line);
        tokenizer.ReportMismatches(&ProgramHost(ctx));
        return {std::move(tokens), tokenizer.Mismatched()};
    }
    void RunScriptFile(DecodeContext& ctx, const std::string& path) override {
        ::quorvan::RunScriptFile(ctx, path);
    }
    void StartScriptVarSession(DecodeContext& ctx) override {
        ::quorvan::StartScriptVarSession(ctx);
    }
    void RunDecodeScript(DecodeContext& ctx, const std::string& path,
                         std::span<const ScriptParameter> parameters) override {
        CRunScript script(ctx);
        int first = -1;
        for (const ScriptParameter& p : parameters) {
            script.SaveInputParameters(p.name, p.value, p.typeWord, first);
            first = 0;
        }
        script.Run("", path, 0, -1);
    }
    void VarSave(DecodeContext& ctx, const std::string& user, const std::string& name,
                 const std::string& value, std::int16_t lifetime) override {
        ProgramHost(ctx).VarSave(user, name, value, lifetime);
    }
    std::string VarRead(DecodeContext& ctx, const std::string& user,
                        const std::string& name) override {
        return ProgramHost(ctx).VarRead(user, name);
    }
    void VarDelete(DecodeContext& ctx, const std::string& user, const std::string& name) override {
        ProgramHost(ctx).VarDelete(user, name);
    }
};

}  // namespace

void RegisterScriptHandlers() {
    static Seam seam;
    Seams().script = &seam;
}

}  // namespace quorvan
