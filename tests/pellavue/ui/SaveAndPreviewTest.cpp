// Save as HTML or RTF with the overwrite question, the HTML preview in the
// viewer's own folder, Find, and the help file.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTextEdit>
#include <filesystem>

#include "pellavue/ui/FindDialog.h"
#include "tests/pellavue/ui/ViewerFixture.h"
#include "tests/support/CorpusFolder.h"

namespace pellavue::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(ViewerTest, SaveWritesHtmlAndAsksBeforeOverwriting) {
    Start();
    OpenTrace(trace);
    const std::string name = dir.File("report");
    ui.QueueFileAnswer(name);
    window->FileSave();
    ASSERT_FALSE(ui.FileDialogs().empty());
    EXPECT_EQ(ui.FileDialogs().back().title, "Save to HTML file");
    EXPECT_EQ(ui.FileDialogs().back().fileName, "mixed_trace.htm");
    const std::string html = ReadFile(name + ".htm");
    EXPECT_NE(html.find("<HTML>"), std::string::npos) << html.substr(0, 200);
    EXPECT_TRUE(ui.Boxes().empty()) << LastBox();

    // The overwrite question; its default answer (No) keeps the old file.
    WriteFile(name + ".htm", "old");
    ui.QueueFileAnswer(name + ".htm");
    window->FileSave();
    EXPECT_EQ(LastBox(), "Overwrite file?");
    EXPECT_EQ(ui.Boxes().back().buttons, platform::BoxButtons::YesNo);
    EXPECT_EQ(ReadFile(name + ".htm"), "old");

    // A cancelled dialog writes nothing.
    const size_t dialogs = ui.FileDialogs().size();
    window->FileSave();
    EXPECT_EQ(ui.FileDialogs().size(), dialogs + 1);
}

TEST_F(ViewerTest, SaveWritesRtfAndShowsTheSelectedMessageAgain) {
    Start();
    OpenTrace(trace);
    settings.FileoutputType("RTF");
    QTest::mouseClick(window->Tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      NodeCentre("Message_4"));
    ASSERT_EQ(window->ShownMessageNbr(), 4);
    ui.QueueFileAnswer(dir.File("doc"));
    window->FileSave();
    EXPECT_EQ(ui.FileDialogs().back().title, "Save to RTF file");
    EXPECT_EQ(ui.FileDialogs().back().fileName, "mixed_trace.rtf");
    const std::string rtf = ReadFile(dir.File("doc.rtf"));
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
    EXPECT_EQ(window->ShownMessageNbr(), 4);
    EXPECT_TRUE(window->Pane()->isVisible());
}

TEST_F(ViewerTest, PreviewStaysInItsOwnFolder) {
    Start();
    OpenTrace(trace);
    // An HTML file of someone else's in the program folder is left alone.
    WriteFile(dir.File("keep.htm"), "mine");
    window->HtmlPreview();
    ASSERT_EQ(ui.OpenedDocuments().size(), 1u);
    const fs::path first = ui.OpenedDocuments().back();
    EXPECT_EQ(first.filename(), "mixed_trace.htm");
    EXPECT_EQ(first.parent_path(), fs::path(window->PreviewFolder()));
    EXPECT_TRUE(fs::exists(first));
    EXPECT_EQ(LastBox(), "Default browser could not be started");  // nothing opens here
    EXPECT_EQ(ReadFile(dir.File("keep.htm")), "mine");

    // The next preview replaces the last one, also under another name.
    ui.clipboard = ReadFile(trace);
    window->EditPaste();
    window->HtmlPreview();
    const fs::path second = ui.OpenedDocuments().back();
    EXPECT_EQ(second.filename(), "Clipboard data.htm");
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));

    // Closing the viewer removes its preview and folder.
    const fs::path folder = window->PreviewFolder();
    window.reset();
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(ViewerTest, FindFiltersTheTreeAndFindNextMovesTheCaret) {
    Start();
    OpenTrace(trace);
    window->ExecuteFindFilter("nothing like this", false, false);
    EXPECT_EQ(LastBox(), "No match found");
    EXPECT_FALSE(window->Store().FindFilterActive());

    window->ExecuteFindFilter("cic", false, false);
    EXPECT_TRUE(window->Store().FindFilterActive());
    EXPECT_EQ(MessageNodes(), 2);  // messages 1 and 2
    EXPECT_EQ(window->ShownMessageNbr(), 1);
    EXPECT_EQ(window->SelectedKey(), "Message_1");
    EXPECT_TRUE(window->Action("Undo selection")->isEnabled());
    EXPECT_EQ(Panel(2), "File: mixed_trace.txt");
    EXPECT_EQ(Panel(4), " 1 occurences found in message (1)");
    // The count says what the tree lists: the found messages.
    EXPECT_EQ(Panel(3), " 2 messages displayed,   1 test messages excluded");

    // A document saved meanwhile holds the found messages: its count and
    // the status bar's agree.
    const std::string report = dir.File("filtered");
    ui.QueueFileAnswer(report);
    window->FileSave();
    const std::string html = ReadFile(report + ".htm");
    EXPECT_NE(html.find("Displayed messages:  </B></TD><TD> 2 </TD>"), std::string::npos);
    EXPECT_NE(html.find("Test messages:</B></TD><TD> 1 </TD>"), std::string::npos);

    const int caret = window->PaneCaret();
    window->FindNext();
    EXPECT_EQ(window->PaneText().substr(static_cast<size_t>(window->PaneCaret()) - 1, 3), "CIC");
    EXPECT_GE(window->PaneCaret(), caret);

    window->UndoSelection();
    EXPECT_FALSE(window->Store().FindFilterActive());
    EXPECT_TRUE(HasNode("Message_4"));
    EXPECT_EQ(Panel(3), " 4 messages displayed,   1 test messages excluded");
}

TEST_F(ViewerTest, FindHitsStandClearOfTheFindDialog) {
    // A long first message with two hits far down.
    std::string text = ReadFile(trace);
    std::string filler;
    for (int i = 0; i < 200; ++i) {
        filler += "(ISUP)       Filler parameter " + std::to_string(i) + std::string(150, '.') +
                  (i == 120 || i == 190 ? " NEEDLE" : "") + "\r\n";
    }
    text.insert(text.find("END - DATA."), filler);
    const std::string longTrace = dir.File("long_trace.txt");
    WriteFile(longTrace, text);
    Start();
    OpenTrace(longTrace);
    QTextEdit& pane = *window->Pane();
    QWidget& viewport = *pane.viewport();
    ui::FindDialog& finder = *window->Finder();
    finder.show();
    const QPoint middle = viewport.mapToGlobal(viewport.rect().center());
    finder.move(middle - QPoint(viewport.width() / 4, finder.height() / 2));
    QApplication::processEvents();
    const auto expectClear = [&] {
        const QRect caret = pane.cursorRect();
        const int line = caret.height();
        EXPECT_GE(caret.top(), line);
        EXPECT_LE(caret.bottom(), viewport.height() - line);
        const QRect global(viewport.mapToGlobal(caret.topLeft()), caret.size());
        EXPECT_FALSE(global.intersects(finder.frameGeometry()));
    };
    window->ExecuteFindFilter("NEEDLE", false, false);
    QApplication::processEvents();
    // The caret stands on the first hit's line.
    const std::string& shown = window->PaneText();
    const auto caretAt = static_cast<size_t>(window->PaneCaret());
    const size_t lineStart = shown.rfind('\n', caretAt == 0 ? 0 : caretAt - 1);
    ASSERT_NE(shown.substr(lineStart, shown.find('\n', caretAt) - lineStart).find("NEEDLE"),
              std::string::npos);
    expectClear();
    const int first = window->PaneCaret();
    window->FindNext();
    QApplication::processEvents();
    ASSERT_GT(window->PaneCaret(), first);
    expectClear();
}

TEST_F(ViewerTest, QuickGuideWithoutHelpFile) {
    Start();
    window->QuickGuide();
    EXPECT_EQ(LastBox(), "No help available");
    WriteFile(dir.File("Pellavue.chm"), "help");
    window->QuickGuide();
    ASSERT_FALSE(ui.OpenedDocuments().empty());
    EXPECT_EQ(fs::path(ui.OpenedDocuments().back()).filename(), "Pellavue.chm");
}

// The viewer program on a virtual display, on `trace`, until it has saved
// its picture (main window and chart window side by side). A copy stays in
// the build folder's screenshots/ under `kept`.
QImage Screenshot(const std::string& trace, const fs::path& home, const std::string& kept) {
    const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
    const std::string program = std::string(QUORVAN_PROGRAM_DIR) + "/pellavue";
    const std::string shot = (home / "viewer.png").string();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    env.insert("QUORVAN_HOME", QString::fromStdString(home.string()));
    env.insert("PELLAVUE_SCREENSHOT", QString::fromStdString(shot));
    process.setProcessEnvironment(env);
    process.start(xvfb, {"-a", "-s", "-screen 0 1700x1000x24", QString::fromStdString(program),
                         "-i", QString::fromStdString(trace)});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_TRUE(fs::exists(shot)) << process.readAllStandardError().toStdString();
    const fs::path folder = fs::path(QUORVAN_PROGRAM_DIR).parent_path() / "screenshots";
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::copy_file(shot, folder / kept, fs::copy_options::overwrite_existing, ec);
    if (const char* keep = std::getenv("PELLAVUE_KEEP_SCREENSHOT"); keep && *keep)
        fs::copy_file(shot, keep, fs::copy_options::overwrite_existing, ec);
    return QImage(QString::fromStdString(shot));
}

bool ScreenshotsPossible(std::string& why) {
    if (QStandardPaths::findExecutable("xvfb-run").isEmpty()) {
        why = "xvfb-run is not installed";
        return false;
    }
    if (!fs::exists(std::string(QUORVAN_PROGRAM_DIR) + "/pellavue")) {
        why = "the viewer program is not built";
        return false;
    }
    return true;
}

// Pixels of a colour on the picture.
int Pixels(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return n;
}

// A picture of the viewer on a virtual display: tree, text and chart visible.
TEST_F(ViewerTest, ScreenshotOnAVirtualDisplay) {
    std::string why;
    if (!ScreenshotsPossible(why)) GTEST_SKIP() << why;
    const QImage image = Screenshot(trace, dir.Path(), "pellavue-window.png");
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 900);
    // The chart's header strip and the ISUP red of the text are on the picture.
    EXPECT_GT(Pixels(image, QColor(255, 255, 128)), 1000);
    EXPECT_GT(Pixels(image, QColor(204, 0, 0)), 50);
}

// The viewer on what Quorvan decodes from a corpus capture (SIGTRAN MAP).
TEST_F(ViewerTest, ScreenshotOfADecodedCorpusCapture) {
    std::string why;
    if (!ScreenshotsPossible(why)) GTEST_SKIP() << why;
    const std::string capture =
        quorvan::testsupport::CorpusPath("captures/pcapr_sigtran_map_sms_m2pa_m3ua.pcap");
    if (capture.empty()) GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
    const std::string quorvan = std::string(QUORVAN_PROGRAM_DIR) + "/quorvan";
    if (!fs::exists(quorvan)) GTEST_SKIP() << "quorvan is not built";
    // Quorvan's program folder: a copy of the staged data.
    const fs::path home = dir.Path() / "home";
    std::error_code ec;
    fs::create_directories(home, ec);
    for (const auto& entry : fs::directory_iterator(QUORVAN_PROGRAM_DIR, ec)) {
        if (!entry.is_directory() || entry.path().filename() == "Dorvant") continue;
        fs::copy(entry.path(), home / entry.path().filename(), fs::copy_options::recursive, ec);
    }
    const std::string decoded = (dir.Path() / "sigtran_map.txt").string();
    QProcess decode;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUORVAN_HOME", QString::fromStdString(home.string()));
    decode.setProcessEnvironment(env);
    decode.start(QString::fromStdString(quorvan),
                 {"-i", QString::fromStdString(capture), "-o", QString::fromStdString(decoded),
                  "-c", QString::fromStdString((home / "QUORVAN" / "PCAP_MODE.ICF").string())});
    ASSERT_TRUE(decode.waitForFinished(120000));
    ASSERT_TRUE(fs::exists(decoded)) << decode.readAllStandardError().toStdString();

    const QImage image = Screenshot(decoded, dir.Path(), "pellavue-corpus-capture.png");
    ASSERT_FALSE(image.isNull());
    // The chart's header strip and the MAP green of the chart are there.
    EXPECT_GT(Pixels(image, QColor(255, 255, 128)), 1000);
    EXPECT_GT(Pixels(image, QColor(51, 153, 0)), 50);
}

}  // namespace
}  // namespace pellavue::testing
