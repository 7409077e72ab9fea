#include "pellavue/StatusTexts.h"

#include "pellavue/MessageStore.h"
#include "pellavue/TextOps.h"

namespace pellavue {

std::string MessageCountText(int displayed, int total, bool filterTestMessages,
                             std::optional<int> found) {
    if (!filterTestMessages)
        return text::Str(found.value_or(total)) + " messages displayed (test messages included)";
    const int excluded = total - displayed;
    const std::string listed = text::Str(found.value_or(displayed));
    if (excluded < 1) return listed + " messages displayed, no test messages excluded";
    return listed + " messages displayed,  " + text::Str(excluded) + " test messages excluded";
}

std::string FilePanelText(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return "File: " + (slash == std::string::npos ? path : path.substr(slash + 1));
}

int MessageIndexFromKey(const std::string& key) {
    const double v = text::Val(text::Mid(key, 9));
    if (v < 0 || v > kMaxMessages) return 0;
    return static_cast<int>(v);
}

}  // namespace pellavue
