// The user settings file: a few of the user's choices kept between runs as
// key=value lines ("UserSettings.txt" in the program's QUORVAN folder unless
// the configuration names another file).
#pragma once

#include <string>
#include <string_view>

namespace quorvan {

class QuorvanDecoder;

// Sets the settings folder and name: empty gives the program folder's
// "\QUORVAN\UserSettings.txt"; otherwise the folder is the text up to and
// including the last separator and the name the rest.
void SetUserSettingsFileName(QuorvanDecoder& qd, std::string_view name);
// Folder and name joined.
std::string GetUserSettingsPath(QuorvanDecoder& qd);

// Applies every key line of the file; an empty path is replaced by the
// settings path. A missing file changes nothing.
void ReadUserSettings(QuorvanDecoder& qd, std::string& path);

// Writes the whole file from the options, replacing any old one.
void WriteUserSettings(QuorvanDecoder& qd, const std::string& path);
// The file text with the given date and time lines.
std::string FormatUserSettings(QuorvanDecoder& qd, std::string_view date, std::string_view time);

// Options > "Save Settings Now".
void SaveUserSettingsNow(QuorvanDecoder& qd);

// Exit step: with "Save Settings On Exit" checked, or no settings file yet,
// writes the whole file; otherwise keeps the saved choices and only records
// "SaveSettingsOnExit=False". An empty path means the settings path.
void RecordSaveSettingsOnExitOff(QuorvanDecoder& qd, std::string& path);

}  // namespace quorvan
