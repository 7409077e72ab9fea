// Start-up, the command line, loading a trace (File Open, drop, paste), the
// presentation steps, the message tree and the chart placement.
#include <QApplication>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "pellavue/OpenMode.h"
#include "pellavue/StatusTexts.h"
#include "pellavue/TextOps.h"
#include "pellavue/ui/ChartWidgets.h"
#include "pellavue/ui/MainWindow.h"
#include "pellavue/ui/MessageTreeModel.h"
#include "pellavue/ui/SettingsDialog.h"
#include "pellavue/ui/UiSupport.h"
#include "pellavue/ui/ViewerHandOver.h"
#include "platform/ProgramFolder.h"

namespace pellavue::ui {

namespace fs = std::filesystem;
using platform::BoxAnswer;
using platform::BoxButtons;
using platform::BoxIcon;

platform::MessageBox MainWindow::Box(std::string text, BoxIcon icon, BoxButtons buttons,
                                     BoxAnswer answer) const {
    return platform::MessageBox{std::move(text), "Pellavue", buttons, icon, answer};
}

namespace {

// The file name that a "File: " status text names.
std::string TitleName(const std::string& filePanel) {
    const std::string prefix = "File: ";
    return filePanel.rfind(prefix, 0) == 0 ? filePanel.substr(prefix.size()) : filePanel;
}

}  // namespace

bool MainWindow::TraceChangedOnDisk() {
    if (!store_.TextChanged()) return false;
    const std::string name = fs::path(store_.FileName()).filename().string();
    ui_.ShowMessage(Box("File " + name + " has changed since it was loaded\r\n" +
                            "Open it again to view its messages",
                        BoxIcon::Warning));
    return true;
}

void MainWindow::StartUp() {
    dataPage_->show();
    chart_->hide();
    for (QAction* a : {save_, preview_, undo_, copy_, find_, findNext_}) a->setEnabled(false);
    ApplyTitle();
    ctrlKeyDown_ = false;
    tree_->ClearRightClick();
    shownMessage_ = 0;
    // The settings: HTML until the settings file says otherwise; every option
    // read from the file acts as a click on its box would.
    settings_.onOptionChanged = [this](ViewerOption option) { OnOptionChanged(option); };
    settings_.FileoutputType("HTML");
    settings_.ReadINIConfig();
    autoFocus_->setChecked(settings_.AutoFocus());
    settingsDialog_->Refresh();
    ClearFlowChart();
}

void MainWindow::ApplyTitle() {
    if (presence_) presence_->SetTitle(title_.Title());
    keepWindow_->setEnabled(title_.KeepWindowEnabled());
    keepWindow_->setChecked(title_.KeepWindowChecked());
    keepBox_->setEnabled(title_.KeepWindowEnabled());
    keepBox_->setVisible(title_.KeepWindowEnabled());
    keepBox_->setChecked(title_.KeepWindowChecked());
}

void MainWindow::SetKeepWindow(bool keep) {
    title_.SetKeepWindow(keep);
    ApplyTitle();
}

bool MainWindow::OpenFromCommandLine(const std::string& commandLine) {
    // Replaceable from now on; the older replaceable viewer is asked to close.
    title_.OpenedFromCommandLine();
    ApplyTitle();
    if (presence_) presence_->ClosePreviousViewer();
    QApplication::processEvents();
    const OpenModeResult result =
        pellavue::OpenFromCommandLine(commandLine, store_, settings_, title_, ui_);
    settingsDialog_->Refresh();
    if (!result.show) return false;
    commandLineFolder_ = result.commandLineFolder;
    Present(false);
    SetPanel(2, result.filePanel);
    ShowFileInTitle(TitleName(result.filePanel));
    for (QAction* a : {save_, preview_, copy_, find_}) a->setEnabled(true);
    undo_->setEnabled(false);
    findNext_->setEnabled(false);
    title_.OpenedFromCommandLine();
    ApplyTitle();
    return true;
}

// ---------------------------------------------------------------------------
// Loading by the user

void MainWindow::EmptyTreeAndText() {
    treeModel_->Clear();
    ClearPane();
}

void MainWindow::ResetAfterUserLoad(bool dropReset) {
    if (dropReset) {
        for (QAction* a : {save_, undo_, preview_, copy_, find_, findNext_}) a->setEnabled(false);
    }
    SetPanel(2, "");
    SetPanel(3, "");
    SetPanel(1, "");
    SetPanelPicture(false);
    ClearPane();
    title_.OpenedByUser();
    ApplyTitle();
    ShowFileInTitle("");
    if (!dropReset) shownMessage_ = 0;
    commandLineFolder_.clear();
    ClearFlowChart();
}

bool MainWindow::AskTestMessages(int n, bool dropWording) {
    std::string question;
    if (dropWording) {
        question = n == 1 ? "File contains 1 test message\r\nDo you want to view the test message?"
                          : "File contains " + std::to_string(n) +
                                " test messages\r\nDo you want to view the test messages?";
    } else {
        question = n == 1 ? "QUORVAN trace contains only 1 test message\r\n"
                            "Do you want to view the test message?"
                          : "QUORVAN trace contains only " + std::to_string(n) +
                                " test messages\r\nDo you want to view the test messages?";
    }
    const BoxAnswer answer =
        ui_.ShowMessage(Box(question, BoxIcon::Warning, BoxButtons::YesNo, BoxAnswer::Yes));
    if (answer != BoxAnswer::Yes) return false;
    settings_.SetFilterTestMessages(false);
    settingsDialog_->Refresh();
    return true;
}

void MainWindow::FileOpen() {
    ResetAfterUserLoad(false);
    auto fail = [this] {
        EmptyTreeAndText();
        HideExternalChart();
        for (QAction* a : {save_, find_, findNext_, undo_, preview_}) a->setEnabled(false);
    };
    platform::FileDialogRequest request;
    request.title = "Open QUORVAN logfile";
    request.filter = "Txt files (*.txt)|*.txt| All files (*.*)|*.*";
    request.mustExist = true;
    const auto chosen = ui_.AskOpenFileName(request);
    QApplication::processEvents();
    if (!chosen) {
        fail();
        return;
    }
    const std::string& name = *chosen;
    if (text::Upper(text::Right(name, 3)) == "RTF") {
        EmptyTreeAndText();
        HideExternalChart();
        ui_.ShowMessage(Box("This is not a decoded QUORVAN logfile", BoxIcon::Warning));
        return;
    }
    if (!store_.ReadLogFile(name) || store_.TotC7Messages() == 0) {
        EmptyTreeAndText();
        HideExternalChart();
        ui_.ShowMessage(Box("File does not contain QUORVAN decoded data", BoxIcon::Warning));
        return;
    }
    if (const int n = store_.OnlyTestMessages(); n > 0) {
        EmptyTreeAndText();
        HideExternalChart();
        if (!AskTestMessages(n, false)) return;
    }
    Present(true);
    SetPanel(2, FilePanelText(name));
    ShowFileInTitle(TitleName(FilePanelText(name)));
    for (QAction* a : {save_, find_, preview_, copy_}) a->setEnabled(true);
    findNext_->setEnabled(false);
    undo_->setEnabled(false);
}

void MainWindow::DropFiles(const std::vector<std::string>& files) {
    ResetAfterUserLoad(true);
    if (files.empty()) return;  // a drop without a file (dragged text): nothing more
    if (files.size() >= 2) {
        EmptyTreeAndText();
        HideExternalChart();
        ui_.ShowMessage(Box("Please select only 1 file", BoxIcon::Warning));
        return;
    }
    const std::string& name = files.front();
    std::error_code ec;
    if (name.empty() || !fs::is_regular_file(name, ec)) {
        EmptyTreeAndText();
        HideExternalChart();
        ui_.ShowMessage(Box("No valid file selected", BoxIcon::Warning));
        return;
    }
    QApplication::processEvents();
    if (!store_.ReadLogFile(name) || store_.TotC7Messages() == 0) {
        EmptyTreeAndText();
        HideExternalChart();
        ui_.ShowMessage(Box("File does not contain QUORVAN decoded data", BoxIcon::Information));
        return;
    }
    if (const int n = store_.OnlyTestMessages(); n > 0) {
        EmptyTreeAndText();
        HideExternalChart();
        if (!AskTestMessages(n, true)) return;
    }
    Present(true);
    for (QAction* a : {copy_, save_, find_, preview_}) a->setEnabled(true);
    findNext_->setEnabled(false);
    undo_->setEnabled(false);
    SetPanel(2, FilePanelText(name));
    ShowFileInTitle(TitleName(FilePanelText(name)));
}

void MainWindow::EditPaste() {
    PasteFrom(false);
}

void MainWindow::PasteFrom(bool emptyChartFirst) {
    if (emptyChartFirst) ClearFlowChart();
    const auto clipboard = ui_.ClipboardText();
    if (!clipboard || clipboard->empty()) return;
    ClearFlowChart();

    const fs::path transfer = platform::ProgramFolder() / "tempfile.log";
    std::error_code ec;
    bool written = false;
    {
        fs::remove(transfer, ec);
        std::ofstream out(transfer, std::ios::binary | std::ios::trunc);
        if (out) {
            out << *clipboard << "\r\n";
            out.close();
            written = static_cast<bool>(out);
        }
    }
    if (!written) {
        fs::remove(transfer, ec);
        ui_.ShowMessage(Box("Invalid clipboard data", BoxIcon::Information));
        return;
    }
    if (!store_.ReadLogFile(transfer.string()) || store_.TotC7Messages() == 0) {
        ui_.ShowMessage(
            Box("Clipboard does not contain QUORVAN decoded data", BoxIcon::Information));
        return;
    }
    BuildMessageTree();
    RtbDisplayMessage(1);
    ChartStep(true, false);
    SetPanel(2, "Clipboard data");
    ShowFileInTitle("Clipboard data");
    fs::remove(transfer, ec);
}

// ---------------------------------------------------------------------------
// Presentation

void MainWindow::Present(bool hideStripWithoutChart) {
    BuildMessageTree();
    SelectNode(treeModel_->FirstMessageNode());
    const int total = store_.TotC7Messages();
    int m = 1;
    for (; m <= total; ++m) {
        store_.MessageNbr(static_cast<int32_t>(m));
        if (!settings_.FilterTestMessages() || !store_.bC7TestMsg()) break;
    }
    RtbDisplayMessage(static_cast<int32_t>(m));
    ChartStep(hideStripWithoutChart, true);
}

void MainWindow::ChartStep(bool hideStripWithoutChart, bool resetVerticalScroll) {
    if (!store_.CheckOPCDPC()) {
        settingsDialog_->ExternalChartBox()->setEnabled(false);
        tabs_->setVisible(!hideStripWithoutChart);
        tabs_->setCurrentIndex(0);
        ShowPage(0);
        return;
    }
    settingsDialog_->ExternalChartBox()->setEnabled(true);
    if (!settings_.ExternalC7Flow()) {
        tabs_->setVisible(true);
        BuildInWindowChart();
        return;
    }
    ShowExternalChart(resetVerticalScroll);
    tabs_->setVisible(false);
    tabs_->setCurrentIndex(0);
    ShowPage(0);
}

void MainWindow::EnsureChartWindow() {
    if (chartWindow_) return;
    chartWindow_ = new ExternalChartWindow(this);
    chartWindow_->setAttribute(Qt::WA_DeleteOnClose);
    chartWindow_->ShowFileInTitle(titleFile_);
    chartWindow_->SetFilterSource([this] { return settings_.FilterTestMessages(); });
    connect(chartWindow_, &ExternalChartWindow::rowButtonClicked, this, [this](int r) {
        if (!chartWindow_) return;
        SelectFromChart(chartWindow_->Model().RowMessage(static_cast<int32_t>(r)));
        show();
        raise();
        activateWindow();
    });
    // Two thirds of the chart window overlap the right part of the main window.
    const QRect main = frameGeometry();
    chartWindow_->move(main.x() + main.width() - 2 * chartWindow_->width() / 3, main.y() + 60);
}

void MainWindow::ShowExternalChart(bool resetVerticalScroll) {
    EnsureChartWindow();
    chartWindow_->SetChartStore(&store_);
    if (resetVerticalScroll) chartWindow_->ResetVerticalScroll();
    chartWindow_->DisplayC7Flow(false);
    chartWindow_->show();
}

void MainWindow::HideExternalChart() {
    if (chartWindow_) chartWindow_->hide();
}

void MainWindow::ClearFlowChart() {
    chart_->ClearFlowChart();
}

void MainWindow::BuildInWindowChart() {
    chart_->ClearFlowChart();
    chart_->BuildFlowChart(store_, settings_.FilterTestMessages());
}

// ---------------------------------------------------------------------------
// The tree

void MainWindow::BuildMessageTree() {
    SetPanel(2, "");
    const MessageTree tree = pellavue::BuildMessageTree(
        store_, TreeOptions{settings_.FilterTestMessages(), settings_.ShowAdditionalInformation()});
    if (!tree.rebuilt) return;
    const bool expanded = tree.expanded;
    std::string countPanel = tree.countPanel;
    treeModel_->Reset(tree);
    // The root is always open; message nodes open with the option, in one
    // pass of the view however many there are.
    if (expanded) {
        tree_->expandAll();
    } else {
        tree_->expand(treeModel_->Root());
    }
    tree_->setCurrentIndex(QModelIndex());
    SetPanel(3, countPanel);
}

QModelIndex MainWindow::NodeByKey(const std::string& key) const {
    return treeModel_->NodeByKey(key);
}

std::string MainWindow::SelectedKey() const {
    return treeModel_->KeyOf(tree_->currentIndex());
}

void MainWindow::SelectNode(const QModelIndex& node) {
    if (!node.isValid()) return;
    tree_->setCurrentIndex(node);
    tree_->scrollTo(node);
}

void MainWindow::UpdateViewChbTstMsg() {
    if (store_.TotC7Messages() == 0) return;
    const std::string remembered =
        treeModel_->FirstMessageNode().isValid() ? SelectedKey() : std::string();
    const std::string filePanel = ToText(PanelText(2));
    store_.ResetSelectMsgforPrintout();
    store_.ResetFindFilteredMsg();
    undo_->setEnabled(false);
    BuildMessageTree();
    if (!treeModel_->FirstMessageNode().isValid()) {
        ClearPane();
        return;
    }
    const QModelIndex keep = remembered.empty() ? QModelIndex() : NodeByKey(remembered);
    if (keep.isValid()) {
        SelectNode(keep);
    } else {
        SelectNode(treeModel_->FirstMessageNode());
        RtbDisplayMessage(static_cast<int32_t>(MessageIndexFromKey(SelectedKey())));
    }
    SetPanel(2, filePanel);
    tree_->scrollTo(tree_->currentIndex());
    if (!store_.CheckOPCDPC()) {
        settingsDialog_->ExternalChartBox()->setEnabled(false);
        tabs_->setVisible(false);
        tabs_->setCurrentIndex(0);
        ShowPage(0);
        return;
    }
    settingsDialog_->ExternalChartBox()->setEnabled(true);
    if (!settings_.ExternalC7Flow()) {
        BuildInWindowChart();
        tabs_->setVisible(true);
        return;
    }
    ShowExternalChart(true);
    tabs_->setVisible(false);
    tabs_->setCurrentIndex(0);
    ShowPage(0);
}

void MainWindow::RedrawTRVandRTB() {
    const int position = treeModel_->Position(tree_->currentIndex());
    BuildMessageTree();
    if (const QModelIndex node = treeModel_->NodeAt(position); position > 1 && node.isValid()) {
        SelectNode(node);
        RtbDisplayMessage(static_cast<int32_t>(MessageIndexFromKey(SelectedKey())));
    }
    if (chartWindow_ && chartWindow_->isVisible()) chartWindow_->DisplayC7Flow(false);
}

// ---------------------------------------------------------------------------
// Options

void MainWindow::OnOptionChanged(ViewerOption option) {
    settingsDialog_->Refresh();
    switch (option) {
        case ViewerOption::FilterTestMessages:
            UpdateViewChbTstMsg();
            break;
        case ViewerOption::AdditionalInformation:
            if (!treeModel_->Empty()) RedrawTRVandRTB();
            break;
        case ViewerOption::ExternalC7Flow:
            OnExternalChartOption();
            break;
    }
}

void MainWindow::OnExternalChartOption() {
    const bool external = settings_.ExternalC7Flow();
    const int n = store_.TotC7Messages();
    if (external) {
        tabs_->setVisible(false);
        tabs_->setCurrentIndex(0);
        ShowPage(0);
        if (n >= 1) ShowExternalChart(false);
        return;
    }
    HideExternalChart();
    ClearFlowChart();
    if (n >= 1) BuildInWindowChart();
    tabs_->setVisible(true);
}

}  // namespace pellavue::ui
