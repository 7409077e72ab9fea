// Dorvant's main window: the toolbar with the module list over its right
// part, the menu bar, the pop-up menu and the output pane. What the options
// are and how they change lives in DorvantMain and the module list model;
// this class draws them and binds the commands to the widgets.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QPointer>
#include <QToolBar>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "dorvant/DorvantMain.h"
#include "dorvant/DorvantModuleList.h"
#include "framework/ui/FindDialog.h"
#include "framework/ui/NamedActions.h"
#include "framework/ui/WindowLogic.h"
#include "platform/qt/QtUserInterface.h"

namespace quorvan {
class DorvantDecoder;
}

namespace quorvan::ui {

class OutputPane;

class DorvantWindow : public QMainWindow, public FindHost, public DorvantView {
    Q_OBJECT
  public:
    explicit DorvantWindow(QWidget* parent = nullptr);
    ~DorvantWindow() override;

    // Start-up of a window run (no command line): options, settings file,
    // manual in the pane, module list and toolbar.
    void Start();

    DorvantDecoder& Dorvant() { return *dorvant_; }
    QuorvanDecoder& Core();
    DorvantMain& Main() { return *main_; }
    DorvantOptions& Options() { return main_->Options(); }
    platform::QtUserInterface& Ui() { return ui_; }
    OutputPane& Pane() { return *pane_; }
    QToolBar& Toolbar() { return *toolbar_; }
    QComboBox& ModuleBox() { return *moduleBox_; }
    const DorvantModuleList& ModuleList() const { return modules_; }
    const FindSettings& Find() const { return find_; }

    // The toolbar button of a key and a menu item by its control name.
    QAction* ToolbarAction(const std::string& key) const;
    QAction* MenuAction(const std::string& controlName) const;

    // The common dialog's own initial folder, which every command that shows
    // another folder puts back afterwards.
    const std::string& DialogInitialFolder() const { return dialogFolder_; }
    void SetDialogInitialFolder(std::string folder) { dialogFolder_ = std::move(folder); }

    // Places the output pane by the resize rule for a window size in twips.
    void ApplyResizeRule(int widthTwips, int heightTwips);

    // ---- Commands ----
    void OpenFile();
    void DecodeMultipleFiles();
    void SaveAs();
    void ViewFile();
    void CopySelection();
    void Paste();
    void SelectAll();
    void ClearPane();
    void FindNext();
    void ViewInTextEditor();
    void ChangeASN1ModuleDirectory();
    void UseASN1MRU(int n);
    void ToggleSaveSettingsOnExit();
    void TogglePreserveInputFileNameExtension();
    void Hex2BinConversion();
    void RawAsn1Decoding();
    void PrintSampleAsn1();
    void VerifyModuleLinks();
    void CreateIdentifierList();
    void RunDecoderScript();
    void HelpReadMe();
    void ShowAboutBox();
    void ShowFindDialog();
    // The run of frmWildCard's OK: the path (trimmed, not empty) decoded in
    // a new session.
    void DecodeWildcardPath(const std::string& path);
    // The menu-state update of the output pane: Copy, Paste and Find Next.
    void UpdateMainMenu();

    // ---- FindHost ----
    void GetFindSettings(std::string& text, std::int16_t& direction,
                         bool& matchCase) const override;
    void UpdateFindSettings(const std::string& text, std::int16_t direction,
                            bool matchCase) override;
    void FindText() override;

    // ---- DorvantView ----
    void ToolbarUpdated() override;
    void UpdateASN1ModuleList() override;
    void MruChanged() override;
    void PreserveExtensionChanged(bool on) override;
    void Repaint() override;
    void ResetFindSettings() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildToolbar(QWidget* area);
    void BuildMenus();
    void BuildPopup();
    QAction* AddItem(QMenu* menu, const char* caption, const char* control,
                     std::function<void()> action, const QKeySequence& shortcut = {});
    void ToolbarClicked(const std::string& key);
    void ModuleSelected(int index);
    void ShowModuleList();
    // Runs a decoding command with the wait cursor, then brings the menus
    // up to date.
    void RunBusy(const std::function<void()>& command);
    // An open dialog in the common dialog's current initial folder.
    std::optional<std::string> AskOpen(const std::string& filter, int filterIndex = 1,
                                       int* chosenFilter = nullptr);
    // The input file of File > Open and the conversion: the open dialog in
    // the input folder with the filter of the input format; the choice
    // becomes the open file and the window's input (trimmed). The caller
    // puts the dialog's folder back.
    std::optional<std::string> ChooseInputFile();
    // The filter index the open dialogs start with for the input format.
    int InputFilterIndex() const;
    void StoreInputFilterIndex(int index);

    platform::QtUserInterface ui_;
    std::unique_ptr<DorvantDecoder> dorvant_;
    std::unique_ptr<DorvantMain> main_;
    DorvantModuleList modules_;
    FindSettings find_;
    std::string dialogFolder_;
    OutputPane* pane_ = nullptr;
    QWidget* area_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QComboBox* moduleBox_ = nullptr;
    QMenu* popup_ = nullptr;
    bool drawingModules_ = false;
    NamedActions toolbarActions_;
    NamedActions menuActions_;
    QPointer<FindDialog> findDialog_;
};

}  // namespace quorvan::ui
