#include "dorvant/ui/DorvantApp.h"

#include <QApplication>

#include "dorvant/ui/DorvantWindow.h"
#include "framework/ui/PaneSearch.h"
#include "platform/StartWindowState.h"

namespace quorvan::ui {

int RunDorvantWindow(int& argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Dorvant");
    DorvantWindow window;
    window.Start();
    switch (platform::RequestedStartWindowState()) {
        case platform::StartWindowState::Maximized:
            window.showMaximized();
            break;
        case platform::StartWindowState::Minimized:
            window.showMinimized();
            break;
        case platform::StartWindowState::Normal:
            window.show();
            break;
    }

    ScheduleScreenshotFromEnvironment(window);
    return QApplication::exec();
}

}  // namespace quorvan::ui
