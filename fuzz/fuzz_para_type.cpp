// Parameter-type text into the reader: the table it gives, lookups of the
// names of its lines and of fixed names, and the script path of every line
// resolved against a current file. The table is read from memory (the same
// reader the files go through); boxes go to a headless user interface.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "paraminterp/ParaType.h"
#include "platform/HeadlessUi.h"

namespace {

struct Shared {
    platform::HeadlessUi ui;
    quorvan::ParaFiles files;
    std::vector<std::string_view> lines;
    unsigned checksum = 0;
    Shared() {
        files.paraPath = "/data/ASN1/MAP/MAP.PARA.txt";
        files.loaded = true;
    }
    void Touch(std::string_view text) {
        if (text.empty()) return;
        checksum += static_cast<unsigned char>(text.front());
        checksum += static_cast<unsigned char>(text.back());
    }
};

Shared& Once() {
    static Shared shared;
    return shared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 16384) return -1;
    Shared& s = Once();
    s.ui.ClearBoxes();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    s.files.table.ReadText(text, s.files.paraPath, s.ui);
    for (const auto& b : s.ui.Boxes()) s.Touch(b.text);
    s.lines.clear();
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        s.lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    for (const std::string_view line : s.lines) {
        // The line as a name, and its first word as a name.
        s.Touch(s.files.table.GetParameterType(line));
        s.Touch(s.files.table.GetParameterScriptFileName(line.substr(0, line.find(' '))));
        s.Touch(quorvan::ResolveParaScriptPath(s.files, line, "/prog"));
    }
    const auto& entries = s.files.table.Entries();
    // The first entry is the one its name finds.
    if (!entries.empty() &&
        s.files.table.GetParameterType(entries.front().name) != entries.front().keyword)
        __builtin_trap();
    for (const auto& e : entries)
        s.Touch(quorvan::ResolveParaScriptPath(s.files, e.scriptFile, "/prog"));
    // The table and boxes go with their input (see fuzz_asn1_module.cpp).
    s.files.table = quorvan::CParaType();
    s.ui.ClearBoxes();
    return 0;
}
