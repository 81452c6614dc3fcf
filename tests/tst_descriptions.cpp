#include "texts/descriptions.h"
#include "tests/support/keytables.h"

#include <QList>
#include <QSet>
#include <QtTest>

#include <climits>

using TextFn = KeyTextFn;

namespace {

using testkeys::kNone;
using testkeys::range;

QList<int> sweepKeys()
{
    QList<int> keys = range(-100, 300);
    keys << INT_MIN << INT_MAX;
    return keys;
}

// The urips in use per wewaran, eka wara (0) to dasa wara (9).
const QList<int> kWewaranUrips[10] = {
    {1},
    {4, 5},
    {4, 7, 9},
    {1, 5, 6, 8},
    {4, 5, 7, 8, 9},
    {3, 5, 6, 7, 8, 9},
    {3, 4, 5, 6, 7, 8, 9},
    {1, 3, 4, 5, 6, 7, 8, 9},
    {1, 3, 4, 5, 6, 7, 8, 9, 18},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
};

} // namespace

class tst_Descriptions : public QObject
{
    Q_OBJECT

private slots:
    void shortTexts_data();
    void shortTexts();
    void keySets_data();
    void keySets();

    void wewaranQuoted_data();
    void wewaranQuoted();
    void wewaranShape_data();
    void wewaranShape();
    void wewaranSweep();
    void wewaranDistinct();

    void pancaWaraOtonan_data();
    void pancaWaraOtonan();
    void saptaWaraOtonan_data();
    void saptaWaraOtonan();
    void otonanDistinct();
    void mantra();

    void otherTablesEdgeCases();
};

// The short tables are fixed texts shown as tool tips, "<br>" breaks included.
void tst_Descriptions::shortTexts_data()
{
    QTest::addColumn<TextFn>("fn");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    auto row = [](const char *tag, TextFn fn, int key, const char *text) {
        QTest::newRow(tag) << fn << key << QString::fromUtf8(text);
    };
    // clang-format off
    row("ingkel 0", ingkelDescription, 0,
        "Hari ini tidak baik melaksanakan upacara Manusa Yadnya.");
    row("ingkel 1", ingkelDescription, 1,
        "Hari ini tidak baik mulai menangkap/mengambil hewan ternak berkaki empat.");
    row("ingkel 2", ingkelDescription, 2,
        "Hari ini tidak baik mulai memelihara ikan.");
    row("ingkel 3", ingkelDescription, 3,
        "Hari ini tidak baik mulai memelihara unggas.");
    row("ingkel 4", ingkelDescription, 4,
        "Hari ini tidak baik mulai memelihara/menebang kayu.");
    row("ingkel 5", ingkelDescription, 5,
        "Hari ini tidak baik mulai menanam/menebang segala tanaman yang beruas,<br>misalnya tebu, bambu, rotan, dan sebagainya.");
    row("jejepan 0", jejepanDescription, 0,
        "Hari ini tidak baik mencari/menangkap burung.");
    row("jejepan 1", jejepanDescription, 1,
        "Hari ini tidak baik mencari/menangkap ikan.");
    row("jejepan 2", jejepanDescription, 2,
        "Hari ini tidak baik mencari/menebang kayu.");
    row("jejepan 3", jejepanDescription, 3,
        "Hari ini tidak baik mulai memelihara hewan berkaki empat.");
    row("jejepan 4", jejepanDescription, 4,
        "Hari ini tidak baik menulis hal-hal yang penting, sakral, atau utama.");
    row("jejepan 5", jejepanDescription, 5,
        "Hari ini tidak baik melaksanakan upacara Manusa Yadnya.");
    row("watekMadya 0", watekMadyaDescription, 0,
        "Suka bergaul");
    row("watekMadya 1", watekMadyaDescription, 1,
        "Suka berlaga");
    row("watekMadya 2", watekMadyaDescription, 2,
        "Pendiam");
    row("watekMadya 3", watekMadyaDescription, 3,
        "Tidak melihat");
    row("watekMadya 4", watekMadyaDescription, 4,
        "Suka bepergian");
    row("watekAlit 0", watekAlitDescription, 0,
        "Bekerja kalau lapar (perlu) saja");
    row("watekAlit 1", watekAlitDescription, 1,
        "Bekerja sebentar kemudian berfoya-foya");
    row("watekAlit 2", watekAlitDescription, 2,
        "Pekerjaannya membawa kerusakan");
    row("watekAlit 3", watekAlitDescription, 3,
        "Giat bekerja dan banyak hasilnya");
    row("rakam 0", rakamDescription, 0,
        "Sakit-sakitan, kepayahan kemudian,<br>berpulang sebelum habis masa jabatannya.");
    row("rakam 1", rakamDescription, 1,
        "Terlalu berani, bertangan besi,<br>banyak musuhnya, bengis dan kejam.");
    row("rakam 2", rakamDescription, 2,
        "Sering membuat aturan yang aneh-aneh<br>dan tidak punya pengikut.");
    row("rakam 3", rakamDescription, 3,
        "Bijak bestari, teduh, melindungi, mengayomi.");
    row("rakam 4", rakamDescription, 4,
        "Berkharisma, berwibawa, dihormati di mana-mana dan banyak mujurnya.");
    row("rakam 5", rakamDescription, 5,
        "Membingungkan, perintahnya tidak tetap,kadang-kadang<br>bertentangan dengan perintah sebelumnya.<br>Mudah jatuh ke tangan musuh.");
    row("pancasuda 0", pancasudaDescription, 0,
        "Serba kekurangan hidupnya, dijauhi keberuntungan<br>dan sulit mendapat kemajuan dalam pekerjaan.");
    row("pancasuda 1", pancasudaDescription, 1,
        "Lapang dada, pemurah, pemaaf, berwibawa dan bertanggung jawab.<br>Umumnya banyak rejeki.");
    row("pancasuda 2", pancasudaDescription, 2,
        "Angkuh, keras kepala, suka membantah, tapi rejekinya berkepanjangan.");
    row("pancasuda 3", pancasudaDescription, 3,
        "Ksatria, jujur, memperoleh penghidupan dan kedudukan yang tinggi.");
    row("pancasuda 4", pancasudaDescription, 4,
        "Suka memberi pertolongan, lemah-lembut, penyayang, dan dermawan.");
    row("pancasuda 5", pancasudaDescription, 5,
        "Tidak suka bepergian jauh, suka bekerja, kuat menahan kecewa dan penderitaan,<br>rapi dan bersih hidupnya tetapi pendendam.");
    row("pancasuda 6", pancasudaDescription, 6,
        "Pemarah, kurang bisa mengendalikan diri, kadang-kadang hatinya tentram.<br>Sering merasa wirang/malu karena perbuatan baiknya justru membawa hasil buruk.");
    row("pangarasan 0", pangarasanDescription, 0,
        "Berkemampuan tinggi, cerdas, bijaksana, cocok sebagai dokter, tabib,<br>dan sastrawan tetapi kadang tinggi hati.");
    row("pangarasan 1", pangarasanDescription, 1,
        "Bersifat ksatria dan pemberani, tetapi senang akan milik orang lain<br>dan keinginannya susah dikendalikan.");
    row("pangarasan 2", pangarasanDescription, 2,
        "Banyak punya anak dan saudara, dicintai orang dan mudah memecahkan masalah.<br>Rajin bekerja dan cepat berhasil.");
    row("pangarasan 3", pangarasanDescription, 3,
        "Perasaannya halus, sabar, tapi kurang kreatif.<br>Pandai berbahasa dan cocok berdagang.");
    row("pangarasan 4", pangarasanDescription, 4,
        "Pandai bekerja, hidupnya senang, dicintai orang, berbudi halus tetapi agak malas.");
    row("pangarasan 5", pangarasanDescription, 5,
        "Bertata-susila, sopan santun, agak pemalu,<br>banyak ide, berwibawa, tapi senang makan banyak.");
    row("pangarasan 6", pangarasanDescription, 6,
        "Bisa menjadi pemimpin, pendiriannya teguh, dan wawasannya luas.<br>Jika tidak dituruti bisa menimbulkan percekcokan.");
    row("pangarasan 7", pangarasanDescription, 7,
        "Berpikiran sederhana, tidak banyak bicara, dan senang bergaul.");
    row("pangarasan 8", pangarasanDescription, 8,
        "Sering usil dan pemarah. Memiliki sifat tinggi hati.");
    row("pangarasan 9", pangarasanDescription, 9,
        "Sifatnya pendiam, seperti Pandita, tapi senang dipuji, jahil, dan tidak tetap pendirian.");
    // clang-format on
}

void tst_Descriptions::shortTexts()
{
    QFETCH(TextFn, fn);
    QFETCH(int, key);
    QFETCH(QString, text);
    QCOMPARE(fn(key), text);
}

// Each single-key table: every key in use gives a text within its length
// range, every other key of a wide sweep gives an empty string.
void tst_Descriptions::keySets_data()
{
    QTest::addColumn<TextFn>("fn");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<int>("maxLength");

    // clang-format off
    QTest::newRow("ingkel")      << TextFn(ingkelDescription)      << range(0, 5)               << 40  << 200;
    QTest::newRow("jejepan")     << TextFn(jejepanDescription)     << range(0, 5)               << 40  << 200;
    QTest::newRow("watekMadya")  << TextFn(watekMadyaDescription)  << range(0, 4)               << 7   << 40;
    QTest::newRow("watekAlit")   << TextFn(watekAlitDescription)   << range(0, 3)               << 20  << 60;
    QTest::newRow("rakam")       << TextFn(rakamDescription)       << range(0, 5)               << 40  << 200;
    QTest::newRow("pancasuda")   << TextFn(pancasudaDescription)   << range(0, 6)               << 40  << 200;
    QTest::newRow("pangarasan")  << TextFn(pangarasanDescription)  << range(0, 9)               << 40  << 200;
    QTest::newRow("otonanPanca") << TextFn(otonanPancaWara)        << QList<int>{4, 5, 7, 8, 9} << 250 << 450;
    QTest::newRow("otonanSapta") << TextFn(otonanSaptaWara)        << range(3, 9)               << 514 << 800;
    // clang-format on
}

void tst_Descriptions::keySets()
{
    QFETCH(TextFn, fn);
    QFETCH(QList<int>, keys);
    QFETCH(int, minLength);
    QFETCH(int, maxLength);

    const QSet<int> inSet(keys.cbegin(), keys.cend());
    QSet<QString> seen;
    for (int key : sweepKeys()) {
        const QString text = fn(key);
        if (!inSet.contains(key)) {
            QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("key %1 gave \"%2\"").arg(key).arg(text)));
            continue;
        }
        QVERIFY2(text.size() >= minLength && text.size() <= maxLength,
                 qPrintable(QStringLiteral("key %1: %2 characters").arg(key).arg(text.size())));
        QCOMPARE(text.trimmed(), text);
        QVERIFY2(!seen.contains(text), qPrintable(QStringLiteral("key %1 repeats a text").arg(key)));
        seen.insert(text);
    }
}

void tst_Descriptions::wewaranQuoted_data()
{
    QTest::addColumn<int>("wewaran");
    QTest::addColumn<int>("urip");
    QTest::addColumn<QString>("text");

    QTest::newRow("eka Luang") << 0 << 1 << QStringLiteral("Melambangkan kesunyian, lapang");
    QTest::newRow("dwi Menga") << 1 << 5 << QStringLiteral("Dewanya Sang Hyang Timira, mudah bergaul");
    QTest::newRow("dwi Pepet") << 1 << 4 << QStringLiteral("Dewanya Sang Hyang Kalima, berhati bersih");
    QTest::newRow("dasa Manusa") << 9 << 3
        << QStringLiteral("Terlahir dengan simbol manusia, seimbang dalam suka dan duka.");
    QTest::newRow("dasa Sri") << 9 << 6
        << QStringLiteral("Terlahir dengan simbol kemakmuran. Baik, murah rejeki, dan senang membantu.");
}

void tst_Descriptions::wewaranQuoted()
{
    QFETCH(int, wewaran);
    QFETCH(int, urip);
    QFETCH(QString, text);
    QCOMPARE(wewaranDescription(wewaran, urip), text);
}

// How each cycle's texts open; panca to asta wara then list the symbol,
// tree, bird, animal and lake, in that order.
void tst_Descriptions::wewaranShape_data()
{
    QTest::addColumn<int>("wewaran");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<bool>("emblems");

    QTest::newRow("dwi") << int(Wewaran::Dwi) << QStringLiteral("Dewanya Sang Hyang ") << false;
    QTest::newRow("tri") << int(Wewaran::Tri) << QStringLiteral("Dewanya Sang Hyang ") << false;
    QTest::newRow("catur") << int(Wewaran::Catur) << QStringLiteral("Pendetanya Bhagawan ") << false;
    QTest::newRow("panca") << int(Wewaran::Panca) << QStringLiteral("Dewanya ") << true;
    QTest::newRow("sad") << int(Wewaran::Sad) << QStringLiteral("Dewanya ") << true;
    QTest::newRow("sapta") << int(Wewaran::Sapta) << QStringLiteral("Dewanya ") << true;
    QTest::newRow("asta") << int(Wewaran::Asta) << QStringLiteral("Dewanya ") << true;
    QTest::newRow("sanga") << int(Wewaran::Sanga) << QStringLiteral("Kalanya Ki ") << false;
    QTest::newRow("dasa") << int(Wewaran::Dasa) << QStringLiteral("Terlahir dengan ") << false;
}

void tst_Descriptions::wewaranShape()
{
    QFETCH(int, wewaran);
    QFETCH(QString, opening);
    QFETCH(bool, emblems);

    for (int urip : kWewaranUrips[wewaran]) {
        const QString text = wewaranDescription(wewaran, urip);
        const QByteArray where = QByteArray::number(urip) + ": " + text.toUtf8();
        QVERIFY2(text.startsWith(opening), where.constData());
        QVERIFY2(text.size() > opening.size() + 15 && text.size() <= 300, where.constData());
        if (!emblems)
            continue;
        qsizetype at = 0;
        for (const char *word : {"simbolnya ", "kayunya ", "burungnya ", "hewannya ", "telaganya "}) {
            const qsizetype found = text.indexOf(QLatin1String(word), at);
            QVERIFY2(found > at, (where + " lacks " + word + "in order").constData());
            at = found;
        }
    }
}

// Both keys swept: only the defined pairs carry a text; dwi wara gets no
// "Pepet for anything" leniency here, unlike its name table.
void tst_Descriptions::wewaranSweep()
{
    for (int wewaran : sweepKeys()) {
        const bool knownCycle = wewaran >= 0 && wewaran <= 9;
        for (int urip : sweepKeys()) {
            const QString text = wewaranDescription(wewaran, urip);
            if (knownCycle && kWewaranUrips[wewaran].contains(urip)) {
                if (text == kNone || text.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) has no text").arg(wewaran).arg(urip)));
            } else if (text != kNone) {
                QFAIL(qPrintable(QStringLiteral("(%1, %2) gave \"%3\"").arg(wewaran).arg(urip).arg(text)));
            }
        }
    }
    // Dadi is keyed 18; 8 is Jangur, and 2 is no sanga wara urip
    QVERIFY(wewaranDescription(8, 18).startsWith(QLatin1String("Kalanya Ki ")));
    QVERIFY(wewaranDescription(8, 18) != wewaranDescription(8, 8));
    QCOMPARE(wewaranDescription(8, 2), kNone);
    QCOMPARE(wewaranDescription(9, 0), kNone);
}

void tst_Descriptions::wewaranDistinct()
{
    QHash<QString, QString> owner;
    for (int wewaran = 0; wewaran <= 9; ++wewaran) {
        for (int urip : kWewaranUrips[wewaran]) {
            const QString text = wewaranDescription(wewaran, urip);
            const QString pair = QStringLiteral("(%1, %2)").arg(wewaran).arg(urip);
            QVERIFY2(!owner.contains(text), qPrintable(pair + " repeats " + owner.value(text)));
            owner.insert(text, pair);
        }
    }
}

void tst_Descriptions::pancaWaraOtonan_data()
{
    QTest::addColumn<int>("urip");
    QTest::addColumn<QString>("debt");

    // the debt is the urip, a zero and the urip again
    QTest::newRow("Wage") << 4 << QStringLiteral("404");
    QTest::newRow("Umanis") << 5 << QStringLiteral("505");
    QTest::newRow("Pon") << 7 << QStringLiteral("707");
    QTest::newRow("Kliwon") << 8 << QStringLiteral("808");
    QTest::newRow("Paing") << 9 << QStringLiteral("909");
}

void tst_Descriptions::pancaWaraOtonan()
{
    QFETCH(int, urip);
    QFETCH(QString, debt);

    const QString text = otonanPancaWara(urip);
    QVERIFY(text.contains(QLatin1String("bantennya: nasi pancungan")));
    QVERIFY(text.contains(QLatin1String("Penjaga si kecil bernama Babu ")));
    QVERIFY(text.contains(QLatin1String("hendaknya dipanggil pada saat upacara.")));
    QVERIFY(text.endsWith(QStringLiteral("Tancapkan padang lepas (sejenis rumput). Hutangnya %1.").arg(debt)));
    QCOMPARE(text.count(QLatin1String("Hutangnya")), 1);

    if (urip == 5) {
        QCOMPARE(text, QStringLiteral(
            "Prosesi dilakukan di malam hari, bantennya: nasi pancungan, lauknya ayam putih yang dipotong-potong "
            "lalu digoreng dan disatukan kembali(winangun urip), waduh gerih, sambal gancah, sayur kulub ranti, "
            "nasi tape. Penjaga si kecil bernama Babu Juru dan Babu Kanendah, hendaknya dipanggil pada saat upacara. "
            "Tancapkan padang lepas (sejenis rumput). Hutangnya 505."));
    }
}

void tst_Descriptions::saptaWaraOtonan_data()
{
    QTest::addColumn<int>("urip");
    for (int urip = 3; urip <= 9; ++urip)
        QTest::addRow("urip %d", urip) << urip;
}

// The rice and the money follow the urip (5 catu and 500 for urip 5); the
// sesayut is listed as numbered items on their own lines.
void tst_Descriptions::saptaWaraOtonan()
{
    QFETCH(int, urip);

    const QString text = otonanSaptaWara(urip);
    QVERIFY(text.startsWith(QLatin1String("Bantennya")));
    QVERIFY2(text.size() >= 514 && text.size() <= 800, qPrintable(QString::number(text.size())));
    QVERIFY(text.contains(QStringLiteral(" %1 catu").arg(urip)));
    QVERIFY(text.contains(QStringLiteral(" %1").arg(urip * 100)));
    for (int other = 1; other <= 9; ++other) {
        if (other != urip) {
            QVERIFY(!text.contains(QStringLiteral(" %1 catu").arg(other)));
            QVERIFY(!text.contains(QStringLiteral(" %1").arg(other * 100)));
        }
    }
    QVERIFY(text.contains(QLatin1String("sesayut ")));

    qsizetype at = text.indexOf(QLatin1String("sesayut "));
    int items = 0;
    for (int n = 1;; ++n) {
        const qsizetype found = text.indexOf(QStringLiteral("<br>%1. ").arg(n));
        if (found < 0)
            break;
        QVERIFY2(found > at, "items out of order or before the sesayut");
        at = found;
        items = n;
    }
    QVERIFY2(items >= 3, qPrintable(QString::number(items)));
    QVERIFY(!text.endsWith(QLatin1String("<br>")));
}

void tst_Descriptions::otonanDistinct()
{
    QSet<QString> seen;
    for (int urip : {4, 5, 7, 8, 9})
        seen.insert(otonanPancaWara(urip));
    for (int urip = 3; urip <= 9; ++urip)
        seen.insert(otonanSaptaWara(urip));
    QCOMPARE(seen.size(), 12);
}

void tst_Descriptions::mantra()
{
    const QString text = bayaOtonMantra();
    QCOMPARE(text.size(), 1015);
    QVERIFY(text.startsWith(QLatin1String("Om Sri Durga Dewi manusa suda pata ya namah swaha.")));
    QVERIFY(text.contains(QLatin1String("<br>")));
    QCOMPARE(bayaOtonMantra(), text);
}

// Edge cases of the long tables written beside these ones.
void tst_Descriptions::otherTablesEdgeCases()
{
    QCOMPARE(zodiakDescription(0), QString());
    QVERIFY(!zodiakDescription(1).isEmpty());
    const QString fire = dewasaDescription(49);
    QVERIFY(!fire.isEmpty() && fire != kNone);
    QCOMPARE(dewasaDescription(50), fire);
    QCOMPARE(dewasaDescription(52), fire);
    QCOMPARE(dewasaDescription(194), kNone);
    QCOMPARE(dewasaDescription(-1), kNone);
}

QTEST_GUILESS_MAIN(tst_Descriptions)
#include "tst_descriptions.moc"
