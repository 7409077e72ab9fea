// The main window's rules, kept apart from the widgets so that they can be
// checked without a display: the toolbar table and its enabling rules, the
// search of the output pane, the names Save As proposes, direct output and
// the text-editor copy of the pane.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/UserInterface.h"

namespace quorvan {
class QuorvanDecoder;
}

namespace quorvan::ui {

// ---- Window state ------------------------------------------------------------

struct FindSettings {
    std::string text;
    std::int16_t direction = 1;  // 1 down, 2 up
    bool matchCase = false;
    bool searchMade = false;  // set by the first search, never cleared
};

struct WindowState {
    FindSettings find;
    bool directOutput = false;
    std::string directOutputFile = "DirectOutputToFile.quorvan.txt";
    std::ofstream directOutputStream;
    bool asn1ButtonsVisible = false;  // "TCAPASN1" and "DCODE" (set once at start-up)
};

// A decoding session's end: search down, without match case; the text stays.
void ResetFindAtSessionEnd(WindowState& ws);

// ---- Toolbar -----------------------------------------------------------------

inline constexpr int kToolbarButtons = 26;

struct ToolbarButtonInfo {
    int number;            // 1 to 26
    std::string_view tag;  // tells the buttons apart; empty for a separator
    std::string_view face;
    std::string_view tooltip;
    bool checkable;
};
const std::array<ToolbarButtonInfo, kToolbarButtons>& ToolbarButtons();
const ToolbarButtonInfo* FindToolbarButton(std::string_view tag);

struct ToolbarButtonState {
    bool visible = true;
    bool enabled = true;
    bool pressed = false;
};
struct ToolbarState {
    std::array<ToolbarButtonState, kToolbarButtons + 1> button{};  // by number, [0] unused
    const ToolbarButtonState& ByTag(std::string_view tag) const;
};

// Pressed states and enabling from the current options; runs the capture
// export's menu update last.
ToolbarState ToolBarUpdate(QuorvanDecoder& qd, const WindowState& ws);

// What a click leaves for the window to do.
enum class ToolbarAction { None, Open, SaveAs, DirectOutput, RunPellavue };
// Applies the option switches of the button with this tag.
ToolbarAction ToolbarClick(QuorvanDecoder& qd, std::string_view tag);

// The viewer program beside Quorvan, and Dorvant in its own folder below
// it (the build stages it there).
std::filesystem::path PellavueProgram();
std::filesystem::path DorvantProgram();

// ---- Direct output -----------------------------------------------------------

// The "DFO" button: switches direct output, asking for its file when switched
// on; clearScreen empties the pane.
void ToggleDirectOutput(QuorvanDecoder& qd, WindowState& ws,
                        const std::function<void()>& clearScreen);

// ---- Find --------------------------------------------------------------------

// Where the stored search finds its text in the pane's text, searching from
// the selection (selStart, selLength); nothing when there is no match.
std::optional<int> FindInPane(std::string_view paneText, int selStart, int selLength,
                              const FindSettings& find);
// The box of a failed search.
std::string FindFailureText(const FindSettings& find);
// Find Next is enabled after a search when nothing is selected or the
// selection is the search text (letter case counting only with match case).
bool FindNextEnabled(const FindSettings& find, std::string_view selectedText);

// ---- File names --------------------------------------------------------------

// An output name from an input name: an empty name is replaced (also for the
// caller) by the current input file; file type 0 gives "quorvan.txt", 1
// "quorvan.cap", others an empty result.
std::string GetOpenFileQuorvanName(QuorvanDecoder& qd, std::string& name, int fileType);
// The name Save As proposes.
std::string ProposedSaveAsName(QuorvanDecoder& qd);

inline constexpr const char* kTextFileFilter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
inline constexpr const char* kLogFileFilter =
    "Log Files (*.Log)|*.Log|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
// File > Open: traces and capture files (a capture is decoded as one in any
// decoder mode).
inline constexpr const char* kTraceOpenFilter =
    "Log Files (*.Log)|*.Log|Text Files (*.txt)|*.txt|"
    "Capture files (*.pcap *.pcapng *.cap *.snoop)|*.pcap;*.pcapng;*.cap;*.snoop|"
    "All Files (*.*)|*.*";

// Writes the pane's text as 8-bit text with CR LF line ends; false when the
// file cannot be written.
bool SavePaneText(const std::filesystem::path& path, std::string_view paneText);

// Writes the pane's text to a file (false when it cannot): the text pane's
// text, or the file a long output is shown from.
using PaneWriter = std::function<bool(const std::filesystem::path& path)>;
PaneWriter PaneTextWriter(std::string paneText);

// ---- Text editor -------------------------------------------------------------

std::filesystem::path TextEditorCopyPath();
// Saves the pane to the text-editor copy and opens it with the desktop's
// editor; a box tells what failed.
void ViewInTextEditor(QuorvanDecoder& qd, std::string_view paneText);
void ViewInTextEditor(QuorvanDecoder& qd, const PaneWriter& writePane);

// ---- Help --------------------------------------------------------------------

void HelpReadMe(QuorvanDecoder& qd);
void HelpQuickGuide(QuorvanDecoder& qd);
// Yes opens the address (when one is set).
void HelpRecordSavedHours(QuorvanDecoder& qd, const std::string& address);

}  // namespace quorvan::ui
