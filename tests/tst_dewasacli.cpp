// `sundrela-cli dewasa ...` and `otonan`, run as a user runs them, against
// the table and the finder they print.

#include "tests/support/homedatabase.h"

#include "events/dewasafinder.h"
#include "events/padewasan.h"
#include "texts/dewasaactivities.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QList<QJsonObject> lines() const
    {
        QList<QJsonObject> objects;
        for (const QByteArray &line : out.split('\n')) {
            if (!line.isEmpty())
                objects.append(QJsonDocument::fromJson(line).object());
        }
        return objects;
    }
};

Run cli(const QString &home, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SD_CLI_PATH), arguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QList<int> intList(const QJsonValue &value)
{
    QList<int> list;
    for (const QJsonValue &v : value.toArray())
        list.append(v.toInt());
    return list;
}

} // namespace

class tst_DewasaCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void activitiesAsJson();
    void findAsJson_data();
    void findAsJson();
    void findAllAndExplain();
    void badInput_data();
    void badInput();
    void otonanAsJson();

private:
    testhome::HomeDatabase db;
};

void tst_DewasaCli::initTestCase()
{
    QVERIFY(db.open());
}

void tst_DewasaCli::activitiesAsJson()
{
    const Run run = cli(db.home.path(), {QStringLiteral("dewasa"), QStringLiteral("activities"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    const QList<QJsonObject> lines = run.lines();
    QCOMPARE(lines.size(), DewasaActivityCount);
    for (int a = 0; a < DewasaActivityCount; ++a) {
        QCOMPARE(lines[a].value(QStringLiteral("id")).toString(), dewasaActivityId(a));
        QCOMPARE(lines[a].value(QStringLiteral("name")).toString(), dewasaActivityName(a));
        QCOMPARE(intList(lines[a].value(QStringLiteral("good"))), dewasaActivityItems(a, DewasaTie::Good));
        QCOMPARE(intList(lines[a].value(QStringLiteral("bad"))), dewasaActivityItems(a, DewasaTie::Bad));
    }
}

void tst_DewasaCli::findAsJson_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<int>>("saptaWaras");
    QTest::newRow("every day") << QStringList() << QList<int>();
    // Buda (urip 7) by its sapta wara name, Sukra (6) by the weekday's.
    QTest::newRow("Buda and Jumat") << QStringList{QStringLiteral("--weekday"), QStringLiteral("Buda"), QStringLiteral("Jumat")}
                                    << QList<int>{7, 6};
}

void tst_DewasaCli::findAsJson()
{
    QFETCH(QStringList, options);
    QFETCH(QList<int>, saptaWaras);
    const Run run = cli(db.home.path(), QStringList{QStringLiteral("dewasa"), QStringLiteral("find"),
                                                    QStringLiteral("Dewa Yadnya"), QStringLiteral("2027-01-01"),
                                                    QStringLiteral("2027-12-31"), QStringLiteral("--json")}
                                            + options);
    QCOMPARE(run.exitCode, 0);
    DewasaFinder finder(dewasaActivityIndex(QStringLiteral("dewa-yadnya")));
    finder.setWeekdays(saptaWaras);
    const QList<DewasaFinding> expected = finder.find(QDate(2027, 1, 1), QDate(2027, 12, 31));
    const QList<QJsonObject> lines = run.lines();
    QVERIFY(!expected.isEmpty());
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].value(QStringLiteral("date")).toString(), expected[i].day.date().toString(Qt::ISODate));
        QList<int> good;
        for (const QJsonValue &item : lines[i].value(QStringLiteral("good")).toArray())
            good.append(item.toObject().value(QStringLiteral("index")).toInt());
        QCOMPARE(good, expected[i].good);
        QList<int> bad;
        for (const QJsonValue &item : lines[i].value(QStringLiteral("bad")).toArray())
            bad.append(item.toObject().value(QStringLiteral("index")).toInt());
        QCOMPARE(bad, expected[i].verdict.bad);
        QCOMPARE(lines[i].value(QStringLiteral("verdict")).toString(), verdictId(expected[i].verdict.verdict));
        QCOMPARE(lines[i].value(QStringLiteral("rank")).toInt(), expected[i].rank);
        const QJsonArray factors = lines[i].value(QStringLiteral("factors")).toArray();
        QCOMPARE(factors.size(), PadewasanFactorCount);
        for (int f = 0; f < factors.size(); ++f) {
            const QJsonObject factor = factors[f].toObject();
            QCOMPARE(factor.value(QStringLiteral("factor")).toString(), factorId(PadewasanFactor(f)));
            QCOMPARE(factor.value(QStringLiteral("judgement")).toString(),
                     judgementId(expected[i].verdict.factors[f].judgement));
        }
    }
}

void tst_DewasaCli::findAllAndExplain()
{
    // --all gives every day of the range; the recommended ones carry a rank,
    // the others a null one.
    const Run all = cli(db.home.path(), {QStringLiteral("dewasa"), QStringLiteral("find"), QStringLiteral("pawiwahan"),
                                         QStringLiteral("2027-05-01"), QStringLiteral("2027-05-31"), QStringLiteral("--all"),
                                         QStringLiteral("--json")});
    QCOMPARE(all.exitCode, 0);
    const QList<QJsonObject> days = all.lines();
    QCOMPARE(days.size(), 31);
    // 5 May 2027 is Buda Paing of wuku Wayang (Galungan, Buda Kliwon
    // Dungulan, fell on 13 January 2027, 112 days before): cemer, ala for
    // a wedding.
    const QJsonObject wayang = days[4];
    QCOMPARE(wayang.value(QStringLiteral("date")).toString(), QStringLiteral("2027-05-05"));
    QCOMPARE(wayang.value(QStringLiteral("verdict")).toString(), QStringLiteral("ala"));
    QVERIFY(wayang.value(QStringLiteral("rank")).isNull());
    const QJsonObject pawukon = wayang.value(QStringLiteral("factors")).toArray().at(1).toObject();
    QCOMPARE(pawukon.value(QStringLiteral("factor")).toString(), QStringLiteral("pawukon"));
    QCOMPARE(pawukon.value(QStringLiteral("judgement")).toString(), QStringLiteral("bad"));
    QVERIFY(pawukon.value(QStringLiteral("reason")).toString().contains(QStringLiteral("Wayang")));

    const Run explain = cli(db.home.path(), {QStringLiteral("dewasa"), QStringLiteral("explain"), QStringLiteral("pawiwahan"),
                                             QStringLiteral("2027-05-05"), QStringLiteral("--json")});
    QCOMPARE(explain.exitCode, 0);
    const QList<QJsonObject> one = explain.lines();
    QCOMPARE(one.size(), 1);
    QCOMPARE(one[0].value(QStringLiteral("factors")), wayang.value(QStringLiteral("factors")));
    QCOMPARE(one[0].value(QStringLiteral("verdict")), wayang.value(QStringLiteral("verdict")));

    const Run text = cli(db.home.path(), {QStringLiteral("dewasa"), QStringLiteral("explain"), QStringLiteral("usaha"),
                                          QStringLiteral("2027-05-05")});
    QCOMPARE(text.exitCode, 0);
    QVERIFY(text.out.contains("dinilai dari butir dewasa saja"));
}

void tst_DewasaCli::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown activity lists the known")
        << QStringList{QStringLiteral("dewasa"), QStringLiteral("find"), QStringLiteral("menyanyi"),
                       QStringLiteral("2027-01-01"), QStringLiteral("2027-02-01")}
        << QStringLiteral("known: pawiwahan, ");
    QTest::newRow("bad weekday")
        << QStringList{QStringLiteral("dewasa"), QStringLiteral("find"), QStringLiteral("panen"), QStringLiteral("2027-01-01"),
                       QStringLiteral("2027-02-01"), QStringLiteral("--weekday"), QStringLiteral("Someday")}
        << QStringLiteral("is no weekday");
    QTest::newRow("dates the wrong way round")
        << QStringList{QStringLiteral("dewasa"), QStringLiteral("find"), QStringLiteral("panen"), QStringLiteral("2027-02-01"),
                       QStringLiteral("2027-01-01")}
        << QStringLiteral("lies after");
    QTest::newRow("otonan without a date") << QStringList{QStringLiteral("otonan")} << QStringLiteral("one date of birth");
    QTest::newRow("otonan count zero")
        << QStringList{QStringLiteral("otonan"), QStringLiteral("2026-12-16"), QStringLiteral("--count"), QStringLiteral("0")}
        << QStringLiteral("--count takes");
}

void tst_DewasaCli::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = cli(db.home.path(), arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    QVERIFY(run.out.isEmpty());
}

void tst_DewasaCli::otonanAsJson()
{
    const Run run = cli(db.home.path(), {QStringLiteral("otonan"), QStringLiteral("2026-12-16"), QStringLiteral("--count"),
                                         QStringLiteral("3"), QStringLiteral("--from"), QStringLiteral("2026-12-01"),
                                         QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    const QList<QJsonObject> lines = run.lines();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0].value(QStringLiteral("otonan")).toString(), QStringLiteral("Buda Paing Wariga"));
    const QStringList dates{QStringLiteral("2027-07-14"), QStringLiteral("2028-02-09"), QStringLiteral("2028-09-06")};
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(lines[n].value(QStringLiteral("n")).toInt(), n);
        QCOMPARE(lines[n].value(QStringLiteral("date")).toString(), dates[n - 1]);
    }
}

QTEST_GUILESS_MAIN(tst_DewasaCli)
#include "tst_dewasacli.moc"
