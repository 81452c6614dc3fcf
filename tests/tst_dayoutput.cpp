#include "events/dayevents.h"
#include "cli/dayfields.h"
#include "storage/daysequence.h"
#include "storage/dbconnection.h"
#include "engine/dewasa.h"
#include "tests/support/recordingreporter.h"
#include "tests/support/temphome.h"
#include "storage/reckoner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <string>

class tst_DayOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fastRunEqualsDaysBuiltOneByOne();

private:
    QTemporaryDir m_home;
    RecordingReporter m_reporter;
};

void tst_DayOutput::initTestCase()
{
    QVERIFY(m_home.isValid());
    testhome::useHome(m_home.path());
    Reporter::install(&m_reporter);
    QVERIFY(DbConnection::instance().isOpen());
}

void tst_DayOutput::cleanupTestCase()
{
    QVERIFY(m_reporter.titles.isEmpty());
    Reporter::install(nullptr);
    testhome::useHome(QString());
}

// One sweep over 1900..2100, every field of every day: the run as `days`
// makes it (a day stepped from the one before, the events read once and
// found through the index, the line written straight into a buffer)
// against a day built from its year's pivots, its events from its own day
// query, and the line from the same fields through QJsonValue.
void tst_DayOutput::fastRunEqualsDaysBuiltOneByOne()
{
    DaySequence days;
    DayEvents events;
    DewasaSequence fastDewasa;
    DewasaSequence builtDewasa;
    QStringList differing;
    std::string fast;
    for (QDate date(1900, 1, 1); date <= QDate(2100, 12, 31); date = date.addDays(1)) {
        fast.clear();
        const SdDate stepped = days.day(date);
        appendDayJsonLine(fast, stepped, fastDewasa, events.of(stepped));

        const SdDate built = Reckoner::day(date);
        const DaySummary falling = DayEvents::ofDay(built);
        QByteArray slow = "{";
        for (const DayField &field : dayFields(built, builtDewasa, falling)) {
            if (slow.size() > 1)
                slow += ',';
            slow += QJsonDocument(QJsonObject{{QString(field.key), field.value.toJson()}})
                        .toJson(QJsonDocument::Compact)
                        .chopped(1)
                        .mid(1);
            if (!field.nameKey.isEmpty() && field.nameInJson)
                slow += ',' + QJsonDocument(QJsonObject{{QString(field.nameKey), field.name.toJson()}})
                                  .toJson(QJsonDocument::Compact)
                                  .chopped(1)
                                  .mid(1);
        }
        slow += "}\n";
        if (QByteArray::fromStdString(fast) != slow && differing.size() < 5)
            differing << date.toString(Qt::ISODate) + ": " + QString::fromUtf8(slow.left(200));
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join('\n')));
}

QTEST_GUILESS_MAIN(tst_DayOutput)
#include "tst_dayoutput.moc"
