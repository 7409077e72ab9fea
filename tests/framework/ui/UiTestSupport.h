// Shared pieces of the window tests: a program folder copied from the
// product's data, and a watcher that answers the modal boxes a test opens.
#pragma once

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ProgramFolder.h"

namespace uitest {

namespace fs = std::filesystem;

// A fresh program folder holding a copy of data/.
class ProgramHome {
  public:
    explicit ProgramHome(const std::string& name) {
        // Unique per process: the tests may run side by side.
        path_ = fs::temp_directory_path() /
                ("quorvan-ui-" + name + "-" + std::to_string(QCoreApplication::applicationPid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
        fs::copy(fs::path(QUORVAN_SOURCE_DIR) / "data", path_, fs::copy_options::recursive);
        platform::SetProgramFolder(path_);
    }
    ~ProgramHome() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// Closes every message box that appears while it lives (pressing its
// escape or default button) and keeps the box texts.
class BoxWatcher {
  public:
    BoxWatcher() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box == nullptr || !box->isVisible()) continue;
                texts.push_back(box->text().toStdString());
                QAbstractButton* button = box->escapeButton();
                if (button == nullptr) button = box->defaultButton();
                if (button != nullptr) {
                    button->click();
                } else {
                    box->reject();
                }
            }
        });
        timer_.start();
    }
    std::vector<std::string> texts;

  private:
    QTimer timer_;
};

// Answers the file dialogs that appear while it lives with the queued paths,
// in order (cancelling once none is left), and keeps what they proposed.
class FileDialogAnswerer {
  public:
    FileDialogAnswerer() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                if (dialog == nullptr || !dialog->isVisible()) continue;
                proposed.push_back(dialog->selectedFiles().value(0).toStdString());
                folders.push_back(dialog->directory().absolutePath().toStdString());
                filters.push_back(dialog->nameFilters().join(";;").toStdString());
                if (answers.empty()) {
                    dialog->reject();
                    continue;
                }
                const QString answer = QString::fromStdString(answers.front());
                answers.erase(answers.begin());
                dialog->selectFile(answer);
                // The dialog takes a selected row before the typed name, and
                // its folder model, still loading in the background, may have
                // selected one (the folder itself, say): the answer is typed
                // whole into the name field with no row selected.
                if (auto* view = dialog->findChild<QListView*>("listView"))
                    view->selectionModel()->clearSelection();
                if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) {
                    const QSignalBlocker quiet(edit);
                    edit->setText(answer);
                }
                QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            }
        });
        timer_.start();
    }
    std::vector<std::string> answers;
    std::vector<std::string> proposed;
    std::vector<std::string> folders;  // the folder each dialog opened in
    std::vector<std::string> filters;  // its Qt name filters, joined by ";;"

  private:
    QTimer timer_;
};

// Runs the action on the first visible top-level dialog of the object name
// each time one appears while it lives (to press its buttons), and counts them.
class DialogHandler {
  public:
    DialogHandler(QString name, std::function<void(QDialog&)> action)
        : name_(std::move(name)), action_(std::move(action)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(w);
                if (dialog == nullptr || !dialog->isVisible() || dialog->objectName() != name_)
                    continue;
                ++seen;
                action_(*dialog);
                return;
            }
        });
        timer_.start();
    }
    int seen = 0;

  private:
    QString name_;
    std::function<void(QDialog&)> action_;
    QTimer timer_;
};

// An X server of its own (Xvfb) for the tests that start a program with
// its window and take its picture; Start() is false when there is none.
class VirtualDisplay {
  public:
    // firstNumber: where the search for a free display number begins (the
    // test programs use different ranges, as they may run side by side).
    bool Start(int firstNumber) {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) return false;
        const int first = firstNumber + static_cast<int>(QCoreApplication::applicationPid() % 50);
        for (int n = first; n < first + 110; ++n) {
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

// Dark pixels (text) in a band of rows of a picture.
inline int DarkPixels(const QImage& image, int top, int bottom) {
    int dark = 0;
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColor(image.pixel(x, y)).lightness() < 100) ++dark;
        }
    }
    return dark;
}

}  // namespace uitest
