#pragma once

#include "store/IRecordStore.h"
#include "store/SqlCipher.h"
#include "store/Tables.h"

#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>

// The nine identifier counters: the highest number used of each kind.
enum class Counter { Renter, Building, CloseOut, Unit, WorkOrder, ChangeOrder, Contractor, Invoice, Payment };

// The record store on the SQLCipher file rent/zel.mgr of the application folder.
//
// The file is opened on first use (creating the store touches nothing), by its absolute path,
// with the key of the settings file; it is never created by opening. Every operation runs in
// one transaction that is committed before it answers, so another connection sees a record as
// soon as an add has answered True. A refusal (False) leaves the file unchanged.
class SqlRecordStore final : public IRecordStore {
public:
    explicit SqlRecordStore(const QString& appFolder);
    ~SqlRecordStore() override;

    Recordset GetNewRenterID() override;
    Recordset GetNewBuildingID() override;
    Recordset GetNewCloseOutID() override;
    Recordset GetNewUnitID() override;
    Recordset GetNewWorkOrderID() override;
    Recordset GetNewChangeOrderID() override;
    Recordset GetNewContractorID() override;
    Recordset GetNewInvoiceID() override;
    Recordset GetNewPaymentID() override;

    bool AddCompany(const Texts& companyFields, float taxRate, float lateFee, std::int16_t terms) override;
    bool UpdateCompany(const Texts& companyFields, float taxRate, float lateFee, std::int16_t terms) override;
    Recordset GetCompany() override;

    Recordset GetUsers() override;
    bool DeleteUser(const QString& userId, const QString& userName) override;

    bool AddBuilding(const Texts& buildingFields, std::int32_t sqFeet, std::int32_t units) override;
    bool UpdateBuilding(const Texts& buildingFields, std::int32_t sqFeet, std::int32_t units) override;
    bool DeleteBuilding(const QString& buildingId) override;
    Recordset GetBuildings() override;
    Recordset GetBuildingList() override;
    Recordset GetBuildingPhones(const QString& buildingId) override;
    Recordset FindBuildingWithUnits(const QString& buildingId) override;

    bool AddUnit(const Texts& unitFields, const Amounts& unitAmounts, const Counts& unitCounts) override;
    bool UpdateUnit(const Texts& unitFields, const Amounts& unitAmounts, const Counts& unitCounts) override;
    bool DeleteUnit(const QString& unitId) override;
    Recordset GetUnitList() override;
    Recordset GetUnitListOfBuilding(const QString& buildingId) override;
    Recordset GetVacantUnits() override;
    Recordset GetVacantUnitsByBuilding(const QString& buildingId) override;
    Recordset GetVacantUnitsForUpdate(const QString& buildingId) override;
    Recordset FindOccupiedUnit(const QString& unitId) override;
    Recordset FindUnitInBuilding(const QString& unitNumber, const QString& buildingId) override;

    bool AddRenter(const Amounts& renterAmounts, const Texts& renterFields, const QDate& date) override;
    bool UpdateRenter(const Amounts& renterAmounts, const Texts& renterFields, const QDate& date) override;
    bool DeleteRenter(const Texts& deleteRenterKeys) override;
    Recordset GetRenters() override;
    bool CloseOutRenter(const Texts& closeOutFields, float balance, const QDate& date) override;

    bool AddInvoice(const Texts& invoiceFields, const Amounts& invoiceAmounts, const QDate& date) override;
    bool AddPayment(const Texts& paymentFields, const Amounts& paymentAmounts, const QDate& date) override;

    bool AddContractor(const Texts& contractorFields) override;
    bool UpdateContractor(const Texts& contractorFields) override;
    bool DeleteContractor(const QString& contractorId) override;
    Recordset GetContractors() override;
    bool AddWorkOrder(const Texts& workOrderFields, const Amounts& workOrderAmounts,
                      const Dates& workOrderDates) override;
    bool CloseWorkOrder(const QString& workOrderId, const QDate& date) override;
    Recordset GetOpenWorkOrders() override;
    bool AddChangeOrder(const Texts& changeOrderFields, const Amounts& workOrderAmounts,
                        const Dates& changeOrderDates) override;
    bool DeleteChangeOrder(const QString& workOrderId) override;

    Recordset GetRecordsOfKind(std::uint8_t recordKind) override;

    void OpenDatabase() override;
    void BackupDatabase() override;
    QString LastStoredID() override;

private:
    // The open connection; opens the file on first use (53 missing, 3709 wrong key or damaged).
    sql::Database& db();
    // Runs a query; amounts come back as 32-bit floats, dates as QDate.
    Recordset read(const char* sql, const QVariantList& params = {});
    Recordset read(const QByteArray& sql, const QVariantList& params = {}) { return read(sql.constData(), params); }
    bool unitIsOccupied(const QString& unitId);
    // Reads a counter and keeps its value: the window's next add makes its number from it.
    Recordset readCounter(Counter kind);
    // Stores a new record of a counted kind in one write transaction (BEGIN IMMEDIATE: another
    // program's add waits for it). Refused (False, nothing written) when the identifier is not
    // of the kind's form or is stored already. The number is drawn inside the transaction: when
    // the identifier is the one made from this store's last read of the kind's counter and
    // another program stored that number in the meantime (the counter has moved on since), the
    // counter's next free number is taken instead of refusing the record. Then `store` runs with the identifier to
    // store: its checks (False refuses), the insert and what goes with it; the kind's counter is
    // advanced to the stored number before the commit, and LastStoredID answers it.
    using StoreNew = std::function<bool(sql::Database&, const QString& storedId)>;
    bool addNewRecord(Counter kind, const QString& id, const StoreNew& store);
    // The unit's Unit, UnitID, Building and BuildingID when the vacant-unit lists would offer it
    // (lettableUnit), or whatever its state (unitRow); no row otherwise.
    Recordset lettableUnit(const QString& unitId);
    Recordset unitRow(const QString& unitId);

    QString databasePath_;
    QString appFolder_;
    sql::Database db_;
    QString lastStoredId_;
    std::array<std::optional<qint64>, 9> handedOut_{};
};

// Conversions between the windows' values and the columns, shared by the operations.
namespace storeval {

// A text element of an array; raises 9 (subscript out of range) when the array is too short.
QString at(const QStringList& array, int index, const char* arrayName);
float at(const QList<float>& array, int index, const char* arrayName);
std::int32_t at(const QList<std::int32_t>& array, int index, const char* arrayName);
QDate at(const QList<QDate>& array, int index, const char* arrayName);

QVariant text(const QString& value);  // never NULL: a missing text is stored empty
QVariant amount(float value);         // the float's shortest decimal, as the column's double
QVariant whole(qint64 value);
QVariant date(const QDate& value);    // yyyy-MM-dd, NULL for an invalid date

// The number of an identifier made of the prefix and decimal digits ("B-12" -> 12);
// nothing when the text has another form or the number exceeds the 32-bit range.
std::optional<qint64> idNumber(const QString& id, const char* prefix);

}  // namespace storeval


// The prefix of a kind's identifiers ("B-").
const char* counterPrefix(Counter kind);
// The table of a kind's records (tblBuildings); its key is the identifier.
const tables::Table& counterTable(Counter kind);
// Raises the kind's counter to n when n is higher, in the caller's transaction.
void advanceCounter(sql::Database& db, Counter kind, qint64 n);

// Statements made from the table declarations, run in the caller's transaction.
namespace rows {

// True when the table holds a row whose column has the value (its key when no column is named).
bool exists(sql::Database& db, const tables::Table& table, const QVariant& value);
bool exists(sql::Database& db, const tables::Table& table, QLatin1String column, const QVariant& value);
// Stores one row: the columns named, with the values in the same order (a count that differs
// raises before anything is written).
void insert(sql::Database& db, const tables::Table& table, const QStringList& columns, const QVariantList& values);
// Rewrites the columns named of the rows whose `where` column is `key`; the number changed.
int update(sql::Database& db, const tables::Table& table, const QStringList& columns, const QVariantList& values,
           QLatin1String where, const QVariant& key);

}  // namespace rows
