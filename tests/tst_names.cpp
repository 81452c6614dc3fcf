#include "tests/support/keytables.h"
#include "texts/names.h"

#include <QList>
#include <QSet>
#include <QtTest>

#include <climits>

using NameFn = KeyTextFn;
using testkeys::kNone;
using testkeys::range;

class tst_Names : public QObject
{
    Q_OBJECT

private slots:
    void wewaranByUrip_data();
    void wewaranByUrip();
    void names_data();
    void names();
    void keySets_data();
    void keySets();
    void distinctNames_data();
    void distinctNames();
    void daysInMonth_data();
    void daysInMonth();
};

// Every wewaran value under its urip: the urip, not the cycle position, is
// the key the engine and the stored events use.
void tst_Names::wewaranByUrip_data()
{
    QTest::addColumn<NameFn>("fn");
    QTest::addColumn<int>("urip");
    QTest::addColumn<QString>("name");

    struct Row { const char *table; NameFn fn; int urip; const char *name; };
    // clang-format off
    const Row rows[] = {
        {"eka",   ekaWaraName,    1, "Luang"},
        {"dwi",   dwiWaraName,    4, "Pepet"},
        {"dwi",   dwiWaraName,    5, "Menga"},
        {"tri",   triWaraName,    4, "Beteng"},
        {"tri",   triWaraName,    7, "Kajeng"},
        {"tri",   triWaraName,    9, "Pasah"},
        {"catur", caturWaraName,  1, "Jaya"},
        {"catur", caturWaraName,  5, "Laba"},
        {"catur", caturWaraName,  6, "Sri"},
        {"catur", caturWaraName,  8, "Menala"},
        {"panca", pancaWaraName,  4, "Wage"},
        {"panca", pancaWaraName,  5, "Umanis"},
        {"panca", pancaWaraName,  7, "Pon"},
        {"panca", pancaWaraName,  8, "Kliwon"},
        {"panca", pancaWaraName,  9, "Paing"},
        {"sad",   sadWaraName,    3, "Maulu"},
        {"sad",   sadWaraName,    5, "Urukung"},
        {"sad",   sadWaraName,    6, "Aryang"},
        {"sad",   sadWaraName,    7, "Tungleh"},
        {"sad",   sadWaraName,    8, "Paniron"},
        {"sad",   sadWaraName,    9, "Was"},
        {"sapta", saptaWaraName,  3, "Anggara"},
        {"sapta", saptaWaraName,  4, "Soma"},
        {"sapta", saptaWaraName,  5, "Redite"},
        {"sapta", saptaWaraName,  6, "Sukra"},
        {"sapta", saptaWaraName,  7, "Buda"},
        {"sapta", saptaWaraName,  8, "Wraspati"},
        {"sapta", saptaWaraName,  9, "Saniscara"},
        {"asta",  astaWaraName,   1, "Kala"},
        {"asta",  astaWaraName,   3, "Ludra"},
        {"asta",  astaWaraName,   4, "Uma"},
        {"asta",  astaWaraName,   5, "Indra"},
        {"asta",  astaWaraName,   6, "Sri"},
        {"asta",  astaWaraName,   7, "Brahma"},
        {"asta",  astaWaraName,   8, "Guru"},
        {"asta",  astaWaraName,   9, "Yama"},
        {"sanga", sangaWaraName,  1, "Erangan"},
        {"sanga", sangaWaraName,  3, "Nohan"},
        {"sanga", sangaWaraName,  4, "Urungan"},
        {"sanga", sangaWaraName,  5, "Dangu"},
        {"sanga", sangaWaraName,  6, "Tulus"},
        {"sanga", sangaWaraName,  7, "Ogan"},
        {"sanga", sangaWaraName,  8, "Jangur"},
        {"sanga", sangaWaraName,  9, "Gigis"},
        {"sanga", sangaWaraName, 18, "Dadi"}, // keyed 18, its urip 8 being Jangur's
        {"dasa",  dasaWaraName,   1, "Raksasa"},
        {"dasa",  dasaWaraName,   2, "Manuh"},
        {"dasa",  dasaWaraName,   3, "Manusa"},
        {"dasa",  dasaWaraName,   4, "Duka"},
        {"dasa",  dasaWaraName,   5, "Pandita"},
        {"dasa",  dasaWaraName,   6, "Sri"},
        {"dasa",  dasaWaraName,   7, "Pati"},
        {"dasa",  dasaWaraName,   8, "Raja"},
        {"dasa",  dasaWaraName,   9, "Dewa"},
        {"dasa",  dasaWaraName,  10, "Suka"},
    };
    // clang-format on
    for (const Row &r : rows)
        QTest::addRow("%s %d", r.table, r.urip) << r.fn << r.urip << QString::fromLatin1(r.name);
}

void tst_Names::wewaranByUrip()
{
    QFETCH(NameFn, fn);
    QFETCH(int, urip);
    QFETCH(QString, name);
    QCOMPARE(fn(urip), name);
}

// Names the pages rely on, the boundaries of each table and the edge cases
// where a key is easy to get wrong.
void tst_Names::names_data()
{
    QTest::addColumn<NameFn>("fn");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");

    auto row = [](const char *tag, NameFn fn, int key, const char *name) {
        QTest::newRow(tag) << fn << key << QString::fromLatin1(name);
    };
    // dwi wara: Pepet stands for every key but 5, invalid ones included
    row("dwi 0", dwiWaraName, 0, "Pepet");
    row("dwi -1", dwiWaraName, -1, "Pepet");
    row("dwi 1000", dwiWaraName, 1000, "Pepet");
    row("asta 2", astaWaraName, 2, " - ");
    row("asta 0", astaWaraName, 0, " - ");
    row("sanga 2", sangaWaraName, 2, " - ");
    row("dasa 0", dasaWaraName, 0, " - ");
    row("dasa 11", dasaWaraName, 11, " - ");

    // weekday: 1 = Monday as QDate::dayOfWeek() counts; empty, not " - ", outside
    row("weekday 1", weekdayName, 1, "Soma");
    row("weekday 2", weekdayName, 2, "Anggara");
    row("weekday 3", weekdayName, 3, "Buda");
    row("weekday 4", weekdayName, 4, "Wraspati");
    row("weekday 5", weekdayName, 5, "Sukra");
    row("weekday 6", weekdayName, 6, "Saniscara");
    row("weekday 7", weekdayName, 7, "Redite");
    row("weekday 0", weekdayName, 0, "");
    row("weekday 8", weekdayName, 8, "");

    row("wuku 0", wukuName, 0, "Sinta");
    row("wuku 10", wukuName, 10, "Dungulan");
    row("wuku 29", wukuName, 29, "Watugunung");
    row("wuku 30", wukuName, 30, " - ");
    row("wuku -95", wukuName, -95, " - "); // an unset Pawukon day gives a negative index
    row("deity 0", wukuDeityName, 0, "Yamadipati");
    row("deity 24", wukuDeityName, 24, "Dhurga");
    row("deity 29", wukuDeityName, 29, "Anantaboga");
    row("deity 30", wukuDeityName, 30, " - ");

    row("sasih 1", sasihName, 1, "Kasa");
    row("sasih 10", sasihName, 10, "Kadasa");
    row("sasih 11", sasihName, 11, "Jiyestha");
    row("sasih 12", sasihName, 12, "Mala Jiyestha");
    row("sasih 13", sasihName, 13, "Sadha");
    row("sasih 14", sasihName, 14, "Mala Sadha");
    row("sasih 21", sasihName, 21, "Nampi Kasa");
    row("sasih 22", sasihName, 22, "Nampi Karo");
    row("sasih 23", sasihName, 23, "Nampi Katiga");
    row("sasih 30", sasihName, 30, "Nampi Kadasa");
    row("sasih 31", sasihName, 31, "Nampi Jiyestha");
    row("sasih 33", sasihName, 33, "Nampi Sadha");
    row("sasih 15", sasihName, 15, " - ");
    row("sasih 20", sasihName, 20, " - ");
    row("sasih 32", sasihName, 32, " - ");

    row("zodiak 1", zodiakName, 1, "Capricorn");
    row("zodiak 12", zodiakName, 12, "Sagitarius"); // one t
    row("zodiak 0", zodiakName, 0, " - ");
    row("zodiak 13", zodiakName, 13, " - ");

    row("lintang 0", lintangName, 0, "Gajah");
    row("lintang 34", lintangName, 34, "Begong");
    row("lintang 35", lintangName, 35, " - ");
    row("pangarasan 0", pangarasanName, 0, "Aras Pepet/Lakuning Pandita Sakti");
    row("pangarasan 9", pangarasanName, 9, "Lakuning Angin");
    row("ingkel 0", ingkelName, 0, "Wong");
    row("ingkel 5", ingkelName, 5, "Buku");
    row("jejepan 0", jejepanName, 0, "Paksi");
    row("jejepan 5", jejepanName, 5, "Wong");
    row("rakam 0", rakamName, 0, "Nuju Pati");
    row("rakam 5", rakamName, 5, "Macan Katawan");
    row("pancasuda 0", pancasudaName, 0, "Lebu Ketiyub Angin");
    row("pancasuda 6", pancasudaName, 6, "Satriya Wirang");
    row("watek madya 0", watekMadyaName, 0, "Wong");
    row("watek madya 4", watekMadyaName, 4, "Suku");
    row("watek alit 0", watekAlitName, 0, "Lintah");
    row("watek alit 3", watekAlitName, 3, "Lembu");
    row("eka jala rsi 0", ekaJalaRsiName, 0, "Bagna Mapasah");
    row("eka jala rsi 27", ekaJalaRsiName, 27, "Werdhi Sarwa Mule");
    row("eka jala rsi meaning 0", ekaJalaRsiMeaning, 0, "Hancur lebur");
    row("eka jala rsi meaning 8", ekaJalaRsiMeaning, 8, "Sangat Sedih");
    row("eka jala rsi meaning 27", ekaJalaRsiMeaning, 27, "Bertambah kaya");

    // dewasa: the index is the rule code, so a shifted row breaks the rules
    row("dewasa 0", dewasaName, 0, "Agni Agung Doyan Basmi");
    row("dewasa 1", dewasaName, 1, "Agni Agung Patra Limutan");
    row("dewasa 9", dewasaName, 9, "Amerta Masa");
    row("dewasa 39", dewasaName, 39, "Dewa Satata"); // out of alphabetical order
    row("dewasa 57", dewasaName, 57, "Kajeng Kliwon Enyitan");
    row("dewasa 58", dewasaName, 58, "Kajeng Kliwon Uwudan");
    row("dewasa 74", dewasaName, 74, "Kala Dangu");
    row("dewasa 137", dewasaName, 137, "Lanus");
    row("dewasa 175", dewasaName, 175, "Srigati");
    row("dewasa 176", dewasaName, 176, "Srigati"); // a different item sharing the name
    row("dewasa 177", dewasaName, 177, "Srigati Jenek");
    row("dewasa 193", dewasaName, 193, "Wulan Tanpa Sirah");
    row("dewasa 194", dewasaName, 194, " - ");
}

void tst_Names::names()
{
    QFETCH(NameFn, fn);
    QFETCH(int, key);
    QFETCH(QString, name);
    QCOMPARE(fn(key), name);
}

// Every table over a wide sweep of keys: each key of its set gives a real
// name, every other key gives exactly the table's fallback.
void tst_Names::keySets_data()
{
    QTest::addColumn<NameFn>("fn");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("shared"); // the one name two keys may share

    const QList<int> sasihKeys = range(1, 14) + QList<int>{21, 22, 23, 30, 31, 33};
    // clang-format off
    QTest::newRow("ekaWaraName")    << NameFn(ekaWaraName)    << QList<int>{1}                              << kNone << QString();
    QTest::newRow("dwiWaraName")    << NameFn(dwiWaraName)    << QList<int>{5}                              << QStringLiteral("Pepet") << QString();
    QTest::newRow("triWaraName")    << NameFn(triWaraName)    << QList<int>{4, 7, 9}                        << kNone << QString();
    QTest::newRow("caturWaraName")  << NameFn(caturWaraName)  << QList<int>{1, 5, 6, 8}                     << kNone << QString();
    QTest::newRow("pancaWaraName")  << NameFn(pancaWaraName)  << QList<int>{4, 5, 7, 8, 9}                  << kNone << QString();
    QTest::newRow("sadWaraName")    << NameFn(sadWaraName)    << QList<int>{3, 5, 6, 7, 8, 9}               << kNone << QString();
    QTest::newRow("saptaWaraName")  << NameFn(saptaWaraName)  << range(3, 9)                                << kNone << QString();
    QTest::newRow("astaWaraName")   << NameFn(astaWaraName)   << QList<int>{1, 3, 4, 5, 6, 7, 8, 9}         << kNone << QString();
    QTest::newRow("sangaWaraName")  << NameFn(sangaWaraName)  << QList<int>{1, 3, 4, 5, 6, 7, 8, 9, 18}     << kNone << QString();
    QTest::newRow("dasaWaraName")   << NameFn(dasaWaraName)   << range(1, 10)                               << kNone << QString();
    QTest::newRow("weekdayName")    << NameFn(weekdayName)    << range(1, 7)                                << QString() << QString();
    QTest::newRow("wukuName")       << NameFn(wukuName)       << range(0, 29)                               << kNone << QString();
    QTest::newRow("wukuDeityName")  << NameFn(wukuDeityName)  << range(0, 29)                               << kNone << QString();
    QTest::newRow("sasihName")      << NameFn(sasihName)      << sasihKeys                                  << kNone << QString();
    QTest::newRow("zodiakName")     << NameFn(zodiakName)     << range(1, 12)                               << kNone << QString();
    QTest::newRow("lintangName")    << NameFn(lintangName)    << range(0, 34)                               << kNone << QString();
    QTest::newRow("pangarasanName") << NameFn(pangarasanName) << range(0, 9)                                << kNone << QString();
    QTest::newRow("ingkelName")     << NameFn(ingkelName)     << range(0, 5)                                << kNone << QString();
    QTest::newRow("jejepanName")    << NameFn(jejepanName)    << range(0, 5)                                << kNone << QString();
    QTest::newRow("rakamName")      << NameFn(rakamName)      << range(0, 5)                                << kNone << QString();
    QTest::newRow("pancasudaName")  << NameFn(pancasudaName)  << range(0, 6)                                << kNone << QString();
    QTest::newRow("watekMadyaName") << NameFn(watekMadyaName) << range(0, 4)                                << kNone << QString();
    QTest::newRow("watekAlitName")  << NameFn(watekAlitName)  << range(0, 3)                                << kNone << QString();
    QTest::newRow("ekaJalaRsiName") << NameFn(ekaJalaRsiName) << range(0, 27)                               << kNone << QString();
    QTest::newRow("ekaJalaRsiMeaning") << NameFn(ekaJalaRsiMeaning) << range(0, 27)                         << kNone << QString();
    // items 175 and 176 are two items named alike
    QTest::newRow("dewasaName")     << NameFn(dewasaName)     << range(0, 193)                              << kNone << QStringLiteral("Srigati");
    // clang-format on
}

void tst_Names::keySets()
{
    QFETCH(NameFn, fn);
    QFETCH(QList<int>, keys);
    QFETCH(QString, fallback);

    const QSet<int> inSet(keys.cbegin(), keys.cend());
    QList<int> sweep = range(-100, 300);
    sweep << INT_MIN << INT_MIN + 1 << INT_MAX;
    for (int key : sweep) {
        const QString name = fn(key);
        if (inSet.contains(key)) {
            QVERIFY2(!name.isEmpty() && name != fallback && name != kNone, qPrintable(QString::number(key)));
            QCOMPARE(name.trimmed(), name);
        } else {
            QVERIFY2(name == fallback, qPrintable(QStringLiteral("key %1 gave \"%2\"").arg(key).arg(name)));
        }
    }
}

void tst_Names::distinctNames_data()
{
    keySets_data();
}

// A duplicated name usually means a row was copied into the wrong place.
void tst_Names::distinctNames()
{
    QFETCH(NameFn, fn);
    QFETCH(QList<int>, keys);
    QFETCH(QString, shared);

    QHash<QString, QList<int>> keysByName;
    for (int key : keys)
        keysByName[fn(key)].append(key);
    for (auto it = keysByName.cbegin(); it != keysByName.cend(); ++it) {
        if (it.key() == shared)
            QCOMPARE(it.value().size(), 2);
        else
            QVERIFY2(it.value().size() == 1, qPrintable(it.key()));
    }
}

void tst_Names::daysInMonth_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");

    const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        QTest::addRow("month %d", m) << m << days[m - 1];
    // outside 1..12 the form gets 0 rather than a guess
    QTest::newRow("month 0") << 0 << 0;
    QTest::newRow("month 13") << 13 << 0;
    QTest::newRow("month -1") << -1 << 0;
    QTest::newRow("month INT_MIN") << INT_MIN << 0;
    QTest::newRow("month INT_MAX") << INT_MAX << 0;
}

void tst_Names::daysInMonth()
{
    QFETCH(int, month);
    QFETCH(int, days);
    QCOMPARE(::daysInMonth(month), days);
}

QTEST_GUILESS_MAIN(tst_Names)
#include "tst_names.moc"
