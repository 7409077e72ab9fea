// Every test program of the decoder fills the hand-off registries as the
// programs do, before its first test runs.
#include "apps/common/RegisterSubsystems.h"

namespace {

const bool kRegistered = [] {
    quorvan::RegisterSubsystems();
    return true;
}();

}  // namespace
