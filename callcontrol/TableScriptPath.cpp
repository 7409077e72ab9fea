#include "callcontrol/TableScriptPath.h"

#include "framework/Conversions.h"
#include "framework/FileCheckRounds.h"
#include "framework/PathResolver.h"
#include "framework/config/ConfigText.h"
#include "platform/ProgramFolder.h"

namespace quorvan {

std::string ResolveTableScriptPath(std::string_view tableFolder, std::string_view scriptName) {
    const std::string_view name = TrimText(scriptName, " ");
    const std::string upper = config::Upper(name.substr(0, 9));
    // Found in any letter case through the path resolver, as the table file
    // itself is.
    if (upper == "APP.PATH\\" || upper == "APP.PATH/") {
        return ResolvePathInRound(platform::ProgramFolder().string() + std::string(name.substr(8)));
    }
    if (name.find_first_of("\\/:") == std::string_view::npos) {
        return ResolvePathInRound(std::string(tableFolder) + "/" + std::string(name));
    }
    return std::string(name);
}

}  // namespace quorvan
