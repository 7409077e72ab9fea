// Starts the quorvan program on a virtual X display and checks the picture
// it takes of its own window: the window, its toolbar and the manual in the
// output pane. Skipped when Xvfb or the program is not there.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <filesystem>
#include <string>

#include "UiTestSupport.h"
#include "framework/ui/MainWindow.h"

namespace {

namespace fs = std::filesystem;

TEST(Screenshot, QuorvanOpensItsWindowWithToolbarAndManual) {
    const fs::path program = fs::path(QUORVAN_PROGRAM_DIR) / "quorvan";
    if (!fs::exists(program)) GTEST_SKIP() << "quorvan is not built";
    if (!fs::exists("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so") &&
        QStandardPaths::findExecutable("Xvfb").isEmpty()) {
        GTEST_SKIP() << "no X platform";
    }
    uitest::VirtualDisplay display;
    if (!display.Start(90)) GTEST_SKIP() << "Xvfb cannot be started";

    uitest::ProgramHome home("screenshot");
    const fs::path shot = home.Path() / "quorvan-window.png";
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
    quorvan.start(QString::fromStdString(program.string()), {});
    ASSERT_TRUE(quorvan.waitForStarted(5000));
    if (!quorvan.waitForFinished(30000)) {
        quorvan.kill();
        quorvan.waitForFinished(2000);
        FAIL() << "quorvan did not end after its screenshot";
    }
    EXPECT_EQ(quorvan.exitCode(), 0) << quorvan.readAllStandardError().toStdString();
    ASSERT_TRUE(fs::exists(shot));
    if (const char* keep = std::getenv("QUORVAN_KEEP_SCREENSHOT");
        keep != nullptr && *keep != '\0') {
        fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
    }

    const QImage image(QString::fromStdString(shot.string()));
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

}  // namespace
