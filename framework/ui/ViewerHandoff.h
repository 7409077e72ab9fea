// Handing the decoded text to the viewer Pellavue, and starting Dorvant.
// Only a file and an argument vector cross to the other program.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {
class QuorvanDecoder;
}

namespace quorvan::ui {

struct ViewerHandoff {
    std::string handedFile;   // the decoded-trace file below TEMP/Pellavue
    std::string inputFolder;  // the input file's folder (ending with a separator), or empty
    std::vector<std::string> argv;
};

// The file and the viewer's arguments for the current input file: "-t RTF"
// for rich-text output (first, as the viewer ends the "-i" value only at
// "-p" or "-o"), "-i" and the file, then "-p" and the input folder when it
// exists.
ViewerHandoff PlanViewerHandoff(QuorvanDecoder& qd);

// Saves the pane's text as the handed file and starts the viewer on it;
// false when nothing was started (a box says why).
bool RunPellavue(QuorvanDecoder& qd, std::string_view paneText);
// The same with the pane written by `writePane` (WindowLogic.h).
bool RunPellavue(QuorvanDecoder& qd,
                 const std::function<bool(const std::filesystem::path&)>& writePane);

// Decode > "DRAVEL / ASN.1 BER ...": starts Dorvant, or tells that it is a
// separate program when it is missing.
void StartDorvant(QuorvanDecoder& qd);

}  // namespace quorvan::ui
