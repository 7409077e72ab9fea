// Start-up of Quorvan, in its fixed order: start values, data folders, the
// first session, the manual, the protocol modules' table files, the main and
// user configuration files, the start-up scripts, the user settings and last
// the command line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

class QuorvanDecoder;

// Runs start-up with the command line (empty: none). True when the command
// line decoded into an output file and the program is to end.
bool RunStartup(QuorvanDecoder& qd, std::string_view commandLine);
// The same with the command line already split into its tokens (the
// program's arguments).
bool RunStartup(QuorvanDecoder& qd, const std::vector<std::string>& commandLineTokens);
// The last step alone, for a window that runs start-up without its command
// line first and decodes the command line's input once it shows.
bool RunStartupCommandLine(QuorvanDecoder& qd, const std::vector<std::string>& commandLineTokens);

// Creates the data folders that start-up needs when they are missing.
void CreateProgramFolders();

// Reads QUORVAN/QUORVANAPP.ICF (a message when it is missing), then
// QUORVAN/USER/QUORVANUSER.ICF when it exists.
void ReadStartupConfigFiles(QuorvanDecoder& qd);

}  // namespace quorvan
