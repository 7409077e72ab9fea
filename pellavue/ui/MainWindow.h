// The viewer's main window "Pellavue 5.1": the tab strip with the pages
// "C7 Data" (message tree, splitter, message text) and "C7 Flow" (the chart
// pane), the status bar with four panels, the menus, and the commands that
// load, show, select, find, save and preview the trace.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QSplitter>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeView>
#include <memory>
#include <string>
#include <vector>

#include "pellavue/CommandLine.h"
#include "pellavue/DisplayedText.h"
#include "pellavue/MessageStore.h"
#include "pellavue/MessageTree.h"
#include "pellavue/RenderModel.h"
#include "pellavue/Settings.h"
#include "pellavue/ui/ChartWidgets.h"
#include "platform/UserInterface.h"

namespace pellavue::ui {

class AboutBox;
class FindDialog;
class SettingsDialog;
class ViewerPresence;

class MessageTreeModel;

// The tree view: remembers which mouse button was pressed last and reports
// every click on a node.
class MessageTreeView : public QTreeView {
    Q_OBJECT
  public:
    explicit MessageTreeView(QWidget* parent);
    bool RightClick() const { return rightClick_; }
    void ClearRightClick() { rightClick_ = false; }

  signals:
    void nodeClicked(const QModelIndex& node);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool rightClick_ = false;
    QPersistentModelIndex pressed_;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(ViewerSettings& settings, platform::UserInterface& ui, bool withHandOver = true);
    ~MainWindow() override;

    // Start-up up to the command line (the window is not shown yet).
    void StartUp();
    // Open mode: false when the program is to end.
    bool OpenFromCommandLine(const std::string& commandLine);

    // Commands.
    void FileOpen();
    void DropFiles(const std::vector<std::string>& files);
    void EditPaste();
    void EditCopy();
    void FileSave();
    void HtmlPreview();
    void UndoSelection();
    void ToggleAutoFocus();
    void FindNext();
    void ExecuteFindFilter(const std::string& text, bool caseSensitive, bool wholeWordOnly);
    void SetKeepWindow(bool keep);
    void QuickGuide();
    // A click on a tree node (the mouse button is the view's last one).
    void NodeClicked(const QModelIndex& node);
    // A row button of either chart.
    void SelectFromChart(int32_t message);

    // Shows message n in the text pane.
    void RtbDisplayMessage(int32_t n);
    void BuildMessageTree();
    void UpdateViewChbTstMsg();
    void RedrawTRVandRTB();

    // What tests and tools look at.
    clsC7Messages& Store() { return store_; }
    ViewerSettings& Settings() { return settings_; }
    MessageTreeView* Tree() const { return tree_; }
    QTextEdit* Pane() const { return pane_; }
    QTabBar* Tabs() const { return tabs_; }
    QWidget* DataPage() const { return dataPage_; }
    ChartPane* Chart() const { return chart_; }
    ExternalChartWindow* ChartWindow() const { return chartWindow_.data(); }
    SettingsDialog* Options() const { return settingsDialog_; }
    FindDialog* Finder() const { return findDialog_; }
    QCheckBox* KeepWindowBox() const { return keepBox_; }
    QSplitter* TreeSplitter() const { return splitter_; }
    // Characters of a decoded line that the text pane shows at the start.
    static constexpr int kDecodedLineWidth = 132;
    // The size the window opens at on a screen whose free area is
    // `available`: tree and text at their start widths, within the screen.
    QSize StartSize(const QSize& available) const;
    // Moves the splitter between tree and text to x pixels of the data page;
    // refused within 1500 twips of either side.
    void DragSplitter(int pixelX);
    QString PanelText(int panel) const;
    bool PanelHasPicture(int panel) const;
    const std::string& Title() const { return title_.Title(); }
    const std::string& CommandLineFolder() const { return commandLineFolder_; }
    int32_t ShownMessageNbr() const { return shownMessage_; }
    bool CtrlKeyDown() const { return ctrlKeyDown_; }
    QAction* Action(const QString& caption) const;
    MessageTreeModel* TreeModel() const { return treeModel_; }
    // The tree node of a key; invalid when the tree has none.
    QModelIndex NodeByKey(const std::string& key) const;
    std::string SelectedKey() const;
    // The text pane's text as rendered (lines end CR LF).
    const std::string& PaneText() const { return paneText_; }
    int PaneCaret() const;  // 0-based offset in PaneText()
    // The preview folder (private to this viewer).
    std::string PreviewFolder() const;

    // The main window and its chart window side by side, as one picture.
    QImage Snapshot();

  signals:
    // The main window closed: the program ends.
    void closed();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildStatusBar();
    void LayoutWindow();
    int TreeStartWidth() const;
    int TextStartWidth() const;
    // The window's title: the program and the name of the open file.
    void ShowFileInTitle(const std::string& name);
    void ShowPage(int tab);
    void SetPanel(int panel, const std::string& text);
    // Panel 1's width: its layout width, or wider when its text (a whole
    // time stamp) needs it; panels 2 and 3 share what is left.
    int FirstPanelWidth() const;
    void FitStatusPanels();
    // A find hit at the caret: away from the pane's edges and out from
    // under the Find dialog.
    void ShowCaretInClearView();
    void SetPanelPicture(bool clock);
    void ApplyTitle();
    void OnOptionChanged(ViewerOption option);
    void OnExternalChartOption();
    void ChartStep(bool hideStripWithoutChart, bool resetVerticalScroll);
    void ShowExternalChart(bool resetVerticalScroll);
    void HideExternalChart();
    void EnsureChartWindow();
    void ClearFlowChart();
    void BuildInWindowChart();
    void ResetAfterUserLoad(bool dropReset);
    void EmptyTreeAndText();
    bool AskTestMessages(int n, bool dropWording);
    void Present(bool hideStripWithoutChart);
    void PasteFrom(bool emptyChartFirst);
    void SelectNode(const QModelIndex& node);
    void ShowTimeDifference(int32_t m);
    // True, after telling the user, when the loaded trace file has been
    // written to since it was read: its messages' texts are refused.
    bool TraceChangedOnDisk();
    platform::MessageBox Box(std::string text, platform::BoxIcon icon,
                             platform::BoxButtons buttons = platform::BoxButtons::Ok,
                             platform::BoxAnswer answer = platform::BoxAnswer::Ok) const;
    // Empties the text pane and what it shows.
    void ClearPane();

    ViewerSettings& settings_;
    platform::UserInterface& ui_;
    clsC7Messages store_;
    ApplicationTitle title_;
    std::unique_ptr<ViewerPresence> presence_;
    std::string commandLineFolder_;
    int32_t shownMessage_ = 0;
    bool ctrlKeyDown_ = false;
    std::string paneText_;
    DisplayedText displayed_;  // paneText_ as the pane shows it

    QWidget* central_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QWidget* dataPage_ = nullptr;
    MessageTreeView* tree_ = nullptr;
    MessageTreeModel* treeModel_ = nullptr;
    QTextEdit* pane_ = nullptr;
    QSplitter* splitter_ = nullptr;
    ChartPane* chart_ = nullptr;
    QCheckBox* keepBox_ = nullptr;
    QLabel* panelPicture_ = nullptr;
    QLabel* panels_[4] = {};
    QPointer<ExternalChartWindow> chartWindow_;
    SettingsDialog* settingsDialog_ = nullptr;
    FindDialog* findDialog_ = nullptr;
    AboutBox* about_ = nullptr;
    std::string previewFolder_;
    std::string lastPreview_;

    double frameWidth_ = 11895;
    double frameHeight_ = 7575;
    std::string titleFile_;  // the open file's name in the window titles

    QAction* save_ = nullptr;
    QAction* preview_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* find_ = nullptr;
    QAction* findNext_ = nullptr;
    QAction* autoFocus_ = nullptr;
    QAction* keepWindow_ = nullptr;
};

}  // namespace pellavue::ui
