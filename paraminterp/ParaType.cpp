#include "paraminterp/ParaType.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "asn1/Asn1Host.h"
#include "framework/Conversions.h"
#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "platform/UserInterface.h"

namespace quorvan {
namespace {

constexpr std::string_view WithoutEndBlanks(std::string_view text) {
    return TrimText(text, " ");
}

constexpr std::string_view kSavePara = ":SAVE_PARA";
constexpr std::string_view kDecode = "DECODE";
constexpr std::string_view kModuleEnding = ".ASN1.TXT";
constexpr std::string_view kParaEnding = ".PARA.txt";

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// The position of the last folder separator; npos when there is none.
std::size_t LastSeparator(std::string_view path) {
    return path.find_last_of("\\/");
}

void Box(platform::UserInterface& ui, std::string text) {
    platform::MessageBox box;
    box.text = std::move(text);
    box.buttons = platform::BoxButtons::Ok;
    box.defaultAnswer = platform::BoxAnswer::Ok;
    ui.ShowMessage(box);
}

// The file that stands in for a missing one: in the folder of the path, the
// first "*.PARA.txt" (any case; names sorted, so that the choice does not
// depend on the file system) whose base name, the text before its first
// ".", begins the expected file name (with case). Empty when there is none.
std::string FallbackFile(std::string_view path) {
    const std::size_t slash = LastSeparator(path);
    const std::string_view folder =
        slash == std::string_view::npos ? "" : path.substr(0, slash + 1);
    const std::string_view expected = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
    std::error_code ec;
    std::filesystem::directory_iterator it(NativePath(folder.empty() ? "." : folder), ec);
    if (ec) return {};
    std::vector<std::string> names;
    const std::string ending = Upper(kParaEnding);
    for (const auto& item : it) {
        std::error_code fileError;
        if (!item.is_regular_file(fileError)) continue;
        std::string name = item.path().filename().string();
        if (name.size() >= ending.size() &&
            Upper(std::string_view(name).substr(name.size() - ending.size())) == ending)
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string base = name.substr(0, name.find('.'));
        // The listed file itself: its ending may be written in another case.
        if (expected.starts_with(base)) return std::string(folder) + name;
    }
    return {};
}

}  // namespace

// ---- The table ----

bool CParaType::SaveFileName(std::string_view path, platform::UserInterface& ui) {
    if (!anyLoaded_ || path != lastPath_) {
        anyLoaded_ = true;
        lastPath_ = std::string(path);
        ReadParameterType(path, ui);
    }
    return !entries_.empty();
}

void CParaType::ReadParameterType(std::string_view path, platform::UserInterface& ui) {
    entries_.clear();
    firstByName_.clear();
    fileRead_.clear();
    std::string file(path);
    if (!FileExists(file)) file = FallbackFile(path);
    if (file.empty()) return;
    std::ifstream in(NativePath(file), std::ios::binary);
    if (!in) return;
    fileRead_ = file;
    std::optional<std::string> section;
    std::string line;
    while (std::getline(in, line)) AddLine(line, section, file, ui);
    ReportDuplicates(file, ui);
}

void CParaType::ReadText(std::string_view text, std::string_view path,
                         platform::UserInterface& ui) {
    entries_.clear();
    firstByName_.clear();
    fileRead_ = std::string(path);
    std::optional<std::string> section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        AddLine(text.substr(0, end), section, path, ui);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    ReportDuplicates(path, ui);
}

void CParaType::AddLine(std::string_view raw, std::optional<std::string>& section,
                        std::string_view path, platform::UserInterface& ui) {
    std::string blanks(raw);
    for (char& c : blanks)
        if (c == '\t' || c == '\r') c = ' ';
    const std::string_view line = WithoutEndBlanks(blanks);
    if (line.empty() || line.front() == '#') return;
    if (line.front() == ':') {
        if (line != kSavePara) section = std::string(line.substr(1));
        return;
    }
    if (!section) return;  // before the first section line
    Entry entry;
    entry.keyword = *section;
    if (entry.keyword == kDecode) {
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) {
            Box(ui, "Error : Invalid setting for ':DECODE'\r\n\r\nFile : " + std::string(path) +
                        "\r\n\r\nLine : " + std::string(line));
            return;
        }
        entry.name = std::string(line.substr(0, blank));
        entry.scriptFile = std::string(WithoutEndBlanks(line.substr(blank + 1)));
    } else {
        entry.name = std::string(line);
    }
    firstByName_.try_emplace(entry.name, entries_.size());
    entries_.push_back(std::move(entry));
}

void CParaType::ReportDuplicates(std::string_view path, platform::UserInterface& ui) const {
    // Every later entry of a name pairs with each entry before it: a name
    // listed n times gives n(n-1)/2 boxes, in the order of the pairs.
    if (firstByName_.size() == entries_.size()) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        for (std::size_t j = i + 1; j < entries_.size(); ++j) {
            if (entries_[i].name != entries_[j].name) continue;
            Box(ui, "File : " + std::string(path) + "\r\nParameter '" + entries_[i].name +
                        "' sepcified more than once.");
        }
    }
}

const CParaType::Entry* CParaType::Find(std::string_view name) const {
    const auto it = firstByName_.find(name);
    return it == firstByName_.end() ? nullptr : &entries_[it->second];
}

const std::string& CParaType::GetParameterType(std::string_view name) const {
    static const std::string kNone;
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->keyword : kNone;
}

const std::string& CParaType::GetParameterScriptFileName(std::string_view name) const {
    static const std::string kNone;
    const Entry* entry = Find(name);
    return entry != nullptr && entry->keyword == kDecode ? entry->scriptFile : kNone;
}

// ---- The current module ----

ParaFiles& ParaFilesOf(QuorvanDecoder& qd) {
    return qd.Module<ParaFiles>();
}

ParaFiles& ParaFilesOf(Asn1Host& host) {
    if (QuorvanDecoder* qd = host.Decoder()) return ParaFilesOf(*qd);
    static ParaFiles shared;
    return shared;
}

std::string LoadParaFileForAsn1Module(ParaFiles& files, std::string_view moduleFile,
                                      platform::UserInterface& ui) {
    std::string previous = files.loaded ? files.moduleFile : std::string();
    files.moduleFile.clear();
    files.moduleFolder.clear();
    const std::size_t at = Upper(moduleFile).find(kModuleEnding);
    if (at == std::string::npos || at + kModuleEnding.size() != moduleFile.size()) return previous;
    files.moduleFile = std::string(moduleFile);
    const std::size_t slash = LastSeparator(moduleFile);
    if (slash != std::string_view::npos && FileExists(files.moduleFile))
        files.moduleFolder = std::string(moduleFile.substr(0, slash + 1));
    files.paraPath = std::string(moduleFile.substr(0, at)) + std::string(kParaEnding);
    files.loaded = files.table.SaveFileName(files.paraPath, ui);
    return previous;
}

std::string GetParaFilePath(const ParaFiles& files) {
    return files.loaded ? files.paraPath : std::string();
}

std::string ResolveParaScriptPath(const ParaFiles& files, std::string_view scriptName,
                                  std::string_view programFolder) {
    const std::string_view name = WithoutEndBlanks(scriptName);
    const std::string upper = Upper(name);
    if (upper.starts_with("APP.PATH\\") || upper.starts_with("APP.PATH/"))
        return std::string(programFolder) + std::string(name.substr(8));
    const bool absolute = name.find("\\\\") != std::string_view::npos ||
                          name.find(':') != std::string_view::npos || name.starts_with('/');
    if (absolute) return std::string(name);
    const std::size_t slash = LastSeparator(files.paraPath);
    std::string path = slash == std::string::npos ? std::string() : files.paraPath.substr(0, slash);
    if (name.empty() || !IsSeparator(name.front())) path += '/';
    return path + std::string(name);
}

}  // namespace quorvan
