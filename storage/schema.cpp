#include "storage/schema.h"

#include "storage/defaultevents.h"
#include "storage/pivotgeneration.h"
#include "storage/remindertable.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace Schema {

namespace {

void writeDefaultEvents(const QSqlDatabase &db)
{
    QSqlQuery insert(db);
    insert.prepare(InsertEvent);
    for (const DefaultEvent &event : defaultEvents()) {
        insert.addBindValue(event.id);
        insert.addBindValue(event.nama);
        insert.addBindValue(event.deskripsi);
        insert.addBindValue(event.tipeEvent);
        insert.addBindValue(event.tipeLibur);
        insert.addBindValue(event.tanggalMasehi);
        insert.addBindValue(event.bulanMasehi);
        insert.addBindValue(event.tahunMasehi);
        for (int code : event.wewaran)
            insert.addBindValue(code);
        insert.addBindValue(event.wuku);
        insert.addBindValue(event.tanggalCaka);
        insert.addBindValue(event.tipeCaka);
        insert.addBindValue(event.bulanCaka);
        insert.addBindValue(event.tahunCaka);
        insert.exec();
    }
}

void writeDefaultSasihPivots(const QSqlDatabase &db)
{
    QSqlQuery insert(db);
    insert.prepare(InsertDefaultSasihPivot);
    for (const Pivots::SasihRow &row : Pivots::defaultSasihRows()) {
        insert.addBindValue(row.id);
        insert.addBindValue(row.date.day());
        insert.addBindValue(row.date.month());
        insert.addBindValue(row.date.year());
        insert.addBindValue(row.sasihDay);
        insert.addBindValue(row.sasihMonth);
        insert.addBindValue(row.sasihYear);
        insert.exec();
    }
}

void writeDefaultPawukonPivots(const QSqlDatabase &db)
{
    QSqlQuery insert(db);
    insert.prepare(InsertDefaultPawukonPivot);
    for (const Pivots::PawukonRow &row : Pivots::defaultPawukonRows()) {
        insert.addBindValue(row.id);
        insert.addBindValue(row.date.day());
        insert.addBindValue(row.date.month());
        insert.addBindValue(row.date.year());
        insert.exec();
    }
}

} // namespace

void createTablesAndDefaultRows(const QSqlDatabase &db)
{
    for (const char *statement : {CreateEvents, CreatePivotSasih, CreatePivotPawukon,
                                  CreateIndexYearPawukon, CreateIndexYearSasih,
                                  ReminderTable::Create}) {
        QSqlQuery query(db);
        query.exec(statement);
    }
    writeDefaultEvents(db);
    writeDefaultSasihPivots(db);
    writeDefaultPawukonPivots(db);
}

} // namespace Schema
