// Quorvan with its window: start-up with the command line, then the event
// loop until the window closes.
#pragma once

#include <string>
#include <vector>

namespace quorvan::ui {

// Returns the program's exit status. When QUORVAN_SCREENSHOT names a PNG
// file, the window writes a picture of itself there once it is shown and
// the program ends (used by the display tests).
int RunQuorvanWindow(int& argc, char** argv, const std::vector<std::string>& args);

}  // namespace quorvan::ui
