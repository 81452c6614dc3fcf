// The activity table against the advice texts it is drawn from: each tie
// must be said by the item's own text, and every text that names an
// activity in a "baik" or "tidak baik" clause must be tied to it.

#include "texts/descriptions.h"
#include "texts/dewasaactivities.h"
#include "texts/names.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

constexpr int kItems = 194;

struct Clause
{
    bool bad;    // "tidak baik ...", else "baik untuk/bagi ..."
    QString text; // lower case, without its "karena ..." reason
};

// A text's clauses: every sentence (cut at "." and ";") is split where
// "tidak baik" or "baik untuk"/"baik bagi" begins; what comes before the
// first of them ("Hari berapi.") and the reason after "karena" name no
// undertaking.
QList<Clause> clausesOf(const QString &advice)
{
    static const QRegularExpression marker(
        QStringLiteral("(?<![a-z])(?:(tidak baik)|baik (?:untuk|bagi))(?![a-z])"));
    static const QRegularExpression sentenceEnd(QStringLiteral("[.;]"));
    QList<Clause> clauses;
    for (const QString &sentence : advice.toLower().split(sentenceEnd)) {
        QList<QRegularExpressionMatch> marks;
        for (auto it = marker.globalMatch(sentence); it.hasNext();)
            marks.append(it.next());
        for (int i = 0; i < marks.size(); ++i) {
            const qsizetype start = marks[i].capturedEnd();
            const qsizetype end = i + 1 < marks.size() ? marks[i + 1].capturedStart() : sentence.size();
            QString text = sentence.mid(start, end - start);
            const qsizetype reason = text.indexOf(QStringLiteral("karena"));
            if (reason >= 0)
                text.truncate(reason);
            clauses.append({marks[i].capturedLength(1) > 0, text});
        }
    }
    return clauses;
}

bool namesAny(const QString &clause, const QStringList &words)
{
    for (const QString &word : words) {
        const QRegularExpression atWordStart(QStringLiteral("(?<![a-z])") + QRegularExpression::escape(word));
        if (atWordStart.match(clause).hasMatch())
            return true;
    }
    return false;
}

} // namespace

class tst_DewasaActivities : public QObject
{
    Q_OBJECT

private slots:
    void clauses_data();
    void clauses();
    void tableFollowsTexts_data();
    void tableFollowsTexts();
    void everyActivityHasBothSides();
    void lookUp_data();
    void lookUp();
};

void tst_DewasaActivities::clauses_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("expected"); // "+" good, "-" bad

    // "pekerjaan baik" inside a bad clause starts no good clause.
    QTest::newRow("59 Kajeng Lulunan") << 59 << QStringList{QStringLiteral("- melaksanakan pekerjaan baik dan upacara yadnya,")};
    // The two halves of one sentence, the reason dropped.
    QTest::newRow("22 Babi Turun") << 22
        << QStringList{QStringLiteral("- membeli atau mulai memelihara babi,"), QStringLiteral("+ menjual babi")};
    // A sentence ending without a blank ("15.Tidak").
    QTest::newRow("172 Sasih Anglawean") << 172 << QStringList{QStringLiteral("- dipakai sebagai dewasa ayu")};
}

void tst_DewasaActivities::clauses()
{
    QFETCH(int, item);
    QFETCH(QStringList, expected);
    QStringList got;
    for (const Clause &clause : clausesOf(dewasaDescription(item)))
        got.append((clause.bad ? QStringLiteral("- ") : QStringLiteral("+ ")) + clause.text.trimmed());
    QCOMPARE(got, expected);
}

void tst_DewasaActivities::tableFollowsTexts_data()
{
    QTest::addColumn<int>("activity");
    for (int a = 0; a < DewasaActivityCount; ++a)
        QTest::newRow(qPrintable(dewasaActivityId(a))) << a;
}

void tst_DewasaActivities::tableFollowsTexts()
{
    QFETCH(int, activity);
    const QStringList words = dewasaActivityWords(activity);
    QVERIFY(!words.isEmpty());
    QSet<int> saidGood, saidBad;
    for (int item = 0; item < kItems; ++item) {
        for (const Clause &clause : clausesOf(dewasaDescription(item))) {
            if (namesAny(clause.text, words))
                (clause.bad ? saidBad : saidGood).insert(item);
        }
    }
    const QList<int> good = dewasaActivityItems(activity, DewasaTie::Good);
    const QList<int> bad = dewasaActivityItems(activity, DewasaTie::Bad);
    auto describe = [](const QSet<int> &items) {
        QList<int> sorted(items.cbegin(), items.cend());
        std::sort(sorted.begin(), sorted.end());
        QStringList names;
        for (int item : sorted)
            names << QStringLiteral("%1 %2").arg(item).arg(dewasaName(item));
        return names.join(QStringLiteral(", "));
    };
    const QSet<int> goodSet(good.cbegin(), good.cend());
    const QSet<int> badSet(bad.cbegin(), bad.cend());
    QVERIFY2(goodSet == saidGood,
             qPrintable(QStringLiteral("tied good but not said: %1; said good but not tied: %2")
                            .arg(describe(goodSet - saidGood), describe(saidGood - goodSet))));
    QVERIFY2(badSet == saidBad,
             qPrintable(QStringLiteral("tied bad but not said: %1; said bad but not tied: %2")
                            .arg(describe(badSet - saidBad), describe(saidBad - badSet))));
    // Ascending and once each: the finder's lists are built from them.
    QVERIFY(std::is_sorted(good.cbegin(), good.cend()));
    QCOMPARE(goodSet.size(), good.size());
    QCOMPARE(badSet.size(), bad.size());
}

void tst_DewasaActivities::everyActivityHasBothSides()
{
    for (int a = 0; a < DewasaActivityCount; ++a) {
        QVERIFY2(!dewasaActivityItems(a, DewasaTie::Good).isEmpty(), qPrintable(dewasaActivityId(a)));
        QVERIFY2(!dewasaActivityItems(a, DewasaTie::Bad).isEmpty(), qPrintable(dewasaActivityId(a)));
        QVERIFY(!dewasaActivityName(a).isEmpty());
        QVERIFY(!dewasaActivityDescription(a).isEmpty());
    }
}

void tst_DewasaActivities::lookUp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("activity");
    QTest::newRow("id") << QStringLiteral("pawiwahan") << 0;
    QTest::newRow("name, other case") << QStringLiteral("PITRA YADNYA") << 4;
    QTest::newRow("unknown") << QStringLiteral("menyanyi") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void tst_DewasaActivities::lookUp()
{
    QFETCH(QString, text);
    QFETCH(int, activity);
    QCOMPARE(dewasaActivityIndex(text), activity);
}

QTEST_GUILESS_MAIN(tst_DewasaActivities)
#include "tst_dewasaactivities.moc"
