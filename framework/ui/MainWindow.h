// Quorvan's main window: toolbar, menu bar, pop-up menu, status bar and the
// output pane in which decoded text is shown. The rules behind its buttons
// and items live in WindowLogic; this class binds them to the widgets.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ErrorLines.h"
#include "framework/ui/FindDialog.h"
#include "framework/ui/NamedActions.h"
#include "framework/ui/TextFileIndex.h"
#include "framework/ui/WindowItems.h"
#include "framework/ui/WindowLogic.h"
#include "platform/qt/QtUserInterface.h"

namespace quorvan {
class QuorvanDecoder;
}

namespace quorvan::ui {

class OutputPane;
class PagedTextView;
class DecodeWorker;

// Settings of the window that the installation gives (empty: not offered).
struct MainWindowOptions {
    std::string downloadAddress;  // Help > "Download Latest Version"
    std::string recordAddress;    // Help > "Record 'Saved Hours' in Tolvane"
    std::string sysInfoTool;      // About > "System Info..."
    // The options from the environment: QUORVAN_DOWNLOAD_URL,
    // QUORVAN_RECORD_URL and QUORVAN_SYSINFO_TOOL.
    static MainWindowOptions FromEnvironment();
};

// The status bar: a click with the left button steps the decoder mode
// forward, with the right button backward.
class StatusLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
  signals:
    void clicked(bool forward);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class MainWindow : public QMainWindow, public FindHost {
    Q_OBJECT
  public:
    explicit MainWindow(MainWindowOptions options = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up with the program's arguments; true when the command line
    // decoded into an output file and the program is to end.
    bool Start(const std::vector<std::string>& args);

    QuorvanDecoder& Decoder() { return *decoder_; }
    platform::QtUserInterface& Ui() { return ui_; }
    WindowState& State() { return state_; }
    OutputPane& Pane() { return *pane_; }
    QToolBar& Toolbar() { return *toolbar_; }
    StatusLabel& Status() { return *status_; }
    // A long output is shown from its file (memory stays flat); the text
    // pane shows the others.
    PagedTextView& PagedView() { return *paged_; }
    bool PagedViewShown() const;
    // Outputs of this size and longer are shown paged (4 MB).
    void SetPagedViewFrom(std::uint64_t octets) { pagedViewFrom_ = octets; }

    // Decoding runs on a worker thread; meanwhile the status bar shows its
    // progress with Cancel, and the menus and the toolbar wait.
    bool Decoding() const { return decoding_; }
    void CancelDecode();
    QProgressBar& Progress() { return *progress_; }
    QPushButton& CancelButton() { return *cancel_; }
    // The errors of the last decode that went into the output instead of a
    // box each, and the choice to have a box for each ("Report each error").
    QLabel& ErrorCount() { return *errors_; }
    // Shown after a decode the user cancelled (until the next decode), as
    // the title then begins with "Cancelled: ".
    QLabel& CancelNote() { return *cancelNote_; }
    bool LastDecodeCancelled() const { return lastDecodeCancelled_; }
    QCheckBox& ReportEachError() { return *reportEach_; }

    // The toolbar button with this tag, and a menu or pop-up item by its
    // control name ("mnuFileSave", "mnuPopupCopy" ...).
    QAction* ToolbarAction(const std::string& tag) const;
    QAction* MenuAction(const std::string& controlName) const;

    // The check mark of Tools > "Create TCAP User ASN.1 Module for
    // Components" (off at start, never saved).
    bool GetCreateTCAPUserASN1ComponentFile() const;

    // Window commands.
    void ToolBarUpdate();
    void UpdateMainMenu();
    void ClearScreen(bool clearAlways);
    void FindText() override;
    void UpdateFindSettings(const std::string& text, std::int16_t direction,
                            bool matchCase) override;
    void GetFindSettings(std::string& text, std::int16_t& direction,
                         bool& matchCase) const override;
    void SaveAs();
    void ViewFile();
    void OpenTraceFile();
    void DecodeFiles(const std::vector<std::string>& files);
    void ShowFileInTitle(const std::string& file);
    void DecodeClipboard();
    void ShowFindDialog();
    void ShowAboutBox();
    void ShowDecodeOctetsDialog();

    // Everything the options show: toolbar, check marks, enabling, status.
    void Refresh();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildToolbar();
    void BuildMenus();
    void BuildFileMenu(QMenuBar* bar);
    void BuildEditMenu(QMenuBar* bar);
    void BuildDecodeMenu(QMenuBar* bar);
    void BuildToolsMenu(QMenuBar* bar);
    void BuildOptionsMenu(QMenuBar* bar);
    void BuildHelpMenu(QMenuBar* bar);
    void BuildPopup();
    QAction* AddItem(QMenu* menu, const char* caption, const char* control,
                     std::function<void()> action, const QKeySequence& shortcut = {});
    // An item bound to the command a subsystem registered under its control
    // name (framework/ui/WindowItems.h).
    QAction* AddRegisteredItem(QMenu* menu, const char* caption, const char* control);
    void ToolbarClicked(const std::string& tag);
    // Runs a decoding command, then resets what a session's end resets.
    void RunDecode(const std::function<void()>& decode);
    // The same on the worker thread; `after` runs on this thread once done.
    void RunDecodeInBackground(std::function<void()> decode, std::function<void()> after = {});
    void PollDecode();
    void FinishDecode();
    // The output file offered for showing (on the decoding thread): a long
    // one is shown paged.
    bool TakeOutputFile(const std::string& path);
    void ShowPaged(std::shared_ptr<TextFileIndex> file);
    void ShowTextPane();
    std::optional<platform::BoxAnswer> FilterBox(const platform::MessageBox& box);
    // "Errors : N" once the decode has written an error into the output.
    void ShowErrorCount();
    // The pane's commands on whichever view shows the output.
    bool HasSelection() const;
    std::string SelectedText() const;
    void SelectAllText();
    void ClearText();
    PaneWriter WritePane() const;
    // The decode run and pane clearing the typed-octet dialogs borrow.
    OctetDialogHost OctetDialogs();
    std::optional<std::string> AskOpen(const char* filter, const std::string& folder = {});

    MainWindowOptions options_;
    platform::QtUserInterface ui_;
    std::unique_ptr<QuorvanDecoder> decoder_;
    WindowState state_;
    OutputPane* pane_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    StatusLabel* status_ = nullptr;
    QMenu* popup_ = nullptr;
    NamedActions toolbarActions_;
    NamedActions menuActions_;
    QPointer<FindDialog> findDialog_;

    QStackedWidget* stack_ = nullptr;
    PagedTextView* paged_ = nullptr;
    std::uint64_t pagedViewFrom_ = 4 * 1024 * 1024;
    std::unique_ptr<DecodeWorker> worker_;
    bool decoding_ = false;
    bool closeWhenDone_ = false;
    std::function<void()> afterDecode_;
    QTimer* poll_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* errors_ = nullptr;
    QLabel* cancelNote_ = nullptr;
    bool lastDecodeCancelled_ = false;
    std::string titleFile_;
    QCheckBox* reportEach_ = nullptr;
    // Shared with the worker thread.
    std::atomic<bool> inBackground_{false};
    std::atomic<bool> reportEachError_{false};
    ErrorLinesInOutput errorLines_;
};

// Twips to pixels at 15 twips a pixel.
constexpr int Twips(int twips) {
    return twips / 15;
}

}  // namespace quorvan::ui
