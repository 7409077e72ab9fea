// The current ASN.1 module of Dorvant's window: the list of the module files
// of the module folder (the drop-down list on the toolbar), the choice of a
// module file anywhere, which makes its folder the module folder, and the
// five most recently used modules. The list is a model here; the window
// draws it. Paths are compared without regard to letter case.
#pragma once

#include <string>
#include <vector>

#include "dorvant/DorvantOptions.h"

namespace quorvan {

// The drop-down list: the module file names (without folder) and the
// selected entry (-1 for none).
struct DorvantModuleList {
    std::vector<std::string> entries;
    int selected = -1;
};

// A selection in the list: the entry becomes the current module (in the
// module folder). The recently used list does not change.
void SelectAsn1Module(DorvantOptions& options, DorvantModuleList& list, int index);

// Fills the list with the module files ("*.ASN1.TXT" in any case) of the
// folder, sorted; nothing is selected.
void SaveFileNames(DorvantModuleList& list, const std::string& folder);

// The list of the module folder; the entry that equals the current module
// name (in any case), else the first, is selected and becomes current. An
// empty list leaves the current module as it was.
void UpdateASN1ModuleList(DorvantOptions& options, DorvantModuleList& list);

// The list of the folder, with the entry equal to the name selected and made
// current. When the name is not listed (a file chosen with "All Files" whose
// name does not end in ".ASN1.txt", or a deleted file), nothing is selected
// and the current module stays the one the caller set.
void UpdateASN1ModuleListNew(DorvantOptions& options, DorvantModuleList& list,
                             const std::string& folder, const std::string& name);

// The module chosen in the open dialog of "Change ASN.1 Module Directory":
// when the file exists and the path names a folder, its folder becomes the
// module folder, it becomes the current module and the newest recently used
// one. False when nothing changed.
bool ChooseAsn1ModuleFile(DorvantOptions& options, DorvantModuleList& list,
                          const std::string& path);

// Puts an existing module file at the top of the recently used list: a
// listed path moves up (in the form in which it is stored), a new one is
// added in front, dropping the oldest of a full list. False when the file
// does not exist (the list is unchanged).
bool UpdateASN1MRU(DorvantOptions& options, const std::string& path);

// The recently used entry n (1 to 5) becomes the current module and moves
// to the top when its file still exists. False when n is out of range or
// the entry holds no folder.
bool UseASN1MRU(DorvantOptions& options, DorvantModuleList& list, int n);

// The number of the recently used entries shown (1 to 5 are used in order).
int UsedMruEntries(const DorvantOptions& options);

}  // namespace quorvan
