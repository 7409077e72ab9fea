// The Qt 6 Widgets implementation of the user interface: message boxes,
// file dialogs, the clipboard, the output pane and the start of other
// programs and documents. Texts cross as 8-bit (Latin-1) text, file names in
// the local 8-bit encoding. A decode may run on a worker thread: every call
// made there is carried out on the interface thread, the caller waiting for
// its answer.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/UserInterface.h"

namespace platform {

class QtUserInterface : public UserInterface {
  public:
    // Where the output pane's text goes; set by the window that shows it.
    using OutputSink = std::function<void(const QString& text)>;
    // Offered a file to show before its text is read whole (on the calling
    // thread); true when it took the file.
    using OutputFileSink = std::function<bool(const std::string& path)>;
    // Offered every message box first (on the calling thread): an answer
    // given here is the box's answer and no box is shown.
    using BoxFilter = std::function<std::optional<BoxAnswer>(const MessageBox& box)>;

    QtUserInterface() = default;

    // The window that owns the boxes and dialogs (may be unset or gone).
    void SetParentWindow(QWidget* parent) { parent_ = parent; }
    QWidget* ParentWindow() const { return parent_.data(); }
    void SetOutputSink(OutputSink sink) { sink_ = std::move(sink); }
    void SetOutputFileSink(OutputFileSink sink) { fileSink_ = std::move(sink); }
    void SetBoxFilter(BoxFilter filter) { boxFilter_ = std::move(filter); }

    BoxAnswer ShowMessage(const MessageBox& box) override;
    void ShowOutputText(std::string_view text) override;
    void LoadOutputFile(const std::string& path) override;

    std::optional<std::string> ClipboardText() override;
    std::vector<std::string> ClipboardFiles() override;
    void SetClipboardText(std::string_view text) override;

    // Starts argv[0] with the other elements as its arguments, without a
    // shell and without waiting for it. The window state reaches the program
    // through its environment (StartWindowState.h); showing it is the
    // program's affair. Its end is looked for while this object lives: a
    // failure goes to the request's onFailure.
    bool StartProgram(const ProgramStart& request) override;

    std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) override;
    bool OpenWithDefaultApplication(const std::string& pathOrAddress) override;

    std::optional<std::string> AskListChoice(const ListChoiceRequest& request) override;
    std::optional<SccpUserAnswer> AskSccpUser(const SccpUserRequest& request) override;
    std::optional<SccpUserAnswer> AskTcapUser(const TcapUserRequest& request) override;
    DuiModuleAnswer AskDuiAsn1Module(const DuiModuleRequest& request) override;
    // The dialog "frmIS41ASN1" with its list "lstASN1Module".
    std::optional<std::string> AskIs41Asn1Module(const Is41ModuleRequest& request) override;

    // 8-bit text and file names to and from Qt.
    static QString FromText(std::string_view text);
    static std::string ToText(const QString& text);
    static QString FromPath(const std::string& path);
    static std::string ToPath(const QString& path);

    // The SCCP-user and TCAP-user dialogs offer "Apply to all subsystems":
    // its answer stands for every later question until this is called (a
    // new decode).
    void ForgetAnswersForAll() {
        sccpForAll_.reset();
        tcapForAll_.reset();
    }

    // Runs the call on the interface thread and waits for it there (at
    // once when called on that thread).
    static void OnInterfaceThread(const std::function<void()>& call);

  private:
    // The programs started and not yet ended.
    struct Child {
        long pid = -1;
        std::function<void(const std::string& how)> onFailure;
    };
    void WatchChildren();

    std::vector<Child> children_;
    std::unique_ptr<QTimer> childWatch_;
    QPointer<QWidget> parent_;
    OutputSink sink_;
    OutputFileSink fileSink_;
    BoxFilter boxFilter_;
    std::optional<SccpUserAnswer> sccpForAll_;
    std::optional<SccpUserAnswer> tcapForAll_;
    std::string lastOutput_;
};

}  // namespace platform
