#pragma once

// The rich texts of the detail page, built from one day alone so that a day
// can be checked without a page: the lunar date line of the header, the
// ala ayuning dewasa list and the Baya Oton texts.

#include <QString>

class SdDate;

// "Penanggal 5 - Sasih Kasa - &Ccedil;aka 1948"; on a double day both
// numbers, the second and the rest of the line in the colour of its half.
QString lunarDateHtml(const SdDate &day);

// The two month-wide items when they hold, then every item of
// dewasaItems(), each bold with its description; empty when none applies.
QString dewasaHtml(const SdDate &day);
// One item of it: the name marked [ayu] where the item is good for some
// activity and [ala] where bad, its advice, and the activities it concerns.
QString dewasaItemHtml(int item);

QString bayaOtonTitle(const SdDate &day);
QString bayaOtonHtml(const SdDate &day);
