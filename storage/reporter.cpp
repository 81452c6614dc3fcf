#include "storage/reporter.h"

#include <QTextStream>

namespace {

class PrintingReporter : public Reporter
{
public:
    void report(Severity, const QString &title, const QString &text) override
    {
        QTextStream err(stderr);
        err << title << ": " << text << '\n';
    }
};

PrintingReporter printingReporter;
Reporter *installed = nullptr;

} // namespace

Reporter &Reporter::current()
{
    return installed ? *installed : printingReporter;
}

void Reporter::install(Reporter *reporter)
{
    installed = reporter;
}
