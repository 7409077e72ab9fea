// Every window test program of the decoder binds the window's menu items to
// their subsystems' commands as the program does, before its first test runs
// (when the tests start, not among the program's static objects, whose order
// the linker chooses).
#include <gtest/gtest.h>

#include "apps/common/ui/RegisterWindowItems.h"

namespace {

class WindowItemsRegistered final : public ::testing::Environment {
  public:
    void SetUp() override { quorvan::ui::RegisterWindowItems(); }
};

[[maybe_unused]] ::testing::Environment* const kWindowItemsRegistered =
    ::testing::AddGlobalTestEnvironment(new WindowItemsRegistered);

}  // namespace
