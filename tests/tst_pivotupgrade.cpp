#include "tests/support/homedatabase.h"
#include "tests/support/sqlscalar.h"

#include "storage/pivotupgrade.h"
#include "storage/reckoner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <map>
#include <unistd.h>

namespace {

// The days whose month names moved when Saka 1914 got its Mala Sadha and Saka
// 1925 lost its Mala Jiyestha.
const QDate SpanFirst(1992, 6, 2);
const QDate SpanLast(2003, 5, 30);

struct YearDigest
{
    int year;
    const char *sha1; // first 16 hex digits
};

// The lunar fields of every day outside the span, one Gregorian year a row,
// as the reckoning gave them before the two years were mended (see
// lunarLine() for what is hashed); in the six years whose tilem of Kasanga
// also holds penanggal 1 of Kadasa, that tilem keeps the old Saka year.
// clang-format off
constexpr std::array<YearDigest, 191> DigestsBefore = {{
    {1900, "dbdd1ee2b0f7664a"},
    {1901, "e953c441df3f4063"}, // the tilem before Nyepi is the old Saka year
    {1902, "2b496cbc82c6720e"},
    {1903, "ec46055dc06eb379"},
    {1904, "73718fc3d4d163e8"},
    {1905, "1068b4a4bd3a0aea"},
    {1906, "4788586df584556e"},
    {1907, "c3a262b2d642bda7"},
    {1908, "cdccc1e8f953d6db"},
    {1909, "822c26f283a3a427"},
    {1910, "2fe6ccf1b539d279"},
    {1911, "63ed6ad70f73213f"},
    {1912, "9b5cb55ef0d32009"},
    {1913, "a8be802c46759cd9"},
    {1914, "896f5a894b30796c"},
    {1915, "003884b1c5b38dec"},
    {1916, "ee68f8133cd1b6c3"},
    {1917, "d72aa0aa0a500234"},
    {1918, "08fcc23d12710497"},
    {1919, "5431aded32e91b3f"},
    {1920, "f61944f58edcdc08"},
    {1921, "e9c331ef00d81b1a"},
    {1922, "f1a41950b9066b3b"},
    {1923, "422af4db9aeec9b9"},
    {1924, "2d78e0179f714050"},
    {1925, "8c1b50e2fcb84ac5"},
    {1926, "a91ded1ef549e335"},
    {1927, "3171be3246cc004c"},
    {1928, "486de0f6a8889cdf"},
    {1929, "9fd99362519ae6f1"},
    {1930, "294d1d58321b53ba"},
    {1931, "f8061d7d9e541880"},
    {1932, "61de11432833325d"},
    {1933, "69563e79e7651ff1"},
    {1934, "a24c9b3d28b2c980"},
    {1935, "b4044761f984a276"},
    {1936, "bc21e1dcdd8b0535"},
    {1937, "43f46e843889c692"},
    {1938, "678ba2201f8ee982"},
    {1939, "f6d060c63f8c92f5"},
    {1940, "689de19a0bf591e0"},
    {1941, "4b3d9e98df240bc3"},
    {1942, "aef7295799203194"},
    {1943, "884846da2f286617"},
    {1944, "c5417b32b1a18475"},
    {1945, "04a4dcf72b195896"}, // the tilem before Nyepi is the old Saka year
    {1946, "0e6131f342ed259f"},
    {1947, "5c9077ca10af7001"},
    {1948, "8e78e04a47046f82"},
    {1949, "a3bb6d8a484d142e"},
    {1950, "266b8f467a73bdd6"},
    {1951, "1e6dc6009cf88072"},
    {1952, "3a4aaaddaabeb954"},
    {1953, "696e09ba1b47117c"},
    {1954, "ced8cd13da97777b"},
    {1955, "5dd3a26e9899811f"},
    {1956, "0b89519db5237bcf"},
    {1957, "54c0659004ba736d"},
    {1958, "4e9e975468bf19c7"},
    {1959, "f2a012a9eab5efb5"},
    {1960, "e346e41350518a86"},
    {1961, "15bb47353c44d543"},
    {1962, "5f59e74390f0b9ca"},
    {1963, "dd751eea130a3a2a"},
    {1964, "ed949a700254ed8b"},
    {1965, "21883c289e2361b2"},
    {1966, "63d9a7ee91730d67"},
    {1967, "406dfef1e67dc0cf"},
    {1968, "0a3e5230a579c940"},
    {1969, "d47da34ffb91189f"},
    {1970, "9026cf33b90160d1"},
    {1971, "2eeb4bb8d542c408"},
    {1972, "916740f91699466c"},
    {1973, "d42f594b498d806b"},
    {1974, "f474e4219c7a24d5"},
    {1975, "f758a046500f4d8b"},
    {1976, "fe0d94c95eb54231"}, // the tilem before Nyepi is the old Saka year
    {1977, "4ecb8171a16b1aed"},
    {1978, "3e608a431bc97715"},
    {1979, "b7a53189d17eb2e7"},
    {1980, "4e95080cc50bbf60"},
    {1981, "bc5248243ab41d04"},
    {1982, "4683ea1932d8ab73"},
    {1983, "47d8c25e24bd841b"},
    {1984, "94514a609c04ab65"},
    {1985, "f2a57edfe94970ad"},
    {1986, "5e654838e5885b7c"},
    {1987, "e04c59b8e82f65bb"},
    {1988, "405b9e7640060f78"},
    {1989, "6ad33aea12e6fb35"}, // the tilem before Nyepi is the old Saka year
    {1990, "6056d356fb112608"},
    {1991, "f5984cd9f18d00e1"},
    {1992, "84fec015e2d993e8"},
    {2003, "0ad12f0edaf4af71"},
    {2004, "d54e76b49861599a"},
    {2005, "b2deeaad318373d2"},
    {2006, "2dae3dfb1897440f"},
    {2007, "34c466a4359520d7"},
    {2008, "d1555c551075bfa9"},
    {2009, "e9e00c28af9774fd"},
    {2010, "710e7121fc796223"},
    {2011, "19789e7c304548c6"},
    {2012, "5cf27c3dc9aafdbc"},
    {2013, "6931cdc4dc44c45d"},
    {2014, "18db82fdae0c38d2"},
    {2015, "a17754937e29c91b"},
    {2016, "6e027d0401f1bd2e"},
    {2017, "6014bb82c40a4d6a"},
    {2018, "966ff77ee06d6dd5"},
    {2019, "065b6e10f52ee358"},
    {2020, "708e2e35167ea2fa"}, // the tilem before Nyepi is the old Saka year
    {2021, "7104b461c32aaec9"},
    {2022, "3adb29904636c7e0"},
    {2023, "49da21c2486bb146"},
    {2024, "0686a313e75883ad"},
    {2025, "4a71e202d2277e5f"},
    {2026, "35a69ec88a2e88d5"},
    {2027, "50f83bcb948f7b11"},
    {2028, "834b4493e65a1da0"},
    {2029, "80525268b0694fba"},
    {2030, "d8378373095ecf1c"},
    {2031, "fdfaddc9f856d07d"},
    {2032, "e1e9a04be498e762"},
    {2033, "c7745822b8c32310"},
    {2034, "fb0cef6bf09187bc"},
    {2035, "14f1b8d14927665e"},
    {2036, "a9bc684f86b99716"},
    {2037, "d5b5637be42b4646"},
    {2038, "a49ce3617a4f1bf0"},
    {2039, "40eca5fb20fe722a"},
    {2040, "ae01c36123896c6a"},
    {2041, "72df2f1dfd8bdea4"},
    {2042, "aa47fdd82f65b03c"},
    {2043, "ed2fecfd48aea11e"},
    {2044, "fcf8bd510bc6e732"},
    {2045, "8415d3582ee6831a"},
    {2046, "b9a0aa112469eee7"},
    {2047, "fd2d3780acd5a682"},
    {2048, "53de3a2be6d25e4b"},
    {2049, "ba14ac3626309e8c"},
    {2050, "659f3ab323847864"},
    {2051, "0ada867ea6aa4bd3"},
    {2052, "93b8b442620ecd71"},
    {2053, "6a297b0ca201e0a6"},
    {2054, "c1894abf192921ff"},
    {2055, "14d72234ee4d7212"},
    {2056, "01b8e789db941179"},
    {2057, "bc39f3c35b3dca79"},
    {2058, "fb332729b0e138aa"},
    {2059, "e13d7d56b83d44fe"},
    {2060, "6ffa342cac0ed498"},
    {2061, "7d7f1aa7c81b7b92"},
    {2062, "110e1b36f878665e"},
    {2063, "f832155f1d1a7ad7"},
    {2064, "11197576e0931005"}, // the tilem before Nyepi is the old Saka year
    {2065, "4f22cfdb923296b6"},
    {2066, "3642159354d8edd7"},
    {2067, "ffd40b6df051178f"},
    {2068, "761d541d03e597f1"},
    {2069, "c225acc4db9c4e20"},
    {2070, "996892c282f8ac30"},
    {2071, "d7b6a0ef8cf5c297"},
    {2072, "0c477fbe9ac5350d"},
    {2073, "eb159944bcbe185e"},
    {2074, "3a5525d00e04c44d"},
    {2075, "53565b060b1b8429"},
    {2076, "5de8facc8ed631cc"},
    {2077, "5712aa59b3128c16"},
    {2078, "10260506acfba29d"},
    {2079, "9b1b38e8ad1db556"},
    {2080, "aaadb93289770b28"},
    {2081, "45afd9c3c6ddff10"},
    {2082, "544375b0b169bada"},
    {2083, "b96aa764fa361862"},
    {2084, "eac2839cc4dcaff7"},
    {2085, "0860c68575733bce"},
    {2086, "5b8fce96139b589b"},
    {2087, "5b347fd0743bafde"},
    {2088, "7471bd4c28298cd9"},
    {2089, "f9fb07828ed25172"},
    {2090, "2fe7d4ceed9e600b"},
    {2091, "3e170263c5e2429a"},
    {2092, "658fe24ee82ec2c2"},
    {2093, "6406236b807250c5"},
    {2094, "27eb693af4c4f2f0"},
    {2095, "abb0d4f49c095b58"},
    {2096, "766707c0008dd8f5"},
    {2097, "36b5d9ff3d19bc4c"},
    {2098, "fc2094d2083d20bd"},
    {2099, "6a883e16533748c6"},
    {2100, "f40686442ff62970"},
}};
// clang-format on

// The fields a month-table change can move; a second number only counts
// where there is one.
QByteArray lunarLine(const SdDate &d)
{
    const bool second = d.hasSecondLunarDay();
    return QByteArray::number(d.sasihDay()) + ',' + (d.isPenanggal() ? '1' : '0') + ','
        + QByteArray::number(second ? d.sasihDay2() : 0) + ','
        + (!second || d.isPenanggal2() ? '1' : '0') + ',' + QByteArray::number(d.sasihMonth())
        + ',' + QByteArray::number(d.sasihMonth2()) + ',' + QByteArray::number(d.sasihYear())
        + '\n';
}

SdDate dayAt(const QDate &date)
{
    return Reckoner::day(date);
}

// The Sasih pivot rows as files made before the mend stored them: ID, year,
// the month code then (one month later than now); dates and Saka years stay.
struct OldRow
{
    int id;
    int year;
    int sasihMonth;
};
// clang-format off
constexpr std::array<OldRow, 11> OldRows = {{
    {434, 1993, 9},
    {433, 1994, 8},
    {432, 1995, 8},
    {431, 1996, 9},
    {430, 1997, 8},
    {429, 1998, 9},
    {428, 1999, 9},
    {427, 2000, 8},
    {426, 2001, 9},
    {425, 2002, 8},
    {424, 2003, 8},
}};
// clang-format on

using PivotRows = std::map<int, QList<int>>; // ID -> day, month, year, sasihDay, sasihMonth, sasihYear

PivotRows sasihRows(const QSqlDatabase &db)
{
    PivotRows rows;
    QSqlQuery query(db);
    if (!query.exec("select ID, day, month, year, sasihDay, sasihMonth, sasihYear from PivotSasih"))
        return rows;
    while (query.next())
        for (int c = 1; c <= 6; ++c)
            rows[query.value(0).toInt()].append(query.value(c).toInt());
    return rows;
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// Turns the database of `home` into one made by the earlier version: the old
// month codes and no data version.
bool makeOld(const QString &path)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "old");
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const OldRow &row : OldRows)
            ok = ok && query.exec(QStringLiteral("update PivotSasih set sasihMonth=%1 where ID=%2 and year=%3")
                                      .arg(row.sasihMonth).arg(row.id).arg(row.year))
                && query.numRowsAffected() == 1;
        ok = ok && query.exec("PRAGMA user_version = 0");
    }
    QSqlDatabase::removeDatabase("old");
    return ok;
}

int userVersion(const QString &path)
{
    int version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "version");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery query(db);
        if (db.open() && query.exec("PRAGMA user_version") && query.next())
            version = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("version");
    return version;
}

} // namespace

class tst_PivotUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void outsideTheSpanAsBefore();
    void oldFileUpgradedOnce();
    void readOnlyCopy();
};

// Every day 1900..2100 outside 2 June 1992 .. 30 May 2003 carries the lunar
// date it had before.
void tst_PivotUpgrade::outsideTheSpanAsBefore()
{
    testhome::HomeDatabase home;
    QVERIFY(home.open());
    std::map<int, QCryptographicHash> hashes;
    for (QDate day(1900, 1, 1); day <= QDate(2100, 12, 31); day = day.addDays(1)) {
        if (day >= SpanFirst && day <= SpanLast)
            continue;
        hashes.try_emplace(day.year(), QCryptographicHash::Sha1)
            .first->second.addData(lunarLine(dayAt(day)));
    }
    QCOMPARE(hashes.size(), DigestsBefore.size());
    for (const YearDigest &before : DigestsBefore) {
        QVERIFY2(hashes.count(before.year), qPrintable(QString::number(before.year)));
        QCOMPARE(hashes.at(before.year).result().toHex().left(16), QByteArray(before.sha1));
    }
    QVERIFY(home.reporter.texts.isEmpty());
}

void tst_PivotUpgrade::oldFileUpgradedOnce()
{
    testhome::HomeDatabase home;
    QVERIFY(home.open());
    const QString path = DbConnection::databaseFilePath();
    QCOMPARE(testsql::scalar("PRAGMA user_version"), PivotUpgrade::CurrentDataVersion);
    const PivotRows current = sasihRows(DbConnection::instance());
    testhome::useHome(home.home.path());
    QVERIFY(makeOld(path));
    QCOMPARE(userVersion(path), 0);

    // First open: the eleven rows get this version's month codes, nothing
    // else changes, and nothing is reported.
    QVERIFY(DbConnection::instance().isOpen());
    QCOMPARE(sasihRows(DbConnection::instance()), current);
    QCOMPARE(testsql::scalar("PRAGMA user_version"), PivotUpgrade::CurrentDataVersion);
    QCOMPARE(testsql::scalar("select sasihMonth from PivotSasih where ID=425"), 7); // 2002: Kapitu
    QVERIFY(home.reporter.texts.isEmpty());
    const SdDate nyepi = dayAt(QDate(2002, 4, 13));
    QCOMPARE(nyepi.sasihMonth(), 10);
    QCOMPARE(nyepi.sasihDay(), 1);

    // Opening it again writes nothing.
    testhome::useHome(home.home.path());
    const QByteArray upgraded = fileHash(path);
    QVERIFY(!upgraded.isEmpty());
    QVERIFY(DbConnection::instance().isOpen());
    QCOMPARE(sasihRows(DbConnection::instance()), current);
    testhome::useHome(home.home.path());
    QCOMPARE(fileHash(path), upgraded);
    QVERIFY(home.reporter.texts.isEmpty());
}

// A file the user may not write, opened by the command-line tool (root
// writes any file, so then the tool runs as nobody).
void tst_PivotUpgrade::readOnlyCopy()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.filePath("Sundrela/SundrelaRididiri");
    const QString path = folder + "/events.db";
    {
        testhome::HomeDatabase fresh;
        QVERIFY(fresh.open());
        QVERIFY(QDir().mkpath(folder));
        testhome::useHome(fresh.home.path());
        QVERIFY(QFile::copy(fresh.home.filePath("Sundrela/SundrelaRididiri/events.db"), path));
    }
    QVERIFY(makeOld(path));
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup
        | QFileDevice::ReadOther;
    const QFileDevice::Permissions enterable = readable | QFileDevice::ExeOwner
        | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    for (const QString &dir : {home.path(), home.filePath("Sundrela"), folder})
        QVERIFY(QFile::setPermissions(dir, enterable));
    QVERIFY(QFile::setPermissions(path, readable));
    const QByteArray before = fileHash(path);

    QString program = QStringLiteral(SD_CLI_PATH);
    QStringList arguments{"days", "2002-04-12", "2002-04-13", "--json"};
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            QSKIP("running as root without setpriv: the file cannot be made unwritable");
        arguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program}
            + arguments;
        program = setpriv;
    }
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    cli.setProcessEnvironment(environment);
    cli.start(program, arguments);
    QVERIFY(cli.waitForFinished(60000));
    const QByteArray err = cli.readAllStandardError();
    QCOMPARE(cli.exitCode(), 0);
    const QList<QByteArray> lines = cli.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    const QJsonObject tilem = QJsonDocument::fromJson(lines.at(0)).object();
    const QJsonObject nyepi = QJsonDocument::fromJson(lines.at(1)).object();
    QCOMPARE(tilem.value("sasihMonth").toInt(), 9);
    QCOMPARE(nyepi.value("sasihMonth").toInt(), 10);
    QCOMPARE(nyepi.value("sasihDay").toInt(), 1);
    QCOMPARE(nyepi.value("penanggal").toBool(), true);
    QCOMPARE(nyepi.value("sasihYear").toInt(), 1924);

    // One line says the file was read as it is, and it is.
    QCOMPARE(err.count('\n'), 1);
    QVERIFY2(err.contains("events.db") && err.contains("1993-2003"), err.constData());
    QCOMPARE(fileHash(path), before);
    QCOMPARE(userVersion(path), 0);
}

QTEST_GUILESS_MAIN(tst_PivotUpgrade)
#include "tst_pivotupgrade.moc"
