#include "framework/PathResolver.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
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

// What is at the path (following links): not_found, or none when it cannot
// be told (as std::filesystem::exists, both count as nothing there).
std::filesystem::file_type TypeAt(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::status(path, ec).type();
}

bool IsThere(std::filesystem::file_type type) {
    return type != std::filesystem::file_type::not_found &&
           type != std::filesystem::file_type::none;
}

bool Exists(const std::filesystem::path& path) {
    return IsThere(TypeAt(path));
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
    std::string out;
    std::size_t copied = 0;
    for (std::size_t i = 0; i + kAppPath.size() <= text.size(); ++i) {
        if (Upper(text[i]) != kAppPath.front() || !StartsWithNoCase(text.substr(i), kAppPath))
            continue;
        if (out.empty()) out.reserve(text.size() + 64);
        out.append(text.substr(copied, i - copied));
        out += platform::ProgramFolder().native();
        i += kAppPath.size() - 1;
        copied = i + 1;
    }
    out.append(text.substr(copied));
    return out;
}

namespace {

// The name's root (the program folder, or "/") and its folder and file names.
struct SpelledName {
    std::filesystem::path base;
    std::vector<std::string> parts;
    std::filesystem::path exact;  // base joined with the parts as spelled
};

bool IsDotPart(std::string_view part) {
    return part == "." || part == "..";
}

SpelledName Spell(std::string_view name) {
    SpelledName s;
    const std::string text = ReplaceAppPath(name);
    s.base = text.front() == '/' ? std::filesystem::path("/") : platform::ProgramFolder();
    s.parts = SplitComponents(text);
    // Joined as text and made a path once (as appending each part would
    // join them: a separator unless the text is empty or ends with one).
    std::string exact = s.base.native();
    exact.reserve(exact.size() + text.size() + 1);
    for (const auto& part : s.parts) {
        if (!exact.empty() && exact.back() != '/') exact += '/';
        exact += part;
    }
    s.exact = std::move(exact);
    return s;
}

// Whether the path is absolute and its own normal form, and stays so with
// plain names (no "." or "..") appended: "/" and folders between single
// separators, none "." or "..", no separator at the end.
bool BaseStaysNormal(const std::filesystem::path& base) {
    const std::string_view text = base.native();
    if (text == "/") return true;
    if (text.size() < 2 || text.front() != '/' || text.back() == '/') return false;
    std::size_t start = 1;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(start, end - start);
        if (part.empty() || IsDotPart(part)) return false;
        start = end + 1;
    }
    return true;
}

// Whether the spelled path is its own normal form, and so is every path the
// lookup joins from its parts: a look at such a path is a look at its
// normal form.
bool PlainName(const SpelledName& spelled) {
    return BaseStaysNormal(spelled.base) &&
           std::none_of(spelled.parts.begin(), spelled.parts.end(),
                        [](const std::string& p) { return IsDotPart(p); });
}

// The path on disk for the name, and what is there when `type` is given
// (not_found or none when nothing is).
std::filesystem::path Resolve(std::string_view name, std::filesystem::file_type* type);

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

std::filesystem::path Resolve(std::string_view name, std::filesystem::file_type* type) {
    using std::filesystem::file_type;
    if (type) *type = file_type::not_found;
    if (name.empty()) return {};
    // The usual case, a full path that exists as written, costs one look
    // and no spelling out; such a name is its own spelled path, so a miss
    // is not looked at again below.
    std::optional<file_type> plainType;
    if (IsPlainAbsolute(name)) {
        std::filesystem::path plain(name);
        plainType = TypeAt(plain);
        if (IsThere(*plainType)) {
            if (type) *type = *plainType;
            return plain;
        }
    }
    const SpelledName spelled = Spell(name);
    const std::filesystem::path& base = spelled.base;
    const std::vector<std::string>& parts = spelled.parts;
    const std::filesystem::path& exact = spelled.exact;
    const bool plain = PlainName(spelled);
    const file_type exactType = plainType ? *plainType : TypeAt(exact);
    if (IsThere(exactType)) {
        std::filesystem::path normal = plain ? exact : exact.lexically_normal();
        if (type) *type = plain ? exactType : TypeAt(normal);
        return normal;
    }

    // Without "." and ".." the longest leading part of the name that exists
    // as spelled is found from the end: the walk below starts under it, and
    // its first part is known not to exist as spelled.
    std::filesystem::path path = base;
    std::size_t first = 0;
    bool firstMissing = false;
    if (std::none_of(parts.begin(), parts.end(),
                     [](const std::string& part) { return IsDotPart(part); })) {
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
    // What the last part's look saw, when it was the look of that path.
    file_type lastType = file_type::none;
    bool lastTypeKnown = false;
    for (std::size_t k = first; k < parts.size(); ++k) {
        const std::string& part = parts[k];
        lastTypeKnown = false;
        if (IsDotPart(part)) {
            path /= part;
            continue;
        }
        if (found) {
            std::filesystem::path next = path / part;
            bool missing = k == first && firstMissing;
            if (!missing) {
                lastType = TypeAt(next);
                lastTypeKnown = true;
                missing = !IsThere(lastType);
            }
            if (missing) {
                next = FindNoCase(path, part);
                lastTypeKnown = false;
            }
            if (next.empty()) {
                found = false;
                next = path / part;
            }
            path = std::move(next);
        } else {
            path /= part;
        }
    }
    std::filesystem::path normal = plain ? std::move(path) : path.lexically_normal();
    if (type) {
        // A plain name with a part found neither as spelled nor without
        // regard to case names nothing.
        if (plain && !found) {
            *type = file_type::not_found;
        } else {
            *type = plain && lastTypeKnown ? lastType : TypeAt(normal);
        }
    }
    return normal;
}

}  // namespace

std::filesystem::path ResolvePath(std::string_view name) {
    return Resolve(name, nullptr);
}

ResolvedPath ResolvePathAndType(std::string_view name) {
    ResolvedPath resolved;
    resolved.path = Resolve(name, &resolved.type);
    return resolved;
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
