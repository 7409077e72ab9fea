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

// Dark pixels (text) in a band of rows.
int DarkPixels(const QImage& image, int top, int bottom) {
    int dark = 0;
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColor(image.pixel(x, y)).lightness() < 100) ++dark;
        }
    }
    return dark;
}

class VirtualDisplay {
  public:
    bool Start() {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) return false;
        for (int n = 90 + static_cast<int>(QCoreApplication::applicationPid() % 50); n < 200; ++n) {
            if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
            display_ = ":" + QString::number(n);
            process_.start(xvfb, {display_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
            if (!process_.waitForStarted(5000)) return false;
            const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(n);
            for (int i = 0; i < 100 && !fs::exists(socket); ++i) QThread::msleep(50);
            return fs::exists(socket) && process_.state() == QProcess::Running;
        }
        return false;
    }
    ~VirtualDisplay() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(3000)) process_.kill();
            process_.waitForFinished(1000);
        }
    }
    const QString& Display() const { return display_; }

  private:
    QProcess process_;
    QString display_;
};

TEST(Screenshot, QuorvanOpensItsWindowWithToolbarAndManual) {
    const fs::path program = fs::path(QUORVAN_PROGRAM_DIR) / "quorvan";
    if (!fs::exists(program)) GTEST_SKIP() << "quorvan is not built";
    if (!fs::exists("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so") &&
        QStandardPaths::findExecutable("Xvfb").isEmpty()) {
        GTEST_SKIP() << "no X platform";
    }
    VirtualDisplay display;
    if (!display.Start()) GTEST_SKIP() << "Xvfb cannot be started";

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
    EXPECT_GT(DarkPixels(image, 0, 70), 200);
    EXPECT_GT(DarkPixels(image, 90, image.height() - 30), 2000);
    // The manual was written and shown.
    EXPECT_TRUE(fs::exists(home.Path() / "README" / "Quorvan_Readme_Screen.txt"));
}

}  // namespace
