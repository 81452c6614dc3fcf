#pragma once

// The few moments of the sky the holiday rules need, after Jean Meeus,
// "Astronomical Algorithms" (2nd ed., 1998): the new and full moons (chapter
// 49, mean phase with the main periodic terms) and the December solstice
// (chapter 27, mean instant). Julian Ephemeris Days; the few minutes of
// Delta T and of the terms left out move a date only when a phase falls
// within minutes of local midnight.

#include <QDate>

namespace astronomy {

enum class Phase { NewMoon, FullMoon };

// The phase of lunation k (k = 0: the new moon of 6 January 2000).
double phaseJde(double k, Phase phase);
// The December solstice of a Gregorian year.
double decemberSolsticeJde(int year);
// The civil date of a moment at a UTC offset of `hours`.
QDate dateAt(double jde, double hours);
// The lunation number of the first `phase` on or after `date` (local days at `hours`).
double firstPhaseOnOrAfter(const QDate &date, Phase phase, double hours);

} // namespace astronomy
