// Quorvan's central object as the script engine's host. The engine's
// program-wide state (session variable store, nesting, file cache) lives in
// the central object's module store, so that every run of the program shares
// it, also runs started by decoders inside a script's call.
#pragma once

#include <memory>

#include "framework/DecodeContext.h"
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
    explicit QuorvanScriptHost(DecodeContext& ctx) : ctx_(ctx) {}

    bool GetReportError() override;
    bool GetReportScriptError() override;
    void SetReportScriptError(bool on) override;
    bool FileExists(const std::string& path) override;
    std::string ProgramFolder() override;
    platform::UserInterface& Ui() override;
    CScriptVar& ScriptVars() override;
    ScriptRunState& RunState() override;
    DecodeContext* Context() override { return &ctx_; }
    void ScriptFailed() override;

    // The trace decoder's answers: its nested decoders, the TCAP and BSSAP
    // seams and the RANAP entry.
    void DecodeBSS(std::string_view hex) override;
    void DecodeBSSIEI(std::string_view hex, const std::string& protocolWord) override;
    void DecodeISDNPI(std::string_view hex, int protocol, bool printNameAndLength) override;
    void DecodeRanap(std::int16_t index, std::int16_t flag, const std::string& hex) override;
    void DecodeIs41Parameter(const std::string& keyword, const std::string& hex,
                             const std::string& name, const std::string& labelType) override;
    void DecodeDtap(std::int16_t index, std::int16_t length, const std::string& indent,
                    std::int16_t flag, const std::string& callerWord) override;
    void DecodeDtapIei(std::int16_t index, const std::string& indent,
                       const std::string& protocolWord) override;
    int GetMapVersion() override;
    int GetMtp3Standard() override;
    std::string SeptetHexToText(std::string_view hex) override;
    // General charging data items up to 21; the buffer index is a short;
    // every protocol decoder of the built-ins is carried.
    int LastChargingDataItem() override { return 21; }
    bool LongOctetIndex() const override { return false; }
    bool CarriesProtocolBuiltIn(std::string_view) override { return true; }

  protected:
    DecodeContext& ctx_;
};

// The host whose answers a decoder's script runs and value interpretations
// use: the trace decoder's (QuorvanScriptHost) until another is installed.
ScriptHost& ProgramHost(DecodeContext& ctx);
// Makes `host` the decoder's program host; it must answer for that decoder.
void InstallProgramHost(DecodeContext& ctx, std::unique_ptr<ScriptHost> host);

}  // namespace quorvan
