#include "texts/descriptions.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <climits>

namespace {
constexpr int kItems = 194;
}

class tst_DewasaTexts : public QObject
{
    Q_OBJECT

private slots:
    void quotedRows_data();
    void quotedRows();
    void sharedGroups_data();
    void sharedGroups();
    void onlyTheGroupsShareText();
    void everyItemHasAText();
    void fallback_data();
    void fallback();
    void fallbackSweep();

private:
    // Items the almanac describes with one common text.
    static QList<QList<int>> groups()
    {
        return {{3, 4}, {26, 99}, {27, 168}, {49, 50, 52}, {143, 170}, {152, 153, 154}};
    }
};

void tst_DewasaTexts::quotedRows_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("text");

    // These four are the program's own wording and must stay letter for
    // letter, including "15.Tidak" and the missing final stop of 193.
    QTest::newRow("0 Agni Agung Doyan Basmi")
        << 0
        << "Bersifat panas. Tidak baik membangun rumah, terutama tidak baik mengatapi rumah, "
           "karena mudah terbakar. Baik untuk mulai membakar bata, genteng, gerabah, keramik, "
           "tembikar, dan lain-lain.";
    QTest::newRow("9 Amerta Masa")
        << 9 << "Hari baik untuk Dewa Yadnya, mulai membangun, bercocok-tanam, dan mengadakan pertemuan.";
    QTest::newRow("172 Sasih Anglawean")
        << 172
        << "Pada sasih ini terjadi pengalantaka di penanggal/panglong 15.Tidak baik dipakai sebagai "
           "dewasa ayu.";
    QTest::newRow("193 Wulan Tanpa Sirah")
        << 193
        << "Sasih ini tidak baik untuk dewasa ayu/Yadnya, karena pada sasih ini tidak terdapat "
           "Saniscara Kliwon (Tumpek)";
}

void tst_DewasaTexts::quotedRows()
{
    QFETCH(int, item);
    QFETCH(QString, text);
    QCOMPARE(dewasaDescription(item), text);
}

void tst_DewasaTexts::sharedGroups_data()
{
    QTest::addColumn<QList<int>>("items");

    QTest::newRow("Amerta Bhuwana, Amerta Dadi") << QList<int>{3, 4};
    QTest::newRow("Basah Gede, Kala Mereng") << QList<int>{26, 99};
    QTest::newRow("Bojog Munggah, Sampi Gumarang Munggah") << QList<int>{27, 168};
    QTest::newRow("Geni Murub, Geni Rawana, Geni Rawana Jejepan") << QList<int>{49, 50, 52};
    QTest::newRow("Merta Sula, Sarik Agung") << QList<int>{143, 170};
    QTest::newRow("Purwanin Dina, Tanggal, Panglong") << QList<int>{152, 153, 154};
}

void tst_DewasaTexts::sharedGroups()
{
    QFETCH(QList<int>, items);
    const QString first = dewasaDescription(items.first());
    QVERIFY(!first.isEmpty());
    QVERIFY(first != QLatin1String(" - "));
    for (int item : items)
        QCOMPARE(dewasaDescription(item), first);
}

// Outside the groups every item has its own text; in particular the two
// items named "Srigati" (175, 176) must be told apart by their description.
void tst_DewasaTexts::onlyTheGroupsShareText()
{
    QHash<QString, QList<int>> itemsByText;
    for (int item = 0; item < kItems; ++item)
        itemsByText[dewasaDescription(item)].append(item);

    QSet<QList<int>> expected;
    for (const QList<int> &group : groups())
        expected.insert(group);

    for (auto it = itemsByText.cbegin(); it != itemsByText.cend(); ++it) {
        const QList<int> &items = it.value();
        if (items.size() == 1)
            continue;
        QStringList names;
        for (int item : items)
            names << QString::number(item);
        QVERIFY2(expected.contains(items),
                 qPrintable(QStringLiteral("items %1 share a text").arg(names.join(u'+'))));
        expected.remove(items);
    }
    QVERIFY2(expected.isEmpty(), "a shared group was split");
    QVERIFY(dewasaDescription(175) != dewasaDescription(176));
}

void tst_DewasaTexts::everyItemHasAText()
{
    for (int item = 0; item < kItems; ++item) {
        const QString text = dewasaDescription(item);
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QString::number(item)));
        QVERIFY2(text != QLatin1String(" - "), qPrintable(QString::number(item)));
        QVERIFY2(text.at(0).isUpper(), qPrintable(QString::number(item)));
        // Every text is a finished sentence, except the quoted 193, which
        // the almanac leaves without a final stop.
        if (item != 193)
            QVERIFY2(text.endsWith(QLatin1Char('.')), qPrintable(QString::number(item)));
    }
}

void tst_DewasaTexts::fallback_data()
{
    QTest::addColumn<int>("item");

    QTest::newRow("-1") << -1;
    QTest::newRow("194, one past the last item") << 194;
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("INT_MAX") << INT_MAX;
    // An SdDate never computed gives -666 wherever a code is unset.
    QTest::newRow("-666") << -666;
}

void tst_DewasaTexts::fallback()
{
    QFETCH(int, item);
    QCOMPARE(dewasaDescription(item), QStringLiteral(" - "));
}

void tst_DewasaTexts::fallbackSweep()
{
    for (int item = -100; item <= 300; ++item) {
        const bool outside = item < 0 || item >= kItems;
        QCOMPARE(dewasaDescription(item) == QLatin1String(" - "), outside);
    }
}

QTEST_GUILESS_MAIN(tst_DewasaTexts)
#include "tst_dewasatexts.moc"
