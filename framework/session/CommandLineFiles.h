// The files and settings a command line names.
#pragma once

#include <string>

namespace quorvan {

// The files a command line names.
struct CommandLineFiles {
    std::string input, output, config;
    bool haveInput = false, haveOutput = false, haveConfig = false;
    bool badOption = false;
    bool toStdout = false;  // "-o -"
    int workers = -1;       // "-w N" (0: the cores available); -1: not given
};

}  // namespace quorvan
