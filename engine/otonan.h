#pragma once

// Otonan: a person's Balinese birthday, the return of the Pawukon day of the
// birth (same wuku, sapta wara and panca wara) every 210 days. The first
// return is the first otonan.

#include <QDate>

constexpr int OtonanCycleDays = 210;

// The nth otonan (n >= 1) of a birth; invalid for n < 1 or an invalid birth.
QDate otonanDate(const QDate &birth, int n);

// The number of the first otonan on or after `from` (1 when `from` is not
// after the birth); 0 for an invalid date.
int nextOtonanNumber(const QDate &birth, const QDate &from);
