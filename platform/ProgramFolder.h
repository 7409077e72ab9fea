// The program folder: where "APP.PATH" and relative data paths point. It is
// the folder of the running program (the build stages data/ there), unless
// QUORVAN_HOME names another.
#pragma once

#include <cstdint>
#include <filesystem>

namespace platform {

// The program folder, without a trailing separator.
std::filesystem::path ProgramFolder();
// The same without a copy, for callers that only compare it: valid until
// the folder changes (QUORVAN_HOME or SetProgramFolder).
const std::filesystem::path& ProgramFolderRef();

// The folder of the running program itself, whatever QUORVAN_HOME says.
std::filesystem::path ExecutableFolder();

// Overrides the program folder (tests, and the command line of the programs).
void SetProgramFolder(const std::filesystem::path& folder);
// Counts the calls of SetProgramFolder, so that a keeper of the folder can
// tell that it was overridden again.
std::uint64_t ProgramFolderOverrides();

}  // namespace platform
