// The window decodes on a worker thread: it stays responsive with a progress
// bar and Cancel, a long output is shown paged from its file and searched
// whole, the SCCP-user and TCAP-user questions come to this thread and are
// asked once a session, and per-message error boxes become output lines and
// a count.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string_view>

#include "UiTestSupport.h"
#include "framework/DecodeProgress.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ui/FindDialog.h"
#include "framework/ui/MainWindow.h"
#include "framework/ui/OutputPane.h"
#include "framework/ui/PagedTextView.h"
#include "tests/support/CorpusFolder.h"
#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using quorvan::ui::MainWindow;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A pcap file of `copies` times the packets of a corpus pcap file.
void RepeatCapture(const std::string& source, const fs::path& target, int copies) {
    const std::string whole = ReadAll(source);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << whole.substr(0, 24);
    for (int i = 0; i < copies; ++i) out << whole.substr(24);
}

class BackgroundDecodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        capture = quorvan::testsupport::CorpusPath("captures/pcapr_sigtran_map_sms_m2pa_m3ua.pcap");
        if (capture.empty()) GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
        window = std::make_unique<MainWindow>();
        ASSERT_FALSE(window->Start({}));
        window->show();
    }
    void TearDown() override { window.reset(); }

    bool WaitForDecode(int ms = 120000) {
        return QTest::qWaitFor([this] { return !window->Decoding(); }, ms);
    }
    // The output, from whichever view shows it.
    std::string Output() {
        if (window->PagedViewShown()) {
            auto* file = window->PagedView().File();
            return file == nullptr ? std::string() : file->Text({0, 0}, file->End());
        }
        return window->Pane().PaneText();
    }

    uitest::ProgramHome home{"background"};
    uitest::BoxWatcher boxes;
    // The SCCP-user and TCAP-user questions (the capture's subsystem 11 has
    // no TCAP user in the shipped configuration): OK unless a test says else.
    std::function<void(QDialog&)> onSccp = [](QDialog& dialog) { dialog.accept(); };
    std::function<void(QDialog&)> onTcap = [](QDialog& dialog) { dialog.accept(); };
    uitest::DialogHandler sccp{"frmSccpCL", [this](QDialog& dialog) { onSccp(dialog); }};
    uitest::DialogHandler tcap{"frmTcapApp", [this](QDialog& dialog) { onTcap(dialog); }};
    std::unique_ptr<MainWindow> window;
    std::string capture;
};

TEST_F(BackgroundDecodeTest, ProgressThenAPagedOutputSearchedWhole) {
    window->SetPagedViewFrom(0);
    window->DecodeFiles({capture});
    // The decode runs behind the window: its progress and Cancel show, the
    // menus and the toolbar wait.
    EXPECT_TRUE(window->Decoding());
    EXPECT_TRUE(window->Progress().isVisible());
    EXPECT_TRUE(window->CancelButton().isVisible());
    EXPECT_FALSE(window->menuBar()->isEnabled());
    EXPECT_FALSE(window->Toolbar().isEnabled());
    ASSERT_TRUE(WaitForDecode());
    EXPECT_FALSE(window->Progress().isVisible());
    EXPECT_FALSE(window->CancelButton().isVisible());
    EXPECT_TRUE(window->menuBar()->isEnabled());
    const quorvan::DecodeProgress& progress = quorvan::ProgressOf(window->Decoder());
    EXPECT_EQ(progress.messages.load(), 367u);
    EXPECT_EQ(progress.octetsRead.load(), progress.octetsTotal.load());
    EXPECT_EQ(progress.octetsTotal.load(), fs::file_size(capture));
    EXPECT_TRUE(window->windowTitle().startsWith("pcapr_sigtran_map_sms_m2pa_m3ua.pcap - "));

    ASSERT_TRUE(window->PagedViewShown());
    const std::string text = Output();
    ASSERT_NE(text.find("QUORVAN DECODED MESSAGE NUMBER : 367"), std::string::npos);

    // Find runs through the whole file, down and up, and selects the match.
    window->ShowFindDialog();
    auto* find = window->findChild<quorvan::ui::FindDialog*>();
    ASSERT_NE(find, nullptr);
    auto& view = window->PagedView();
    find->SearchText().setText("quorvan decoded message number : 300,");
    find->FindNext();
    EXPECT_EQ(view.SelectedText(), "QUORVAN DECODED MESSAGE NUMBER : 300,");
    const auto first = view.SelectionStart();
    EXPECT_GT(first.line, 1000);
    // With the dialog over the match, the same search again puts the match
    // beside it, clear of the view's edges too.
    const QRect before = view.RectOf(first, first);
    find->move(view.viewport()->mapToGlobal(before.topLeft()) - QPoint(10, find->height() / 2));
    QApplication::processEvents();
    view.Select({0, 0}, {0, 0});
    find->FindNext();
    ASSERT_EQ(view.SelectionStart(), first);
    {
        const QRect match = view.RectOf(first, first);
        const int line = match.height();
        EXPECT_GE(match.top(), line);
        EXPECT_LE(match.bottom(), view.viewport()->height() - line);
        const QRect global(view.viewport()->mapToGlobal(match.topLeft()), match.size());
        EXPECT_FALSE(global.intersects(find->frameGeometry()));
    }
    find->SearchText().setText("END - DATA.");
    find->Up().setChecked(true);
    find->FindNext();
    EXPECT_LT(view.SelectionStart(), first);
    EXPECT_EQ(view.SelectedText(), "END - DATA.");
    EXPECT_TRUE(window->MenuAction("mnuEditCopy")->isEnabled());
    // The decode's error boxes went into the output and the count.
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
    EXPECT_TRUE(window->ErrorCount().isVisible());
    EXPECT_NE(text.find("Error : SCCP : Can not find stored segments connected to the current "
                        "segment, SegLocRef = 020000"),
              std::string::npos);

    // Save As writes the output file as it stands.
    const fs::path saved = home.Path() / "saved.quorvan.txt";
    uitest::FileDialogAnswerer files;
    files.answers.push_back(saved.string());
    window->MenuAction("mnuFileSave")->trigger();
    const std::string written = ReadAll(saved);
    EXPECT_NE(written.find("QUORVAN DECODED MESSAGE NUMBER : 367"), std::string::npos);
    EXPECT_NE(written.find("END - DATA.\r\n"), std::string::npos);

    // A short output goes back to the text pane.
    window->SetPagedViewFrom(1u << 30);
    window->DecodeFiles({capture});
    ASSERT_TRUE(WaitForDecode());
    EXPECT_FALSE(window->PagedViewShown());
    EXPECT_NE(Output().find("QUORVAN DECODED MESSAGE NUMBER : 367"), std::string::npos);
}

TEST_F(BackgroundDecodeTest, CancelStopsTheDecodeAndSaysSo) {
    const fs::path big = home.Path() / "big.pcap";
    RepeatCapture(capture, big, 200);  // 73,400 messages
    window->DecodeFiles({big.string()});
    const quorvan::DecodeProgress& progress = quorvan::ProgressOf(window->Decoder());
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress.messages.load() > 50; }, 60000));
    // Meanwhile the window answers and shows the counts.
    QTest::qWait(250);
    EXPECT_TRUE(window->Progress().text().contains("messages"))
        << window->Progress().text().toStdString();
    EXPECT_GT(window->Progress().value(), 0);
    QTest::mouseClick(&window->CancelButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForDecode());
    EXPECT_LT(progress.messages.load(), 73400u);
    EXPECT_LT(progress.octetsRead.load(), progress.octetsTotal.load());
    const std::string text = Output();
    EXPECT_NE(text.find("Decoding cancelled by the user: "), std::string::npos);
    EXPECT_NE(text.find("Close File : " + big.string()), std::string::npos);
    EXPECT_TRUE(window->menuBar()->isEnabled());
    // The title and the status bar do not look as after a whole decode.
    EXPECT_TRUE(window->windowTitle().startsWith("Cancelled: big.pcap - "))
        << window->windowTitle().toStdString();
    ASSERT_TRUE(window->CancelNote().isVisible());
    EXPECT_EQ(window->CancelNote().text().toStdString(),
              "Decoding cancelled by the user: " + std::to_string(progress.messages.load()) +
                  " messages decoded.");
    EXPECT_NE(text.find(window->CancelNote().text().toStdString()), std::string::npos);

    // The next whole decode takes the note back.
    window->DecodeFiles({capture});
    ASSERT_TRUE(WaitForDecode());
    EXPECT_FALSE(window->CancelNote().isVisible());
    EXPECT_TRUE(window->windowTitle().startsWith("pcapr_sigtran_map_sms_m2pa_m3ua.pcap - "))
        << window->windowTitle().toStdString();
}

TEST_F(BackgroundDecodeTest, QuestionsComeToTheWindowOnceASession) {
    quorvan::QuorvanDecoder& qd = window->Decoder();
    qd.SetRequestUserInput(true);
    // No subsystem of the capture has a user: both questions come.
    for (const std::string line :
         {":TCAP_SSN RESET", ":SCCP_CL_SSN ITU RESET", ":SCCP_CL_SSN ANSI RESET"}) {
        std::string upper = line;
        qd.ApplyConfigCommand(upper, line);
    }
    // The SCCP question: TCAP, not for the rest of the program run.
    std::map<std::string, int> asked;
    onSccp = [&](QDialog& dialog) {
        const auto labels = dialog.findChildren<QLabel*>();
        ++asked[labels.front()->text().toStdString()];
        for (auto* box : dialog.findChildren<QCheckBox*>()) box->setChecked(false);
        dialog.accept();
    };
    // The TCAP question: MAP, for all subsystems.
    onTcap = [](QDialog& dialog) {
        for (auto* box : dialog.findChildren<QCheckBox*>())
            box->setChecked(box->objectName() == "chkForAll");
        dialog.accept();
    };
    window->DecodeFiles({capture});
    ASSERT_TRUE(WaitForDecode());
    ASSERT_FALSE(asked.empty());
    for (const auto& [question, times] : asked) EXPECT_EQ(times, 1) << question;
    EXPECT_EQ(tcap.seen, 1);
    EXPECT_NE(Output().find("QUORVAN DECODED MESSAGE NUMBER : 367"), std::string::npos);

    // The next decode is a new session: asked again, once.
    const int sccpBefore = sccp.seen;
    window->DecodeFiles({capture});
    ASSERT_TRUE(WaitForDecode());
    EXPECT_EQ(sccp.seen, 2 * sccpBefore);
    EXPECT_EQ(tcap.seen, 2);
}

TEST_F(BackgroundDecodeTest, ConfiguredSubsystemsAskNothingAndErrorsAreCounted) {
    quorvan::QuorvanDecoder& qd = window->Decoder();
    qd.SetRequestUserInput(true);
    std::string upper = ":TCAP_SSN 11 MAP";
    qd.ApplyConfigCommand(upper, ":TCAP_SSN 11 MAP");
    // A Continue without its Begin: the tracker's error box, once a message.
    const std::string continued =
        quorvan::testsupport::CorpusPath("captures/sigtran_map_test_continue.pcap");
    ASSERT_FALSE(continued.empty());
    const fs::path twice = home.Path() / "continue-twice.pcap";
    RepeatCapture(continued, twice, 2);
    // The shipped ":TCAP_SSN" rows answer for every subsystem of the capture.
    window->DecodeFiles({capture});
    ASSERT_TRUE(WaitForDecode());
    EXPECT_EQ(sccp.seen, 0);
    EXPECT_EQ(tcap.seen, 0);

    window->DecodeFiles({twice.string()});
    ASSERT_TRUE(WaitForDecode());
    const std::string text = Output();
    for (const std::string& box : boxes.texts) ADD_FAILURE() << "box: " << box;
    ASSERT_TRUE(window->ErrorCount().isVisible()) << text.substr(text.size() - 3000);
    EXPECT_EQ(window->ErrorCount().text(), "Errors : 2");
    EXPECT_NE(text.find("Error : Can not find 'Begin Msg' for "), std::string::npos);
    EXPECT_EQ(text.find("Report each error"), std::string::npos);

    // "Report each error": a box each again.
    boxes.texts.clear();
    window->ReportEachError().setChecked(true);
    window->DecodeFiles({twice.string()});
    ASSERT_TRUE(WaitForDecode());
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_NE(boxes.texts.front().find("Report each error"), std::string::npos);
    EXPECT_FALSE(window->ErrorCount().isVisible());
}

// The text without the lines that differ from one decode to the next: the
// date and time of the run in its header.
std::string WithoutRunTimes(const std::string& text) {
    std::string kept;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line(text.data() + at, end - at);
        if (!line.starts_with("Date : ") && !line.starts_with("Time : ")) kept.append(line);
        at = end;
    }
    return kept;
}

TEST_F(BackgroundDecodeTest, BatchFileIsTheWindowsTextErrorsIncluded) {
    const fs::path program = fs::path(QUORVAN_PROGRAM_DIR) / "quorvan";
    if (!fs::exists(program)) GTEST_SKIP() << "quorvan is not built";
    window->DecodeFiles({capture});
    ASSERT_TRUE(WaitForDecode());
    for (const std::string& box : boxes.texts) ADD_FAILURE() << "box: " << box;
    ASSERT_TRUE(window->ErrorCount().isVisible());
    const fs::path saved = home.Path() / "window.quorvan.txt";
    uitest::FileDialogAnswerer files;
    files.answers.push_back(saved.string());
    window->MenuAction("mnuFileSave")->trigger();
    const std::string fromWindow = ReadAll(saved);
    ASSERT_NE(fromWindow.find("QUORVAN DECODED MESSAGE NUMBER : 367"), std::string::npos);

    // The same capture in a batch run on the same program folder.
    const fs::path output = home.Path() / "batch.quorvan.txt";
    quorvan::testsupport::ProgramRunOptions options;
    options.folder = home.Path();
    options.environment = {"QUORVAN_HOME=" + home.Path().string()};
    options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const auto run = quorvan::testsupport::RunProgram(
        program, {"-i", capture, "-o", output.string()}, options, home.Path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string fromBatch = ReadAll(output);
    EXPECT_EQ(WithoutRunTimes(fromBatch), WithoutRunTimes(fromWindow));

    // Each error stands at its message in both, and stderr counts them by
    // kind: one line a kind, the counts adding up to the window's.
    const std::string segment =
        "\r\nError : SCCP : Can not find stored segments connected to the current segment, "
        "SegLocRef = 020000\r\n";
    EXPECT_NE(fromBatch.find(segment), std::string::npos);
    EXPECT_NE(run.err.find("quorvan: 1 x Error : SCCP : Can not find stored segments connected "
                           "to the current segment, SegLocRef = 020000\n"),
              std::string::npos)
        << run.err;
    std::uint64_t counted = 0;
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);) {
        const std::string prefix = "quorvan: ";
        ASSERT_TRUE(line.starts_with(prefix)) << line;
        const std::size_t times = line.find(" x ");
        ASSERT_NE(times, std::string::npos) << line;
        counted += std::stoull(line.substr(prefix.size(), times - prefix.size()));
    }
    EXPECT_EQ(window->ErrorCount().text(), QString("Errors : %1").arg(counted));
}

TEST_F(BackgroundDecodeTest, ClosingDuringADecodeCancelsItFirst) {
    const fs::path big = home.Path() / "big.pcap";
    RepeatCapture(capture, big, 100);
    window->DecodeFiles({big.string()});
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(WaitForDecode());
    QTest::qWait(50);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
