// The TCAP-user OID table file as lines. Lookups read the file at every
// call; its lines are kept and read from disk again only when the file's
// path, size or modification time changes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

// The file's lines, or nothing when the file does not exist.
std::shared_ptr<const std::vector<std::string>> TcapOidFileLines(const std::string& path);

// The lines of a module file of a TCAP user (an operation module, an errors
// file), kept for many files and read from disk again only when one
// changes; nothing when the file does not exist.
std::shared_ptr<const std::vector<std::string>> TcapModuleFileLines(const std::string& path);

// Today's date as the module files written by the tools carry it.
std::string ModuleFileDate();

// The words of a row: separated by one or more blanks (a tab counts as one).
std::vector<std::string> SplitTcapOidWords(std::string_view line);

}  // namespace quorvan
