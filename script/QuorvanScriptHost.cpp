#include "script/QuorvanScriptHost.h"

#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/Handoff.h"
#include "framework/MessageContext.h"
#include "framework/ProtocolServices.h"
#include "framework/SubsystemSeams.h"
#include "platform/ProgramFolder.h"

namespace quorvan {

void QuorvanScriptHost::ScriptFailed() {
    // A batch run ends with a failure; the window has shown the box.
    if (!Ui().CanAsk()) ctx_.Reports().MarkRunFailed();
}

bool QuorvanScriptHost::GetReportError() {
    return ctx_.Reports().ReportErrors();
}
bool QuorvanScriptHost::GetReportScriptError() {
    return ctx_.Reports().ReportScriptErrors();
}
void QuorvanScriptHost::SetReportScriptError(bool on) {
    ctx_.Reports().SetReportScriptErrors(on);
}
bool QuorvanScriptHost::FileExists(const std::string& path) {
    return quorvan::FileExists(path);
}
std::string QuorvanScriptHost::ProgramFolder() {
    return platform::ProgramFolder().string();
}
platform::UserInterface& QuorvanScriptHost::Ui() {
    return ctx_.Reports().Ui();
}

CScriptVar& QuorvanScriptHost::ScriptVars() {
    auto& state = ctx_.Module<ScriptEngineState>();
    if (!state.vars) state.vars = std::make_unique<CScriptVar>();
    return *state.vars;
}

ScriptRunState& QuorvanScriptHost::RunState() {
    return ctx_.Module<ScriptEngineState>().run;
}

void QuorvanScriptHost::DecodeBSS(std::string_view hex) {
    ctx_.Services().DecodeBSS(hex);
}
void QuorvanScriptHost::DecodeBSSIEI(std::string_view hex, const std::string& protocolWord) {
    ctx_.Services().DecodeBSSIEI(hex, protocolWord);
}
void QuorvanScriptHost::DecodeISDNPI(std::string_view hex, int protocol, bool printNameAndLength) {
    ctx_.Services().DecodeISDNPI(hex, protocol, printNameAndLength);
}
void QuorvanScriptHost::DecodeRanap(std::int16_t index, std::int16_t flag, const std::string& hex) {
    // The flag is not used: the PDU runs from index + 1 to the SIF end, or
    // is the hex text.
    (void)flag;
    HandOffTo(DataType::Ranap, ctx_,
              {.octets = OctetView(ctx_.Buffer(), index + 1, index + 1), .octetText = hex});
}
void QuorvanScriptHost::DecodeIs41Parameter(const std::string& keyword, const std::string& hex,
                                            const std::string& name, const std::string& labelType) {
    Seams().tcap->DecodeIs41Parameter(ctx_, keyword, hex, name, labelType);
}
void QuorvanScriptHost::DecodeDtap(std::int16_t index, std::int16_t length,
                                   const std::string& indent, std::int16_t flag,
                                   const std::string& callerWord) {
    Seams().bssap->DecodeDtap(ctx_, index, length, indent, flag, callerWord);
}
void QuorvanScriptHost::DecodeDtapIei(std::int16_t index, const std::string& indent,
                                      const std::string& protocolWord) {
    Seams().bssap->DecodeDtapIei(ctx_, index, indent, protocolWord);
}
int QuorvanScriptHost::GetMapVersion() {
    return Seams().tcap->GetMapVersion(ctx_);
}
int QuorvanScriptHost::GetMtp3Standard() {
    return ctx_.Message().GetMtp3Standard();
}
std::string QuorvanScriptHost::SeptetHexToText(std::string_view hex) {
    return Seams().bssap->SeptetHexToText(ctx_, hex);
}

namespace {

// Not copied when a decoder returns to its start-up state: the host answers
// for its own decoder only.
struct ProgramHostState {
    ProgramHostState() = default;
    ProgramHostState(const ProgramHostState&) = delete;
    ProgramHostState& operator=(const ProgramHostState&) = delete;
    std::unique_ptr<ScriptHost> host;
};

}  // namespace

ScriptHost& ProgramHost(DecodeContext& ctx) {
    auto& state = ctx.Module<ProgramHostState>();
    if (!state.host) state.host = std::make_unique<QuorvanScriptHost>(ctx);
    return *state.host;
}

void InstallProgramHost(DecodeContext& ctx, std::unique_ptr<ScriptHost> host) {
    ctx.Module<ProgramHostState>().host = std::move(host);
}

}  // namespace quorvan
