// Fills the window's registry of menu items (framework/ui/WindowItems.h)
// from each subsystem's window code. The program with its window calls it
// at start-up, after RegisterSubsystems; the window tests through their
// start-up helper. It then checks that every item the window binds has its
// command, and stops the program naming those without. Calling it again
// does nothing.
#pragma once

namespace quorvan::ui {

void RegisterWindowItems();

}  // namespace quorvan::ui
