#pragma once

// Padewasan: a day judged for an activity the way the wariga does it. Each
// factor (wewaran, pawukon, tanggal, sasih, and the ala ayuning dewasa
// items) is found good, neutral or bad by the activity's rule table; the
// factors weigh in the practitioners' order (the wuku outweighs the
// wewaran, the tanggal the wuku, the sasih the tanggal). A fault in a
// lesser factor can be mended with banten pamarisudha or caru dewasa and
// leaves the day madya; a forbidden sasih or pawukon condition makes it
// ala. The dauh (hour) is not reckoned: a day is judged whole.

#include "engine/sddate.h"

#include <QList>
#include <QString>

enum class PadewasanFactor { Wewaran, Pawukon, Tanggal, Sasih, Dewasa };
constexpr int PadewasanFactorCount = 5;

enum class Judgement { Good, Neutral, Bad };
enum class Verdict { Ayu, Madya, Ala };

struct FactorJudgement
{
    PadewasanFactor factor = PadewasanFactor::Wewaran;
    QString value;      // what the day holds: "Sukra Paing, Beteng, Tulus"
    Judgement judgement = Judgement::Neutral;
    QString reason;     // the rule's words, "" when no rule speaks
    bool forbidding = false; // a bad factor that no offering mends
    bool heavy = false;      // a bad factor the sources call very bad
};

struct PadewasanVerdict
{
    Verdict verdict = Verdict::Ayu;
    int score = 0;                 // the factors' weights, good minus bad
    int threshold = 1;             // the score a recommended day needs
    QList<FactorJudgement> factors; // in PadewasanFactor order
    QList<int> good;               // the day's dewasa items good for the activity
    QList<int> bad;                // and bad for it

    // Worth offering: ayu with some merit (score above 0), or madya with
    // no heavy fault and a score of at least half the best the activity's
    // rules allow.
    bool isRecommended() const;
    // The faults an offering must mend (madya), or that forbid (ala).
    QStringList faults() const;
};

// Whether the sources give the activity rules beyond its dewasa items.
bool hasPadewasanRules(int activity);

// The day's verdict for `activity`; `items` are the day's dewasa items
// (allDewasaItems()).
PadewasanVerdict judgePadewasan(int activity, const SdDate &day, const QList<int> &items);

QString factorName(PadewasanFactor factor);   // "Wewaran", "Pawukon", ...
QString factorId(PadewasanFactor factor);     // "wewaran", for the command line
QString judgementId(Judgement judgement);     // "good", "neutral", "bad"
QString verdictId(Verdict verdict);           // "ayu", "madya", "ala"
QString verdictName(Verdict verdict);         // "Ayu", "Madya", "Ala"
// A factor in one line: its value and the rule's words, the value once.
QString factorLine(const FactorJudgement &judgement);
// What mends a madya day, for a page to say.
QString remedyText();
