#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <memory>

class QLockFile;

// One running program per user session. The first start holds a lock file
// and listens on a local socket in the user's runtime folder
// ($XDG_RUNTIME_DIR); a later start finds the lock held and asks the running
// program, through the socket, to show its window. Both live in the
// runtime folder, which is the user's own and emptied at logout, and the
// kernel drops a killed holder's lock, so nothing outlives the program.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        First,      // this process is the session's program
        Raised,     // the running program was asked to show itself
        Unanswered, // a running program holds the lock but did not answer
    };

    // `name` names the lock and the socket; `folder` defaults to the
    // user's runtime folder.
    explicit SingleInstance(const QString &name, const QString &folder = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    Outcome acquire();
    QString socketPath() const;

signals:
    // Another start in this session wants the window shown.
    void raiseRequested();

private:
    void answer(class QLocalSocket *socket);
    bool askRunningToRaise() const;

    QString base; // folder + name, without a suffix; empty: no guard possible
    std::unique_ptr<QLockFile> lock;
    QLocalServer server;
};
