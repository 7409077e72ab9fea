#include "framework/session/SessionText.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/Attributes.h"
#include "platform/ProgramFolder.h"

namespace quorvan::session {

std::string Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return std::string(text.substr(first, last - first + 1));
}

// Letters a-z only, as in the "C" locale, whatever locale the process has
// (the text is 8-bit text, not the locale's encoding).
std::string UpperCase(std::string_view text) {
    std::string upper;
    UpperCaseInto(text, upper);
    return upper;
}

// Every routed line passes here, character by character: left out of a
// fuzzing build's coverage tracing (its branches tell nothing of the line).
QUORVAN_NO_COVERAGE_TRACE void UpperCaseInto(std::string_view text, std::string& out) {
    out.assign(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

std::filesystem::path ProgramPath(std::string_view relative) {
    std::filesystem::path path = platform::ProgramFolder();
    std::string part;
    for (const char c : relative) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) path /= part;
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) path /= part;
    return path;
}

bool EnsureFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace quorvan::session
