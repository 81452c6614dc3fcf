#pragma once

// SQLite takes a file cut inside its 100-byte header for a new database and
// writes a fresh one over it, or half-reads it and fails later on every
// statement. Such a file is refused before SQLite opens it, so it stays as
// the user left it.

#include <QString>

// Why the file at `path` cannot be an SQLite database; empty when it may be
// one (also when it is missing or empty: SQLite makes a new database there).
QString databaseHeaderProblem(const QString &path);
