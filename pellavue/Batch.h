// Batch mode: convert one decoded-trace file to an HTML or RTF document
// without any window or message box.
#pragma once

#include <string>

#include "pellavue/CommandLine.h"
#include "pellavue/Settings.h"

namespace pellavue {

// What a batch conversion came to: `failure` is one line naming the file
// concerned and the reason, empty when a document was written.
struct BatchOutcome {
    bool written = false;
    std::string failure;
    // What was written: the document and its format ("HTML", "RTF") and the
    // number of messages it holds.
    std::string document;
    std::string format;
    int messages = 0;
};

// Converts as the command says, without a window or box.
BatchOutcome ConvertBatch(const BatchCommand& command, const ViewerSettings& settings);

// Runs the conversion that the command line ("-s -i file [-t rtf|htm]
// [-o output]") asks for, without a window or box.
BatchOutcome ConvertBatch(const std::string& commandLine, const ViewerSettings& settings);

// The same, giving only whether a document was written.
bool ConvertSilently(const std::string& commandLine, const ViewerSettings& settings);

}  // namespace pellavue
