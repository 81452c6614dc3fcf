#pragma once

// `sundrela-cli holidays YEAR [TO]`: the national holidays and cuti bersama
// of the years as the days show them (the holiday table merged with the
// default rows), each with where its date comes from.

#include <QByteArray>

#include <functional>

struct HolidayListing
{
    int from = 0;
    int to = 0;
    bool json = false;
    bool cutiBersama = true;
};

// The listing, one line per holiday and day: readable, or one JSON object
// a line ({"date", "name", "kind": "libur"|"cuti", "source":
// "decree"|"estimate", "decree"}). Calls `sink` now and then with a block;
// false from it stops the listing.
bool listHolidays(const HolidayListing &listing, const std::function<bool(const QByteArray &)> &sink);
