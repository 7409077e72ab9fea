// The one form of a failure line that the programs print on stderr:
//
//   program: what happened: NAME
//
// and the system's reason for an error number. The program's name is set
// once by main().
#pragma once

#include <string>
#include <string_view>

namespace platform {

void SetProgramName(std::string_view name);
// "quorvan", "dorvant", "pellavue"; "quorvan" until set.
const std::string& ProgramName();

// "program: what: name" (": name" left out when name is empty), no line end.
std::string ErrorLine(std::string_view what, std::string_view name = {});
// ErrorLine on stderr with a line end, flushed.
void PrintErrorLine(std::string_view what, std::string_view name = {});

// The system's text for an error number ("No such file or directory").
std::string SystemReason(int error);

}  // namespace platform
