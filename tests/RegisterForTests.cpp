// Every test program of the decoder fills the hand-off registries as the
// programs do, before its first test runs. The registries are filled when the
// tests start, not while the program's static objects are being made: the
// tables they read are static objects of other files, made in an order the
// linker chooses.
#include <gtest/gtest.h>

#include "apps/common/RegisterSubsystems.h"

namespace {

class Registered final : public ::testing::Environment {
  public:
    void SetUp() override { quorvan::RegisterSubsystems(); }
};

[[maybe_unused]] ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new Registered);

}  // namespace
