#include "platform/StartWindowState.h"

#include <cstdlib>
#include <string_view>

namespace platform {

StartWindowState RequestedStartWindowState() {
    const char* value = std::getenv(kStartWindowStateVariable);
    if (value == nullptr) return StartWindowState::Normal;
    const std::string_view state(value);
    if (state == "maximized") return StartWindowState::Maximized;
    if (state == "minimized") return StartWindowState::Minimized;
    return StartWindowState::Normal;
}

}  // namespace platform
