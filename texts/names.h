#pragma once

// Reference texts: the engine speaks in small integer codes (wewaran by
// urip, wuku and attributes by position, sasih and zodiac from 1); these
// pure lookups turn them into the Balinese names a page shows. A key outside
// a table gives " - " unless the function says otherwise.

#include <QString>

QString ekaWaraName(int urip);
QString dwiWaraName(int urip); // "Pepet" for every key but 5
QString triWaraName(int urip);
QString caturWaraName(int urip);
QString pancaWaraName(int urip);
QString sadWaraName(int urip);
QString saptaWaraName(int urip);
QString astaWaraName(int urip);
QString sangaWaraName(int urip); // Dadi is 18
QString dasaWaraName(int urip);

QString weekdayName(int dayOfWeek); // 1 = Monday; empty outside 1..7
QString wukuName(int wuku);
QString wukuDeityName(int wuku);
QString sasihName(int sasih);
QString zodiakName(int zodiak);
QString lintangName(int lintang);
QString pangarasanName(int pangarasan);
QString ingkelName(int ingkel);
QString jejepanName(int jejepan);
QString rakamName(int rakam);
QString pancasudaName(int pancasuda);
QString watekMadyaName(int watekMadya);
QString watekAlitName(int watekAlit);
QString ekaJalaRsiName(int ekaJalaRsi);
QString ekaJalaRsiMeaning(int ekaJalaRsi);
QString dewasaName(int item);

int daysInMonth(int month); // largest day of the month (29 for February); 0 outside 1..12
