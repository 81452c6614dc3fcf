#pragma once

// The decreed dates (decreedholidays.cpp), read by holidays.cpp alone.

#include "holidays/holidays.h"

namespace holidays::decree {

struct Row
{
    short year;
    signed char month;
    signed char day;
    HolidayKind kind;
    bool cutiBersama;
};

struct Year
{
    short year;
    const char *decree;
};

// Ascending by year, then date.
const Row *rowsBegin();
const Row *rowsEnd();
// Ascending, one per decreed year, without gaps.
const Year *yearsBegin();
const Year *yearsEnd();

} // namespace holidays::decree
