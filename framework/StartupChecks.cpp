#include "framework/StartupChecks.h"

#include <cstdio>
#include <cstdlib>

namespace quorvan {

void StopWhenUnregistered(std::span<const std::string_view> missing, std::string_view what,
                          std::string_view lacking) {
    if (missing.empty()) return;
    for (const std::string_view name : missing) {
        std::fprintf(stderr, "Error : %.*s %.*s %.*s\n", static_cast<int>(what.size()), what.data(),
                     static_cast<int>(name.size()), name.data(), static_cast<int>(lacking.size()),
                     lacking.data());
    }
    std::fflush(stderr);
    std::abort();
}

}  // namespace quorvan
