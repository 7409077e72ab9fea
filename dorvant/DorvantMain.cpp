#include "dorvant/DorvantMain.h"

#include <filesystem>
#include <system_error>

#include "dorvant/DecodeAsn1BerCommand.h"
#include "dorvant/DorvantDecoder.h"
#include "dorvant/DorvantReadme.h"
#include "dorvant/Dravel.h"
#include "framework/Conversions.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"
#include "framework/session/SessionText.h"
#include "platform/ProgramFolder.h"
#include "script/CScriptVar.h"
#include "script/QuorvanScriptHost.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;

bool ModuleFileExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(ResolvePath(path), ec);
}

// Creates the folder when it is missing; true when it was missing.
bool CreateWhenMissing(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return false;
    fs::create_directories(folder, ec);
    return true;
}

}  // namespace

DorvantMain::DorvantMain(DorvantDecoder& dorvant, DorvantView* view)
    : dv_(dorvant),
      view_(view != nullptr ? view : &defaultView_),
      asn1BerCommand_(ParseDecodeAsn1BerCommand) {}

QuorvanDecoder& DorvantMain::Core() {
    return dv_.Core();
}

void DorvantMain::SetView(DorvantView* view) {
    view_ = view != nullptr ? view : &defaultView_;
}

void DorvantMain::SetAsn1BerCommandRunner(Asn1BerCommandRunner runner) {
    asn1BerCommand_ = runner ? std::move(runner) : Asn1BerCommandRunner(ParseDecodeAsn1BerCommand);
}

std::string DorvantMain::Caption() {
    return "DORVANT Decoder - " + std::string(DorvantVersion::kLastUpdated);
}

std::string DorvantMain::DefaultWorkDir() {
    return (platform::ProgramFolder() / "WorkDir").string();
}

std::string DorvantMain::DefaultModuleDir() {
    return (platform::ProgramFolder() / "ASN1" / "TT").string();
}

// ---- Start-up ----

void DorvantMain::StartUp() {
    QuorvanDecoder& core = Core();
    core.Set_LastUpdateDate(std::string(DorvantVersion::kLastUpdated));

    const fs::path program = platform::ProgramFolder();
    options_.strConfigFile = (program / "DORVANT" / "DORVANT.ICF").string();
    options_.strConfigTmpFile = (program / "DORVANT" / "DORVANT.TMP").string();

    if (CreateWhenMissing(program / "TEMP")) CreateWhenMissing(program / "TEMP" / "DORVANT");
    CreateWhenMissing(program / "DORVANT");
    CreateWhenMissing(program / "README");
    if (CreateWhenMissing(program / "ASN1")) CreateWhenMissing(program / "ASN1" / "TT");

    core.SetErrorLogPath((program / "TEMP" / "Errors.log").string());
    core.SetErrorLogging(false);
    dv_.StartNewSession();
    ShowReadmeFile(dv_.Ui());

    options_.strAsn1Mru.fill({});
    options_.blnAsn1MruUsed.fill(false);
    options_.intAsn1MruNext = 1;
    options_.intAsn1MruMax = kDorvantMruMax;
    view_->MruChanged();

    core.SetReportError(true);
    core.SetRequestUserInput(true);
    ReadDorvantSettingsFile("");
    ToolBarUpdate();
    options_.blnCommandLineRun = false;
}

void DorvantMain::FinishStartUp() {
    QuorvanDecoder& core = Core();
    InitDravelModule(core);
    ProgramHost(core).ScriptVars().StartNewSession();
    std::error_code ec;
    fs::remove(platform::ProgramFolder() / "TEMP" / "DORVANT" / "DorvantDecoderOutput.dorvant.txt",
               ec);
    view_->ResetFindSettings();
}

// ---- Toolbar ----

void DorvantMain::ToolBarUpdate() {
    ::quorvan::ToolBarUpdate(options_, Core().Get_InterpretAsn1PER(), toolbar_);
    view_->ToolbarUpdated();
}

DorvantToolbarCommand DorvantMain::ToolbarClick(std::string_view key) {
    const DorvantToolbarCommand command = ApplyToolbarClick(key, options_, Core());
    ToolBarUpdate();
    return command;
}

// ---- Command line ----

std::vector<std::string> DorvantMain::SplitCommandLine(std::string_view commandLine) {
    return config::StatementTokens(commandLine);
}

DorvantCommandLine DorvantMain::RunCommandLine(std::string_view commandLine) {
    return RunCommandLine(SplitCommandLine(commandLine));
}

DorvantCommandLineParts DorvantMain::ParseCommandLine(const std::vector<std::string>& tokens) {
    DorvantCommandLineParts parts;
    if (tokens.size() != 3) return parts;
    if (session::UpperCase(tokens[0]) == "-A") {
        parts.module = tokens[1];
        parts.input = tokens[2];
    } else if (session::UpperCase(tokens[1]) == "-A") {
        parts.module = tokens[2];
        parts.input = tokens[0];
    } else {
        parts.outcome = DorvantCommandLine::kNoModuleOption;
        return parts;
    }
    parts.outcome = DorvantCommandLine::kDecoded;
    return parts;
}

DorvantCommandLine DorvantMain::RunCommandLine(const std::vector<std::string>& tokens) {
    const DorvantCommandLineParts parts = ParseCommandLine(tokens);
    if (parts.outcome != DorvantCommandLine::kDecoded) return parts.outcome;
    if (!ModuleFileExists(parts.module)) return DorvantCommandLine::kModuleMissing;

    options_.strAsn1ModuleFile = parts.module;
    options_.blnAsn1ModuleChosen = true;
    options_.strInputFileName = parts.input;
    options_.blnInputFileNameSet = true;
    options_.blnClipboard = false;
    options_.blnCommandLineRun = true;
    dv_.SetCommandLineRun(true);
    UpdateDRAVELModule();
    RunDecodeSession(Core());
    options_.blnCommandLineRun = false;
    dv_.SetCommandLineRun(false);
    return DorvantCommandLine::kDecoded;
}

void DorvantMain::UpdateDRAVELModule() {
    QuorvanDecoder& core = Core();
    const DorvantOptions& o = options_;
    ResetDecodeSettings(core);
    if (!o.blnClipboard) {
        SetInputSource(core, o.strInputFileName, false);
    } else {
        SetInputSource(core, "", true);
    }
    SetConversionOutputFile(core, o.blnConversionOutputSet ? o.strConversionOutputFile : "");
    SetInputFormat(core, o.intFileFormat);
    SetAsn1ModuleFile(core, o.strAsn1ModuleFile);
    SetInputUser(core, o.blnAsn1AppSet && o.strAsn1App == "TT" ? 1 : 0);
    SetBlockLength(core, o.intBlockLength);
    SetInterpretAsn1(core, o.blnInterpretAsn1);
    SetDecodeTagData(core, o.blnDecodeTagData);
    SetPrintHex(core, o.blnPrintHex);
    SetPrintRawAsn1(core, o.blnPrintRawAsn1);
    SetPerDecoding(core, core.Get_InterpretAsn1PER() ? 1 : 0);
}

// ---- Closing ----

bool DorvantMain::Close() {
    return options_.blnSaveSettingsOnExit ? UpdateConfigFile() : RewriteConfigCopy();
}

// ---- Accessors ----

void DorvantMain::SetPreserveInputFileNameExtension(bool on) {
    options_.blnPreserveInputFileNameExtension = on;
    view_->PreserveExtensionChanged(on);
}

void DorvantMain::Set_intDrossetHexFileFilter(int index) {
    options_.intDrossetHexFileFilter = static_cast<std::int16_t>(index);
}
void DorvantMain::Set_intBinaryFileFilter(int index) {
    options_.intBinaryFileFilter = static_cast<std::int16_t>(index);
}
void DorvantMain::Set_intHexFileFilter(int index) {
    options_.intHexFileFilter = static_cast<std::int16_t>(index);
}

void DorvantMain::Set_strInputFileName(std::string name) {
    options_.strInputFileName = std::move(name);
    options_.blnInputFileNameSet = true;
}

std::string DorvantMain::Get_strInputFileName() const {
    return options_.blnInputFileNameSet ? options_.strInputFileName : std::string();
}

}  // namespace quorvan
