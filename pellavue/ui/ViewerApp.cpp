#include "pellavue/ui/ViewerApp.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "pellavue/Settings.h"
#include "pellavue/TextOps.h"
#include "pellavue/ui/MainWindow.h"
#include "platform/qt/QtUserInterface.h"

namespace pellavue::ui {

int RunViewer(int argc, char** argv, const std::string& commandLine) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pellavue");
    app.setQuitOnLastWindowClosed(false);

    platform::QtUserInterface ui;
    ViewerSettings settings;
    MainWindow window(settings, ui);
    ui.SetParentWindow(&window);
    QObject::connect(&window, &MainWindow::closed, &app, &QCoreApplication::quit);

    window.StartUp();
    if (!text::Trim(commandLine).empty()) {
        if (!window.OpenFromCommandLine(commandLine)) return 0;
    }
    window.show();

    if (const char* shot = std::getenv("PELLAVUE_SCREENSHOT"); shot && *shot) {
        const QString path = QString::fromLocal8Bit(shot);
        QTimer::singleShot(1500, &window, [&window, path] {
            window.Snapshot().save(path, "PNG");
            window.close();
        });
    }
    return QApplication::exec();
}

}  // namespace pellavue::ui
