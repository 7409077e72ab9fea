// Batch mode: convert one decoded-trace file to an HTML or RTF document
// without any window or message box.
#pragma once

#include <string>

#include "pellavue/Settings.h"

namespace pellavue {

// Runs the conversion that the command line ("-s -i file [-t rtf|htm]
// [-o output]") asks for. True when a document was written; every failure
// ends the run silently.
bool ConvertSilently(const std::string& commandLine, const ViewerSettings& settings);

}  // namespace pellavue
