#include "framework/PathResolver.h"

#include <algorithm>
#include <system_error>
#include <vector>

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

// The entry of `folder` whose name equals `name` without regard to case; the
// first in name order when several do.
std::filesystem::path FindNoCase(const std::filesystem::path& folder, std::string_view name) {
    std::error_code ec;
    std::vector<std::string> matches;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (EqualNoCase(entry, name)) matches.push_back(entry);
    }
    if (matches.empty()) return {};
    std::sort(matches.begin(), matches.end());
    return folder / matches.front();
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

std::filesystem::path ResolvePath(std::string_view name) {
    if (name.empty()) return {};
    const std::string text = ReplaceAppPath(name);
    std::filesystem::path base =
        text.front() == '/' ? std::filesystem::path("/") : platform::ProgramFolder();
    const std::vector<std::string> parts = SplitComponents(text);

    std::filesystem::path exact = base;
    for (const auto& part : parts) exact /= part;
    if (Exists(exact)) return exact.lexically_normal();

    std::filesystem::path path = base;
    bool found = true;
    for (const auto& part : parts) {
        if (part == "." || part == "..") {
            path /= part;
            continue;
        }
        if (found) {
            std::filesystem::path next = path / part;
            if (!Exists(next)) next = FindNoCase(path, part);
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
