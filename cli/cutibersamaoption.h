#pragma once

// Whether the command line shows the cuti bersama: --cuti-bersama or
// --no-cuti-bersama when given, otherwise the window's "Tampilkan cuti
// bersama" (Calendar/cutiBersama in Settings.ini), so that both show, print
// and publish the same days.

#include <QString>

#include <optional>

namespace cutibersama {

// true for --cuti-bersama, false for --no-cuti-bersama, nothing otherwise.
std::optional<bool> flag(const QString &argument);

// The flag when one was given, else the saved choice (shown by default).
bool shown(std::optional<bool> flag);

} // namespace cutibersama
