#include "framework/ui/WindowItems.h"

#include <array>
#include <map>

#include "framework/StartupChecks.h"

namespace quorvan::ui {

namespace {

// The items of the window whose commands live in a subsystem's window code.
constexpr std::array<std::string_view, 11> kRegisteredControls{
    // Decode: the typed-octet dialogs (call control).
    "mnuDecodeBC",
    "mnuDecodeWendrik",
    // Tools: the ASN.1 module tools (ASN.1 engine) and the split (TCAP).
    "mnuVerifyASN1Links",
    "mnuToolsTCAPUserASN1Links",
    "mnuToolsIdentifersList",
    "mnuSplitASN1",
    "mnuToolsDorvantTagEncoding",
    "mnuToolsUnreferencedASN1Defs",
    "mnuToolsDecodeRawBinaryDorvantFile",
    "mnuToolsChangeLogCBSequence",
    // Options: the default versions of the TCAP users (TCAP).
    "mnuOptionsSetDefaultVersionForTCAPUserProtocols",
};

std::map<std::string, WindowItemCommand, std::less<>>& Registry() {
    static std::map<std::string, WindowItemCommand, std::less<>> registry;
    return registry;
}

}  // namespace

void RegisterWindowItem(std::string_view control, WindowItemCommand command) {
    Registry().insert_or_assign(std::string(control), std::move(command));
}

const WindowItemCommand* FindWindowItem(std::string_view control) {
    const auto& registry = Registry();
    const auto it = registry.find(control);
    return it == registry.end() || !it->second ? nullptr : &it->second;
}

std::span<const std::string_view> RegisteredWindowItemControls() {
    return kRegisteredControls;
}

std::vector<std::string_view> WindowItemsWithoutCommand(
    std::span<const std::string_view> controls) {
    std::vector<std::string_view> missing;
    for (const std::string_view control : controls) {
        if (FindWindowItem(control) == nullptr) missing.push_back(control);
    }
    return missing;
}

void CheckWindowItems(std::span<const std::string_view> controls) {
    StopWhenUnregistered(WindowItemsWithoutCommand(controls), "menu item",
                         "has no registered command");
}

}  // namespace quorvan::ui
