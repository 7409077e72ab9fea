// The viewer's command line. The program parses its arguments one by one
// (ParseViewerArguments); the text forms below read one command line as
// the viewer receives it in open mode ("-s ", "-i ", "-t ", "-p ", "-o "
// found by a case-insensitive search, values cut from the text as given).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pellavue {

// True when the command line asks for a batch conversion ("-s " anywhere).
bool IsBatchCommandLine(const std::string& commandLine);

// What open mode takes from the command line.
struct OpenCommand {
    // "RTF" or "HTML" when "-t " is given; none otherwise.
    std::optional<std::string> format;
    // File to open ("-i "), trimmed; empty without "-i ".
    std::string fileName;
    // Folder value of "-p ", trimmed; empty without "-p ".
    std::string folder;
};
OpenCommand ParseOpenCommandLine(const std::string& commandLine);

// The folder proposed by Save: the "-p " value with a separator appended when
// something of that name exists, else empty.
std::string CommandLineFolder(const std::string& folderValue);

// What batch mode takes from the command line.
struct BatchCommand {
    std::string input;      // file to convert
    std::string extension;  // "htm" or "rtf"
    std::string output;     // document to write
};
// Nothing when "-i " is missing or has no usable value.
std::optional<BatchCommand> ParseBatchCommandLine(const std::string& commandLine);

// What the program's arguments ask for.
struct ViewerArguments {
    enum class Request {
        Window,   // no arguments: the empty window
        Open,     // open mode on `input`
        Batch,    // "-s": convert `input` without a window
        Help,     // "-h", "--help", "-?"
        Version,  // "--version"
        Wrong,    // a wrong command line: `what` and `name` say why
    };
    Request request = Request::Window;
    std::string what;
    std::string name;
    std::string input;   // "-i FILE" or the plain argument
    std::string folder;  // "-p FOLDER"
    std::string output;  // "-o FILE" (batch mode)
    // "RTF" or "HTML" from "-t" (rtf; htm or html), none without it.
    std::optional<std::string> format;
};

// Parses the arguments: options in any letter case and order, "-i", "-p"
// and "-o" taking the words that follow up to the next option (a path with
// blanks needs no quotes), "-t" one word; a plain argument is the trace. A
// single argument holding blanks and starting with "-" is the whole command
// line in one text and is split at its blanks first.
ViewerArguments ParseViewerArguments(const std::vector<std::string>& args);

// The open-mode command line text that ParseOpenCommandLine reads back into
// the same file, folder and format.
std::string OpenCommandLineText(const ViewerArguments& args);

// The batch command with the output name derived as the text form derives
// it (the input name with the extension of the format).
BatchCommand BatchCommandOf(const ViewerArguments& args);

// The application title, by which a later viewer started on a file finds and
// closes this one, and the keep-window controls that mirror it.
class ApplicationTitle {
  public:
    static constexpr const char* kKept = "Pellavue";
    static constexpr const char* kReplaceable = "Pellavue1";

    const std::string& Title() const { return title_; }
    bool KeepWindowChecked() const { return keepChecked_; }
    // The menu item and the check box are usable (and the box visible).
    bool KeepWindowEnabled() const { return keepEnabled_; }

    // A file opened from the command line: replaceable, keep-window usable
    // and clear.
    void OpenedFromCommandLine();
    // A file opened by File > Open or a drop: kept, keep-window unusable.
    void OpenedByUser();
    // The keep-window check box or menu item set to `keep`.
    void SetKeepWindow(bool keep);
    // The menu item chosen: toggles the value.
    void ToggleKeepWindow() { SetKeepWindow(!keepChecked_); }

  private:
    std::string title_ = kKept;
    bool keepChecked_ = false;
    bool keepEnabled_ = false;
};

}  // namespace pellavue
