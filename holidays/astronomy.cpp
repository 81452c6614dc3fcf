#include "holidays/astronomy.h"

#include <cmath>

namespace astronomy {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Rad = Pi / 180.0;
constexpr double MeanLunation = 29.530588861;

double sinDeg(double degrees) { return std::sin(degrees * Rad); }

} // namespace

// Meeus, chapter 49: formula 49.1 and the periodic terms of table 49.A
// larger than 0.0001 day (planetary terms left out).
double phaseJde(double k, Phase phase)
{
    if (phase == Phase::FullMoon)
        k = std::floor(k) + 0.5;
    const double t = k / 1236.85;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    double jde = 2451550.09766 + MeanLunation * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    const double e = 1 - 0.002516 * t - 0.0000074 * t2;
    const double m = 2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3;
    const double mp = 201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4;
    const double f = 160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4;
    const double om = 124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3;
    const bool isNew = phase == Phase::NewMoon;
    // clang-format off
    jde += (isNew ? -0.40720 : -0.40614) * sinDeg(mp)
         + (isNew ?  0.17241 :  0.17302) * e * sinDeg(m)
         + (isNew ?  0.01608 :  0.01614) * sinDeg(2 * mp)
         + (isNew ?  0.01039 :  0.01043) * sinDeg(2 * f)
         + (isNew ?  0.00739 :  0.00734) * e * sinDeg(mp - m)
         + (isNew ? -0.00514 : -0.00515) * e * sinDeg(mp + m)
         + (isNew ?  0.00208 :  0.00209) * e * e * sinDeg(2 * m)
         - 0.00111 * sinDeg(mp - 2 * f)
         - 0.00057 * sinDeg(mp + 2 * f)
         + 0.00056 * e * sinDeg(2 * mp + m)
         - 0.00042 * sinDeg(3 * mp)
         + 0.00042 * e * sinDeg(m + 2 * f)
         + 0.00038 * e * sinDeg(m - 2 * f)
         - 0.00024 * e * sinDeg(2 * mp - m)
         - 0.00017 * sinDeg(om)
         - 0.00007 * sinDeg(mp + 2 * m)
         + 0.00004 * sinDeg(2 * mp - 2 * f)
         + 0.00004 * sinDeg(3 * m)
         + 0.00003 * sinDeg(mp + m - 2 * f)
         + 0.00003 * sinDeg(2 * mp + 2 * f)
         - 0.00003 * sinDeg(mp + m + 2 * f)
         + 0.00003 * sinDeg(mp - m + 2 * f)
         - 0.00002 * sinDeg(mp - m - 2 * f)
         - 0.00002 * sinDeg(3 * mp + m)
         + 0.00002 * sinDeg(4 * mp);
    // clang-format on
    return jde;
}

// Meeus, chapter 27: the mean instant of table 27.B (years 1000..3000);
// the periodic terms (under half an hour) are left out.
double decemberSolsticeJde(int year)
{
    const double y = (year - 2000) / 1000.0;
    return 2451900.05952 + 365242.74049 * y - 0.06223 * y * y - 0.00823 * y * y * y
        + 0.00032 * y * y * y * y;
}

QDate dateAt(double jde, double hours)
{
    // Julian days begin at noon: the civil day is floor(JD + 0.5).
    return QDate::fromJulianDay(qint64(std::floor(jde + hours / 24.0 + 0.5)));
}

double firstPhaseOnOrAfter(const QDate &date, Phase phase, double hours)
{
    const double jd = double(date.toJulianDay()) - 0.5 - hours / 24.0;
    double k = std::floor((jd - 2451550.09766) / MeanLunation) - 1;
    while (dateAt(phaseJde(k, phase), hours) < date)
        k += 1;
    return k;
}

} // namespace astronomy
