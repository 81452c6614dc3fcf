#include "cli/terminalprogress.h"

#include <cstdio>

#include <unistd.h>

namespace {

constexpr qint64 FirstShowMs = 1000; // a short run stays silent
constexpr qint64 ShowEveryMs = 200;

} // namespace

TerminalProgress::TerminalProgress(qint64 total, const char *unit)
    : m_total(total)
    , m_unit(unit)
    , m_terminal(isatty(STDERR_FILENO) == 1)
    , m_nextShow(FirstShowMs)
{
    m_clock.start();
}

TerminalProgress::~TerminalProgress()
{
    if (m_shown)
        std::fputs("\r\033[K", stderr); // the line goes; the output stays
}

void TerminalProgress::update(qint64 done)
{
    if (!m_terminal || m_clock.elapsed() < m_nextShow)
        return;
    m_nextShow = m_clock.elapsed() + ShowEveryMs;
    m_shown = true;
    std::fprintf(stderr, "\rsundrela-cli: %lld of %lld %s (%lld%%)", static_cast<long long>(done),
                 static_cast<long long>(m_total), m_unit,
                 static_cast<long long>(m_total > 0 ? done * 100 / m_total : 100));
    std::fflush(stderr);
}
