// The viewer's command line: one text, options found by a case-insensitive
// search ("-s ", "-i ", "-t ", "-p ", "-o "), values cut from the text as given.
#pragma once

#include <optional>
#include <string>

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
