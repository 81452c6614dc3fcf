// The queries on the Events table. Every read starts from one select text
// whose ifNull() turns a stored NULL into 1 (the two classes) or -1 (every
// criterion). The statement texts are kept exactly as the file has always
// been queried.

#include "dbconnection.h"

#include "reporter.h"
#include "storage/daysequence.h"
#include "storage/lockwait.h"
#include "sddate.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <iterator>

namespace {

// clang-format off
constexpr char SelectEvents[] = "Select ID, ifNull(Nama,'') as Nama, ifNull(Deskripsi,'') as Deskripsi, ifNull(TipeEvent,1) as TipeEvent, ifNull(TipeLibur,1) as TipeLibur, ifNull(TanggalMasehi,-1) as TanggalMasehi,  ifNull(BulanMasehi,-1) as BulanMasehi,  ifNull(TahunMasehi,-1) as TahunMasehi,  ifNull(EkaWara,-1) as EkaWara, ifNull(DwiWara,-1) as DwiWara,  ifNull(TriWara,-1) as TriWara, ifNull(CaturWara,-1) as CaturWara,  ifNull(PancaWara,-1) as PancaWara,  ifNull(SadWara,-1) as SadWara,  ifNull(SaptaWara,-1) as SaptaWara,  ifNull(AstaWara,-1) as AstaWara,  ifNull(SangaWara,-1) as SangaWara,  ifNull(DasaWara,-1) as DasaWara,  ifNull(Wuku,-1) as Wuku,  ifNull(TanggalCaka,-1) as TanggalCaka,  ifNull(TipeCaka,-1) as TipeCaka,  ifNull(BulanCaka,-1) as BulanCaka,  ifNull(TahunCaka,-1) as TahunCaka from Events ";

constexpr char WhereDay[] = " where (TahunCaka = -1 or TahunCaka=:tahunCaka) and  (BulanCaka = -1 or BulanCaka=:bulanCaka or BulanCaka=:bulanCaka2) and  (TipeCaka = -1 or TipeCaka=:tipeCaka1 or TipeCaka=:tipeCaka2) and  (TanggalCaka = -1 or TanggalCaka=:tanggalCaka1 or TanggalCaka=:tanggalCaka2) and  (wuku = -1 or wuku=:wuku) and  (DasaWara = -1 or DasaWara=:dasaWara) and  (SangaWara = -1 or SangaWara=:sangaWara) and  (AstaWara = -1 or AstaWara=:astaWara) and  (SaptaWara = -1 or SaptaWara=:saptaWara) and  (SadWara = -1 or SadWara=:sadWara) and  (PancaWara = -1 or PancaWara=:pancaWara) and  (CaturWara = -1 or CaturWara=:caturWara) and  (TriWara = -1 or TriWara=:triWara) and  (DwiWara = -1 or DwiWara=:dwiWara) and  (EkaWara = -1 or EkaWara=:ekaWara) and  (TahunMasehi = -1 or TahunMasehi=:tahunMasehi) and  (BulanMasehi = -1 or BulanMasehi=:bulanMasehi) and  (TanggalMasehi = -1 or TanggalMasehi=:tanggalMasehi) ";

constexpr char WhereRange[] = " where  (TahunMasehi=-1 OR TahunMasehi IN (:paramTahunMasehi)) AND  (BulanMasehi=-1 OR BulanMasehi IN (:paramBulanMasehi)) AND  (TanggalMasehi=-1 OR TanggalMasehi IN (:paramTanggalMasehi)) AND (TahunCaka=-1 OR TahunCaka IN (:paramTahunCaka)) AND  (BulanCaka=-1 OR BulanCaka IN (:paramBulanCaka)) AND  (TanggalCaka=-1 OR TanggalCaka IN (:paramTanggalCaka)) AND (Wuku=-1 OR Wuku IN (:paramWuku)) ";

constexpr char WhereSearch[] = " where upper(Nama) like upper(:nama) escape '\\' or upper(Deskripsi) like upper(:deskripsi) escape '\\' limit ";

constexpr char CountSearch[] = "Select count(*) from Events where upper(Nama) like upper(:nama) escape '\\' or upper(Deskripsi) like upper(:deskripsi) escape '\\'";

constexpr char InsertEvent[] = "INSERT INTO EVENTS(Nama, Deskripsi, TipeEvent, TipeLibur, TanggalMasehi, BulanMasehi, TahunMasehi,EkaWara, DwiWara, TriWara, CaturWara, PancaWara, SadWara, SaptaWara, AstaWara, SangaWara, DasaWara, Wuku, TanggalCaka, TipeCaka, BulanCaka, TahunCaka) VALUES(:Nama, :Deskripsi, :TipeEvent, :TipeLibur, :TanggalMasehi, :BulanMasehi, :TahunMasehi,:EkaWara, :DwiWara, :TriWara, :CaturWara, :PancaWara, :SadWara, :SaptaWara, :AstaWara, :SangaWara, :DasaWara, :Wuku, :TanggalCaka, :TipeCaka, :BulanCaka, :TahunCaka)";

constexpr char UpdateEvent[] = "UPDATE EVENTS SET Nama=:Nama, Deskripsi=:Deskripsi, TipeEvent=:TipeEvent, TipeLibur=:TipeLibur, TanggalMasehi=:TanggalMasehi, BulanMasehi=:BulanMasehi, TahunMasehi=:TahunMasehi,EkaWara=:EkaWara, DwiWara=:DwiWara, TriWara=:TriWara, CaturWara=:CaturWara, PancaWara=:PancaWara, SadWara=:SadWara, SaptaWara=:SaptaWara, AstaWara=:AstaWara, SangaWara=:SangaWara, DasaWara=:DasaWara, Wuku=:Wuku,TanggalCaka=:TanggalCaka, TipeCaka=:TipeCaka, BulanCaka=:BulanCaka, TahunCaka=:TahunCaka WHERE ID=:id";

constexpr char DeleteEvent[] = "Delete from Events where id=:id";
// clang-format on

// The range clause's value lists, in the order they replace its names.
enum RangeList { TahunMasehi, BulanMasehi, TanggalMasehi, TahunCaka, BulanCaka, TanggalCaka, Wuku, ListCount };

constexpr const char *RangeNames[ListCount] = {
    ":paramTahunMasehi", ":paramBulanMasehi", ":paramTanggalMasehi", ":paramTahunCaka",
    ":paramBulanCaka",   ":paramTanggalCaka", ":paramWuku",
};

constexpr char OrderById[] = "order by ID";

const QString ErrorTitle = QStringLiteral("error");

void reportFailure(Reporter::Severity severity, const QSqlQuery &query)
{
    Reporter::current().report(severity, ErrorTitle, query.lastError().text());
}

// Columns by position as the select text lists them.
Event eventFromRow(const QSqlQuery &query)
{
    Event e;
    e.setId(query.value(0).toLongLong());
    e.setNama(query.value(1).toString());
    e.setDeskripsi(query.value(2).toString());
    e.setTipeEvent(query.value(3).toInt());
    e.setTipeLibur(query.value(4).toInt());
    e.setTanggalMasehi(query.value(5).toInt());
    e.setBulanMasehi(query.value(6).toInt());
    e.setTahunMasehi(query.value(7).toInt());
    e.setEkaWara(query.value(8).toInt());
    e.setDwiWara(query.value(9).toInt());
    e.setTriWara(query.value(10).toInt());
    e.setCaturWara(query.value(11).toInt());
    e.setPancaWara(query.value(12).toInt());
    e.setSadWara(query.value(13).toInt());
    e.setSaptaWara(query.value(14).toInt());
    e.setAstaWara(query.value(15).toInt());
    e.setSangaWara(query.value(16).toInt());
    e.setDasaWara(query.value(17).toInt());
    e.setWuku(query.value(18).toInt());
    e.setTanggalCaka(query.value(19).toInt());
    e.setTipeCaka(query.value(20).toInt());
    e.setBulanCaka(query.value(21).toInt());
    e.setTahunCaka(query.value(22).toInt());
    return e;
}

QList<Event> readEvents(QSqlQuery &query)
{
    QList<Event> events;
    while (query.next())
        events.append(eventFromRow(query));
    return events;
}

void bindSearchText(QSqlQuery &query, const QString &typed)
{
    // What the user typed is matched as typed: % and _ are no wildcards.
    QString text = typed;
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('%'), QLatin1String("\\%"));
    text.replace(QLatin1Char('_'), QLatin1String("\\_"));
    // The second pattern is wrapped once more; under LIKE both mean "holds".
    query.bindValue(QStringLiteral(":nama"), QString(QLatin1Char('%') + text + QLatin1Char('%')));
    query.bindValue(QStringLiteral(":deskripsi"),
                    QString(QLatin1String("%%") + text + QLatin1String("%%")));
}

void addUnique(QList<int> &list, int value)
{
    if (!list.contains(value))
        list.append(value);
}

QString joined(const QList<int> &values)
{
    QString text;
    for (int value : values)
        text += QStringLiteral("%1,").arg(value);
    text.chop(1);
    return text;
}

} // namespace

QList<Event> DbConnection::allEvents()
{
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!query.exec(QLatin1String(SelectEvents) + QLatin1String(OrderById))) {
        reportFailure(Reporter::Severity::Information, query);
        return {};
    }
    return readEvents(query);
}

QList<Event> DbConnection::eventsOfDay(const SdDate &day)
{
    const int tipeCaka1 = day.isPenanggal() ? Event::Penanggal : Event::Panglong;
    const int tipeCaka2 = day.hasSecondLunarDay()
        ? (day.isPenanggal2() ? Event::Penanggal : Event::Panglong)
        : tipeCaka1;
    const QDate date = day.date();

    QSqlQuery query;
    query.setForwardOnly(true); // rows are read once, front to back
    query.prepare(QLatin1String(SelectEvents) + QLatin1String(WhereDay));
    // clang-format off
    const int values[] = {
        day.sasihYear(),
        day.sasihMonth(),
        day.shownSasihMonth(),
        tipeCaka1,
        tipeCaka2,
        day.sasihDay(),
        day.sasihDay2(),
        day.wuku(),
        day.dasaWara(),
        day.sangaWara(),
        day.astaWara(),
        day.saptaWara(),
        day.sadWara(),
        day.pancaWara(),
        day.caturWara(),
        day.triWara(),
        day.dwiWara(),
        day.ekaWara(),
        date.year(),
        date.month(),
        date.day(),
    };
    // clang-format on
    for (int position = 0; position < int(std::size(values)); ++position)
        query.bindValue(position, values[position]);

    if (!query.exec()) {
        reportFailure(Reporter::Severity::Information, query);
        return {};
    }
    return readEvents(query);
}

QList<Event> DbConnection::eventsInRange(const SdDate &first, const QDate &end)
{
    QList<int> lists[ListCount];
    // Each day from its own year's pivots, as the pages reckon them.
    DaySequence days;
    for (QDate date = first.date(); date.isValid() && date != end; date = date.addDays(1)) {
        const SdDate day = date == first.date() ? first : days.day(date);
        addUnique(lists[TahunMasehi], date.year());
        addUnique(lists[BulanMasehi], date.month());
        addUnique(lists[TanggalMasehi], date.day());
        addUnique(lists[TahunCaka], day.sasihYear());
        addUnique(lists[BulanCaka], day.sasihMonth());
        if (day.opensNextMonth())
            addUnique(lists[BulanCaka], day.sasihMonth2());
        if (day.sasihDay() >= 1)
            addUnique(lists[TanggalCaka], day.sasihDay());
        if (day.hasSecondLunarDay())
            addUnique(lists[TanggalCaka], day.sasihDay2());
        addUnique(lists[Wuku], day.wuku());
    }

    // The lists hold integers only, so splicing them in is safe; nothing
    // the user typed reaches this statement.
    QString where = QLatin1String(WhereRange);
    for (int list = 0; list < ListCount; ++list)
        where.replace(QLatin1String(RangeNames[list]), joined(lists[list]), Qt::CaseSensitive);

    QSqlQuery query;
    query.setForwardOnly(true);
    if (!query.exec(QLatin1String(SelectEvents) + where)) {
        reportFailure(Reporter::Severity::Information, query);
        return {};
    }
    return readEvents(query);
}

QList<Event> DbConnection::searchEvents(const QString &text, int page, int pageSize)
{
    // SQLite's "limit offset,count"; both are numbers computed here.
    const QString limit = QStringLiteral("%1,%2").arg((page - 1) * pageSize).arg(pageSize);
    QSqlQuery query;
    query.setForwardOnly(true);
    query.prepare(QLatin1String(SelectEvents) + QLatin1String(WhereSearch) + limit);
    bindSearchText(query, text);
    if (!query.exec()) {
        reportFailure(Reporter::Severity::Critical, query);
        return {};
    }
    return readEvents(query);
}

int DbConnection::searchPageCount(const QString &text, int pageSize)
{
    QSqlQuery query;
    query.prepare(QLatin1String(CountSearch));
    bindSearchText(query, text);
    if (!query.exec() || !query.next()) {
        reportFailure(Reporter::Severity::Critical, query);
        return 0;
    }
    const int count = query.value(0).toInt();
    if (count == 0)
        return 1;
    return (count + pageSize - 1) / pageSize;
}

bool DbConnection::saveEvent(const Event &event, bool *locked)
{
    const bool insert = event.id() == Event::Unset;
    QSqlQuery query;
    query.prepare(QLatin1String(insert ? InsertEvent : UpdateEvent));
    // clang-format off
    const int values[] = {
        event.tipeEvent(),
        event.tipeLibur(),
        event.tanggalMasehi(),
        event.bulanMasehi(),
        event.tahunMasehi(),
        event.ekaWara(),
        event.dwiWara(),
        event.triWara(),
        event.caturWara(),
        event.pancaWara(),
        event.sadWara(),
        event.saptaWara(),
        event.astaWara(),
        event.sangaWara(),
        event.dasaWara(),
        event.wuku(),
        event.tanggalCaka(),
        event.tipeCaka(),
        event.bulanCaka(),
        event.tahunCaka(),
    };
    // clang-format on
    query.bindValue(0, event.nama());
    query.bindValue(1, event.deskripsi());
    int position = 2;
    for (int value : values)
        query.bindValue(position++, value);
    if (!insert)
        query.bindValue(position, event.id());

    if (!query.exec()) {
        if (locked)
            *locked = LockWait::isLocked(query.lastError());
        if (!locked || !*locked)
            reportFailure(Reporter::Severity::Critical, query);
        return false;
    }
    return true;
}

bool DbConnection::deleteEvent(qint64 id)
{
    QSqlQuery query;
    query.prepare(QLatin1String(DeleteEvent));
    query.bindValue(0, id);
    return query.exec();
}
