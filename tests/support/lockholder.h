#pragma once

// Another program holding the write lock of a database file: the sqlite3
// shell inside a transaction begun with BEGIN IMMEDIATE, as a second
// sundrela-cli run storing a year would hold it. Readers still read; every
// writer waits until release() (or the end of the holder).

#include <QProcess>
#include <QString>

namespace testlock {

class LockHolder
{
public:
    // True once the shell holds the lock.
    bool hold(const QString &file)
    {
        m_shell.start(QStringLiteral("sqlite3"), {file});
        if (!m_shell.waitForStarted())
            return false;
        m_shell.write("BEGIN IMMEDIATE;\nSELECT 'held';\n");
        while (!m_shell.canReadLine())
            if (!m_shell.waitForReadyRead(10000))
                return false;
        return m_shell.readLine().trimmed() == "held";
    }
    void release()
    {
        if (m_shell.state() == QProcess::NotRunning)
            return;
        m_shell.write("COMMIT;\n");
        m_shell.closeWriteChannel();
        m_shell.waitForFinished(10000);
    }
    ~LockHolder() { release(); }

private:
    QProcess m_shell;
};

} // namespace testlock
