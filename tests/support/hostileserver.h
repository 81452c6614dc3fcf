#pragma once

// tests/support/hostile_dav.py run by a test (SD_HOSTILE_DAV names it): a
// server that misbehaves in the given mode, on 127.0.0.1 and [::1].

#include <QByteArray>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// The misbehaving server, on 127.0.0.1 and [::1]; its log of requests.
class HostileServer
{
public:
    explicit HostileServer(const QString &mode)
    {
        m_process.start("/usr/bin/python3", {SD_HOSTILE_DAV, mode, m_dir.filePath("log")});
        m_process.waitForStarted();
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && clock.elapsed() < 20000 && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(200);
        if (!m_process.canReadLine()) {
            qWarning() << "hostile server:" << m_process.readAllStandardError();
            return;
        }
        const QList<QByteArray> ports = m_process.readLine().trimmed().split(' ');
        m_port4 = ports.value(0).toUShort();
        m_port6 = ports.value(1).toUShort();
    }
    ~HostileServer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(2000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    bool isReady() const { return m_port4 && m_port6; }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port4).arg(path));
    }
    quint16 otherPort() const { return m_port6; }
    QList<QJsonObject> requests() const
    {
        QList<QJsonObject> lines;
        QFile log(m_dir.filePath("log"));
        if (log.open(QIODevice::ReadOnly)) {
            while (!log.atEnd())
                lines << QJsonDocument::fromJson(log.readLine()).object();
        }
        return lines;
    }

    // What the server holds ("stall"): path -> {"etag", "uid"}.
    QJsonObject store() const
    {
        QFile file(m_dir.filePath("log.store"));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port4 = 0;
    quint16 m_port6 = 0;
};
