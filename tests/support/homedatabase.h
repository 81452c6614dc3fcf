#pragma once

// Widget tests over the database: a fresh one in a temporary home for the
// whole test case, with the lower layers' reports recorded instead of shown.

#include "tests/support/recordingreporter.h"
#include "tests/support/temphome.h"

#include <QTemporaryDir>

namespace testhome {

struct HomeDatabase
{
    // True when the database of the temporary home is open.
    bool open()
    {
        if (!home.isValid())
            return false;
        useHome(home.path());
        Reporter::install(&reporter);
        return DbConnection::instance().isOpen();
    }
    ~HomeDatabase()
    {
        Reporter::install(nullptr);
        useHome(QString());
    }

    QTemporaryDir home;
    RecordingReporter reporter;
};

} // namespace testhome
