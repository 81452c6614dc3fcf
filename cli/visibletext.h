#pragma once

// Names come from the database or a server: in readable output a control
// character is shown as an escape (\n, \r, \t, \0, \xHH, \uHHHH for the C1
// controls and the Unicode line and paragraph separators), so a name
// cannot fake lines of output or move the terminal's cursor.

#include <QString>

QString visibleText(const QString &text);
