#pragma once

// Small pieces the commands in their own files share: input checks and an
// output whose write errors are noticed.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace commandline {

constexpr int ExitBadInput = 2;
constexpr int ExitFailure = 1;

// One line on stderr; returns ExitBadInput.
int badInput(const QString &message);
// A date written exactly as YYYY-MM-DD that exists; invalid otherwise.
QDate isoDate(const QString &text);
// Operands and an optional --json; any other option is refused (the
// message is set and false returned).
struct OperandsAndJson {
    QStringList operands;
    bool json = false;
    QString error;
};
OperandsAndJson operandsAndJson(const QStringList &arguments);
// Writes to stdout; false once a write failed.
bool write(const QByteArray &bytes);
// Flushes stdout: 0, or ExitFailure with a line on stderr when any write
// failed (a full disk, a closed pipe).
int finishOutput();

} // namespace commandline
