// Small text and path helpers of the decoding session and start-up.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvan::session {

// Leading and trailing blanks (and tabs, CR, LF) removed.
std::string Trim(std::string_view text);
// Upper-cased copy (ASCII letters only; other octets stay).
std::string UpperCase(std::string_view text);
// The same into `out` (its storage kept).
void UpperCaseInto(std::string_view text, std::string& out);
// A path below the program folder, written with "/" or "\" separators, such as
// "TEMP/OUTPUT.TXT" or "\TEMP\OUTPUT.TXT".
std::filesystem::path ProgramPath(std::string_view relative);
// Creates the folder (and its parents) when missing; false when it cannot.
bool EnsureFolder(const std::filesystem::path& folder);
bool FileExists(const std::filesystem::path& path);

}  // namespace quorvan::session
