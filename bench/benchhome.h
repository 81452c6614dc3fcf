#pragma once

// The database benchmarks run in temporary home folders, never the user's.

#include "tests/support/temphome.h"

#include <QTemporaryDir>

namespace benchhome {

using testhome::useHome;

// The database of a fresh temporary home, open with its default rows.
struct HomeDatabase
{
    HomeDatabase()
    {
        useHome(home.path());
        DbConnection::instance();
    }
    ~HomeDatabase() { useHome(QString()); }
    QTemporaryDir home;
};

} // namespace benchhome
