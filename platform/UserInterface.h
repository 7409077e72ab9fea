// The one door through which decoding code asks or tells the user something.
// The windows implement it with Qt, batch runs with BatchUi, tests with
// HeadlessUi.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class BoxIcon { None, Error, Warning, Information, Question };
enum class BoxAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageBox {
    std::string text;
    std::string title;
    BoxButtons buttons = BoxButtons::Ok;
    BoxIcon icon = BoxIcon::None;
    // The button that answers when the user just presses Enter (and the
    // answer a headless run takes).
    BoxAnswer defaultAnswer = BoxAnswer::Ok;
    // The answer a run without a user takes when it differs from the default
    // (a loop guard asks "Exit this loop ?" with No as the default button,
    // but a batch run must not loop on).
    std::optional<BoxAnswer> unattendedAnswer = std::nullopt;
};

// The SCCP-user dialog: which protocol decodes the data of a subsystem
// number that has no user. The lines are the dialog's three labels.
struct SccpUserRequest {
    std::string ssnLine;             // "Can not find SCCP-User for SSN = ..."
    std::string mtpLine;             // "MTP : ..."
    std::string inputLineLine;       // "Input Line Number : ..." or empty
    std::vector<std::string> users;  // the choices, in their order
    std::string preselected;         // "TCAP"
};
// Another program to start: the program path first, then its arguments,
// each passed as it stands (no shell). The caller does not wait for it.
struct ProgramStart {
    std::vector<std::string> argv;
    bool minimized = false;  // start with its window minimized and focused
    bool maximized = false;  // start with its window maximized and focused
    // When set, receives the system's reason when the program cannot start.
    std::string* startError = nullptr;
    // Called on the interface thread when the started program ends with a
    // failure (an exit status other than 0, or a signal), with how it ended
    // ("exit status 1", "killed by signal 11 (SIGSEGV)"). A run without a
    // desktop starts nothing and never calls it.
    std::function<void(const std::string& how)> onFailure;
};

// An open or save file dialog. The filter is written as pairs of a shown name
// and its patterns, all joined by "|":
// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*".
struct FileDialogRequest {
    std::string title;
    std::string fileName;  // the proposed name (a path or a bare name)
    std::string filter;
    std::string startFolder;        // empty: the dialog's own choice
    int filterIndex = 1;            // the filter pair selected at first (1: the first)
    std::int32_t flags = 0;         // option flags a script set, passed on unchanged
    bool mustExist = false;         // open: only an existing file is accepted
    bool confirmOverwrite = false;  // save: ask before replacing a file
    // When set, receives the filter pair (1: the first) selected when the
    // user chose a file; a dialog that cannot tell leaves it unchanged.
    int* chosenFilterIndex = nullptr;
};

// A modal choice of one item from a drop-down list (choice from the list
// only), with OK as the default button and Cancel: the caption, the label
// lines above the list, the fixed label before it and the items in their
// order, `preselected` selected first.
struct ListChoiceRequest {
    std::string title;
    std::vector<std::string> lines;
    std::string listLabel;
    std::vector<std::string> items;
    std::size_t preselected = 0;
};

// The TCAP-user dialog: which application protocol decodes the components
// of a subsystem number that has no TCAP user.
struct TcapUserRequest {
    std::string ssnLine;             // "Can not find TCAP-User for SSN = ..."
    std::string inputLineLine;       // "Input Line Number : ..." or empty
    std::vector<std::string> users;  // "MAP", "INAP", "CAP", "MOVRIN"
    std::string preselected;
};

// The dialogue user-information module dialog: the names of the module
// files that fit, in their order, the first selected.
struct DuiModuleRequest {
    std::vector<std::string> names;
};
struct DuiModuleAnswer {
    std::string name;            // the selected name; empty for Cancel
    bool doNotAskAgain = false;  // "Do not show this dialogue box again"
};

// The IS-41 module dialog: the names of the module files of the IS-41
// folder, in their order, the first selected.
struct Is41ModuleRequest {
    std::vector<std::string> names;
};

struct SccpUserAnswer {
    std::string user;            // the combo box text
    bool applyToSession = true;  // "Apply to this session"
};

// The answers given below "without a window" or "without a desktop" are the
// ones every run without them shares (batch runs, headless tools, tests):
// a windowed interface overrides each.
class UserInterface {
  public:
    virtual ~UserInterface() = default;

    // Shows a modal message box and returns the button chosen.
    virtual BoxAnswer ShowMessage(const MessageBox& box) = 0;

    // False when nobody can answer a question (a batch run): code that would
    // ask whether to go on fails instead, with a message that says why.
    virtual bool CanAsk() const { return true; }

    // Replaces the text of the decoder's output pane (windows only; a
    // headless run keeps it for whoever asks).
    virtual void ShowOutputText(std::string_view text) = 0;
    // Loads a text file into the output pane.
    virtual void LoadOutputFile(const std::string& path) = 0;

    // The system clipboard. ClipboardText() answers nothing when the
    // clipboard holds no text (an empty text is an answer); ClipboardFiles()
    // lists the files copied in the file manager, in their order. A run
    // without a desktop has an empty clipboard and ignores SetClipboardText().
    virtual std::optional<std::string> ClipboardText() { return std::nullopt; }
    virtual std::vector<std::string> ClipboardFiles() { return {}; }
    virtual void SetClipboardText(std::string_view text) { (void)text; }

    // Starts a program; false when it could not be started. A run without a
    // desktop starts nothing.
    virtual bool StartProgram(const ProgramStart& request) {
        (void)request;
        return false;
    }

    // File dialogs: the chosen path, or nothing when the user cancelled. A
    // run without a desktop chooses nothing.
    virtual std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) {
        (void)request;
        return std::nullopt;
    }
    virtual std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) {
        (void)request;
        return std::nullopt;
    }

    // Opens a file with the application the desktop associates with it, or a
    // web address ("http://...", "https://...") with the browser; false when
    // nothing could be opened. A run without a desktop opens nothing.
    virtual bool OpenWithDefaultApplication(const std::string& pathOrAddress) {
        (void)pathOrAddress;
        return false;
    }

    // Asks for one item of a list; nothing when cancelled. Without a window
    // the preselected item answers (nothing for an empty list).
    virtual std::optional<std::string> AskListChoice(const ListChoiceRequest& request) {
        if (request.preselected >= request.items.size()) return std::nullopt;
        return request.items[request.preselected];
    }

    // Asks for the SCCP user of a subsystem number; nothing when cancelled.
    // Without a window the dialog's defaults answer: the preselected user,
    // applied to the session.
    virtual std::optional<SccpUserAnswer> AskSccpUser(const SccpUserRequest& request) {
        return SccpUserAnswer{request.preselected, true};
    }

    // Asks which dialogue user-information module decodes the message.
    // Without a window the first name answers, as OK would.
    virtual DuiModuleAnswer AskDuiAsn1Module(const DuiModuleRequest& request) {
        return {request.names.empty() ? std::string() : request.names.front(), false};
    }

    // Asks which IS-41 module file interprets ANSI TCAP components: the
    // selected name (empty when OK is pressed with none selected), or nothing
    // for Cancel. Without a window the answer is Cancel.
    virtual std::optional<std::string> AskIs41Asn1Module(const Is41ModuleRequest& request) {
        (void)request;
        return std::nullopt;
    }

    // Asks for the TCAP user of a subsystem number; nothing when cancelled.
    // Without a window the preselected user answers, applied to the session.
    virtual std::optional<SccpUserAnswer> AskTcapUser(const TcapUserRequest& request) {
        return SccpUserAnswer{request.preselected, true};
    }
};

}  // namespace platform
