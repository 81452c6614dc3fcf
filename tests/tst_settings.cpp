#include "storage/settings.h"

#include <QPoint>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void newFileGetsDefaults();
    void existingFileIsNotCompleted();
};

void tst_Settings::newFileGetsDefaults()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    {
        Settings settings(path);
    }
    QSettings ini(path, QSettings::IniFormat);
    QCOMPARE(ini.childGroups(), QStringList{"Calendar"});
    QCOMPARE(ini.value("Calendar/Position").toPoint(), QPoint(40, 40));
    QCOMPARE(ini.value("Calendar/Size").toSize(), QSize(529, 563));
    QCOMPARE(ini.value("Calendar/firstTime").toBool(), true);
}

void tst_Settings::existingFileIsNotCompleted()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue("Calendar/Size", QSize(600, 400));
    }
    {
        Settings settings(path);
        QCOMPARE(settings.value("Calendar/Size").toSize(), QSize(600, 400));
        // Missing keys fall back where they are read.
        QCOMPARE(settings.value("Calendar/Position", QPoint(40, 40)).toPoint(), QPoint(40, 40));
        QVERIFY(!settings.value("Calendar/Position").isValid());
        QCOMPARE(settings.value("Calendar/firstTime").toBool(), false);
    }
    QSettings ini(path, QSettings::IniFormat);
    QCOMPARE(ini.allKeys(), QStringList{"Calendar/Size"});
}

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
