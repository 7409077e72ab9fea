#include "platform/ProgramFolder.h"

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace platform {
namespace {

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::atomic<std::uint64_t>& Overrides() {
    static std::atomic<std::uint64_t> count{0};
    return count;
}

// A relative program folder (QUORVAN_HOME, DORVANT_HOME) names one below the
// folder the program was started in, for the whole run: the names built on
// it are used where a name without a root would be taken as one below the
// program folder again.
std::filesystem::path AbsoluteFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    return ec ? folder : absolute;
}

}  // namespace

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

namespace {

const std::filesystem::path& CurrentProgramFolder() {
    if (Override()) return *Override();
    if (const char* home = std::getenv("QUORVAN_HOME"); home != nullptr && *home != '\0') {
        // Split into its parts again only when the variable changed.
        thread_local std::string seen;
        thread_local std::filesystem::path folder;
        if (seen != home || folder.empty()) {
            seen = home;
            folder = AbsoluteFolder(seen);
        }
        return folder;
    }
    static const std::filesystem::path exeFolder = ExecutableFolder();
    return exeFolder;
}

}  // namespace

std::filesystem::path ProgramFolder() {
    return CurrentProgramFolder();
}

const std::filesystem::path& ProgramFolderRef() {
    return CurrentProgramFolder();
}

void SetProgramFolder(const std::filesystem::path& folder) {
    Override() = AbsoluteFolder(folder);
    ++Overrides();
}

std::uint64_t ProgramFolderOverrides() {
    return Overrides();
}

}  // namespace platform
