#include "dorvant/DorvantModuleList.h"

#include <algorithm>
#include <filesystem>

#include "dorvant/DorvantWindowRules.h"
#include "framework/FileOps.h"

namespace quorvan {

void SelectAsn1Module(DorvantOptions& options, DorvantModuleList& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.entries.size())) return;
    list.selected = index;
    const std::string& entry = list.entries[static_cast<std::size_t>(index)];
    options.strAsn1ModuleFile = JoinFolder(options.strAsn1ModuleDir, entry);
    options.txtASN1ModFileName = options.strAsn1ModuleFile;
    options.strAsn1ModuleName = NameOfPath(entry);
    options.blnAsn1ModuleChosen = true;
}

void SaveFileNames(DorvantModuleList& list, const std::string& folder) {
    list.entries = ListAsn1ModuleNames(folder);
    list.selected = -1;
}

namespace {

int FindEntry(const DorvantModuleList& list, const std::string& name) {
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        if (SamePathIgnoringCase(list.entries[i], name)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void UpdateASN1ModuleList(DorvantOptions& options, DorvantModuleList& list) {
    SaveFileNames(list, options.strAsn1ModuleDir);
    if (list.entries.empty()) return;
    const int found = FindEntry(list, options.strAsn1ModuleName);
    SelectAsn1Module(options, list, found < 0 ? 0 : found);
}

void UpdateASN1ModuleListNew(DorvantOptions& options, DorvantModuleList& list,
                             const std::string& folder, const std::string& name) {
    SaveFileNames(list, folder);
    const int found = FindEntry(list, name);
    if (found >= 0) SelectAsn1Module(options, list, found);
}

namespace {

// The module of a full path becomes current: folder, path, name, and the
// list of its folder.
void MakeCurrent(DorvantOptions& options, DorvantModuleList& list, const std::string& path) {
    options.strAsn1ModuleDir = FolderOfPath(path);
    options.txtASN1ModFileName = path;
    options.strAsn1ModuleFile = path;
    options.strAsn1ModuleName = NameOfPath(path);
    options.blnAsn1ModuleChosen = true;
    UpdateASN1ModuleListNew(options, list, options.strAsn1ModuleDir, options.strAsn1ModuleName);
}

}  // namespace

bool ChooseAsn1ModuleFile(DorvantOptions& options, DorvantModuleList& list,
                          const std::string& path) {
    if (!FileExists(path) || !HoldsSeparator(path)) return false;
    MakeCurrent(options, list, path);
    UpdateASN1MRU(options, path);
    return true;
}

int UsedMruEntries(const DorvantOptions& options) {
    int used = 0;
    while (used < kDorvantMruMax && options.blnAsn1MruUsed[static_cast<std::size_t>(used)]) ++used;
    return used;
}

bool UpdateASN1MRU(DorvantOptions& options, const std::string& path) {
    if (!FileExists(path)) return false;
    auto& mru = options.strAsn1Mru;
    auto& used = options.blnAsn1MruUsed;
    const int next = std::clamp<int>(options.intAsn1MruNext, 1, kDorvantMruMax);
    int found = 0;  // 1-based
    if (used[0]) {
        for (int i = 1; i <= next; ++i) {
            const auto at = static_cast<std::size_t>(i - 1);
            if (used[at] && SamePathIgnoringCase(mru[at], path)) {
                found = i;
                break;
            }
        }
    }
    if (found == 1) return true;
    if (found > 1) {
        const std::string moved = mru[static_cast<std::size_t>(found - 1)];
        for (int i = found; i > 1; --i)
            mru[static_cast<std::size_t>(i - 1)] = mru[static_cast<std::size_t>(i - 2)];
        mru[0] = moved;
        return true;
    }
    if (!used[0]) {
        mru[0] = path;
        used[0] = true;
        options.intAsn1MruNext = 2;
        return true;
    }
    // Entries 1 to next - 1 move down one place; with a full list (next is
    // 5) the old entry 5 is dropped.
    for (int i = next; i > 1; --i) {
        mru[static_cast<std::size_t>(i - 1)] = mru[static_cast<std::size_t>(i - 2)];
        used[static_cast<std::size_t>(i - 1)] = true;
    }
    mru[0] = path;
    used[0] = true;
    options.intAsn1MruNext = static_cast<std::int16_t>(std::min(next + 1, kDorvantMruMax));
    return true;
}

bool UseASN1MRU(DorvantOptions& options, DorvantModuleList& list, int n) {
    if (n < 1 || n > kDorvantMruMax) return false;
    const std::string entry = options.strAsn1Mru[static_cast<std::size_t>(n - 1)];
    if (!HoldsSeparator(entry)) return false;
    MakeCurrent(options, list, entry);
    UpdateASN1MRU(options, entry);
    return true;
}

}  // namespace quorvan
