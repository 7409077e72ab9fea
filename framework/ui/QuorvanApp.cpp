#include "framework/ui/QuorvanApp.h"

#include <QApplication>

#include "framework/ui/MainWindow.h"
#include "framework/ui/PaneSearch.h"

namespace quorvan::ui {

int RunQuorvanWindow(int& argc, char** argv, const std::vector<std::string>& args) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quorvan");
    MainWindow window(MainWindowOptions::FromEnvironment());
    if (window.Start(args)) return 0;
    window.show();

    ScheduleScreenshotFromEnvironment(window, [&window] { return window.Decoding(); });
    return QApplication::exec();
}

}  // namespace quorvan::ui
