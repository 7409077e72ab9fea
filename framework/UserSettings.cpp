#include "framework/UserSettings.h"

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

constexpr std::string_view kDefaultName = "UserSettings.txt";
constexpr std::string_view kTempName = "TempUserSettings00.txt";
constexpr std::string_view kEol = "\r\n";

struct UserSettingsState {
    std::string folder;  // ends in a separator
    std::string name;
};

std::string DefaultFolder() {
    return platform::ProgramFolder().string() + "\\QUORVAN\\";
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}
bool IsTrue(std::string_view value) {
    return config::Upper(value) == "TRUE";
}

// Applies one key; unknown keys are ignored.
void ApplyKey(QuorvanDecoder& qd, const std::string& key, const std::string& value) {
    using Apply = void (*)(QuorvanDecoder&, const std::string&);
    struct KeyAction {
        std::string_view key;
        Apply apply;
    };
    static constexpr KeyAction kActions[] = {
        {"SaveSettingsOnExit",
         [](QuorvanDecoder& q, const std::string& v) { q.SetSaveSettingsOnExit(IsTrue(v)); }},
        {"FileOpenDir", [](QuorvanDecoder& q, const std::string& v) { q.SetFileDecodeOpenDir(v); }},
        {"DecoderMode",
         [](QuorvanDecoder& q, const std::string& v) { q.SetDecoderModeByLabel(v); }},
        {"MtpType", [](QuorvanDecoder& q, const std::string& v) { q.SetMTPTypeByName(v); }},
        {"SI4IUP", [](QuorvanDecoder& q, const std::string& v) { q.SetSI4IUP(IsTrue(v)); }},
        {"SccpCoDefaultProtocol",
         [](QuorvanDecoder& q, const std::string& v) { q.SetSccpCoDefault(v); }},
        {"CDMABss", [](QuorvanDecoder& q, const std::string& v) { q.SetCdmaBss(IsTrue(v)); }},
        {"InterpretDorvant",
         [](QuorvanDecoder& q, const std::string& v) { q.SetInterpretTcapAsn1(IsTrue(v)); }},
        {"InterpretASN1PER",
         [](QuorvanDecoder& q, const std::string& v) { q.Set_InterpretAsn1PER(IsTrue(v)); }},
        {"DecodeInterpretedASN1Data",
         [](QuorvanDecoder& q, const std::string& v) {
             q.SetPrintDecodedInterpretedValues(IsTrue(v));
         }},
        {"DecodeInputWithScript",
         [](QuorvanDecoder& q, const std::string& v) { q.SetRunScriptForDecoding(true, v); }},
        {"DecodeUnformattedOctets-InputType",
         [](QuorvanDecoder& q, const std::string& v) { q.SetDUOInputType(v); }},
        {"DecodeUnformattedOctets-OctetFormat",
         [](QuorvanDecoder& q, const std::string& v) { q.SetDUOOctetFormat(v); }},
        {"DecodeUnformattedOctets-FirstOctetIs",
         [](QuorvanDecoder& q, const std::string& v) { q.SetDUOFirstOctetIs(v); }},
    };
    for (const auto& action : kActions) {
        if (key == action.key) {
            action.apply(qd, value);
            return;
        }
    }
}

// Writes the text to a temporary file beside the target and renames it over
// the target, so that an interrupted write never loses the old file.
bool ReplaceFile(const std::filesystem::path& target, std::string_view tempName,
                 const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    const std::filesystem::path temp = target.parent_path() / std::string(tempName);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::string NowText(const char* format) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> buffer{};
    const std::size_t n = std::strftime(buffer.data(), buffer.size(), format, &local);
    return std::string(buffer.data(), n);
}

std::string WriteTempName(const std::string& targetName) {
    return "." + targetName + ".writing";
}

}  // namespace

void SetUserSettingsFileName(QuorvanDecoder& qd, std::string_view name) {
    auto& state = qd.Module<UserSettingsState>();
    if (name.empty()) {
        state.folder = DefaultFolder();
        state.name = std::string(kDefaultName);
        return;
    }
    const std::size_t last = name.find_last_of("\\/");
    if (last == std::string_view::npos) {
        state.folder = DefaultFolder();
        state.name = std::string(name);
    } else {
        state.folder = std::string(name.substr(0, last + 1));
        state.name = std::string(name.substr(last + 1));
    }
}

std::string GetUserSettingsPath(QuorvanDecoder& qd) {
    auto& state = qd.Module<UserSettingsState>();
    if (state.folder.empty() && state.name.empty()) SetUserSettingsFileName(qd, {});
    return state.folder + state.name;
}

void ReadUserSettings(QuorvanDecoder& qd, std::string& path) {
    if (path.empty()) path = GetUserSettingsPath(qd);
    std::ifstream in(ResolvePath(path), std::ios::binary);
    if (!in) return;
    std::string line;
    while (std::getline(in, line)) {
        const std::string trimmed = config::Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const std::size_t eq = trimmed.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        ApplyKey(qd, config::Trim(std::string_view(trimmed).substr(0, eq)),
                 config::Trim(std::string_view(trimmed).substr(eq + 1)));
    }
}

std::string FormatUserSettings(QuorvanDecoder& qd, std::string_view date, std::string_view time) {
    const std::string dashes = "#" + std::string(70, '-');
    std::string text;
    auto line = [&text](std::string_view s) {
        text += s;
        text += kEol;
    };
    auto key = [&line](std::string_view k, const std::string& v) {
        line(std::string(k) + "=" + v);
        line("");
    };
    line(dashes);
    line("#");
    line("# Quorvan decoder");
    line("#");
    line("# User settings file");
    line("#");
    line("# Date : " + std::string(date));
    line("# Time : " + std::string(time));
    line("#");
    line(dashes);
    line("");
    key("SaveSettingsOnExit", Bool(qd.GetSaveSettingsOnExit()));
    key("FileOpenDir", qd.GetFileDecodeOpenDir());
    key("DecoderMode", qd.GetDecoderModeLabel());
    key("MtpType", qd.Get_MTPTypeName());
    key("SI4IUP", Bool(qd.GetSI4IUP()));
    key("SccpCoDefaultProtocol", qd.GetSccpCoDefault());
    key("CDMABss", Bool(qd.GetCdmaBss()));
    key("InterpretDorvant", Bool(qd.interpretTcapAsn1()));
    key("InterpretASN1PER", Bool(qd.Get_InterpretAsn1PER()));
    key("DecodeInterpretedASN1Data", Bool(qd.printDecodedInterpretedValues()));
    if (qd.GetRunScriptForDecoding()) key("DecodeInputWithScript", qd.GetScriptFileNameToRun());
    key("DecodeUnformattedOctets-InputType", qd.GetDUOInputType());
    key("DecodeUnformattedOctets-OctetFormat", qd.GetDUOOctetFormat());
    key("DecodeUnformattedOctets-FirstOctetIs", qd.GetDUOFirstOctetIs());
    line(dashes);
    line("#");
    line("# End of file");
    line("#");
    line(dashes);
    return text;
}

void WriteUserSettings(QuorvanDecoder& qd, const std::string& path) {
    const std::filesystem::path target = ResolvePath(path);
    ReplaceFile(target, WriteTempName(target.filename().string()),
                FormatUserSettings(qd, NowText("%d/%m/%Y"), NowText("%H:%M:%S")));
}

void SaveUserSettingsNow(QuorvanDecoder& qd) {
    WriteUserSettings(qd, GetUserSettingsPath(qd));
}

void RecordSaveSettingsOnExitOff(QuorvanDecoder& qd, std::string& path) {
    if (path.empty()) path = GetUserSettingsPath(qd);
    const std::filesystem::path target = ResolvePath(path);
    std::error_code ec;
    if (qd.GetSaveSettingsOnExit() || !std::filesystem::is_regular_file(target, ec)) {
        WriteUserSettings(qd, path);
        return;
    }
    // Copy the file, changing only the SaveSettingsOnExit lines; every other
    // line keeps its bytes and its line end.
    std::ifstream in(target, std::ios::binary);
    if (!in) return;
    std::ostringstream copy;
    std::string line;
    while (std::getline(in, line)) {
        const bool hadCr = !line.empty() && line.back() == '\r';
        if (hadCr) line.pop_back();
        if (line.find("SaveSettingsOnExit") != std::string::npos &&
            line.find('#') == std::string::npos) {
            line = "SaveSettingsOnExit=False";
        }
        copy << line;
        if (!in.eof()) copy << (hadCr ? "\r\n" : "\n");
    }
    in.close();
    ReplaceFile(target, kTempName, copy.str());
}

}  // namespace quorvan
