// Scripts as the session runs them: the decoding script that reads the input
// itself, the start-up scripts, and script file names.
#include <algorithm>

#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/session/SessionText.h"
#include "platform/ProgramFolder.h"

namespace quorvan {

std::string DecodingSession::GetFullScriptFileName(std::string_view name) const {
    const std::string trimmed = session::Trim(name);
    const std::string folder = platform::ProgramFolder().string();
    // A name below the program folder uses this system's separators.
    auto below = [&folder](std::string_view rest) {
        std::string path = folder + std::string(rest);
        std::replace(path.begin() + static_cast<std::ptrdiff_t>(folder.size()), path.end(), '\\',
                     '/');
        return path;
    };
    constexpr std::string_view kAppPath = "APP.PATH";
    const std::string upper = session::UpperCase(trimmed);
    if (upper.starts_with("APP.PATH\\") || upper.starts_with("APP.PATH/")) {
        return below(std::string_view(trimmed).substr(kAppPath.size()));
    }
    // Absolute names, and names in the forms that name a drive or a share,
    // stay as they are; any other name lies in the program folder.
    if (trimmed.starts_with('/') || trimmed.find("\\\\") != std::string::npos ||
        trimmed.find(':') != std::string::npos) {
        return trimmed;
    }
    if (trimmed.starts_with('\\')) return below(trimmed);
    return below("/" + trimmed);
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
    for (const std::string* script : {&startupScriptApp_, &startupScriptUser_}) {
        if (!script->empty() && session::FileExists(std::filesystem::path(*script))) {
            Seams().script->RunScriptFile(Self(), *script);
        }
    }
}

}  // namespace quorvan
