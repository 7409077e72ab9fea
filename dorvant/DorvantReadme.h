// Dorvant's manual: written to README/DORVANT_Readme.txt under the program
// folder when missing, shown in the output pane at start-up and opened in
// the text editor from Help > Read Me. An existing file, edited by the user
// or left by an older version, is never overwritten.
#pragma once

#include <string>

namespace platform {
class UserInterface;
}

namespace quorvan {

// (program folder)/README/DORVANT_Readme.txt.
std::string DorvantReadmePath();

// The manual's text, CR LF line ends.
std::string DorvantReadmeText();

// Creates or overwrites the manual file; false when it could not be written.
bool WriteReadmeFile();

// Clears the output pane, writes the manual when it is missing and loads it
// into the output pane.
void ShowReadmeFile(platform::UserInterface& ui);

// Help > Read Me: writes the manual when missing, then opens it in the text
// editor; false when there is no file to open or no editor started.
bool OpenReadmeInEditor(platform::UserInterface& ui);

}  // namespace quorvan
