#include "framework/PathResolver.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "framework/FolderListing.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

constexpr std::string_view kAppPath = "APP.PATH";

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) return false;
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

std::vector<std::string> SplitComponents(std::string_view text) {
    std::vector<std::string> parts;
    std::string current;
    for (const char c : text) {
        if (c == '\\' || c == '/') {
            if (!current.empty()) parts.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) parts.push_back(std::move(current));
    return parts;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// The listings of the folders searched without regard to case, kept so that
// a name looked up again (found or not) costs a look at the folder's
// modification time instead of reading the folder (FolderListing says when a
// folder must be read again).
class FolderListings {
  public:
    // The entry of `folder` whose name equals `name` without regard to case
    // (the first in name order when several do); empty when none does.
    std::filesystem::path Find(const std::filesystem::path& folder, std::string_view name) {
        const std::string key = UpperText(name);
        const std::lock_guard<std::mutex> lock(mutex_);
        std::string folderText = folder.string();
        auto it = kept_.find(folderText);
        if (it == kept_.end()) {
            if (kept_.size() >= kMaxFolders) kept_.clear();
            it = kept_.try_emplace(std::move(folderText)).first;
        }
        Kept& kept = it->second;
        const std::uint64_t before = kept.listing.Listings();
        if (!kept.listing.Refresh(folder)) return {};
        if (kept.listing.Listings() != before) {
            kept.byUpper.clear();
            for (const std::string& entry : kept.listing.Names())
                kept.byUpper.try_emplace(UpperText(entry), entry);
        }
        const auto found = kept.byUpper.find(key);
        if (found == kept.byUpper.end()) return {};
        return folder / found->second;
    }

  private:
    struct Kept {
        FolderListing listing{FolderListing::Entries::kAll};
        // Upper-cased name -> the name on disk, the first in name order.
        std::unordered_map<std::string, std::string> byUpper;
    };
    static constexpr std::size_t kMaxFolders = 256;

    static std::string UpperText(std::string_view text) {
        std::string upper(text);
        for (char& c : upper) c = Upper(c);
        return upper;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, Kept> kept_;
};

std::filesystem::path FindNoCase(const std::filesystem::path& folder, std::string_view name) {
    static FolderListings listings;
    return listings.Find(folder, name);
}

}  // namespace

std::string ReplaceAppPath(std::string_view text) {
    const std::string folder = platform::ProgramFolder().string();
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (StartsWithNoCase(text.substr(i), kAppPath)) {
            out += folder;
            i += kAppPath.size();
        } else {
            out.push_back(text[i]);
            ++i;
        }
    }
    return out;
}

namespace {

// The name's root (the program folder, or "/") and its folder and file names.
struct SpelledName {
    std::filesystem::path base;
    std::vector<std::string> parts;
    std::filesystem::path exact;  // base joined with the parts as spelled
};

SpelledName Spell(std::string_view name) {
    SpelledName s;
    const std::string text = ReplaceAppPath(name);
    s.base = text.front() == '/' ? std::filesystem::path("/") : platform::ProgramFolder();
    s.parts = SplitComponents(text);
    s.exact = s.base;
    for (const auto& part : s.parts) s.exact /= part;
    return s;
}

}  // namespace

std::filesystem::path SpelledPath(std::string_view name) {
    if (name.empty()) return {};
    return Spell(name).exact.lexically_normal();
}

namespace {

// True when the name is already the path it stands for: from the root, with
// "/" alone between its folders, no "." or ".." and no APP.PATH to replace.
bool IsPlainAbsolute(std::string_view name) {
    constexpr auto npos = std::string_view::npos;
    if (name.size() < 2 || name.front() != '/' || name.back() == '/') return false;
    if (name.find('\\') != npos || name.find("//") != npos) return false;
    // A part "." or "..": "/." followed by the end, "/", "." at the end or "./".
    for (std::size_t at = name.find("/."); at != npos; at = name.find("/.", at + 1)) {
        const std::string_view rest = name.substr(at + 2);
        if (rest.empty() || rest.front() == '/' || rest == "." || rest.starts_with("./"))
            return false;
    }
    for (std::size_t at = name.find_first_of("Aa"); at != npos;
         at = name.find_first_of("Aa", at + 1)) {
        if (StartsWithNoCase(name.substr(at), kAppPath)) return false;
    }
    return true;
}

}  // namespace

std::filesystem::path ResolvePath(std::string_view name) {
    if (name.empty()) return {};
    // The usual case, a full path that exists as written, costs one look.
    if (IsPlainAbsolute(name)) {
        std::filesystem::path plain(name);
        if (Exists(plain)) return plain;
    }
    const SpelledName spelled = Spell(name);
    const std::filesystem::path& base = spelled.base;
    const std::vector<std::string>& parts = spelled.parts;
    const std::filesystem::path& exact = spelled.exact;
    if (Exists(exact)) return exact.lexically_normal();

    // Without "." and ".." the longest leading part of the name that exists
    // as spelled is found from the end: the walk below starts under it, and
    // its first part is known not to exist as spelled.
    std::filesystem::path path = base;
    std::size_t first = 0;
    bool firstMissing = false;
    if (std::none_of(parts.begin(), parts.end(),
                     [](const std::string& part) { return part == "." || part == ".."; })) {
        std::filesystem::path prefix = exact;
        first = parts.size();
        while (first > 0) {
            prefix = prefix.parent_path();
            --first;
            if (first == 0 || Exists(prefix)) break;
        }
        path = first == 0 ? base : std::move(prefix);
        firstMissing = true;
    }
    bool found = true;
    for (std::size_t k = first; k < parts.size(); ++k) {
        const std::string& part = parts[k];
        if (part == "." || part == "..") {
            path /= part;
            continue;
        }
        if (found) {
            std::filesystem::path next = path / part;
            const bool missing = (k == first && firstMissing) || !Exists(next);
            if (missing) next = FindNoCase(path, part);
            if (next.empty()) {
                found = false;
                next = path / part;
            }
            path = std::move(next);
        } else {
            path /= part;
        }
    }
    return path.lexically_normal();
}

std::string ResolvePathString(std::string_view name) {
    return ResolvePath(name).string();
}

bool PathExists(std::string_view name) {
    return !name.empty() && Exists(ResolvePath(name));
}

std::string CompleteConfigPath(std::string_view path) {
    if (path.empty()) return {};
    if (StartsWithNoCase(path, kAppPath)) {
        return platform::ProgramFolder().string() + std::string(path.substr(kAppPath.size()));
    }
    if (path.find(':') != std::string_view::npos || path.front() == '/') return std::string(path);
    const std::string folder = platform::ProgramFolder().string();
    if (path.front() == '\\') return folder + std::string(path);
    return folder + "\\" + std::string(path);
}

}  // namespace quorvan
