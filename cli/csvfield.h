#pragma once

// One CSV field (RFC 4180) that a spreadsheet takes as text: a field
// holding a comma, a quote or a line break is quoted, its quotes doubled;
// a text that a spreadsheet would run as a formula (it begins with =, +, -
// or @, or with a TAB or CR, after which a spreadsheet looks again) gets a
// leading apostrophe. Numbers (-1 = none) stay numbers.

#include <QString>

QString csvField(const QString &raw);
