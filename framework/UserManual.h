// The user manual file README/Quorvan_Readme_Screen.txt: written once when it
// is missing, shown at start-up and by Help > Read Me.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

// The manual's place below the program folder.
inline constexpr std::string_view kReadmeScreenFile = "README/Quorvan_Readme_Screen.txt";

// The manual, line by line (without line ends); lastUpdateDate is the
// program's last-update date text.
std::vector<std::string> ReadmeScreenLines(std::string_view lastUpdateDate);

// Creates or empties the file and writes the whole manual, each line ended by
// CR LF. False when the file cannot be written.
bool WriteReadmeScreen(const std::filesystem::path& path, std::string_view lastUpdateDate);

}  // namespace quorvan
