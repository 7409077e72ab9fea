#include "pellavue/Settings.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "pellavue/TextOps.h"
#include "platform/ProgramFolder.h"

namespace pellavue {

namespace {
constexpr int kKeyWidth = 30;
}

std::filesystem::path SettingsFilePath() {
    return platform::ProgramFolder() / "Pellavue.ini";
}

void ViewerSettings::FileoutputType(const std::string& sType) {
    const std::string upper = text::Upper(sType);
    if (upper == "HTML" || upper == "RTF") format_ = upper;
}

void ViewerSettings::Change(bool& field, bool on, ViewerOption option) {
    if (field == on) return;
    field = on;
    if (onOptionChanged) onOptionChanged(option);
}

void ViewerSettings::SetFilterTestMessages(bool on) {
    Change(filterTestMessages_, on, ViewerOption::FilterTestMessages);
}
void ViewerSettings::SetExternalC7Flow(bool on) {
    Change(externalC7Flow_, on, ViewerOption::ExternalC7Flow);
}
void ViewerSettings::SetShowAdditionalInformation(bool on) {
    Change(additionalInformation_, on, ViewerOption::AdditionalInformation);
}

std::string ViewerSettings::SettingsLine(const std::string& key, const std::string& value) {
    std::string line = key;
    if (static_cast<int>(line.size()) < kKeyWidth) line.resize(kKeyWidth, ' ');
    return line + value;
}

void ViewerSettings::ApplyLine(const std::string& line) {
    const std::string key = text::Trim(text::Left(line, kKeyWidth));
    const std::string value = text::Trim(text::Mid(line, kKeyWidth + 1));
    if (key == "FormatFile") {
        if (value == "HTML" || value == "RTF") FileoutputType(value);
    } else if (key == "C7Flow") {
        if (value == "External") SetExternalC7Flow(true);
        if (value == "Internal") SetExternalC7Flow(false);
    } else if (key == "IsupCIC") {
        if (value == "Included") SetShowAdditionalInformation(true);
        if (value == "Excluded") SetShowAdditionalInformation(false);
    } else if (key == "FilterTestMessages") {
        if (value == "Yes") SetFilterTestMessages(true);
        if (value == "No") SetFilterTestMessages(false);
    } else if (key == "AutoFocus") {
        if (value == "Yes") SetAutoFocus(true);
        if (value == "No") SetAutoFocus(false);
    }
}

void ViewerSettings::ReadINIConfig(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        WriteINIFile(file);
        return;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ApplyLine(line);
    }
}

bool ViewerSettings::WriteINIFile(const std::filesystem::path& file) const {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::string lines[] = {
        SettingsLine("FormatFile", format_),
        SettingsLine("C7Flow", externalC7Flow_ ? "External" : "Internal"),
        SettingsLine("IsupCIC", additionalInformation_ ? "Included" : "Excluded"),
        SettingsLine("FilterTestMessages", filterTestMessages_ ? "Yes" : "No"),
        SettingsLine("AutoFocus", autoFocus_ ? "Yes" : "No"),
    };
    for (const auto& l : lines) out << l << "\r\n";
    out.close();
    return !out.fail();
}

}  // namespace pellavue
