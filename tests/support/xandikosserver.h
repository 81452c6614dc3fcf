#pragma once

// A real Xandikos CalDAV server for a test: on 127.0.0.1 at a free port,
// one principal whose calendar home is made on first use, storage in a
// temporary folder, its access log in a file the test counts requests in.
// Debian's Xandikos checks no password. Stopped with the object.

#include "tests/support/davserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

class XandikosServer : public DavServer
{
public:
    explicit XandikosServer(const QString &user)
        : m_user(user)
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
        probe.close();
    }
    ~XandikosServer() override { stop(); }

    bool start() override
    {
        m_process.setProgram(QStringLiteral("xandikos"));
        m_process.setArguments({QStringLiteral("-d"), m_dir.filePath(QStringLiteral("data")),
                                QStringLiteral("-l"), QStringLiteral("127.0.0.1"),
                                QStringLiteral("-p"), QString::number(m_port),
                                QStringLiteral("--current-user-principal"), principalPath(m_user),
                                QStringLiteral("--autocreate")});
        m_process.setStandardOutputFile(m_dir.filePath(QStringLiteral("log")), QIODevice::Append);
        m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("log")), QIODevice::Append);
        m_process.start();
        if (!m_process.waitForStarted())
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(200))
                return true;
            QTest::qWait(100);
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
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
    }

    QByteArray log() const override
    {
        QFile file(m_dir.filePath(QStringLiteral("log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // aiohttp's access log: ... "PUT /alice/x.ics HTTP/1.1" 201 ...
    QMap<QByteArray, int> tally() const override
    {
        static const QRegularExpression line(QStringLiteral("\"([A-Z]+) [^ ]* HTTP/[0-9.]+\" (\\d{3}) "));
        QMap<QByteArray, int> counts;
        for (const QByteArray &text : log().split('\n')) {
            const QRegularExpressionMatch match = line.match(QString::fromUtf8(text));
            if (match.hasMatch())
                counts[(match.captured(1) + QLatin1Char(' ') + match.captured(2)).toLatin1()] += 1;
        }
        return counts;
    }

    QString principalPath(const QString &user) const override { return QStringLiteral("/%1/").arg(user); }
    QString homePath(const QString &user) const override { return QStringLiteral("/%1/calendars/").arg(user); }
    bool checksPasswords() const override { return false; }
    QString name() const override { return QStringLiteral("Xandikos"); }

private:
    QString m_user;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};
