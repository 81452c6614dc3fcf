#pragma once

// A real Radicale CalDAV server for a test: on 127.0.0.1 at a free port,
// htpasswd users with plain passwords, storage in a temporary folder, its
// log in a file the test can count requests in. Stopped with the object.

#include "tests/support/davserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class RadicaleServer : public DavServer
{
public:
    // user -> password
    explicit RadicaleServer(const QList<QPair<QString, QString>> &users)
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
        probe.close();
        QFile htpasswd(m_dir.filePath("users"));
        htpasswd.open(QIODevice::WriteOnly);
        for (const auto &user : users)
            htpasswd.write((user.first + ':' + user.second + '\n').toUtf8());
        htpasswd.close();
        QFile config(m_dir.filePath("config"));
        config.open(QIODevice::WriteOnly);
        config.write(QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n%2"
                                    "[auth]\ntype = htpasswd\nhtpasswd_filename = %3\n"
                                    "htpasswd_encryption = plain\ndelay = 0\n"
                                    "[storage]\nfilesystem_folder = %4\n"
                                    "[rights]\ntype = owner_only\n"
                                    "[logging]\nlevel = info\nmask_passwords = True\n")
                         .arg(m_port)
                         .arg(QString(), m_dir.filePath("users"), m_dir.filePath("storage"))
                         .toUtf8());
    }
    ~RadicaleServer() override { stop(); }

    // Makes the server answer HTTPS only, with this certificate and key.
    void useTls(const QString &certificate, const QString &key)
    {
        QFile config(m_dir.filePath("config"));
        config.open(QIODevice::ReadOnly);
        QByteArray text = config.readAll();
        config.close();
        text.replace("[auth]", QStringLiteral("ssl = True\ncertificate = %1\nkey = %2\n[auth]")
                                   .arg(certificate, key)
                                   .toUtf8());
        config.open(QIODevice::WriteOnly | QIODevice::Truncate);
        config.write(text);
        m_tls = true;
    }

    // False when it did not answer within ten seconds.
    bool start() override
    {
        m_process.setProgram(QStringLiteral("radicale"));
        m_process.setArguments({QStringLiteral("--config"), m_dir.filePath("config")});
        m_process.setStandardOutputFile(m_dir.filePath("log"), QIODevice::Append);
        m_process.setStandardErrorFile(m_dir.filePath("log"), QIODevice::Append);
        m_process.start();
        if (!m_process.waitForStarted())
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(200) && log().contains("ready"))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    void stop() override
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }

    QUrl url(const QString &path = QStringLiteral("/")) const override
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                        .arg(m_tls ? "https" : "http")
                        .arg(m_port)
                        .arg(path));
    }

    QByteArray log() const override
    {
        QFile file(m_dir.filePath("log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // How many requests of a verb the server has received so far.
    int received(const QByteArray &verb) const { return int(log().count(verb + " request for")); }
    // How many answers with this status it gave to a verb.
    int answered(const QByteArray &verb, int status) const
    {
        const QByteArray status_ = ": " + QByteArray::number(status) + ' ';
        int count = 0;
        for (const QByteArray &line : log().split('\n')) {
            if (line.contains(verb + " response status") && line.contains(status_))
                ++count;
        }
        return count;
    }
    QString folder() const { return m_dir.path(); }

    // "PUT response status for '/x' in 0.01 seconds: 201 Created"
    QMap<QByteArray, int> tally() const override
    {
        QMap<QByteArray, int> counts;
        for (const QByteArray &line : log().split('\n')) {
            const qsizetype at = line.indexOf(" response status for ");
            const qsizetype colon = line.lastIndexOf(": ");
            if (at < 0 || colon < at)
                continue;
            const QByteArray verb = line.left(at).split(' ').last();
            counts[verb + ' ' + line.mid(colon + 2, 3)] += 1;
        }
        return counts;
    }
    QString principalPath(const QString &user) const override { return QStringLiteral("/%1/").arg(user); }
    QString homePath(const QString &user) const override { return QStringLiteral("/%1/").arg(user); }
    bool checksPasswords() const override { return true; }
    QString name() const override { return QStringLiteral("Radicale"); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_tls = false;
};
