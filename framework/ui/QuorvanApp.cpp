#include "framework/ui/QuorvanApp.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdlib>

#include "framework/ui/MainWindow.h"

namespace quorvan::ui {

int RunQuorvanWindow(int& argc, char** argv, const std::vector<std::string>& args) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quorvan");
    MainWindow window(MainWindowOptions::FromEnvironment());
    if (window.Start(args)) return 0;
    window.show();

    if (const char* shot = std::getenv("QUORVAN_SCREENSHOT"); shot != nullptr && *shot != '\0') {
        const QString path = QString::fromLocal8Bit(shot);
        QTimer::singleShot(1500, &window, [&window, path] {
            const bool saved = window.grab().save(path, "PNG");
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}

}  // namespace quorvan::ui
