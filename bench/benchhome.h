#pragma once

// The database benchmarks run in temporary home folders, never the user's.

#include "dbconnection.h"
#include "yearcontext.h"

#include <QTemporaryDir>

namespace benchhome {

// Points HOME at path after dropping the open database and the loaded year,
// so that the next DbConnection::instance() opens (or makes) the file there.
inline void useHome(const QString &path)
{
    YearContext::release();
    DbConnection::release();
    qputenv("HOME", path.toLocal8Bit());
}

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
