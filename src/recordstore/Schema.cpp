#include "recordstore/Schema.h"

#include "platform/RunError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace schema {

namespace {

// The renter's columns after its key, shared by the active renters and the kept rows of
// closed accounts.
#define RENTER_COLUMNS                                                                          \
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
const char* const kTables[] = {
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
    RENTER_COLUMNS ")",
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
    RENTER_COLUMNS ")",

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

// PRAGMA takes no bound parameter; the version is a constant of this build.
static_assert(kVersion == 1, "stamp the new version below and add its upgrade step");
constexpr char kStampVersion[] = "PRAGMA user_version = 1";

}  // namespace

void create(sql::Database& db) {
    sql::Transaction tx(db);
    for (const char* statement : kTables) db.exec(statement);
    db.exec(kStampVersion);
    tx.commit();
}

void checkVersion(sql::Database& db, const QString& path) {
    const int version = db.scalar("PRAGMA user_version").toInt();
    if (version == kVersion) return;
    if (version <= 0)
        throw RunError(ErrNo::DatabaseError,
                       QStringLiteral("The file %1 holds no Tenvora records").arg(path));
    if (version > kVersion)
        throw RunError(ErrNo::DatabaseError,
                       QStringLiteral("The file %1 was made by a later version of Tenvora "
                                      "(schema %2; this version reads %3)")
                           .arg(path)
                           .arg(version)
                           .arg(kVersion));
    // Earlier schemas are upgraded here, one step per version, each in its own transaction.
}

void createDatabaseFile(const QString& path, const QString& key) {
    const QFileInfo target(path);
    if (target.exists())
        throw RunError(ErrNo::PathFileAccess, QStringLiteral("The file exists already: %1").arg(path));
    if (!QDir().mkpath(target.absolutePath()))
        throw RunError(ErrNo::PathNotFound,
                       QStringLiteral("Cannot make the folder %1").arg(target.absolutePath()));
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);  // left by an earlier run that did not finish
    QFile::remove(partial + QStringLiteral("-journal"));
    try {
        sql::Database db = sql::Database::createNew(partial, key);
        create(db);
        db.close();
    } catch (...) {
        QFile::remove(partial);
        QFile::remove(partial + QStringLiteral("-journal"));
        throw;
    }
    QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // rename() never replaces an existing file.
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw RunError(ErrNo::PathFileAccess, QStringLiteral("Cannot put the new database at %1").arg(path));
    }
}

}  // namespace schema
