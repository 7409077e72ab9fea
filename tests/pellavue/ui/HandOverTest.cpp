// The hand-over between viewer processes: a viewer started on a file closes
// the older replaceable viewer, but not one that keeps its window or shows a
// modal dialog.
#include <QDialog>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <filesystem>

#include "pellavue/ui/ViewerHandOver.h"
#include "tests/pellavue/ui/ViewerFixture.h"

namespace pellavue::testing {
namespace {

namespace fs = std::filesystem;

class HandOverTest : public ViewerTest {
  protected:
    void SetUp() override {
        ViewerTest::SetUp();
        program = std::string(QUORVAN_PROGRAM_DIR) + "/pellavue";
        if (!fs::exists(program)) GTEST_SKIP() << "the viewer program is not built";
        second = dir.File("second.txt");
        fs::copy_file(trace, second);
    }
    void TearDown() override {
        for (auto& p : processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
        // Killed viewers leave their sockets behind; this test's names are
        // its own (its program folder is).
        window.reset();
        for (const char* title : {"Pellavue1", "Pellavue", "tijdelijk hernoemt"})
            QLocalServer::removeServer(ui::ViewerPresence::ServerName(title));
        ViewerTest::TearDown();
    }

    // Starts a viewer process on the file, with this test's program folder.
    QProcess* StartViewer(const std::string& file) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QUORVAN_HOME", QString::fromStdString(dir.Path().string()));
        env.remove("PELLAVUE_SCREENSHOT");
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QString::fromStdString(program), {"-i", QString::fromStdString(file)});
        EXPECT_TRUE(process->waitForStarted(5000));
        processes.push_back(std::move(process));
        return processes.back().get();
    }

    // Waits until a viewer listens under the title, letting this process's
    // own events run meanwhile.
    static bool Findable(const std::string& title, int ms = 10000) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            QLocalSocket probe;
            probe.connectToServer(ui::ViewerPresence::ServerName(title));
            if (probe.waitForConnected(100)) return true;
            QTest::qWait(100);
        }
        return false;
    }

    static bool Ends(QProcess* p, int ms = 8000) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            if (p->state() == QProcess::NotRunning) return true;
            QTest::qWait(50);
        }
        return p->state() == QProcess::NotRunning;
    }

    // An in-process viewer opened from the command line (title "Pellavue1").
    void StartReplaceableWindow() {
        window = std::make_unique<ui::MainWindow>(settings, ui, true);
        QObject::connect(window.get(), &ui::MainWindow::closed, [this] { closed = true; });
        window->StartUp();
        ASSERT_TRUE(window->OpenFromCommandLine("-i " + trace));
        window->show();
        ASSERT_EQ(window->Title(), "Pellavue1");
        ASSERT_TRUE(Findable("Pellavue1"));
    }

    std::string program;
    std::string second;
    std::vector<std::unique_ptr<QProcess>> processes;
    bool closed = false;
};

TEST_F(HandOverTest, SecondViewerOnAFileClosesTheFirst) {
    QProcess* first = StartViewer(trace);
    ASSERT_TRUE(Findable("Pellavue1"));
    QProcess* secondViewer = StartViewer(second);
    EXPECT_TRUE(Ends(first)) << "the first viewer is still running";
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(secondViewer->state(), QProcess::Running);
    // The second one took over the title: a third closes it in turn.
    ASSERT_TRUE(Findable("Pellavue1"));
    QProcess* third = StartViewer(trace);
    EXPECT_TRUE(Ends(secondViewer));
    EXPECT_EQ(third->state(), QProcess::Running);
}

TEST_F(HandOverTest, KeptAndBusyViewersStayOpen) {
    StartReplaceableWindow();

    // "Keep window open": titled "Pellavue", nobody finds it.
    window->SetKeepWindow(true);
    EXPECT_EQ(window->Title(), "Pellavue");
    QProcess* a = StartViewer(second);
    ASSERT_TRUE(Findable("Pellavue1"));
    QTest::qWait(300);
    EXPECT_FALSE(closed);
    a->kill();
    a->waitForFinished(3000);

    // A modal dialog: the viewer answers that it stays.
    window->SetKeepWindow(false);
    ASSERT_TRUE(Findable("Pellavue1"));
    {
        QDialog modal(window.get());
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        QApplication::processEvents();
        ASSERT_NE(QApplication::activeModalWidget(), nullptr);
        StartViewer(second);
        QTest::qWait(2500);
        EXPECT_FALSE(closed);
        modal.hide();
    }
    for (auto& p : processes) p->kill();

    // Replaceable again and not busy: the next viewer closes it.
    ASSERT_TRUE(Findable("Pellavue1"));
    StartViewer(second);
    QElapsedTimer timer;
    timer.start();
    while (!closed && timer.elapsed() < 8000) QTest::qWait(50);
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace pellavue::testing
