#pragma once

#include "storage/reporter.h"

// Shows what the lower layers report as modal message boxes with no parent.
class MessageBoxReporter : public Reporter
{
public:
    void report(Severity severity, const QString &title, const QString &text) override;
};
