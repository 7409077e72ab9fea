#include "platform/ErrorLine.h"

#include <cstdio>
#include <system_error>

namespace platform {
namespace {
std::string& Name() {
    static std::string name = "quorvan";
    return name;
}
}  // namespace

void SetProgramName(std::string_view name) {
    Name() = std::string(name);
}

const std::string& ProgramName() {
    return Name();
}

std::string ErrorLine(std::string_view what, std::string_view name) {
    std::string line = Name();
    line += ": ";
    line += what;
    if (!name.empty()) {
        line += ": ";
        line += name;
    }
    return line;
}

void PrintErrorLine(std::string_view what, std::string_view name) {
    const std::string line = ErrorLine(what, name);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

std::string SystemReason(int error) {
    return std::generic_category().message(error);
}

}  // namespace platform
