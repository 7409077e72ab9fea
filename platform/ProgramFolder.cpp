#include "platform/ProgramFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace platform {
namespace {

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

}  // namespace

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

std::filesystem::path ProgramFolder() {
    if (Override()) return *Override();
    if (const char* home = std::getenv("QUORVAN_HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home);
    }
    static const std::filesystem::path exeFolder = ExecutableFolder();
    return exeFolder;
}

void SetProgramFolder(const std::filesystem::path& folder) {
    Override() = folder;
}

}  // namespace platform
