#pragma once

// The commands of the good-day finder and the otonan, each with its own
// arguments (everything after the command word); they return the exit code.

#include <QStringList>

//   dewasa activities [--json]
//   dewasa find ACTIVITY FROM TO [--all] [--weekday NAME...] [--without-holy-days |
//               --only-holy-days] [--by-rank] [--json | --csv]
//   dewasa explain ACTIVITY DATE [--json]
int runDewasaCommand(const QStringList &arguments);
//   otonan BIRTHDATE [--count N] [--from DATE] [--json]
int runOtonanCommand(const QStringList &arguments);

extern const char DewasaUsage[];
