// Every window test program of the decoder binds the window's menu items to
// their subsystems' commands as the program does, before its first test runs.
#include "apps/common/ui/RegisterWindowItems.h"

namespace {

const bool kWindowItemsRegistered = [] {
    quorvan::ui::RegisterWindowItems();
    return true;
}();

}  // namespace
