#include "pellavue/ui/ViewerHandOver.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QLocalSocket>

#include "platform/ProgramFolder.h"

namespace pellavue::ui {

namespace {

constexpr const char* kCloseRequest = "CLOSE\n";
constexpr const char* kClosing = "CLOSING\n";
constexpr const char* kStays = "STAYS\n";
constexpr int kAnswerWaitMs = 2000;

bool SomeoneListens(const QString& name) {
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool alive = probe.waitForConnected(300);
    probe.abort();
    return alive;
}

}  // namespace

ViewerPresence::ViewerPresence(std::function<bool()> busy, std::function<void()> close,
                               QObject* parent)
    : QObject(parent), busy_(std::move(busy)), close_(std::move(close)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Answer(socket); });
            if (socket->canReadLine()) Answer(socket);
        }
    });
    retry_.setInterval(200);
    connect(&retry_, &QTimer::timeout, this, [this] { Listen(); });
}

ViewerPresence::~ViewerPresence() {
    server_.close();
}

QString ViewerPresence::ServerName(const std::string& title) {
    // Viewers of one user and one program folder replace each other.
    const std::string folder = platform::ProgramFolder().string();
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray(folder.data(), static_cast<qsizetype>(folder.size())),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(12);
    return QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())) + "-" +
           QString::number(static_cast<qulonglong>(getuid())) + "-" + QString::fromLatin1(hash);
}

void ViewerPresence::SetTitle(const std::string& title) {
    if (title == title_ && server_.isListening()) return;
    title_ = title;
    server_.close();
    retry_.stop();
    retries_ = 0;
    Listen();
}

void ViewerPresence::Listen() {
    if (server_.isListening()) {
        retry_.stop();
        return;
    }
    const QString name = ServerName(title_);
    // A living owner of the name (an older viewer still closing, or another
    // kept viewer) keeps it: listening would replace its socket. A socket
    // left by a viewer that ended without removing it is taken over.
    if (!SomeoneListens(name)) {
        QLocalServer::removeServer(name);
        if (server_.listen(name)) {
            retry_.stop();
            return;
        }
    }
    if (++retries_ <= 50) {
        if (!retry_.isActive()) retry_.start();
    } else {
        retry_.stop();
    }
}

void ViewerPresence::Answer(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine();
        if (line != kCloseRequest) continue;
        // A viewer busy with a modal dialog gets no close request.
        if (busy_ && busy_()) {
            socket->write(kStays);
            socket->flush();
            continue;
        }
        socket->write(kClosing);
        socket->flush();
        socket->waitForBytesWritten(500);
        if (close_) QTimer::singleShot(0, this, [this] { close_(); });
    }
}

bool ViewerPresence::CloseWindowByTitle(const std::string& title) {
    QLocalSocket socket;
    socket.connectToServer(ServerName(title));
    if (!socket.waitForConnected(500)) return false;
    socket.write(kCloseRequest);
    if (!socket.waitForBytesWritten(500)) return false;
    // The answer only tells that the viewer heard the request.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerWaitMs)) return false;
    }
    const QByteArray answer = socket.readLine();
    socket.disconnectFromServer();
    return answer == kClosing || answer == kStays;
}

void ViewerPresence::ClosePreviousViewer() {
    const std::string own = title_;
    SetTitle("tijdelijk hernoemt");
    CloseWindowByTitle(own);
    SetTitle(own);
}

}  // namespace pellavue::ui
