// The path of a script that a call-control table file names, shared by the
// ISUP/BICC engine and the DSS1 and AAL2 modules.
#pragma once

#include <string>
#include <string_view>

namespace quorvan {

// "APP.PATH\..." lies below the program folder; a bare name lies in the
// table folder; a name holding a folder separator ("\" or "/") or ":" is
// used as it stands. The name is trimmed of blanks first.
std::string ResolveTableScriptPath(std::string_view tableFolder, std::string_view scriptName);

}  // namespace quorvan
