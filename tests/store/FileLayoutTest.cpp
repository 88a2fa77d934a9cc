// The file's layout: a file made by this build has the tables, columns, types, defaults, keys
// and indexes of the files earlier builds made, and such an earlier file is read and written.
#include "store/StoreFixture.h"

#include "platform/AppSettings.h"
#include "store/Tables.h"

#include <QFile>

using namespace storetest;

namespace {

// The statements that made the file in the first released build, kept here as they were: the
// layout every file in use has.
#define EARLIER_RENTER_COLUMNS                                                                          \
    " LName TEXT, FName TEXT, MName TEXT, Add1 TEXT, Add2 TEXT, City TEXT, State TEXT,"          \
    " Zip TEXT, Country TEXT, Phone1 TEXT, SSN TEXT, DOB TEXT, DL TEXT, DLState TEXT,"          \
    " Contact TEXT, ContactPhone TEXT, ContactAdd1 TEXT, ContactCity TEXT, ContactState TEXT,"  \
    " ContactZip TEXT, ContactCountry TEXT, Employer TEXT, EmployerPhone TEXT,"                 \
    " Married TEXT, Spouse TEXT, Children TEXT, Pets TEXT, PetType TEXT,"                       \
    " Building TEXT, UnitType TEXT, Unit TEXT, MoveInDate TEXT,"                                \
    " Deposit REAL, RentRate REAL, PetFee REAL, CreditCheckFee REAL, SetupFee REAL,"            \
    " ParkingFee REAL, OtherFee REAL, Tax REAL, BalDue REAL, MailBox TEXT, UnitID TEXT,"        \
    " BuildingID TEXT, FullName TEXT, UtilitiesFee REAL, LateFee REAL, LastPayDate TEXT"

// Column types: TEXT for texts, flags ("YES"/"NO") and dates (ISO yyyy-MM-dd), INTEGER for
// whole numbers, REAL for the 32-bit amounts. Keys are the identifiers the windows make.
// A table's rowid keeps the order in which its rows were stored, the order lists return.
const char* const kEarlierSchema[] = {
    // The one company row.
    "CREATE TABLE tblConfig ("
    " ConfigID INTEGER PRIMARY KEY CHECK (ConfigID = 1),"
    " Business TEXT, Owner TEXT, Add1 TEXT, Add2 TEXT, City TEXT, State TEXT, Zip TEXT,"
    " Country TEXT, Phone1 TEXT, Email TEXT, WebURL TEXT, InsuranceCo TEXT,"
    " Terms INTEGER, LateFee REAL, TaxRate REAL)",

    // The people allowed to use the program.
    "CREATE TABLE tblUsers ("
    " UserID TEXT PRIMARY KEY NOT NULL,"
    " UserName TEXT NOT NULL)",

    "CREATE TABLE tblBuildings ("
    " BuildingID TEXT PRIMARY KEY NOT NULL,"
    " Building TEXT, Owner TEXT, Add1 TEXT, Add2 TEXT, City TEXT, State TEXT, Zip TEXT,"
    " Country TEXT, Agent TEXT, InsuranceCo TEXT, SqFeet INTEGER, Units INTEGER,"
    " Emergency TEXT, FireDept TEXT, Police TEXT, Maintenance TEXT,"
    " Phone1 TEXT, Phone2 TEXT, Phone3 TEXT, Phone4 TEXT)",

    // Columns 0 to 43 in the order of the unit list, then the occupying renter's name.
    "CREATE TABLE tblUnits ("
    " UnitID TEXT PRIMARY KEY NOT NULL,"
    " Building TEXT, UnitType TEXT, Unit TEXT, SqFeet INTEGER, Rooms INTEGER, BR INTEGER,"
    " Baths REAL, Levels TEXT, ParkingSpaces TEXT,"
    " Emergency TEXT, FireDept TEXT, Police TEXT, Maintenance TEXT,"
    " Phone1 TEXT, Phone2 TEXT, Phone3 TEXT, RentRate REAL, Deposit REAL,"
    " CHA TEXT, Appliances TEXT, Furnished TEXT, Spa TEXT, ParkingCovered TEXT, Cable TEXT,"
    " Deck TEXT, FP TEXT, Fenced TEXT, Club TEXT, Pool TEXT, Tennis TEXT, Golf TEXT,"
    " Gated TEXT, WD TEXT, CF TEXT, PG TEXT, IA TEXT, AlarmSys TEXT, Pets TEXT, BC TEXT,"
    " Patrol TEXT, Vacant TEXT, InService TEXT,"
    " BuildingID TEXT NOT NULL REFERENCES tblBuildings (BuildingID),"
    " Renter TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX idxUnitsBuilding ON tblUnits (BuildingID)",

    // Columns 0 to 43 in the order of the renter list, then the ones the store keeps.
    "CREATE TABLE tblRenters ("
    " RenterID TEXT PRIMARY KEY NOT NULL,"
    EARLIER_RENTER_COLUMNS ")",
    "CREATE INDEX idxRentersUnit ON tblRenters (UnitID)",

    // A closed renter account: what the close-out window handed over.
    "CREATE TABLE tblCloseOuts ("
    " CloseOutID TEXT PRIMARY KEY NOT NULL,"
    " RenterID TEXT NOT NULL, LName TEXT, FName TEXT, MName TEXT, Building TEXT, Unit TEXT,"
    " PaidInFull TEXT, FwdAddress TEXT, FwdCity TEXT, FwdState TEXT, FwdPhone TEXT,"
    " Reason TEXT, UnitID TEXT, BuildingID TEXT, Balance REAL, MoveOutDate TEXT)",

    // The renter rows of closed accounts, kept whole: the same columns as tblRenters.
    "CREATE TABLE tblClosedRenters ("
    " CloseOutID TEXT PRIMARY KEY NOT NULL REFERENCES tblCloseOuts (CloseOutID),"
    " RenterID TEXT NOT NULL,"
    EARLIER_RENTER_COLUMNS ")",

    "CREATE TABLE tblInvoices ("
    " InvoiceID TEXT PRIMARY KEY NOT NULL,"
    " InvoiceNo TEXT, InvoiceDate TEXT, RenterID TEXT, Renter TEXT,"
    " LName TEXT, FName TEXT, MName TEXT,"
    " Add1 TEXT, Add2 TEXT, City TEXT, State TEXT, Zip TEXT, Country TEXT,"
    " Building TEXT, Unit TEXT, UnitType TEXT,"
    " OldBal REAL, Deposit REAL, RentRate REAL, UtilitiesFee REAL, PetFee REAL,"
    " ParkingFee REAL, CreditCheckFee REAL, SetupFee REAL, OtherFee REAL, LateFee REAL,"
    " SubTotal REAL, Tax REAL, BalDue REAL)",
    "CREATE INDEX idxInvoicesRenter ON tblInvoices (RenterID)",

    "CREATE TABLE tblPayments ("
    " PayID TEXT PRIMARY KEY NOT NULL,"
    " PayDate TEXT, InvoiceID TEXT, RenterID TEXT, Renter TEXT,"
    " LName TEXT, FName TEXT, MName TEXT,"
    " Add1 TEXT, Add2 TEXT, City TEXT, State TEXT, Zip TEXT, Country TEXT,"
    " Building TEXT, Unit TEXT, UnitType TEXT, PayType TEXT,"
    " OldBal REAL, Deposit REAL, RentRate REAL, UtilitiesFee REAL, PetFee REAL,"
    " ParkingFee REAL, CreditCheckFee REAL, SetupFee REAL, OtherFee REAL, LateFee REAL,"
    " SubTotal REAL, Tax REAL, AmtDue REAL, PayAmount REAL, BalDue REAL)",
    "CREATE INDEX idxPaymentsRenter ON tblPayments (RenterID)",

    "CREATE TABLE tblContractors ("
    " ContractorID TEXT PRIMARY KEY NOT NULL,"
    " Contractor TEXT, Add1 TEXT, Add2 TEXT, City TEXT, State TEXT, Zip TEXT, Country TEXT,"
    " Phone1 TEXT, Agent TEXT, Phone2 TEXT, Licensed TEXT, LicenseNo TEXT, Permit TEXT,"
    " PermitNo TEXT, Bonded TEXT, Insured TEXT, InsuranceCo TEXT, Specialty TEXT)",

    "CREATE TABLE tblWorkOrders ("
    " WorkOrderID TEXT PRIMARY KEY NOT NULL,"
    " Building TEXT, BuildingID TEXT, Unit TEXT, UnitID TEXT, UnitType TEXT,"
    " Contractor TEXT, ContractorID TEXT, Description TEXT, JobType TEXT,"
    " StartDate TEXT, WODate TEXT, Hours REAL, HrRate REAL, Labor REAL, Materials REAL,"
    " Other REAL, WOTotal REAL, IsOpenOrder TEXT NOT NULL DEFAULT 'YES', CloseDate TEXT)",

    // WODate is the day the change order was issued; OrigWODate the work order's own date.
    "CREATE TABLE tblChangeOrders ("
    " ChangeOrderID TEXT PRIMARY KEY NOT NULL,"
    " WorkOrderID TEXT NOT NULL,"
    " Building TEXT, BuildingID TEXT, Unit TEXT, UnitID TEXT, UnitType TEXT,"
    " Contractor TEXT, ContractorID TEXT, JobType TEXT, Description TEXT,"
    " StartDate TEXT, WODate TEXT, OrigWODate TEXT, Hours REAL, HrRate REAL, Labor REAL,"
    " Materials REAL, Other REAL, WOTotal REAL, IsOpenOrder TEXT NOT NULL DEFAULT 'YES')",
    "CREATE INDEX idxChangeOrdersWorkOrder ON tblChangeOrders (WorkOrderID)",

    // The highest number used so far of each identifier kind; one row.
    "CREATE TABLE tblCounters ("
    " CounterID INTEGER PRIMARY KEY CHECK (CounterID = 1),"
    " NewRenterID INTEGER NOT NULL DEFAULT 0, NewBuildingID INTEGER NOT NULL DEFAULT 0,"
    " NewCloseOutID INTEGER NOT NULL DEFAULT 0, NewUnitID INTEGER NOT NULL DEFAULT 0,"
    " NewWorkOrderID INTEGER NOT NULL DEFAULT 0, NewChangeOrderID INTEGER NOT NULL DEFAULT 0,"
    " NewContractorID INTEGER NOT NULL DEFAULT 0, NewInvoiceID INTEGER NOT NULL DEFAULT 0,"
    " NewPaymentID INTEGER NOT NULL DEFAULT 0)",
    "INSERT INTO tblCounters (CounterID) VALUES (1)",
};


// A PRAGMA on one table (the names come from sqlite_master, never from input).
Recordset pragma(sql::Database& db, const char* name, const QString& table) {
    const QByteArray text = QByteArray("PRAGMA ") + name + "(\"" + table.toUtf8() + "\")";
    return db.query(text.constData());
}

// Everything SQLite knows of the columns and indexes of every table, one line each.
QStringList layout(sql::Database& db) {
    QStringList out;
    const Recordset tablesRs = db.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    for (const QVariantList& t : tablesRs.rows()) {
        const QString table = t[0].toString();
        const Recordset columns = pragma(db, "table_info", table);
        for (const QVariantList& c : columns.rows()) {
            QStringList cells{table};
            for (const QVariant& v : c) cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            out << cells.join(u'|');
        }
        const Recordset keys = pragma(db, "foreign_key_list", table);
        for (const QVariantList& k : keys.rows()) {
            QStringList cells{table, QStringLiteral("refers")};
            for (const QVariant& v : k) cells << v.toString();
            out << cells.join(u'|');
        }
    }
    const Recordset indexes =
        db.query("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name");
    for (const QVariantList& i : indexes.rows()) {
        const Recordset on = pragma(db, "index_info", i[0].toString());
        QStringList cells{QStringLiteral("index"), i[0].toString(), i[1].toString()};
        for (const QVariantList& c : on.rows()) cells << c.value(2).toString();
        out << cells.join(u'|');
    }
    return out;
}

// Replaces the folder's database with one made by the earlier statements, keyed alike.
void makeEarlierFile(const TempAppFolder& folder) {
    ASSERT_TRUE(QFile::remove(folder.databasePath()));
    sql::Database db = sql::Database::createNew(folder.databasePath(), folder.password());
    for (const char* statement : kEarlierSchema) db.exec(statement);
    db.exec("PRAGMA user_version = 1");
}

}  // namespace

TEST(FileLayout, NewFileHasTheLayoutOfEarlierFiles) {
    TempAppFolder made;  // by the install tool of this build
    TempAppFolder earlier;
    makeEarlierFile(earlier);
    sql::Database newDb = made.openSecondConnection();
    sql::Database oldDb = earlier.openSecondConnection();
    const QStringList expected = layout(oldDb);
    ASSERT_GT(expected.size(), 300);
    EXPECT_EQ(layout(newDb), expected);
    EXPECT_EQ(newDb.scalar("PRAGMA user_version").toInt(), 1);
    EXPECT_EQ(newDb.scalar("SELECT count(*) FROM tblCounters WHERE CounterID = 1").toInt(), 1);
}

TEST(FileLayout, EveryDeclaredTableIsInTheFile) {
    TempAppFolder made;
    sql::Database db = made.openSecondConnection();
    for (const tables::Table* t : tables::kAll) {
        SCOPED_TRACE(t->name);
        const Recordset columns = pragma(db, "table_info", QString::fromLatin1(t->name));
        QStringList names;
        for (const QVariantList& c : columns.rows()) names << c[1].toString();
        EXPECT_EQ(names, t->names());
    }
}

TEST(FileLayout, EarlierFileIsReadAndWritten) {
    TempAppFolder folder;
    makeEarlierFile(folder);
    {
        sql::Database db = folder.openSecondConnection();
        db.exec("INSERT INTO tblBuildings (BuildingID, Building, SqFeet, Units) VALUES ('B-1', 'Maple Court', 900, 2)");
        db.exec("INSERT INTO tblUnits (UnitID, Building, Unit, Baths, RentRate, Vacant, InService, BuildingID)"
                " VALUES ('U-1', 'Maple Court', '1A', 1.5, 650.25, 'YES', 'YES', 'B-1')");
        db.exec("UPDATE tblCounters SET NewBuildingID = 1, NewUnitID = 1");
    }
    std::unique_ptr<IRecordStore> store = StoreLibrary::Create(folder.path());
    Recordset units = store->GetUnitList();
    ASSERT_EQ(units.rowCount(), 1);
    EXPECT_EQ(units.value("Unit").toString(), "1A");
    EXPECT_EQ(units.value("RentRate").toFloat(), 650.25f);
    EXPECT_EQ(units.value("BuildingID").toString(), "B-1");
    EXPECT_EQ(store->GetBuildings().value("SqFeet").toLongLong(), 900);

    ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-1", "U-2", "2B"), unitAmounts(), unitCounts()));
    ASSERT_TRUE(store->UpdateBuilding(buildingFields("B-1", "Birch Court"), 1000, 3));
    sql::Database db = folder.openSecondConnection();
    EXPECT_EQ(db.scalar("SELECT group_concat(Building || ' ' || Unit, ', ') FROM tblUnits").toString(),
              "Birch Court 1A, Birch Court 2B");
    EXPECT_EQ(db.scalar("SELECT NewUnitID FROM tblCounters").toInt(), 2);
}
