// The TCAP items of the Tools and Options menus: the split of a TCAP user's
// module file and the default-version dialog of the TCAP users.
// RegisterTcapWindowItems binds the window's items to them.
#pragma once

#include <string>

class QWidget;

namespace quorvan {
class QuorvanDecoder;
}

namespace quorvan::ui {

// Tools > "&Split ASN.1 TCAP User Module": splits the chosen module file
// into its operation files and errors file beside it; nothing happens when
// the file does not exist.
void SplitTcapUserModuleFile(QuorvanDecoder& qd, const std::string& path);

// Options > "&Set Default Version for TCAP User Protocols": the dialog
// frmTcapUserVer, modally, centred on its owner.
void ShowTcapUserVersionDialog(QuorvanDecoder& qd, QWidget* owner);

// Registers the commands of both items with the window
// (framework/ui/WindowItems.h); called once at start-up.
void RegisterTcapWindowItems();

}  // namespace quorvan::ui
