#include "paraminterp/ParaType.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "asn1/Asn1Host.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/FolderListing.h"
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

// `section` is the open section's keyword; nullopt before the first.
void AddLine(CParaType::Table& table, std::string_view raw, std::optional<std::string>& section,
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
    CParaType::Entry entry;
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
    table.firstByName.try_emplace(entry.name, table.entries.size());
    table.entries.push_back(std::move(entry));
}

void ReportDuplicates(const CParaType::Table& table, std::string_view path,
                      platform::UserInterface& ui) {
    // Every later entry of a name pairs with each entry before it: a name
    // listed n times gives n(n-1)/2 boxes, in the order of the pairs.
    const auto& entries = table.entries;
    if (table.firstByName.size() == entries.size()) return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (entries[i].name != entries[j].name) continue;
            Box(ui, "File : " + std::string(path) + "\r\nParameter '" + entries[i].name +
                        "' sepcified more than once.");
        }
    }
}

thread_local CParaType::DiskCounts diskCounts;

// The table of the file; an empty table (with no file read) when it cannot
// be opened.
std::shared_ptr<const CParaType::Table> ReadTable(const std::string& file,
                                                  platform::UserInterface& ui) {
    auto table = std::make_shared<CParaType::Table>();
    std::ifstream in(NativePath(file), std::ios::binary);
    if (!in) return table;
    ++diskCounts.reads;
    table->fileRead = file;
    std::optional<std::string> section;
    std::string line;
    while (std::getline(in, line)) AddLine(*table, line, section, file, ui);
    ReportDuplicates(*table, file, ui);
    return table;
}

// The folder part of a path with its closing separator ("" for none) and
// the file name after it.
std::pair<std::string_view, std::string_view> FolderAndName(std::string_view path) {
    const std::size_t slash = LastSeparator(path);
    if (slash == std::string_view::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The file that stands in for a missing one: in the folder's names, the
// first "*.PARA.txt" (any case; names sorted, so that the choice does not
// depend on the file system) whose base name, the text before its first
// ".", begins the expected file name (with case). Empty when there is none.
std::string FallbackName(const std::vector<std::string>& names, std::string_view expected) {
    const std::string ending = Upper(kParaEnding);
    for (const std::string& name : names) {
        if (name.size() < ending.size() ||
            Upper(std::string_view(name).substr(name.size() - ending.size())) != ending)
            continue;
        const std::string base = name.substr(0, name.find('.'));
        // The listed file itself: its ending may be written in another case.
        if (expected.starts_with(base)) return name;
    }
    return {};
}

std::string FallbackFile(std::string_view path) {
    const auto [folder, expected] = FolderAndName(path);
    std::error_code ec;
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(NativePath(folder.empty() ? "." : folder), ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (it->is_regular_file(fileError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    const std::string name = FallbackName(names, expected);
    return name.empty() ? std::string() : std::string(folder) + name;
}

// The tables read, by the file read, with the file as it was read, and the
// listings of the folders that were searched for a stand-in. Bounded, so
// that a run over many folders keeps memory flat.
struct KeptTables {
    struct Read {
        FileStamp stamp;
        std::shared_ptr<const CParaType::Table> table;
    };
    std::unordered_map<std::string, Read> byFile;
    std::unordered_map<std::string, FolderListing> folders;
};

constexpr std::size_t kKeptTables = 256;

std::shared_ptr<const CParaType::Table> KeptTable(std::string_view path,
                                                  platform::UserInterface& ui) {
    static const auto kEmpty = std::make_shared<const CParaType::Table>();
    thread_local KeptTables kept;
    std::string file(path);
    FileStamp stamp = FileStampOf(file);
    if (!stamp.regular) {
        const auto [folder, expected] = FolderAndName(path);
        if (kept.folders.size() >= kKeptTables) kept.folders.clear();
        FolderListing& listing = kept.folders[std::string(folder)];
        const std::uint64_t before = listing.Listings();
        listing.Refresh(NativePath(folder.empty() ? "." : folder));
        diskCounts.listings += listing.Listings() - before;
        const std::string name = FallbackName(listing.Names(), expected);
        if (name.empty()) return kEmpty;
        file = std::string(folder) + name;
        stamp = FileStampOf(file);
        if (!stamp.regular) return kEmpty;
    }
    if (kept.byFile.size() >= kKeptTables) kept.byFile.clear();
    KeptTables::Read& read = kept.byFile[file];
    if (read.table && read.stamp == stamp) return read.table;
    read.table = ReadTable(file, ui);
    read.stamp = stamp;
    return read.table;
}

}  // namespace

// ---- The table ----

CParaType::DiskCounts CParaType::Counts() {
    return diskCounts;
}

bool CParaType::SaveFileName(std::string_view path, platform::UserInterface& ui) {
    if (!anyLoaded_ || path != lastPath_) {
        anyLoaded_ = true;
        lastPath_.assign(path);
        table_ = KeptTable(path, ui);
    }
    return !Empty();
}

void CParaType::ReadParameterType(std::string_view path, platform::UserInterface& ui) {
    std::string file(path);
    if (!FileExists(file)) file = FallbackFile(path);
    table_ = file.empty() ? std::make_shared<const Table>() : ReadTable(file, ui);
}

void CParaType::ReadText(std::string_view text, std::string_view path,
                         platform::UserInterface& ui) {
    auto table = std::make_shared<Table>();
    table->fileRead = std::string(path);
    std::optional<std::string> section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        AddLine(*table, text.substr(0, end), section, path, ui);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    ReportDuplicates(*table, path, ui);
    table_ = std::move(table);
}

const CParaType::Entry* CParaType::Find(std::string_view name) const {
    const auto it = table_->firstByName.find(name);
    return it == table_->firstByName.end() ? nullptr : &table_->entries[it->second];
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

ParaFiles& ParaFilesOf(DecodeContext& ctx) {
    return ctx.Module<ParaFiles>();
}

ParaFiles& ParaFilesOf(Asn1Host& host) {
    if (DecodeContext* ctx = host.Context()) return ParaFilesOf(*ctx);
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
    files.moduleFile.assign(moduleFile);
    const std::size_t slash = LastSeparator(moduleFile);
    if (slash != std::string_view::npos && FileStampOf(files.moduleFile).regular)
        files.moduleFolder.assign(moduleFile.substr(0, slash + 1));
    files.paraPath.assign(moduleFile.substr(0, at));
    files.paraPath += kParaEnding;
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
