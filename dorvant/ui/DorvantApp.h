// Dorvant's window run: the application object, the main window started
// without a command line, shown in the state the starting program asked for.
#pragma once

namespace quorvan::ui {

// Runs the window until it is closed; the program's exit status.
int RunDorvantWindow(int& argc, char** argv);

}  // namespace quorvan::ui
