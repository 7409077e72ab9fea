// Scripts as the session runs them: the decoding script that reads the input
// itself, the start-up scripts, and script file names.
#include <algorithm>
#include <array>
#include <optional>

#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/session/SessionText.h"
#include "platform/ProgramFolder.h"

namespace quorvan {

std::string DecodingSession::GetFullScriptFileName(std::string_view name) const {
    const std::string trimmed = session::Trim(name);
    constexpr std::string_view kAppPath = "APP.PATH";
    const std::string upper = session::UpperCase(trimmed);
    // Names in the forms that name a drive or a share stay as they are; any
    // other goes through the path resolver: below the program folder unless
    // absolute, and found in any letter case (configuration lines reach here
    // upper-cased).
    if (upper.starts_with("APP.PATH\\") || upper.starts_with("APP.PATH/")) {
        return ResolvePathString(std::string_view(trimmed).substr(kAppPath.size()));
    }
    if (trimmed.find("\\\\") != std::string::npos || trimmed.find(':') != std::string::npos) {
        return trimmed;
    }
    if (trimmed.empty()) return platform::ProgramFolder().string() + "/";
    return ResolvePathString(trimmed);
}

void DecodingSession::SetRunScriptForDecoding(bool on, std::string_view scriptFile) {
    const std::string file = session::Trim(scriptFile);
    if (on && !file.empty() &&
        session::FileExists(std::filesystem::path(GetFullScriptFileName(file)))) {
        runScriptForDecoding_ = true;
        scriptFileToRun_ = file;
        statusText_ = "Decode Input With Script : " + file;
        return;
    }
    runScriptForDecoding_ = false;
    scriptFileToRun_.clear();
}

void DecodingSession::SetScriptFileNameToRun(std::string_view scriptFile) {
    scriptFileToRun_ = runScriptForDecoding_ ? std::string(scriptFile) : std::string();
}

std::string DecodingSession::GetScriptFileNameToRun() const {
    return runScriptForDecoding_ ? scriptFileToRun_ : std::string();
}

void DecodingSession::DecodeInputFileWithScript(std::string_view scriptFile) {
    const std::string path = GetFullScriptFileName(scriptFile);
    inputLineNumber_ = 0;
    if (session::FileExists(std::filesystem::path(path)))
        Seams().script->RunScriptFile(Self(), path);
}

void DecodingSession::RunStartUpScripts() {
    // The names as the configuration completed them ("\" separators, any
    // letter case) are found through the path resolver.
    for (const std::string* script : {&startupScriptApp_, &startupScriptUser_}) {
        if (script->empty()) continue;
        const std::string path = ResolvePathString(*script);
        if (session::FileExists(std::filesystem::path(path))) {
            Seams().script->RunScriptFile(Self(), path);
        }
    }
}

void DecodingSession::DecodeSignalWithScript(std::int16_t index, std::int16_t msgDir,
                                             std::int16_t dataType, std::int16_t traceType,
                                             const std::string& signalName,
                                             const std::string& scriptFile) {
    const std::string path = GetFullScriptFileName(scriptFile);
    if (!session::FileExists(std::filesystem::path(path))) return;
    const std::array<ScriptParameter, 5> parameters = {{
        {"intIndex", std::to_string(index), "NUMBER"},
        {"blnMsgDir", msgDir != 0 ? "True" : "False", "BOOLEAN"},
        {"intSignalDataType", std::to_string(dataType), "NUMBER"},
        {"intSignalTraceType", std::to_string(traceType), "NUMBER"},
        {"strSignalName", signalName, "STRING"},
    }};
    Seams().script->RunDecodeScript(Self(), path, parameters);
}

void DecodingSession::RunScriptFromMenu() {
    QuorvanDecoder& qd = Self();
    platform::FileDialogRequest request;
    request.filter = kRunScriptFilter;
    request.filterIndex = 1;
    request.startFolder = GetFullScriptFileName("\\Script");
    const std::optional<std::string> chosen = qd.Ui().AskOpenFileName(request);
    if (!chosen || chosen->empty()) return;
    if (!session::FileExists(std::filesystem::path(*chosen))) {
        platform::MessageBox box;
        box.text = "Error : Can not find file " + *chosen;
        qd.Ui().ShowMessage(box);
        return;
    }
    StartNewSession();
    qd.SetOutputToFile(-1);
    Seams().script->RunScriptFile(qd, *chosen);
    qd.SetOutputToFile(0);
    EndNewSession();
}

void DecodingSession::ChooseDecodeInputScript() {
    QuorvanDecoder& qd = Self();
    if (scriptDialogFolder_.empty()) scriptDialogFolder_ = GetFullScriptFileName("\\Script");
    platform::FileDialogRequest request;
    request.filter = kDecodeInputScriptFilter;
    request.startFolder = scriptDialogFolder_;
    const std::optional<std::string> chosen = qd.Ui().AskOpenFileName(request);
    if (!chosen) return;
    const std::string name = session::Trim(*chosen);
    if (name.empty() || !session::FileExists(std::filesystem::path(name))) return;
    const std::size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos) scriptDialogFolder_ = name.substr(0, slash);
    SetRunScriptForDecoding(true, name);
}

}  // namespace quorvan
