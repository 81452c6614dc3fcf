#pragma once

// Progress of a long run on stderr, only when stderr is a terminal (never
// into a file or a pipe): nothing for the first second, then one line,
// rewritten in place a few times a second, cleared at the end.

#include <QElapsedTimer>

class TerminalProgress
{
public:
    // `unit` names what is counted ("days", "years").
    explicit TerminalProgress(qint64 total, const char *unit = "days");
    ~TerminalProgress();

    void update(qint64 done);

    TerminalProgress(const TerminalProgress &) = delete;
    TerminalProgress &operator=(const TerminalProgress &) = delete;

private:
    qint64 m_total;
    const char *m_unit;
    bool m_terminal;
    bool m_shown = false;
    qint64 m_nextShow;
    QElapsedTimer m_clock;
};
