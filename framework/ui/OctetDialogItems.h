// Decode > "Bearer Capability ..." and "WENDRIK ...": the two typed-octet
// dialogs. The window declares them; the call-control window code
// (callcontrol/ui) defines them, so the framework names no call-control
// header.
#pragma once

#include <functional>

class QWidget;

namespace quorvan {
class QuorvanDecoder;
}

namespace quorvan::ui {

// What the window lends the dialogs: the run of a decode (wait cursor,
// menus brought up to date afterwards) and the emptying of its output pane.
struct OctetDialogHost {
    std::function<void(const std::function<void()>&)> runDecode;
    std::function<void()> clearPane;
};

// Each opens its dialog modally on the owner; OK decodes into the output
// pane and closes it.
void ShowDecodeBearerCapabilityDialog(QWidget* owner, QuorvanDecoder& qd,
                                      const OctetDialogHost& host);
void ShowDecodeWendrikDialog(QWidget* owner, QuorvanDecoder& qd, const OctetDialogHost& host);

}  // namespace quorvan::ui
