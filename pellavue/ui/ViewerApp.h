// The viewer with its window: start-up, open mode and the event loop.
#pragma once

#include <string>

namespace pellavue::ui {

// Runs the window viewer for the command line (open mode, or empty) and
// returns the program's exit status. When the environment variable
// PELLAVUE_SCREENSHOT names a file, the window (with its chart window) is
// saved there as a PNG picture once the trace is shown, and the viewer ends.
int RunViewer(int argc, char** argv, const std::string& commandLine);

}  // namespace pellavue::ui
