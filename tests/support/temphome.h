#pragma once

// Tests and benchmarks of the database run in temporary home folders,
// never the user's.

#include "storage/dbconnection.h"
#include "storage/reckoner.h"

#include <QString>

namespace testhome {

// Points HOME at path after dropping the open database and the kept years,
// so that the next DbConnection::instance() opens (or makes) the file there.
inline void useHome(const QString &path)
{
    Reckoner::forget();
    DbConnection::release();
    qputenv("HOME", path.toLocal8Bit());
}

} // namespace testhome
