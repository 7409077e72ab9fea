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

#include "UiTestSupport.h"
#include "framework/DecodeProgress.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ui/FindDialog.h"
#include "framework/ui/MainWindow.h"
#include "framework/ui/OutputPane.h"
#include "framework/ui/PagedTextView.h"
#include "tests/support/CorpusFolder.h"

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
    find->SearchText().setText("quorvan decoded message number : 300,");
    find->FindNext();
    auto& view = window->PagedView();
    EXPECT_EQ(view.SelectedText(), "QUORVAN DECODED MESSAGE NUMBER : 300,");
    const auto first = view.SelectionStart();
    EXPECT_GT(first.line, 1000);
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
