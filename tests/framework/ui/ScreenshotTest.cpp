// Starts the quorvan program on a virtual X display and checks the picture
// it takes of its own window: the window, its toolbar and the manual in the
// output pane; then with a corpus capture on its command line, decoded in
// the background, its output. A copy of each picture stays in the build
// folder's screenshots/. Skipped when Xvfb or the program is not there.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <string>

#include "UiTestSupport.h"
#include "framework/ui/MainWindow.h"
#include "tests/support/CorpusFolder.h"

namespace {

namespace fs = std::filesystem;

class Screenshot : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(program)) GTEST_SKIP() << "quorvan is not built";
        if (!fs::exists("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so") &&
            QStandardPaths::findExecutable("Xvfb").isEmpty()) {
            GTEST_SKIP() << "no X platform";
        }
        if (!display.Start(90)) GTEST_SKIP() << "Xvfb cannot be started";
    }

    // Runs quorvan with the arguments until it has taken its picture; the
    // picture, also kept as screenshots/`kept` in the build folder.
    QImage Shoot(const QStringList& arguments, const std::string& kept) {
        const fs::path shot = home.Path() / kept;
        QProcess quorvan;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display.Display());
        env.insert("QT_QPA_PLATFORM", "xcb");
        // The desktop libraries behind the X platform keep a few allocations to
        // the end of the process; in a sanitizer build they are not this
        // program's leaks.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        env.insert("QUORVAN_HOME", QString::fromStdString(home.Path().string()));
        env.insert("QUORVAN_SCREENSHOT", QString::fromStdString(shot.string()));
        quorvan.setProcessEnvironment(env);
        quorvan.start(QString::fromStdString(program.string()), arguments);
        EXPECT_TRUE(quorvan.waitForStarted(5000));
        if (!quorvan.waitForFinished(120000)) {
            quorvan.kill();
            quorvan.waitForFinished(2000);
            ADD_FAILURE() << "quorvan did not end after its screenshot";
            return {};
        }
        EXPECT_EQ(quorvan.exitCode(), 0) << quorvan.readAllStandardError().toStdString();
        EXPECT_TRUE(fs::exists(shot));
        const fs::path folder = fs::path(QUORVAN_PROGRAM_DIR).parent_path() / "screenshots";
        std::error_code ec;
        fs::create_directories(folder, ec);
        fs::copy_file(shot, folder / kept, fs::copy_options::overwrite_existing, ec);
        if (const char* keep = std::getenv("QUORVAN_KEEP_SCREENSHOT");
            keep != nullptr && *keep != '\0') {
            fs::copy_file(shot, keep, fs::copy_options::overwrite_existing, ec);
        }
        return QImage(QString::fromStdString(shot.string()));
    }

    const fs::path program = fs::path(QUORVAN_PROGRAM_DIR) / "quorvan";
    uitest::VirtualDisplay display;
    uitest::ProgramHome home{"screenshot"};
};

TEST_F(Screenshot, QuorvanOpensItsWindowWithToolbarAndManual) {
    const QImage image = Shoot({}, "quorvan-window.png");
    ASSERT_FALSE(image.isNull());
    // The window's start size, 10095 by 7305 twips.
    EXPECT_GE(image.width(), quorvan::ui::Twips(8790));
    EXPECT_GE(image.height(), quorvan::ui::Twips(2400));
    // Menu bar and toolbar texts at the top, the manual in the pane below.
    EXPECT_GT(uitest::DarkPixels(image, 0, 70), 200);
    EXPECT_GT(uitest::DarkPixels(image, 90, image.height() - 30), 2000);
    // The manual was written and shown.
    EXPECT_TRUE(fs::exists(home.Path() / "README" / "Quorvan_Readme_Screen.txt"));
}

TEST_F(Screenshot, QuorvanShowsTheDecodedCorpusCapture) {
    const std::string capture =
        quorvan::testsupport::CorpusPath("captures/pcapr_sigtran_map_sms_m2pa_m3ua.pcap");
    if (capture.empty()) GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
    // The shipped configuration has no TCAP user for the capture's subsystem
    // 11: a configuration file names one, so that no question waits.
    const fs::path config = home.Path() / "SSN11.ICF";
    std::ofstream(config) << ":TCAP_SSN 11 MAP\n";
    const QImage image = Shoot(
        {"-i", QString::fromStdString(capture), "-c", QString::fromStdString(config.string())},
        "quorvan-corpus-capture.png");
    ASSERT_FALSE(image.isNull());
    // The picture is taken once the decode has ended: the pane is full of
    // decoded lines and no progress bar is left in the status bar.
    EXPECT_GT(uitest::DarkPixels(image, 90, image.height() - 60), 2000);
}

}  // namespace
