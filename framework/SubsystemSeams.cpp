#include "framework/SubsystemSeams.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace quorvan {

SubsystemSeams& Seams() {
    static SubsystemSeams seams{};
    return seams;
}

std::vector<std::string_view> MissingSeams() {
    const SubsystemSeams& s = Seams();
    const std::pair<const void*, std::string_view> seams[] = {
        {s.transport, "transport"}, {s.capture, "capture"},
        {s.tcap, "tcap"},           {s.callControl, "callcontrol"},
        {s.bssap, "bssap"},         {s.script, "script"},
        {s.printout, "printout"},   {s.paramInterp, "paraminterp"},
        {s.dorvant, "dorvant"},
    };
    std::vector<std::string_view> missing;
    for (const auto& [seam, name] : seams) {
        if (seam == nullptr) missing.push_back(name);
    }
    return missing;
}

void CheckSeams() {
    const std::vector<std::string_view> missing = MissingSeams();
    if (missing.empty()) return;
    for (const std::string_view name : missing) {
        std::fprintf(stderr, "Error : the %.*s subsystem registered no services\n",
                     static_cast<int>(name.size()), name.data());
    }
    std::fflush(stderr);
    std::abort();
}

}  // namespace quorvan
