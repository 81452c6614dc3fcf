#pragma once

// This installation's own name: a random ID made once and kept in the
// database (table "Installation"), so that what two installations publish
// into one calendar never shares a UID. Kept across upgrades: an older
// database gets the table when first asked.

#include <QSqlDatabase>
#include <QString>

// Sixteen hex digits. Where the database cannot be written the ID is
// derived from this machine and the database's path, so it still stays the
// same from run to run.
QString installationId(const QSqlDatabase &db = QSqlDatabase::database());
