// The queries on the Events table. Every read starts from one select text
// whose ifNull() turns a stored NULL into 1 (the two classes) or -1 (every
// criterion). The statement texts are kept exactly as the file has always
// been queried.

#include "storage/dbconnection.h"

#include "storage/reporter.h"
#include "storage/daysequence.h"
#include "storage/lockwait.h"
#include "engine/sddate.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>


namespace {

// clang-format off
constexpr char SelectEvents[] = "Select ID, ifNull(Nama,'') as Nama, ifNull(Deskripsi,'') as Deskripsi, ifNull(TipeEvent,1) as TipeEvent, ifNull(TipeLibur,1) as TipeLibur, ifNull(TanggalMasehi,-1) as TanggalMasehi,  ifNull(BulanMasehi,-1) as BulanMasehi,  ifNull(TahunMasehi,-1) as TahunMasehi,  ifNull(EkaWara,-1) as EkaWara, ifNull(DwiWara,-1) as DwiWara,  ifNull(TriWara,-1) as TriWara, ifNull(CaturWara,-1) as CaturWara,  ifNull(PancaWara,-1) as PancaWara,  ifNull(SadWara,-1) as SadWara,  ifNull(SaptaWara,-1) as SaptaWara,  ifNull(AstaWara,-1) as AstaWara,  ifNull(SangaWara,-1) as SangaWara,  ifNull(DasaWara,-1) as DasaWara,  ifNull(Wuku,-1) as Wuku,  ifNull(TanggalCaka,-1) as TanggalCaka,  ifNull(TipeCaka,-1) as TipeCaka,  ifNull(BulanCaka,-1) as BulanCaka,  ifNull(TahunCaka,-1) as TahunCaka from Events ";

constexpr char WhereSearch[] = " where upper(Nama) like upper(:nama) escape '\\' or upper(Deskripsi) like upper(:deskripsi) escape '\\' limit ";

constexpr char CountSearch[] = "Select count(*) from Events where upper(Nama) like upper(:nama) escape '\\' or upper(Deskripsi) like upper(:deskripsi) escape '\\'";

constexpr char InsertEvent[] = "INSERT INTO EVENTS(Nama, Deskripsi, TipeEvent, TipeLibur, TanggalMasehi, BulanMasehi, TahunMasehi,EkaWara, DwiWara, TriWara, CaturWara, PancaWara, SadWara, SaptaWara, AstaWara, SangaWara, DasaWara, Wuku, TanggalCaka, TipeCaka, BulanCaka, TahunCaka) VALUES(:Nama, :Deskripsi, :TipeEvent, :TipeLibur, :TanggalMasehi, :BulanMasehi, :TahunMasehi,:EkaWara, :DwiWara, :TriWara, :CaturWara, :PancaWara, :SadWara, :SaptaWara, :AstaWara, :SangaWara, :DasaWara, :Wuku, :TanggalCaka, :TipeCaka, :BulanCaka, :TahunCaka)";

constexpr char UpdateEvent[] = "UPDATE EVENTS SET Nama=:Nama, Deskripsi=:Deskripsi, TipeEvent=:TipeEvent, TipeLibur=:TipeLibur, TanggalMasehi=:TanggalMasehi, BulanMasehi=:BulanMasehi, TahunMasehi=:TahunMasehi,EkaWara=:EkaWara, DwiWara=:DwiWara, TriWara=:TriWara, CaturWara=:CaturWara, PancaWara=:PancaWara, SadWara=:SadWara, SaptaWara=:SaptaWara, AstaWara=:AstaWara, SangaWara=:SangaWara, DasaWara=:DasaWara, Wuku=:Wuku,TanggalCaka=:TanggalCaka, TipeCaka=:TipeCaka, BulanCaka=:BulanCaka, TahunCaka=:TahunCaka WHERE ID=:id";

constexpr char DeleteEvent[] = "Delete from Events where id=:id";
// clang-format on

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
    return eventsInRange(day, day.date().addDays(1));
}

QList<Event> DbConnection::eventsInRange(const SdDate &first, const QDate &end)
{
    QList<EventDay> days;
    // Each day from its own year's pivots, as the pages reckon them.
    DaySequence sequence;
    for (QDate date = first.date(); date.isValid() && date < end; date = date.addDays(1))
        days.append(EventDay(date == first.date() ? first : sequence.day(date)));
    // The condition holds integers only; nothing the user typed reaches it.
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!query.exec(QLatin1String(SelectEvents) + Event::preselection(days) + QLatin1String(OrderById))) {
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
    const bool insert = !event.isStored();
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
