// Rules of Dorvant's main window that need no widgets: the names Save As and
// the hex/binary conversion propose, the place of the output pane, the module
// files of a module folder and the file dialogs' filters. The window binds
// them to its controls; the tests check them headless.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

// ---- File dialog filters -------------------------------------------------------

// The input files of File > Open, Decode Multiple Files and the conversion.
inline constexpr const char* kDorvantInputFilter =
    "Log Files (*.log)|*.log|Bin Files (*.bin)|*.bin|Hex Files (*.hex)|*.hex|All Files (*.*)|*.*";
inline constexpr const char* kDorvantViewFilter =
    "Log Files (*.Log)|*.Log|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
inline constexpr const char* kDorvantTextFilter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
inline constexpr const char* kDorvantBinaryFilter =
    "Binary Files (*.bin)|*.bin|All Files (*.*)|*.*";
inline constexpr const char* kDorvantModuleFilter =
    "ASN1 Files (*.ASN1.txt)|*.ASN1.txt|All Files (*.*)|*.*";
inline constexpr const char* kDorvantScriptFilter = "ICF Files (*.icf)|*.icf|All Files (*.*)|*.*";

// The filter with the upper-case form of every pattern added beside it
// ("*.log" lists "*.log;*.LOG"), so that the dialogs of a file system that
// tells letter case apart show the files the patterns mean.
std::string WithUpperCasePatterns(std::string_view filter);

// ---- Proposed file names ---------------------------------------------------------

// The name File > Save As proposes, the first rule that applies: after a
// clipboard decode "Clipboard.dorvant.txt"; without an open file
// "dorvant.txt"; with the preserve option the open file's name followed by
// ".dorvant.txt"; a name whose file part holds a point: up to and including
// its last point, then "dorvant.txt"; else the name followed by
// ".dorvant.txt". "\" and "/" both end a folder.
std::string ProposedDorvantSaveAsName(std::string_view openFileName, bool clipboardDecoded,
                                      bool preserveExtension);

// The output name Tools > Hex2Bin Bin2Hex Conversion proposes: the open
// file's name with its extension replaced by "dorvant" (a point in a folder
// name does not count), then ".bin" for the text inputs (formats 1, 3 and 4)
// or ".hex.txt" for binary input; "dorvant" stands in for an empty name.
std::string ProposedConversionName(std::string_view openFileName, std::int16_t inputFormat);
// The save dialog's filter of the conversion for the input format.
const char* ConversionSaveFilter(std::int16_t inputFormat);

// ---- Paths -----------------------------------------------------------------------

// The path up to, not including, its last "\" or "/" (empty without one).
std::string FolderOfPath(std::string_view path);
// The text after the last "\" or "/" (the whole path without one).
std::string NameOfPath(std::string_view path);
bool HoldsSeparator(std::string_view path);
// A folder and a file name joined by the native separator.
std::string JoinFolder(std::string_view folder, std::string_view name);
// Paths compared without regard to letter case.
bool SamePathIgnoringCase(std::string_view a, std::string_view b);

// ---- Module folder ---------------------------------------------------------------

// The names (without folder) of the ordinary files of the folder matching
// "*.ASN1.TXT" in any letter case, sorted.
std::vector<std::string> ListAsn1ModuleNames(const std::string& folder);

// ---- Layout ----------------------------------------------------------------------

// The output pane's place in twips for a window size in twips: left 100,
// top 550, the window's width less 350 and its height less 1400, a width
// below 350 counting as 350 and a height below 2600 as 2600.
struct PanePlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
PanePlace OutputPanePlace(int windowWidth, int windowHeight);

}  // namespace quorvan
