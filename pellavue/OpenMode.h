// Opening the file named on the command line (open mode): the checks and
// questions before the trace is shown.
#pragma once

#include <string>

#include "pellavue/CommandLine.h"
#include "pellavue/MessageStore.h"
#include "pellavue/Settings.h"
#include "platform/UserInterface.h"

namespace pellavue {

struct OpenModeResult {
    // False: the program ends (missing file, no decoded data, or No to the
    // test-message question); the window is never shown.
    bool show = false;
    // The folder that Save proposes ("-p "), ending in a separator; empty
    // when not given or not existing.
    std::string commandLineFolder;
    // Status panel 2: "File: " + the file's name without its folder.
    std::string filePanel;
};

// Sets the title to replaceable, takes the format, file and folder from the
// command line, reads the file into the store and asks about a trace of test
// messages only (Yes clears the test-message filter). The caller closes the
// previous replaceable viewer after the title is set, and on success runs the
// presentation steps.
OpenModeResult OpenFromCommandLine(const std::string& commandLine, clsC7Messages& store,
                                   ViewerSettings& settings, ApplicationTitle& title,
                                   platform::UserInterface& ui);

}  // namespace pellavue
