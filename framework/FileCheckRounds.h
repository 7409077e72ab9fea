// Check rounds of the table, module and parameter-type files.
//
// While rounds are on, FileStampOf looks at each path once per round and
// keeps its stamp for the rest of it, so that the files cost no status call
// per message. A decoding session turns rounds on at its start (every start
// is a new round: the window starts a session at every decode, so a table
// edited between two decodes is read again) and off at its end; with
// rounds off every look sees the disk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvan {

// Rounds on, and the next look at each path sees the disk: for a caller
// that knows a file may have changed within a session ("check tables now").
void CheckTableFilesNow();
// Rounds off: every look sees the disk.
void EndFileCheckRounds();
// Counts every round started, so that other keepers of file stamps (the
// TCAP users' files) can follow them.
std::uint64_t FileCheckRound();

// ResolvePathString of a table or module file's name, kept for the rest of
// the round while rounds are on (the case-insensitive search and its status
// calls are made once per name and round); with rounds off, the disk's
// answer of the moment.
std::string ResolvePathInRound(std::string_view name);

// The program folder (platform::ProgramFolderRef) as a string, read once
// per round while rounds are on (QUORVAN_HOME is not looked up at every
// name; an override of the folder within the round is followed); with
// rounds off, the folder of the moment.
const std::string& ProgramFolderInRound();

struct FileCheckCounts {
    std::uint64_t looks = 0;  // status calls made
};
const FileCheckCounts& FileCheckCounters();

}  // namespace quorvan
