#pragma once

// Keeps what the lower layers report instead of showing it, so a test can
// check each failure's severity, title and text.

#include "storage/reporter.h"

#include <QList>
#include <QString>
#include <QStringList>

class RecordingReporter : public Reporter
{
public:
    void report(Severity severity, const QString &title, const QString &text) override
    {
        severities.append(severity);
        titles.append(title);
        texts.append(text);
    }
    void clear()
    {
        severities.clear();
        titles.clear();
        texts.clear();
    }

    // One entry per report, oldest first; the three lists stay in step.
    QList<Severity> severities;
    QStringList titles;
    QStringList texts;
};
