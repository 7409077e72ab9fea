// The main window with a trace: tree, counts, text colours, status panels,
// loading by File Open, drop and paste, clicks on nodes and chart rows.
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <chrono>
#include <filesystem>

#include "pellavue/ui/ChartWidgets.h"
#include "pellavue/ui/FindDialog.h"
#include "pellavue/ui/SettingsDialog.h"
#include "tests/pellavue/ui/ViewerFixture.h"

namespace pellavue::testing {
namespace {

namespace fs = std::filesystem;

// The colour and weight of the pane's character at a text offset.
QTextCharFormat FormatAt(ui::MainWindow& w, size_t textOffset) {
    const std::string& t = w.PaneText();
    int crs = 0;
    for (size_t i = 0; i < textOffset && i < t.size(); ++i) crs += t[i] == '\r' ? 1 : 0;
    QTextCursor cursor(w.Pane()->document());
    cursor.setPosition(static_cast<int>(textOffset) - crs + 1);
    return cursor.charFormat();
}

void Drop(ui::MainWindow& w, const QList<QUrl>& urls, const QString& text = {}) {
    QMimeData data;
    if (!urls.isEmpty()) data.setUrls(urls);
    if (!text.isEmpty()) data.setText(text);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Delivered straight to the window, as the end of a drag would be.
    static_cast<QObject&>(w).event(&drop);
}

TEST_F(ViewerTest, OpenedTraceFillsTreeCountsAndPanels) {
    Start();
    OpenTrace(trace);
    ASSERT_TRUE(ui.Boxes().empty()) << LastBox();

    struct Node {
        const char* key;
        const char* text;
    } expected[] = {
        {"root", ""},
        {"Message_1", "(1) ISUP : IAM (R)"},
        {"Message_1_L2", "CIC:17"},
        {"Message_2", "(2) ISUP : ACM (S)"},
        {"Message_2_L2", "CIC:17"},
        {"Message_4", "(3) MAP : [2] sendRoutingInfo - provideRoamingNumber"},
        {"Message_4_L2", "TCAP:Begin"},
        {"Message_5", "(4) DSS1 : SETUP"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.key);
        ASSERT_TRUE(HasNode(e.key));
        EXPECT_EQ(NodeText(e.key), e.text);
    }
    EXPECT_FALSE(HasNode("Message_3"));  // the test message is filtered
    EXPECT_EQ(NodeColour("Message_1_L2"), QColor(150, 150, 150));
    EXPECT_FALSE(NodeExpanded("Message_1"));  // additional info off

    EXPECT_EQ(Panel(2), "File: mixed_trace.txt");
    EXPECT_EQ(Panel(3), " 4 messages displayed,   1 test messages excluded");
    EXPECT_EQ(Panel(1), "Time: 2010-05-01 10:00:00.250");
    EXPECT_EQ(window->SelectedKey(), "Message_1");
    EXPECT_EQ(PaneHeader(), "Message  1: ISUP , IAM (R)");
    EXPECT_EQ(window->Title(), "Pellavue");
    EXPECT_FALSE(window->KeepWindowBox()->isVisible());
    for (const char* caption : {"Save", "HTML preview", "Copy", "Find"})
        EXPECT_TRUE(window->Action(caption)->isEnabled()) << caption;
    EXPECT_FALSE(window->Action("Undo selection")->isEnabled());
    // The default chart is the chart window; the tab strip is hidden.
    ASSERT_NE(window->ChartWindow(), nullptr);
    EXPECT_TRUE(window->ChartWindow()->isVisible());
    EXPECT_FALSE(window->Tabs()->isVisible());
}

TEST_F(ViewerTest, TimePanelShowsTheWholeTimeStamp) {
    // Capture times carry microseconds: the panel grows to show them whole.
    std::string text = ReadFile(trace);
    const std::string stamp = "2010-05-01 10:00:00.250";
    ASSERT_NE(text.find(stamp), std::string::npos);
    text.replace(text.find(stamp), stamp.size(), "2010-05-01 10:00:00.250123");
    const std::string micro = dir.File("micro_trace.txt");
    WriteFile(micro, text);
    for (const int width : {1200, 700}) {
        SCOPED_TRACE(width);
        Start();
        window->resize(width, 800);
        OpenTrace(micro);
        QApplication::processEvents();
        ASSERT_EQ(Panel(1), "Time: 2010-05-01 10:00:00.250123");
        QLabel* panel = nullptr;
        for (QLabel* label : window->statusBar()->findChildren<QLabel*>()) {
            if (label->text().startsWith("Time: ")) panel = label;
        }
        ASSERT_NE(panel, nullptr);
        EXPECT_GE(panel->contentsRect().width(),
                  panel->fontMetrics().horizontalAdvance(panel->text()));
        // The other panels stay in the window.
        for (QLabel* label : window->statusBar()->findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            EXPECT_LE(label->mapTo(window.get(), QPoint(label->width(), 0)).x(),
                      window->width() + 1)
                << label->text().toStdString();
        }
        window.reset();
    }
}

TEST_F(ViewerTest, TextPaneColoursHeaderAndSections) {
    Start();
    OpenTrace(trace);
    const std::string& t = window->PaneText();
    const QTextCharFormat header = FormatAt(*window, 2);
    EXPECT_EQ(header.fontWeight(), QFont::Bold);
    EXPECT_TRUE(header.fontUnderline());
    EXPECT_EQ(header.foreground().color(), QColor(0, 0, 0));

    struct Section {
        const char* marker;
        QColor colour;
    } sections[] = {{"(MTPL3)      Service", QColor(0, 102, 255)},
                    {"(ISUP)       Nature", QColor(204, 0, 0)}};
    for (const auto& s : sections) {
        SCOPED_TRACE(s.marker);
        const size_t at = t.find(s.marker);
        ASSERT_NE(at, std::string::npos);
        const QTextCharFormat f = FormatAt(*window, at + 3);
        EXPECT_EQ(f.foreground().color(), s.colour);
        EXPECT_NE(f.fontWeight(), QFont::Bold);
    }
}

TEST_F(ViewerTest, FileOpenRefusalsAndCancel) {
    Start();
    OpenTrace(trace);
    // A cancelled dialog empties tree and text and disables the commands.
    window->FileOpen();
    EXPECT_EQ(TopNodes(), 0);
    EXPECT_TRUE(window->PaneText().empty());
    for (const char* caption : {"Save", "Find", "Find Next", "Undo selection", "HTML preview"})
        EXPECT_FALSE(window->Action(caption)->isEnabled()) << caption;
    EXPECT_TRUE(ui.Boxes().empty());

    const std::string rtf = dir.File("x.RtF");
    WriteFile(rtf, "{\\rtf1}");
    OpenTrace(rtf);
    EXPECT_EQ(LastBox(), "This is not a decoded QUORVAN logfile");
    EXPECT_EQ(ui.Boxes().back().icon, platform::BoxIcon::Warning);

    const std::string plain = dir.File("plain.txt");
    WriteFile(plain, "nothing decoded here\r\n");
    OpenTrace(plain);
    EXPECT_EQ(LastBox(), "File does not contain QUORVAN decoded data");
}

TEST_F(ViewerTest, OnlyTestMessagesAskBeforeShowing) {
    const std::string tests = dir.File("tests.txt");
    std::string content;
    for (int i = 1; i <= 3; ++i) {
        content += "QUORVAN DECODED MESSAGE NUMBER : " + std::to_string(i) +
                   "\r\n(MTPL3)      Signalling network testing and maintenance\r\n"
                   "(MTPL3)      Signalling link test message\r\nEND - DATA.\r\n\r\n";
    }
    WriteFile(tests, content);
    Start();
    OpenTrace(tests);
    EXPECT_EQ(LastBox(),
              "QUORVAN trace contains only 3 test messages\r\nDo you want to view the test "
              "messages?");
    // The default answer (Yes) shows them with the filter switched off.
    EXPECT_FALSE(settings.FilterTestMessages());
    EXPECT_TRUE(HasNode("Message_3"));
    EXPECT_EQ(NodeIcon("Message_1"), ui::ImageIcon("WhiteTest").pixmap(16).toImage());

    settings.SetFilterTestMessages(true);
    Drop(*window, {QUrl::fromLocalFile(QString::fromStdString(tests))});
    EXPECT_EQ(LastBox(), "File contains 3 test messages\r\nDo you want to view the test messages?");
}

TEST_F(ViewerTest, DropsOfSeveralFilesFoldersAndOneTrace) {
    Start();
    const QUrl file = QUrl::fromLocalFile(QString::fromStdString(trace));
    Drop(*window, {file, file});
    EXPECT_EQ(LastBox(), "Please select only 1 file");
    EXPECT_EQ(TopNodes(), 0);
    EXPECT_FALSE(window->Action("Save")->isEnabled());

    Drop(*window, {QUrl::fromLocalFile(QString::fromStdString(dir.Path().string()))});
    EXPECT_EQ(LastBox(), "No valid file selected");

    // Dragged text carries no file: the reset is all that happens.
    const size_t boxes = ui.Boxes().size();
    Drop(*window, {}, "some text");
    EXPECT_EQ(ui.Boxes().size(), boxes);

    Drop(*window, {file});
    EXPECT_EQ(ui.Boxes().size(), boxes);
    EXPECT_EQ(Panel(2), "File: mixed_trace.txt");
    EXPECT_TRUE(HasNode("Message_5"));
    EXPECT_TRUE(window->Action("Save")->isEnabled());
    EXPECT_EQ(window->Title(), "Pellavue");
}

TEST_F(ViewerTest, PasteReadsTheClipboardThroughTheTransferFile) {
    Start();
    const fs::path transfer = dir.Path() / "tempfile.log";
    ui.clipboard = "no decoded data at all";
    window->EditPaste();
    EXPECT_EQ(LastBox(), "Clipboard does not contain QUORVAN decoded data");
    EXPECT_EQ(ui.Boxes().back().icon, platform::BoxIcon::Information);
    EXPECT_TRUE(fs::exists(transfer));

    ui.clipboard = ReadFile(trace);
    ui.ClearBoxes();
    window->EditPaste();
    EXPECT_TRUE(ui.Boxes().empty()) << LastBox();
    EXPECT_FALSE(fs::exists(transfer));
    EXPECT_EQ(Panel(2), "Clipboard data");
    EXPECT_TRUE(HasNode("Message_4"));
    EXPECT_EQ(PaneHeader(), "Message  1: ISUP , IAM (R)");
    EXPECT_EQ(window->SelectedKey(), "");  // no node is selected after a paste

    // An empty clipboard changes nothing.
    ui.clipboard = std::string();
    window->EditPaste();
    EXPECT_TRUE(HasNode("Message_4"));
}

TEST_F(ViewerTest, RightClickShowsTheTimeDifference) {
    Start();
    OpenTrace(trace);
    const QPoint at = NodeCentre("Message_2");
    QTest::mouseClick(window->Tree()->viewport(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(Panel(1), "(1)-(2) Time diff.: 00:00:00.850");
    EXPECT_TRUE(window->PanelHasPicture(1));
    EXPECT_EQ(window->SelectedKey(), "Message_1");  // still pointing at the shown message
    EXPECT_EQ(window->ShownMessageNbr(), 1);

    // A left click shows the message and clears the panel's picture.
    QTest::mouseClick(window->Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(window->ShownMessageNbr(), 2);
    EXPECT_FALSE(window->PanelHasPicture(1));
    EXPECT_EQ(Panel(1), "Time: 2010-05-01 10:00:01.100");

    // Without a time stamp.
    QTest::mouseClick(window->Tree()->viewport(), Qt::RightButton, Qt::NoModifier,
                      NodeCentre("Message_5"));
    EXPECT_EQ(Panel(1), "No timestamp info");
}

TEST_F(ViewerTest, CtrlClickSelectsForPrintoutAndUndoClears) {
    Start();
    OpenTrace(trace);
    QTest::keyPress(window->Tree(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(window->CtrlKeyDown());
    EXPECT_EQ(window->Tree()->cursor().shape(), Qt::BitmapCursor);
    window->Tree()->expand(window->NodeByKey("Message_4"));
    QTest::mouseClick(window->Tree()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      NodeCentre("Message_4_L2"));
    QTest::keyRelease(window->Tree(), Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(window->CtrlKeyDown());

    window->Store().MessageNbr(4);
    EXPECT_TRUE(window->Store().MsgSelectForPrint());
    EXPECT_EQ(window->Store().CountSelectedMsg(), 1);
    EXPECT_EQ(NodeColour("Message_4_L2"), QColor(51, 153, 255));  // the mark is on the line
    EXPECT_EQ(NodeIcon("Message_4_L2"), ui::ImageIcon("Selected").pixmap(16).toImage());
    EXPECT_EQ(window->ShownMessageNbr(), 4);
    EXPECT_TRUE(window->Action("Undo selection")->isEnabled());

    window->UndoSelection();
    EXPECT_EQ(window->Store().CountSelectedMsg(), 0);
    EXPECT_FALSE(window->Action("Undo selection")->isEnabled());
    EXPECT_EQ(Panel(2), "File: mixed_trace.txt");
    EXPECT_NE(NodeColour("Message_4_L2"), QColor(51, 153, 255));
}

TEST_F(ViewerTest, CopyTakesTheSelectionOrTheWholeText) {
    Start();
    OpenTrace(trace);
    window->EditCopy();
    EXPECT_EQ(ui.clipboard, window->PaneText());
    QTextCursor cursor(window->Pane()->document());
    cursor.setPosition(0);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    window->Pane()->setTextCursor(cursor);
    window->EditCopy();
    EXPECT_EQ(ui.clipboard, "Message");
}

TEST_F(ViewerTest, ChartRowSelectsTheMessageNodeByKeyInAFilteredTree) {
    SettingsFile(Line("C7Flow", "Internal"));
    Start();
    OpenTrace(trace);
    ASSERT_TRUE(window->Tabs()->isVisible());
    window->Tabs()->setCurrentIndex(1);
    ui::ChartPane* chart = window->Chart();
    ASSERT_TRUE(chart->isVisible());
    ASSERT_TRUE(chart->Model().Shown());
    ASSERT_EQ(chart->Model().RowCount(), 4);
    if (const char* keep = std::getenv("PELLAVUE_KEEP_CHART"); keep && *keep)
        window->grab().save(keep);

    // Row 2 is message 2, whose node stands after message 1's secondary line.
    QTest::mouseClick(chart->Viewport(), Qt::LeftButton, Qt::NoModifier,
                      chart->Viewport()->mapFrom(chart, chart->RowButtonCentre(2)));
    EXPECT_EQ(window->ShownMessageNbr(), 2);
    EXPECT_EQ(window->SelectedKey(), "Message_2");
    EXPECT_EQ(window->Tabs()->currentIndex(), 0);
    EXPECT_TRUE(window->DataPage()->isVisible());

    // A find filter leaves message 4 alone in the tree; the chart keeps all rows.
    window->ExecuteFindFilter("sendRoutingInfo", false, false);
    ASSERT_EQ(MessageNodes(), 1);
    window->Tabs()->setCurrentIndex(1);
    QTest::mouseClick(chart->Viewport(), Qt::LeftButton, Qt::NoModifier,
                      chart->Viewport()->mapFrom(chart, chart->RowButtonCentre(3)));
    EXPECT_EQ(window->ShownMessageNbr(), 4);
    EXPECT_EQ(window->SelectedKey(), "Message_4");

    // Row 4 (message 5) has no node in the filtered tree: the selection stays.
    window->Tabs()->setCurrentIndex(1);
    QTest::mouseClick(chart->Viewport(), Qt::LeftButton, Qt::NoModifier,
                      chart->Viewport()->mapFrom(chart, chart->RowButtonCentre(4)));
    EXPECT_EQ(window->ShownMessageNbr(), 5);
    EXPECT_EQ(window->SelectedKey(), "Message_4");
}

TEST_F(ViewerTest, ExternalChartRowBringsTheMessageBack) {
    Start();
    OpenTrace(trace);
    ui::ExternalChartWindow* chart = window->ChartWindow();
    ASSERT_NE(chart, nullptr);
    ASSERT_GE(chart->Model().RowCount(), 3);
    EXPECT_EQ(chart->Model().Row(3).Tooltip(), "Msg  4");
    QTest::mouseClick(chart->Viewport(), Qt::LeftButton, Qt::NoModifier, chart->RowButtonCentre(3));
    EXPECT_EQ(window->ShownMessageNbr(), 4);
    EXPECT_EQ(window->SelectedKey(), "Message_4");
}

TEST_F(ViewerTest, OptionSwitchesRedisplayTreeAndChart) {
    Start();
    OpenTrace(trace);
    ui::SettingsDialog* options = window->Options();
    options->FilterTestMessagesBox()->click();
    EXPECT_FALSE(settings.FilterTestMessages());
    EXPECT_TRUE(HasNode("Message_3"));
    EXPECT_EQ(Panel(3), " 5 messages displayed (test messages included)");
    EXPECT_EQ(Panel(2), "File: mixed_trace.txt");

    options->AdditionalInformationBox()->click();
    EXPECT_TRUE(NodeExpanded("Message_1"));

    // External chart off: the chart moves into the tab.
    options->ExternalChartBox()->click();
    EXPECT_FALSE(window->ChartWindow() && window->ChartWindow()->isVisible());
    EXPECT_TRUE(window->Tabs()->isVisible());
    EXPECT_TRUE(window->Chart()->Model().Shown());

    // OK writes the file; the close box brings back the file's values.
    options->Confirm();
    const std::string written = ReadFile(dir.File("Pellavue.ini"));
    EXPECT_NE(written.find(ViewerSettings::SettingsLine("C7Flow", "Internal")), std::string::npos);
    options->show();
    options->FilterTestMessagesBox()->click();
    EXPECT_TRUE(settings.FilterTestMessages());
    options->close();
    EXPECT_FALSE(settings.FilterTestMessages());
}

TEST_F(ViewerTest, SplitterKeepsBothPanesWide) {
    Start();
    const int tree = window->Tree()->width();
    // Far to the left: refused (within 1500 twips of the edge).
    window->DragSplitter(10);
    EXPECT_EQ(window->Tree()->width(), tree);
    // The list grows by the splitter, and a resize keeps its width.
    window->DragSplitter(tree + 150);
    EXPECT_EQ(window->Tree()->width(), tree + 150);
    const int widened = window->Tree()->width();
    const int text = window->Pane()->width();
    window->resize(1400, 900);
    QApplication::processEvents();
    EXPECT_EQ(window->Tree()->width(), widened);
    EXPECT_GT(window->Pane()->width(), text);
    // Dragging the handle itself never squeezes a pane below 1500 twips.
    EXPECT_FALSE(window->TreeSplitter()->childrenCollapsible());
    const int least = ui::ToPixels(1500, ui::Dpi(window.get()));
    EXPECT_GE(window->Tree()->minimumWidth(), least);
    EXPECT_GE(window->Pane()->minimumWidth(), least);
}

}  // namespace
}  // namespace pellavue::testing

namespace pellavue::testing {
namespace {

TEST_F(ViewerTest, CommandLineOpensReplaceableAndSavesIntoItsFolder) {
    Start();
    const std::string out = dir.File("out");
    std::filesystem::create_directories(out);
    ASSERT_TRUE(window->OpenFromCommandLine("-t rtf -i " + trace + " -p " + out));
    EXPECT_EQ(window->Title(), "Pellavue1");
    EXPECT_TRUE(window->KeepWindowBox()->isVisible());
    EXPECT_FALSE(window->KeepWindowBox()->isChecked());
    EXPECT_EQ(window->CommandLineFolder(), out + "/");
    EXPECT_EQ(settings.GetFileOutputType(), "RTF");
    EXPECT_EQ(Panel(2), "File: mixed_trace.txt");

    window->FileSave();  // cancelled at the dialog
    EXPECT_EQ(ui.FileDialogs().back().fileName, out + "/mixed_trace.rtf");

    // Keep window open: the check box and the menu item mirror one value.
    window->KeepWindowBox()->click();
    EXPECT_EQ(window->Title(), "Pellavue");
    EXPECT_TRUE(window->Action("Keep window open")->isChecked());
    window->Action("Keep window open")->trigger();
    EXPECT_EQ(window->Title(), "Pellavue1");
    EXPECT_FALSE(window->KeepWindowBox()->isChecked());

    // File Open makes the window a kept one.
    OpenTrace(trace);
    EXPECT_EQ(window->Title(), "Pellavue");
    EXPECT_FALSE(window->Action("Keep window open")->isEnabled());
    EXPECT_TRUE(window->CommandLineFolder().empty());
}

TEST_F(ViewerTest, CommandLineWithAMissingFileEnds) {
    Start();
    EXPECT_FALSE(window->OpenFromCommandLine("-i " + dir.File("none.txt")));
    EXPECT_EQ(LastBox(), "File " + dir.File("none.txt") + " does not exist");
}

TEST_F(ViewerTest, AutoFocusToggleRedisplaysAndWritesTheSettings) {
    Start();
    OpenTrace(trace);
    EXPECT_TRUE(window->Action("Auto Focus")->isChecked());
    const int focused = window->PaneCaret();
    EXPECT_GT(focused, 0);  // near the ISUP section
    window->ToggleAutoFocus();
    EXPECT_FALSE(window->Action("Auto Focus")->isChecked());
    EXPECT_EQ(window->PaneCaret(), 0);
    const std::string file = ReadFile(dir.File("Pellavue.ini"));
    EXPECT_NE(file.find(ViewerSettings::SettingsLine("AutoFocus", "No")), std::string::npos);
}

}  // namespace
}  // namespace pellavue::testing

namespace pellavue::testing {
namespace {

TEST_F(ViewerTest, FindDialogHandsOverTrimmedTextAndCancelForgets) {
    Start();
    OpenTrace(trace);
    ui::FindDialog* find = window->Finder();
    find->show();
    find->TextBox()->setText("   ");
    find->Find();
    EXPECT_FALSE(find->isVisible());
    EXPECT_FALSE(window->Store().FindFilterActive());

    find->TextBox()->setText("  iam ");
    find->WordBox()->setChecked(true);
    QTest::keyClick(find->TextBox(), Qt::Key_Return);
    EXPECT_TRUE(window->Store().FindFilterActive());
    EXPECT_EQ(window->Store().FindStringData(), "iam");
    EXPECT_TRUE(window->Store().FindWholeWordOnly());

    find->Cancel();
    EXPECT_TRUE(find->TextBox()->text().isEmpty());
    EXPECT_FALSE(find->WordBox()->isChecked());
}

TEST_F(ViewerTest, FitBoxAndScrollBarsOfTheChartPane) {
    SettingsFile(Line("C7Flow", "Internal"));
    Start();
    window->resize(700, 600);  // a chart wider than its viewport
    QApplication::processEvents();
    OpenTrace(trace);
    window->Tabs()->setCurrentIndex(1);
    ui::ChartPane* chart = window->Chart();
    ASSERT_TRUE(chart->Model().Wide());
    EXPECT_TRUE(chart->FitBox()->isVisible());
    EXPECT_TRUE(chart->HScroll()->isVisible());
    chart->HScroll()->setValue(50);
    EXPECT_LT(chart->Model().Canvas().left, 0);
    chart->FitBox()->click();
    EXPECT_FALSE(chart->HScroll()->isVisible());
    EXPECT_DOUBLE_EQ(chart->Model().Canvas().left, 0);
    EXPECT_DOUBLE_EQ(chart->Model().Canvas().width, chart->Model().Viewport().width);
}

TEST_F(ViewerTest, ChartWindowCloseButtonHidesIt) {
    Start();
    OpenTrace(trace);
    ui::ExternalChartWindow* chart = window->ChartWindow();
    ASSERT_TRUE(chart && chart->isVisible());
    auto* close = chart->findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_FALSE(chart->isVisible());
    // The next request shows it again.
    window->UpdateViewChbTstMsg();
    EXPECT_TRUE(window->ChartWindow()->isVisible());
}

TEST_F(ViewerTest, MessageTextsComeFromTheFileUntilItIsRewritten) {
    const std::string copy = dir.File("trace.txt");
    fs::copy_file(trace, copy);
    Start();
    OpenTrace(copy);
    ASSERT_TRUE(ui.Boxes().empty()) << LastBox();
    auto click = [&](const char* key) {
        ASSERT_TRUE(HasNode(key));
        QTest::mouseClick(window->Tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          NodeCentre(key));
    };

    // Removed and replaced by another file of that name: the loaded trace
    // keeps its texts.
    fs::remove(copy);
    WriteFile(copy, "(ISUP)       another trace\r\nEND - DATA.\r\n");
    click("Message_4");
    EXPECT_TRUE(ui.Boxes().empty()) << LastBox();
    EXPECT_EQ(PaneHeader(), "Message  3: MAP , [2] sendRoutingInfo - provideRoamingNumber");
    EXPECT_NE(window->PaneText().find("(MAP)"), std::string::npos);

    // Written to in place: showing, searching and saving are refused with a box.
    OpenTrace(copy);
    ASSERT_FALSE(HasNode("Message_2"));
    WriteFile(copy, "(ISUP)       rewritten in place\r\n(ISUP)       x\r\nEND - DATA.\r\n");
    const std::string refusal =
        "File trace.txt has changed since it was loaded\r\nOpen it again to view its messages";
    window->RtbDisplayMessage(1);
    EXPECT_EQ(LastBox(), refusal);
    EXPECT_EQ(window->PaneText(), "");
    const size_t boxes = ui.Boxes().size();
    window->ExecuteFindFilter("ISUP", false, false);
    EXPECT_EQ(ui.Boxes().size(), boxes + 1);
    EXPECT_EQ(LastBox(), refusal);
    const size_t dialogs = ui.FileDialogs().size();
    window->FileSave();
    EXPECT_EQ(ui.FileDialogs().size(), dialogs);
    EXPECT_EQ(LastBox(), refusal);

    // Opened again, it shows its new content.
    OpenTrace(copy);
    EXPECT_NE(window->PaneText().find("rewritten in place"), std::string::npos);
}

TEST_F(ViewerTest, AHugeLineShowsItsStartQuicklyAndCopiesWhole) {
    // A 10 MB line (longer than a trace line may be: it is read over while
    // loading) in the first message.
    std::string text = ReadFile(trace);
    const std::string after = "(ISUP)       Nature of connection indicators";
    const size_t at = text.find(after);
    const std::string line = "(ISUP)       Data : " + std::string(10'000'000, 'A');
    text.insert(at, line + "\r\n");
    const std::string huge = dir.File("huge_trace.txt");
    WriteFile(huge, text);
    Start();
    const auto begin = std::chrono::steady_clock::now();
    OpenTrace(huge);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    EXPECT_LT(took.count(), 5.0);  // generous: the sanitizer builds are slow
    ASSERT_EQ(PaneHeader(), "Message  1: ISUP , IAM (R)");

    // The pane shows the line's first 64 KB and what follows it.
    const std::string shown = ui::ToText(window->Pane()->toPlainText());
    const std::string note =
        " ... (" + std::to_string(line.size() - 65536) + " more octets not shown)\n" + after;
    EXPECT_NE(shown.find(line.substr(0, 65536) + note), std::string::npos);
    EXPECT_LT(shown.size(), 70'000u);
    const size_t lineAt = window->PaneText().find(line);
    ASSERT_NE(lineAt, std::string::npos);
    EXPECT_EQ(FormatAt(*window, lineAt + 30).foreground().color(), QColor(204, 0, 0));

    // Copy takes the message's text whole, selected or not.
    window->EditCopy();
    EXPECT_TRUE(ui.clipboard == window->PaneText());
    window->Pane()->selectAll();
    window->EditCopy();
    EXPECT_TRUE(ui.clipboard == window->PaneText());
    // A selection of the note stands for the octets not shown.
    QTextCursor cursor(window->Pane()->document());
    cursor.setPosition(static_cast<int>(shown.find(" ... (")) - 3);
    cursor.setPosition(static_cast<int>(shown.find("\n" + after)), QTextCursor::KeepAnchor);
    window->Pane()->setTextCursor(cursor);
    window->EditCopy();
    EXPECT_TRUE(ui.clipboard == line.substr(65533));
}

// A line full of find hits, longer than the pane shows: every hit the pane
// shows is bold red on its word alone, the text between them in the
// section's colour. (The pane once laid the whole line out again for each
// of its thousands of hits.)
TEST_F(ViewerTest, ALineFullOfFindHitsMarksEachShownHit) {
    std::string text = ReadFile(trace);
    const size_t at = text.find("(ISUP)       Nature of connection indicators");
    std::string line = "(ISUP)       Data :";
    for (int k = 0; k < 40'000; ++k) line += " IAMX";
    text.insert(at, line + "\r\n");
    const std::string huge = dir.File("hits_trace.txt");
    WriteFile(huge, text);
    Start();
    OpenTrace(huge);
    window->ExecuteFindFilter("IAMX", true, false);
    ASSERT_EQ(PaneHeader(), "Message  1: ISUP , IAM (R)");

    const std::string shown = ui::ToText(window->Pane()->toPlainText());
    const size_t lineAt = shown.find("(ISUP)       Data :");
    const size_t cut = shown.find(" ... (", lineAt);
    ASSERT_NE(cut, std::string::npos);
    int words = 0;
    for (size_t w = shown.find("IAMX", lineAt); w != std::string::npos && w + 4 <= cut;
         w = shown.find("IAMX", w + 4)) {
        ++words;
    }
    // The line's stretches of one look, as the pane keeps them: a hit is a
    // stretch of its own, red and bold; the blanks between are not bold.
    int hits = 0;
    const QTextBlock block = window->Pane()->document()->findBlock(static_cast<int>(lineAt));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment piece = it.fragment();
        if (static_cast<size_t>(piece.position() + piece.length()) > cut) break;
        const QTextCharFormat look = piece.charFormat();
        const bool red = look.foreground().color() == QColor(255, 0, 0);
        if (red != (look.fontWeight() == QFont::Bold) ||
            (red && ui::ToText(piece.text()) != "IAMX")) {
            ADD_FAILURE() << "at " << piece.position() << ": \"" << ui::ToText(piece.text())
                          << "\" marked as a hit: " << red;
            break;
        }
        hits += red ? 1 : 0;
    }
    EXPECT_GT(words, 13'000);
    EXPECT_EQ(hits, words);
}

}  // namespace
}  // namespace pellavue::testing
