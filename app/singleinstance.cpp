#include "app/singleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace {

const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray RaiseAnswer = QByteArrayLiteral("ok\n");
constexpr int AnswerWaitMs = 5000;

// A user may run two graphical sessions at once (a local one and a remote
// one) over one runtime folder: each display gets its own program.
QString displaySuffix()
{
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    QString suffix;
    for (const QChar c : display)
        suffix += c.isLetterOrNumber() || c == QLatin1Char('.') ? c : QLatin1Char('_');
    return suffix.isEmpty() ? QString() : QLatin1Char('-') + suffix;
}

} // namespace

SingleInstance::SingleInstance(const QString &name, const QString &folder, QObject *parent)
    : QObject(parent)
{
    const QString dir = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    if (!dir.isEmpty())
        base = QDir(dir).filePath(name + displaySuffix());
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server.nextPendingConnection())
            answer(socket);
    });
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath() const
{
    return base.isEmpty() ? QString() : base + QStringLiteral(".socket");
}

SingleInstance::Outcome SingleInstance::acquire()
{
    // Without a runtime folder there is nowhere to meet: run unguarded
    // rather than refuse to run at all.
    if (base.isEmpty())
        return Outcome::First;
    lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // Only a live holder counts: a killed one's lock is taken over however
    // young it is.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        // A killed program's socket file stays behind; it is ours to replace.
        QLocalServer::removeServer(socketPath());
        server.listen(socketPath());
        return Outcome::First;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return Outcome::First;
    return askRunningToRaise() ? Outcome::Raised : Outcome::Unanswered;
}

bool SingleInstance::askRunningToRaise() const
{
    // The running program may have taken the lock a moment ago and not be
    // listening yet.
    const QDeadlineTimer deadline(AnswerWaitMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(qMax<qint64>(1, deadline.remainingTime()))) {
            socket.write(RaiseRequest);
            if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
                return false;
            QByteArray reply;
            while (!reply.contains('\n') && socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                reply += socket.readAll();
            return reply == RaiseAnswer;
        }
        QThread::msleep(50);
    }
    return false;
}

void SingleInstance::answer(QLocalSocket *socket)
{
    socket->setParent(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    const auto read = [this, socket] {
        // A request is one short line; anything else is not ours.
        if (socket->bytesAvailable() > RaiseRequest.size()) {
            socket->abort();
            return;
        }
        if (!socket->canReadLine())
            return;
        if (socket->readLine() == RaiseRequest) {
            emit raiseRequested();
            socket->write(RaiseAnswer);
        }
        socket->disconnectFromServer();
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    read();
}
