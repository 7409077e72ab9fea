// Dorvant's toolbar as a model: the 21 buttons with their keys and tooltips,
// their pressed and enabled states and the Edit > Paste and "Save Settings
// on Exit" menu states, brought up to date from the options, and the effect
// a click has on the options. The window only draws the states.
#pragma once

#include <array>
#include <string_view>

#include "dorvant/DorvantOptions.h"

namespace quorvan {

class QuorvanDecoder;

struct DorvantToolbarButton {
    std::string_view key;      // empty for a separator
    std::string_view tooltip;  // empty for a separator
    bool separator = false;
};

inline constexpr int kDorvantToolbarButtons = 21;

// The buttons in their order; element i - 1 is button i, which shows
// picture i of the window's image list.
const std::array<DorvantToolbarButton, kDorvantToolbarButtons>& DorvantToolbarButtons();

// The button index (1 to 21) of a key, compared exactly; 0 for none.
int DorvantToolbarIndex(std::string_view key);

struct DorvantButtonState {
    bool pressed = false;
    bool enabled = true;
};

// What the window shows of the toolbar and the two menu items it steers.
// A value that no rule of ToolBarUpdate sets keeps what it held.
struct DorvantToolbarState {
    std::array<DorvantButtonState, kDorvantToolbarButtons> buttons{};
    bool pasteEnabled = false;               // Edit > Paste
    bool saveSettingsOnExitChecked = false;  // "&Save Settings on Exit"

    DorvantButtonState& operator[](std::string_view key);
    const DorvantButtonState& operator[](std::string_view key) const;
};

// Brings the toolbar state up to date from the options and the PER switch.
// It also changes the options: while interpretation is off the raw-print
// value is put aside and raw printing forced on; switched on again, the
// value put aside comes back.
void ToolBarUpdate(DorvantOptions& options, bool perInterpretation, DorvantToolbarState& state);

// What a click leaves for the window to do besides the option changes.
enum class DorvantToolbarCommand { kNone, kOpen, kSaveAs };

// The option change of a click on the button of the key (a key not in the
// table changes nothing). "ASN1PER" switches the central object's PER
// interpretation and may switch its print-interpreted-values flag off. The
// caller runs ToolBarUpdate afterwards (DorvantMain::ToolbarClick does).
DorvantToolbarCommand ApplyToolbarClick(std::string_view key, DorvantOptions& options,
                                        QuorvanDecoder& core);

}  // namespace quorvan
