// The menu items whose work a subsystem's window code does. The window lays
// out its menus (captions, order, shortcuts, check marks) and binds each of
// these items to the command that a subsystem registered under the item's
// control name at start-up, as decoders register with the hand-off
// registries: the framework names no subsystem header. An item that nobody
// registered stops the program at start-up with its name on stderr.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {
class QuorvanDecoder;
}

namespace quorvan::ui {

// What the window lends its dialogs: the run of a decode (wait cursor,
// menus brought up to date afterwards) and the emptying of its output pane.
struct OctetDialogHost {
    std::function<void(const std::function<void()>&)> runDecode;
    std::function<void()> clearPane;
};

// What the window lends a registered item when it is chosen.
struct WindowItemHost {
    QuorvanDecoder& qd;
    QWidget* owner = nullptr;  // the window, owner of the item's dialogs
    OctetDialogHost decoding;
    // The window's open dialog with a filter and a start folder; nothing
    // when it is cancelled.
    std::function<std::optional<std::string>(const char* filter, const std::string& folder)>
        askOpen;
    // The check mark of Tools > "Create TCAP User ASN.1 Module for Components".
    bool componentFiles = false;
};

using WindowItemCommand = std::function<void(const WindowItemHost&)>;

// Binds the item of this control name to its command (a later registration
// of the same name replaces the earlier one).
void RegisterWindowItem(std::string_view control, WindowItemCommand command);
// The command of an item; nullptr when nobody registered it.
const WindowItemCommand* FindWindowItem(std::string_view control);

// The control names of the items the window binds to registered commands.
std::span<const std::string_view> RegisteredWindowItemControls();
// Those of `controls` without a registered command, in their order.
std::vector<std::string_view> WindowItemsWithoutCommand(
    std::span<const std::string_view> controls = RegisteredWindowItemControls());
// Stops the program, naming each item of `controls` without a command on
// stderr; nothing when every one has its command.
void CheckWindowItems(std::span<const std::string_view> controls = RegisteredWindowItemControls());

}  // namespace quorvan::ui
