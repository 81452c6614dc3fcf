#pragma once

// Brings the stored pivots of an events.db made by an earlier version up to
// the reckoning of this one. The file carries its data version in SQLite's
// user_version: 0 on every file made before Saka 1914 got its Mala Sadha and
// Saka 1925 lost its Mala Jiyestha, which left the stored Sasih pivots of
// 1993..2003 a month ahead. Those rows are derived again in one write
// transaction. A file that cannot be written is left as it is: the derived
// rows shadow the stored ones for this connection only, and the Reporter
// gets one line saying so.

class QSqlDatabase;

namespace PivotUpgrade {

// The data version this program writes.
inline constexpr int CurrentDataVersion = 1;

// The Gregorian years whose Sasih pivot rows version 1 derives again.
inline constexpr int FirstRederivedYear = 1993;
inline constexpr int LastRederivedYear = 2003;

enum class Outcome {
    UpToDate,   // nothing to do
    Upgraded,   // rows rewritten and the version raised
    InMemory,   // the file could not be written: derived rows held in memory
    Failed,     // neither: the stored rows are read as they are
};

// Runs on an open database that has its tables.
Outcome bringUpToDate(const QSqlDatabase &db);

// For a file just made with this version's rows, inside the transaction that
// makes it.
bool markUpToDate(const QSqlDatabase &db);

} // namespace PivotUpgrade
