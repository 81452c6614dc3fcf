#include <QHash>
#include <QSet>
#include <QStringList>
#include <QtTest>

#include <climits>

#include "texts/descriptions.h"

namespace {

enum class Table { Zodiak, Wuku, Lintang };

struct TableInfo
{
    const char *name;
    QString (*text)(int);
    int firstKey;
    int lastKey;
};

const TableInfo tables[] = {
    { "zodiak", zodiakDescription, 1, 12 },
    { "wuku", wukuDescription, 0, 29 },
    { "lintang", lintangDescription, 0, 34 },
};

const TableInfo &info(Table t)
{
    return tables[static_cast<int>(t)];
}

const QString wukuSinta = QStringLiteral(
    "Pembawaan Surya, kayunya Kayu putih dan Kandayakan, burungnya Gagak dan Bango-bango,<br>"
    "ternak Rangrangan. Gedung terkunci, lumbung kosong. Wataknya: Keras, suka pamer.<br>"
    "Perintahnya berawal panas, kemudian lembut. Pelindung orang sengsara dan sakit.<br>"
    "Memahami petunjuk gaib. Gemar bertapa. Bercita- cita mulia, cakap dan cekatan kerja.");

} // namespace

Q_DECLARE_METATYPE(Table)

class tst_CharacterTexts : public QObject
{
    Q_OBJECT

private slots:
    void shape_data();
    void shape();
    void wukuSintaVerbatim();
    void distinctWithinTable_data();
    void distinctWithinTable();
    void emptyExactlyOutsideKeys_data();
    void emptyExactlyOutsideKeys();
    void zodiakZeroIsEmpty();
};

// Each row: the table, the key, the opening, the length range, and the
// parts that must follow one another in this order after the opening.
void tst_CharacterTexts::shape_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QStringList>("inOrder");

    const QStringList zodiakParts = { QStringLiteral("<b>Asmara:</b><br>") };
    for (int key = 1; key <= 12; ++key)
        QTest::addRow("zodiak %d", key) << Table::Zodiak << key << QStringLiteral("<b>Kepribadian:</b><br>")
                                        << 1380 << 2009 << zodiakParts;

    const QStringList wukuParts = { QStringLiteral(", kayunya "), QStringLiteral(", burungnya "),
                                    QStringLiteral("ternak "), QStringLiteral("Gedung "),
                                    QStringLiteral("lumbung "), QStringLiteral("Wataknya: ") };
    for (int key = 0; key <= 29; ++key)
        QTest::addRow("wuku %d", key) << Table::Wuku << key << QStringLiteral("Pembawaan ") << 255 << 373
                                      << wukuParts;

    for (int key = 0; key <= 34; ++key)
        QTest::addRow("lintang %d", key) << Table::Lintang << key << QString() << 90 << 304 << QStringList();
}

void tst_CharacterTexts::shape()
{
    QFETCH(Table, table);
    QFETCH(int, key);
    QFETCH(QString, opening);
    QFETCH(int, minLength);
    QFETCH(int, maxLength);
    QFETCH(QStringList, inOrder);

    const QString text = info(table).text(key);
    QVERIFY2(text.startsWith(opening), qPrintable(text.left(60)));
    QVERIFY2(text.size() >= minLength && text.size() <= maxLength,
             qPrintable(QStringLiteral("length %1").arg(text.size())));

    // Each part present once, after the previous one, with text in between.
    qsizetype from = opening.size();
    for (const QString &part : inOrder) {
        const qsizetype at = text.indexOf(part, from);
        QVERIFY2(at > from, qPrintable(QStringLiteral("'%1' missing or out of place").arg(part)));
        QCOMPARE(text.count(part), qsizetype(1));
        from = at + part.size();
    }
    QVERIFY2(text.size() - from > 20, "nothing after the last part");

    // Shown as rich text: bold tags balanced, no stray breaks at the ends,
    // sentences end properly.
    QCOMPARE(text.count(QStringLiteral("<b>")), text.count(QStringLiteral("</b>")));
    QVERIFY(!text.endsWith(QStringLiteral("<br>")));
    QVERIFY(!text.contains(QStringLiteral("<br><br><br>")));
    QVERIFY(!text.contains(QStringLiteral("  ")));
    QVERIFY(text.endsWith(QLatin1Char('.')));
}

void tst_CharacterTexts::wukuSintaVerbatim()
{
    QCOMPARE(wukuDescription(0), wukuSinta);
}

void tst_CharacterTexts::distinctWithinTable_data()
{
    QTest::addColumn<Table>("table");
    QTest::newRow("zodiak") << Table::Zodiak;
    QTest::newRow("wuku") << Table::Wuku;
    QTest::newRow("lintang") << Table::Lintang;
}

// No text copied from one key to another, not even one paragraph of it.
void tst_CharacterTexts::distinctWithinTable()
{
    QFETCH(Table, table);
    const TableInfo &t = info(table);

    QSet<QString> texts;
    QHash<QString, int> paragraphOwner;
    for (int key = t.firstKey; key <= t.lastKey; ++key) {
        const QString text = t.text(key);
        QVERIFY2(!texts.contains(text), qPrintable(QStringLiteral("%1 repeats a text").arg(key)));
        texts.insert(text);

        const QStringList paragraphs = text.split(QStringLiteral("<br>"), Qt::SkipEmptyParts);
        for (const QString &paragraph : paragraphs) {
            if (paragraph.size() < 40)
                continue;  // headings and short fragments may recur
            const int owner = paragraphOwner.value(paragraph, key);
            QVERIFY2(owner == key, qPrintable(QStringLiteral("%1 and %2 share: %3")
                                                  .arg(owner).arg(key).arg(paragraph)));
            paragraphOwner.insert(paragraph, key);
        }
    }
}

void tst_CharacterTexts::emptyExactlyOutsideKeys_data()
{
    distinctWithinTable_data();
}

void tst_CharacterTexts::emptyExactlyOutsideKeys()
{
    QFETCH(Table, table);
    const TableInfo &t = info(table);

    for (int key = -100; key <= 300; ++key) {
        const bool inUse = key >= t.firstKey && key <= t.lastKey;
        QVERIFY2(t.text(key).isEmpty() != inUse,
                 qPrintable(QStringLiteral("%1 key %2").arg(QLatin1String(t.name)).arg(key)));
    }
    for (int key : { INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX })
        QVERIFY(t.text(key).isEmpty());
}

void tst_CharacterTexts::zodiakZeroIsEmpty()
{
    QVERIFY(zodiakDescription(0).isEmpty());
    QVERIFY(!zodiakDescription(1).isEmpty());
}

QTEST_GUILESS_MAIN(tst_CharacterTexts)
#include "tst_charactertexts.moc"
