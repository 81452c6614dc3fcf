#pragma once

#include <QString>

// Storage and the layers above it report failures to the user through this
// interface instead of opening message boxes themselves: the desktop program
// installs one that shows boxes, the command-line tool one that prints, and
// tests one that records.
class Reporter
{
public:
    enum class Severity { Critical, Warning, Information };

    virtual ~Reporter() = default;
    virtual void report(Severity severity, const QString &title, const QString &text) = 0;

    // The installed reporter; never null (prints to stderr until one is set).
    static Reporter &current();
    // Installs a reporter (not owned); nullptr restores the printing one.
    static void install(Reporter *reporter);
};
