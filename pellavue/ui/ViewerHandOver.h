// The hand-over between viewers. Each viewer is findable under its
// application title through a local socket of this user and program folder
// ("Pellavue1" while it may be replaced, "Pellavue" while it keeps its
// window); a viewer started on a file asks the viewer titled "Pellavue1" to
// close. A viewer that shows a modal dialog answers that it stays.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

namespace pellavue::ui {

class ViewerPresence : public QObject {
    Q_OBJECT
  public:
    // `busy` tells whether the viewer cannot close now (a modal dialog is
    // shown); `close` closes its main window.
    ViewerPresence(std::function<bool()> busy, std::function<void()> close,
                   QObject* parent = nullptr);
    ~ViewerPresence() override;

    // The application title; the viewer is findable under it from now on.
    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }
    bool Listening() const { return server_.isListening(); }

    // Asks the viewer titled `title` (of this user) to close, without waiting
    // for it to end. True when such a viewer answered, whether or not it
    // closes.
    static bool CloseWindowByTitle(const std::string& title);
    // Hides this viewer's own title while it asks the viewer with the same
    // title to close.
    void ClosePreviousViewer();

    // The socket name of a title, for this user and this program folder.
    static QString ServerName(const std::string& title);

  private:
    void Listen();
    void Answer(QLocalSocket* socket);

    std::function<bool()> busy_;
    std::function<void()> close_;
    std::string title_;
    QLocalServer server_;
    QTimer retry_;
    int retries_ = 0;
};

}  // namespace pellavue::ui
