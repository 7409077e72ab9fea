// Fills the hand-off registries and the subsystem services at start-up. The
// programs call it before the first decoder is made; the tests and the fuzz
// targets call it through their start-up helpers. Calling it again does
// nothing.
#pragma once

namespace quorvan {

void RegisterSubsystems();

}  // namespace quorvan
