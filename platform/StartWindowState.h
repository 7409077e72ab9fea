// The window state a program was started in. A program started through
// UserInterface::StartProgram with a minimized or maximized window finds the
// state in its environment (there is no other way to pass it to a desktop
// program) and shows its main window that way.
#pragma once

namespace platform {

enum class StartWindowState { Normal, Minimized, Maximized };

// The environment variable that carries the state to the started program:
// "minimized" or "maximized"; absent for a normal window.
inline constexpr const char* kStartWindowStateVariable = "QUORVAN_START_WINDOW";

// The state this program was started in.
StartWindowState RequestedStartWindowState();

}  // namespace platform
