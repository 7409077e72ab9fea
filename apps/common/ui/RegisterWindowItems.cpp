#include "apps/common/ui/RegisterWindowItems.h"

#include "asn1/ui/Asn1ToolItems.h"
#include "callcontrol/ui/OctetDialogForms.h"
#include "framework/ui/WindowItems.h"
#include "tcap/ui/TcapToolItems.h"

namespace quorvan::ui {

void RegisterWindowItems() {
    static const bool registered = [] {
        RegisterAsn1WindowItems();
        RegisterTcapWindowItems();
        RegisterCallControlWindowItems();
        CheckWindowItems();
        return true;
    }();
    (void)registered;
}

}  // namespace quorvan::ui
