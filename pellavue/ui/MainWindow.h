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
#include <QTabBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "pellavue/CommandLine.h"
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

// The tree view: remembers which mouse button was pressed last and reports
// every click on a node.
class MessageTreeView : public QTreeWidget {
    Q_OBJECT
  public:
    explicit MessageTreeView(QWidget* parent);
    bool RightClick() const { return rightClick_; }
    void ClearRightClick() { rightClick_ = false; }

  signals:
    void nodeClicked(QTreeWidgetItem* item);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool rightClick_ = false;
    QPersistentModelIndex pressed_;
};

// The splitter between tree and text.
class SplitterFrame : public QFrame {
    Q_OBJECT
  public:
    explicit SplitterFrame(QWidget* parent);

  signals:
    // The mouse moved with the left button held, to x pixels in the frame.
    void dragged(int x);

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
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
    void NodeClicked(QTreeWidgetItem* item);
    // A row button of either chart.
    void SelectFromChart(int16_t message);

    // Shows message n in the text pane.
    void RtbDisplayMessage(int16_t n);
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
    QString PanelText(int panel) const;
    bool PanelHasPicture(int panel) const;
    const std::string& Title() const { return title_.Title(); }
    const std::string& CommandLineFolder() const { return commandLineFolder_; }
    int16_t ShownMessageNbr() const { return shownMessage_; }
    bool CtrlKeyDown() const { return ctrlKeyDown_; }
    QAction* Action(const QString& caption) const;
    QTreeWidgetItem* NodeByKey(const std::string& key) const;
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
    void DragSplitter(int pixelX);
    void ShowPage(int tab);
    void SetPanel(int panel, const std::string& text);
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
    void SelectNode(QTreeWidgetItem* item);
    void ShowTimeDifference(int16_t m);
    // True, after telling the user, when the loaded trace file has been
    // written to since it was read: its messages' texts are refused.
    bool TraceChangedOnDisk();
    platform::MessageBox Box(std::string text, platform::BoxIcon icon,
                             platform::BoxButtons buttons = platform::BoxButtons::Ok,
                             platform::BoxAnswer answer = platform::BoxAnswer::Ok) const;
    int FromPaneOffset(int offset) const;
    int ToPaneOffset(int offset) const;

    ViewerSettings& settings_;
    platform::UserInterface& ui_;
    clsC7Messages store_;
    ApplicationTitle title_;
    std::unique_ptr<ViewerPresence> presence_;
    std::string commandLineFolder_;
    int16_t shownMessage_ = 0;
    bool ctrlKeyDown_ = false;
    std::string paneText_;
    std::vector<int> crBefore_;  // CRs removed before each pane offset

    QWidget* central_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QWidget* dataPage_ = nullptr;
    MessageTreeView* tree_ = nullptr;
    std::vector<QTreeWidgetItem*> nodes_;
    QTextEdit* pane_ = nullptr;
    SplitterFrame* splitter_ = nullptr;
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

    // Geometry in twips that survives resizes: the tree's width.
    double treeWidth_ = 3495;
    double frameWidth_ = 11895;
    double frameHeight_ = 7575;
    bool firstResize_ = true;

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
