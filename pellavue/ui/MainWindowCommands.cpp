// The main window's commands on a loaded trace: showing a message, node
// clicks with printout selection and time difference, Undo selection, Copy,
// Auto Focus, Find, Save, HTML preview and the help file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "pellavue/HtmlExport.h"
#include "pellavue/RtfExport.h"
#include "pellavue/SaveNames.h"
#include "pellavue/StatusTexts.h"
#include "pellavue/TextOps.h"
#include "pellavue/TimeDifference.h"
#include "pellavue/ui/ChartWidgets.h"
#include "pellavue/ui/FindDialog.h"
#include "pellavue/ui/MainWindow.h"
#include "pellavue/ui/MessageTreeModel.h"
#include "pellavue/ui/UiSupport.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/ClearView.h"

namespace pellavue::ui {

namespace fs = std::filesystem;
using platform::BoxAnswer;
using platform::BoxButtons;
using platform::BoxIcon;

// ---------------------------------------------------------------------------
// The text pane

void MainWindow::ClearPane() {
    pane_->clear();
    paneText_.clear();
    displayed_ = DisplayedText();
}

int MainWindow::PaneCaret() const {
    return displayed_.FromShown(pane_->textCursor().position());
}

void MainWindow::RtbDisplayMessage(int32_t n) {
    ClearPane();
    if (TraceChangedOnDisk()) return;
    RenderedMessage message = RenderMessage(
        store_, n, RenderOptions{settings_.FilterTestMessages(), settings_.AutoFocus()});
    if (!message.shown) return;

    paneText_ = std::move(message.text);
    displayed_ = DisplayedText(paneText_);
    pane_->setPlainText(FromText(displayed_.Shown()));

    QTextCursor cursor(pane_->document());
    // The runs' looks in one edit: the pane lays its text out once at the
    // end, not once a run (each time the whole line: a long line full of
    // find hits took minutes).
    cursor.beginEditBlock();
    message.ForEachRun([&](const StyledRun& run) {
        const int from = displayed_.ToShown(run.start);
        const int to = displayed_.ToShown(run.start + run.length);
        if (to <= from) return;
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(ToColor(run.colour));
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontUnderline(run.underline);
        cursor.setCharFormat(format);
    });
    cursor.endEditBlock();
    QTextCursor caret(pane_->document());
    caret.setPosition(displayed_.ToShown(message.caret));
    pane_->setTextCursor(caret);
    pane_->ensureCursorVisible();
    if (store_.FindFilterActive()) ShowCaretInClearView();

    SetPanel(1, message.timePanel);
    SetPanel(4, message.findPanel);
    findNext_->setEnabled(message.findNextEnabled);
    shownMessage_ = n;
}

// ---------------------------------------------------------------------------
// Tree clicks

void MainWindow::NodeClicked(const QModelIndex& node) {
    if (!node.isValid()) return;
    const std::string key = treeModel_->KeyOf(node);
    if (key == "root") {
        tree_->expand(node);
        return;
    }
    const auto m = static_cast<int32_t>(MessageIndexFromKey(key));
    if (ctrlKeyDown_) {
        if (store_.FindFilterActive()) {
            store_.ResetFindFilteredMsg();
            store_.ResetSelectMsgforPrintout();
        }
        treeModel_->Mark(node);
        store_.SelectedMsgforPrintout(m, ui_);
        undo_->setEnabled(true);
    }
    if (!tree_->RightClick()) {
        SetPanel(1, "");
        SetPanelPicture(false);
        RtbDisplayMessage(m);
        tree_->ClearRightClick();
        return;
    }
    SetPanel(1, std::to_string(m));
    SetPanelPicture(true);
    ShowTimeDifference(m);
    SelectNode(NodeByKey(MessageKey(shownMessage_)));
}

void MainWindow::ShowTimeDifference(int32_t m) {
    const auto text = TimeDifferenceText(store_, shownMessage_, m);
    if (!text) {
        SetPanel(1, "");
        SetPanelPicture(false);
        return;
    }
    SetPanel(1, *text);
}

void MainWindow::SelectFromChart(int32_t message) {
    if (message < 1) return;
    RtbDisplayMessage(message);
    // The message's own node, found by its key: row numbers and node
    // positions differ once secondary lines or a find filter are in the tree.
    SelectNode(NodeByKey(MessageKey(message)));
}

// ---------------------------------------------------------------------------
// Menu commands

void MainWindow::UndoSelection() {
    const std::string filePanel = ToText(PanelText(2));
    const bool wasFiltered = store_.FindFilterActive();
    store_.ResetSelectMsgforPrintout();
    store_.ResetFindFilteredMsg();
    BuildMessageTree();
    if (wasFiltered && treeModel_->FirstMessageNode().isValid()) {
        SelectNode(treeModel_->FirstMessageNode());
        RtbDisplayMessage(static_cast<int32_t>(MessageIndexFromKey(SelectedKey())));
    }
    undo_->setEnabled(false);
    SetPanel(2, filePanel);
}

void MainWindow::EditCopy() {
    ui_.SetClipboardText("");
    const QTextCursor cursor = pane_->textCursor();
    if (cursor.hasSelection()) {
        const int from = displayed_.FromShown(cursor.selectionStart());
        const int to = displayed_.FromShown(cursor.selectionEnd());
        ui_.SetClipboardText(std::string_view(paneText_).substr(
            static_cast<size_t>(from), static_cast<size_t>(std::max(0, to - from))));
    } else {
        ui_.SetClipboardText(paneText_);
    }
}

void MainWindow::ToggleAutoFocus() {
    settings_.SetAutoFocus(!settings_.AutoFocus());
    autoFocus_->setChecked(settings_.AutoFocus());
    if (store_.TotC7Messages() >= 1)
        RtbDisplayMessage(static_cast<int32_t>(MessageIndexFromKey(SelectedKey())));
    settings_.WriteINIFile();
}

void MainWindow::ExecuteFindFilter(const std::string& text, bool caseSensitive,
                                   bool wholeWordOnly) {
    const std::string filePanel = ToText(PanelText(2));
    const int total = store_.TotC7Messages();
    if (total == 0) return;
    if (TraceChangedOnDisk()) return;
    store_.ResetSelectMsgforPrintout();
    store_.ResetFindFilteredMsg();
    const int hits = store_.ApplyFindFilter(text, caseSensitive, wholeWordOnly);
    if (hits == 0) {
        int m = MessageIndexFromKey(SelectedKey());
        if (m == 0 || m > total) {
            m = 0;
            for (int i = 1; i <= total; ++i) {
                store_.MessageNbr(static_cast<int32_t>(i));
                if (!store_.bC7TestMsg()) {
                    m = i;
                    break;
                }
            }
        }
        BuildMessageTree();
        SelectNode(NodeByKey(MessageKey(m)));
        RtbDisplayMessage(static_cast<int32_t>(m));
        SetPanel(2, filePanel);
        ui_.ShowMessage(Box("No match found", BoxIcon::Information));
        return;
    }
    BuildMessageTree();
    int first = 0;
    for (int i = 1; i <= total && first == 0; ++i) {
        store_.MessageNbr(static_cast<int32_t>(i));
        if (store_.FoundString()) first = i;
    }
    RtbDisplayMessage(static_cast<int32_t>(first));
    SelectNode(treeModel_->FirstMessageNode());
    undo_->setEnabled(true);
    SetPanel(2, filePanel);
    if (hits > 1) findNext_->setEnabled(true);
}

void MainWindow::FindNext() {
    if (!store_.FindFilterActive()) return;
    std::string find = store_.FindStringData();
    if (store_.FindWholeWordOnly()) find = " " + find + " ";
    const bool exact = store_.FindCaseSensitive();
    const std::string pane = exact ? paneText_ : text::Upper(paneText_);
    if (!exact) find = text::Upper(find);
    const int c = PaneCaret();
    int p = 0;
    if (c > 0) p = text::InStr(c + 1, pane, find);
    if (p == 0) p = text::InStr(1, pane, find);
    if (p == 0) return;
    QTextCursor caret(pane_->document());
    caret.setPosition(displayed_.ToShown(p));
    pane_->setTextCursor(caret);
    pane_->ensureCursorVisible();
    ShowCaretInClearView();
}

void MainWindow::ShowCaretInClearView() {
    // The pane scrolls by pixels.
    platform::ScrollIntoClearView(
        *pane_, [this] { return pane_->cursorRect(); }, 1, findDialog_);
}

// ---------------------------------------------------------------------------
// Save and preview

void MainWindow::FileSave() {
    if (TraceChangedOnDisk()) return;
    const std::string filePanel = ToText(PanelText(2));
    const std::string format = settings_.GetFileOutputType();
    auto ask = [this](const char* title, std::string proposal, const char* filter) {
        platform::FileDialogRequest request;
        request.title = title;
        request.fileName = std::move(proposal);
        request.filter = filter;
        return ui_.AskSaveFileName(request);
    };
    auto overwriteRefused = [this](const std::string& name) {
        std::error_code ec;
        if (!fs::exists(name, ec)) return false;
        const BoxAnswer answer = ui_.ShowMessage(
            Box("Overwrite file?", BoxIcon::Question, BoxButtons::YesNo, BoxAnswer::No));
        if (answer != BoxAnswer::Yes) return true;
        fs::remove(name, ec);
        return false;
    };

    bool htmlOk = true;
    std::string htmlName;
    if (format == "HTML") {
        const auto chosen =
            ask("Save to HTML file", HtmlSaveProposal(filePanel, commandLineFolder_),
                "HTML files (*.htm)|*.htm| All files (*.*)|*.*");
        if (!chosen || chosen->empty()) return;
        htmlName = WithDefaultExtension(*chosen, ".htm");
        QApplication::processEvents();
        if (overwriteRefused(htmlName)) return;
        HtmlExportContext ctx;
        ctx.filePanel = filePanel;
        ctx.countPanel = ToText(PanelText(3));
        ctx.filterTestMessages = settings_.FilterTestMessages();
        htmlOk = SaveToHtmlFile(htmlName, store_, ctx);
        if (htmlOk) return;
    }
    std::string proposal;
    if (htmlOk) {
        proposal = RtfSaveProposal(filePanel, commandLineFolder_);
    } else {
        std::error_code ec;
        fs::remove(htmlName, ec);
        ui_.ShowMessage(Box("Error writing HTML output", BoxIcon::Error));
        const BoxAnswer answer =
            ui_.ShowMessage(Box("Do you want to create a RTF document instead?", BoxIcon::Question,
                                BoxButtons::YesNo, BoxAnswer::Yes));
        if (answer != BoxAnswer::Yes) return;
        proposal = RtfNameAfterFailedHtml(htmlName);
    }
    const auto chosen =
        ask("Save to RTF file", proposal, "RTF files (*.rtf)|*.rtf|All files (*.*)|*.*");
    if (!chosen || chosen->empty()) return;
    const std::string rtfName = WithDefaultExtension(*chosen, ".rtf");
    QApplication::processEvents();
    if (overwriteRefused(rtfName)) return;
    const int show = MessageToShowAfterRtf(SelectedKey(), store_.TotC7Messages());
    pane_->hide();
    WriteRtfFile(rtfName, store_,
                 RenderOptions{settings_.FilterTestMessages(), settings_.AutoFocus()});
    RtbDisplayMessage(static_cast<int32_t>(show));
    pane_->show();
}

void MainWindow::HtmlPreview() {
    if (TraceChangedOnDisk()) return;
    // The preview lives in a folder of this viewer's own; only its last
    // preview document is removed.
    if (!lastPreview_.empty()) {
        std::error_code ec;
        fs::remove(lastPreview_, ec);
        lastPreview_.clear();
    }
    if (previewFolder_.empty()) {
        const QString pattern = QDir::temp().filePath("pellavue-preview-XXXXXX");
        QByteArray buffer = QFile::encodeName(pattern);
        if (mkdtemp(buffer.data()) == nullptr) {
            ui_.ShowMessage(platform::MessageBox{
                "Can not preview HTML file\r\nThe preview folder could not be created",
                "QUORVAN Decoder", BoxButtons::Ok, BoxIcon::Error, BoxAnswer::Ok});
            return;
        }
        previewFolder_ = buffer.toStdString();
    }
    const std::string filePanel = ToText(PanelText(2));
    const std::string path = (fs::path(previewFolder_) / PreviewFileName(filePanel)).string();
    HtmlExportContext ctx;
    ctx.filePanel = filePanel;
    ctx.countPanel = ToText(PanelText(3));
    ctx.filterTestMessages = settings_.FilterTestMessages();
    SaveToHtmlFile(path, store_, ctx);
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    lastPreview_ = path;
    if (!ui_.OpenWithDefaultApplication(path))
        ui_.ShowMessage(Box("Default browser could not be started", BoxIcon::Error));
}

void MainWindow::QuickGuide() {
    const fs::path help = platform::ProgramFolder() / "Pellavue.chm";
    std::error_code ec;
    if (!fs::is_regular_file(help, ec)) {
        ui_.ShowMessage(Box("No help available", BoxIcon::Warning));
        return;
    }
    if (!ui_.OpenWithDefaultApplication(help.string()))
        ui_.ShowMessage(Box("Default browser could not be started", BoxIcon::Error));
}

}  // namespace pellavue::ui
