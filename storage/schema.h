#pragma once

// The tables of "events.db" and the rows a new file starts with. Statement
// texts are kept exactly as the file has always been made.

class QSqlDatabase;

namespace Schema {

// Succeeds on every database that has been set up.
inline constexpr char FirstRunTest[] = "select * from Events";

inline constexpr char CreateEvents[] = R"(CREATE TABLE Events ( 
    ID            INTEGER          PRIMARY KEY AUTOINCREMENT,
    Nama          VARCHAR( 100 )   NOT NULL,
    Deskripsi     TEXT,
    TipeEvent     INT              NOT NULL DEFAULT ( 1 ),
    TipeLibur     INT              NOT NULL DEFAULT ( 1 ),
    TanggalMasehi INT              NOT NULL DEFAULT ( 1 ),
    BulanMasehi   INT              NOT NULL DEFAULT ( 1 ),
    TahunMasehi   INT              NOT NULL DEFAULT ( 1 ),
    EkaWara       INT              NOT NULL DEFAULT ( 1 ),
    DwiWara       INT              NOT NULL DEFAULT ( 1 ),
    TriWara       INT              NOT NULL DEFAULT ( 1 ),
    CaturWara     INT              NOT NULL DEFAULT ( 1 ),
    PancaWara     INT              NOT NULL DEFAULT ( 1 ),
    SadWara       INT              NOT NULL DEFAULT ( 1 ),
    SaptaWara     INT              NOT NULL DEFAULT ( 1 ),
    AstaWara      INT              NOT NULL DEFAULT ( 1 ),
    SangaWara     INT              NOT NULL DEFAULT ( 1 ),
    DasaWara      INT              NOT NULL DEFAULT ( 1 ),
    Wuku          INT              NOT NULL DEFAULT ( 1 ),
    TanggalCaka   INT              NOT NULL DEFAULT ( 1 ),
    TipeCaka      INT              NOT NULL DEFAULT ( 1 ),
    BulanCaka     INT              NOT NULL DEFAULT ( 1 ),
    TahunCaka     INT              NOT NULL DEFAULT ( 1 ) 
))";

inline constexpr char CreatePivotSasih[] = R"(CREATE TABLE PivotSasih ( 
    ID         INTEGER PRIMARY KEY AUTOINCREMENT,
    day        INT     NOT NULL,
    month      INT     NOT NULL,
    year       INT     NOT NULL,
    sasihDay   INT     NOT NULL,
    sasihMonth INT     NOT NULL,
    sasihYear  INT     NOT NULL 
))";

inline constexpr char CreatePivotPawukon[] = R"(CREATE TABLE PivotPawukon ( 
    ID    INTEGER PRIMARY KEY AUTOINCREMENT,
    day   INT     NOT NULL,
    month INT     NOT NULL,
    year  INT     NOT NULL 
))";

// Both indexes are on PivotPawukon: PivotSasih has always been scanned.
inline constexpr char CreateIndexYearPawukon[] =
    "CREATE INDEX IDX_YEAR_PAWUKON ON PivotPawukon (     year )";
inline constexpr char CreateIndexYearSasih[] =
    "CREATE INDEX IDX_YEAR_SASIH ON PivotPawukon (     year )";

inline constexpr char InsertEvent[] =
    "INSERT INTO Events(ID, Nama, Deskripsi, TipeEvent, TipeLibur, TanggalMasehi, "
    "BulanMasehi, TahunMasehi, EkaWara, DwiWara, TriWara, CaturWara, PancaWara, SadWara, "
    "SaptaWara, AstaWara, SangaWara, DasaWara, Wuku, TanggalCaka, TipeCaka, BulanCaka, "
    "TahunCaka) values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
inline constexpr char InsertDefaultSasihPivot[] =
    "INSERT INTO PivotSasih(ID, day, month, year, sasihDay, sasihMonth, sasihYear) "
    "values(?, ?, ?, ?, ?, ?, ?)";
inline constexpr char InsertDefaultPawukonPivot[] =
    "INSERT INTO PivotPawukon(ID, day, month, year) values(?, ?, ?, ?)";

// The tables, the indexes and the default rows, each statement run on its
// own with its result ignored (a file that already has some of the tables
// keeps them). The caller holds the transaction.
void createTablesAndDefaultRows(const QSqlDatabase &db);

} // namespace Schema
