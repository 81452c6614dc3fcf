#pragma once

// The undertakings people bring to the almanac (a wedding, a house, a
// ngaben ...) and, for each, the ala ayuning dewasa items whose advice text
// says they are good or bad for it. An item is tied to an activity only
// where its own text names one of the activity's words in a "baik" or a
// "tidak baik" clause; nothing is weighed beyond that.

#include <QList>
#include <QString>
#include <QStringList>

enum class DewasaTie { Good, Bad };

constexpr int DewasaActivityCount = 15;

// Index 0..DewasaActivityCount-1; an index outside gives empty values.
QString dewasaActivityId(int activity);          // "pawiwahan", for the command line
QString dewasaActivityName(int activity);        // "Pawiwahan"
QString dewasaActivityDescription(int activity); // what the activity covers
// The words by which an advice text names the activity, lower case; a
// word matches where a word of the text begins with it.
QStringList dewasaActivityWords(int activity);
// Item indices (0..193), ascending.
QList<int> dewasaActivityItems(int activity, DewasaTie tie);

// The activity whose id or name is `text` (any case), -1 when none.
int dewasaActivityIndex(const QString &text);
