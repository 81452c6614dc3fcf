#pragma once

// Ala ayuning dewasa: which of the 194 traditional day qualities (indices
// into dewasaName()) apply to a day. All but two are decided by the day
// alone through a rule table; the two month-wide items are decided by
// SdDate::isSasihAnglawean() and SdDate::isWulanTanpaSirah().

#include <QList>

class SdDate;

constexpr int DewasaItemCount = 194;
constexpr int DewasaSasihAnglawean = 172; // isSasihAnglawean()
constexpr int DewasaWulanTanpaSirah = 193; // isWulanTanpaSirah()

// The items whose day rule holds, ascending, each once; never 172 or 193.
QList<int> dewasaItems(const SdDate &day);

// Every item of the day, the two month-wide ones included, ascending.
QList<int> allDewasaItems(const SdDate &day);

// allDewasaItems() for days visited one after another (a range, a month
// grid): the month-wide items are decided once per sasih, not once per day.
class DewasaSequence
{
public:
    QList<int> itemsOf(const SdDate &day);

private:
    int m_sakaYear = 0;
    int m_sasihMonth = -1;
    bool m_anglawean = false;
    bool m_tanpaSirah = false;
};
