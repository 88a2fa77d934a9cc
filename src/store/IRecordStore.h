#pragma once

#include "platform/Recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The record store: the one object through which the windows read and write records.
// It is implemented by the record-store library of the application folder and created
// through the factory that library exports (see StoreLibrary). Every operation either
// answers (a Boolean: done or refused; or a recordset on its first row) or raises a RunError.
//
// Arrays follow the windows' layouts: an array of upper bound N holds N + 1 elements,
// the last always empty. Amounts are 32-bit floats, counts 32-bit integers.
class IRecordStore {
public:
    using Texts = QStringList;
    using Amounts = QList<float>;
    using Counts = QList<std::int32_t>;
    using Dates = QList<QDate>;

    virtual ~IRecordStore();

    // ---- identifier counters: one row, one field named as the operation less "Get" ----
    virtual Recordset GetNewRenterID() = 0;
    virtual Recordset GetNewBuildingID() = 0;
    virtual Recordset GetNewCloseOutID() = 0;
    virtual Recordset GetNewUnitID() = 0;
    virtual Recordset GetNewWorkOrderID() = 0;
    virtual Recordset GetNewChangeOrderID() = 0;
    virtual Recordset GetNewContractorID() = 0;
    virtual Recordset GetNewInvoiceID() = 0;
    virtual Recordset GetNewPaymentID() = 0;

    // ---- company ----
    virtual bool AddCompany(const Texts& companyFields, float taxRate, float lateFee, std::int16_t terms) = 0;
    virtual bool UpdateCompany(const Texts& companyFields, float taxRate, float lateFee, std::int16_t terms) = 0;
    virtual Recordset GetCompany() = 0;

    // ---- authorized users ----
    virtual Recordset GetUsers() = 0;
    virtual bool DeleteUser(const QString& userId, const QString& userName) = 0;

    // ---- buildings ----
    virtual bool AddBuilding(const Texts& buildingFields, std::int32_t sqFeet, std::int32_t units) = 0;
    virtual bool UpdateBuilding(const Texts& buildingFields, std::int32_t sqFeet, std::int32_t units) = 0;
    virtual bool DeleteBuilding(const QString& buildingId) = 0;
    virtual Recordset GetBuildings() = 0;
    virtual Recordset GetBuildingList() = 0;
    virtual Recordset GetBuildingPhones(const QString& buildingId) = 0;
    virtual Recordset FindBuildingWithUnits(const QString& buildingId) = 0;

    // ---- units ----
    virtual bool AddUnit(const Texts& unitFields, const Amounts& unitAmounts, const Counts& unitCounts) = 0;
    virtual bool UpdateUnit(const Texts& unitFields, const Amounts& unitAmounts, const Counts& unitCounts) = 0;
    virtual bool DeleteUnit(const QString& unitId) = 0;
    virtual Recordset GetUnitList() = 0;
    virtual Recordset GetUnitListOfBuilding(const QString& buildingId) = 0;
    virtual Recordset GetVacantUnits() = 0;
    virtual Recordset GetVacantUnitsByBuilding(const QString& buildingId) = 0;
    virtual Recordset GetVacantUnitsForUpdate(const QString& buildingId) = 0;
    virtual Recordset FindOccupiedUnit(const QString& unitId) = 0;
    virtual Recordset FindUnitInBuilding(const QString& unitNumber, const QString& buildingId) = 0;

    // ---- renters and close-outs ----
    virtual bool AddRenter(const Amounts& renterAmounts, const Texts& renterFields, const QDate& date) = 0;
    virtual bool UpdateRenter(const Amounts& renterAmounts, const Texts& renterFields, const QDate& date) = 0;
    virtual bool DeleteRenter(const Texts& deleteRenterKeys) = 0;
    virtual Recordset GetRenters() = 0;
    virtual bool CloseOutRenter(const Texts& closeOutFields, float balance, const QDate& date) = 0;

    // ---- rent statements and payments ----
    virtual bool AddInvoice(const Texts& invoiceFields, const Amounts& invoiceAmounts, const QDate& date) = 0;
    virtual bool AddPayment(const Texts& paymentFields, const Amounts& paymentAmounts, const QDate& date) = 0;

    // ---- contractors, work orders, change orders ----
    virtual bool AddContractor(const Texts& contractorFields) = 0;
    virtual bool UpdateContractor(const Texts& contractorFields) = 0;
    // Refuses a contractor that an open work order or an open change order names.
    virtual bool DeleteContractor(const QString& contractorId) = 0;
    virtual Recordset GetContractors() = 0;
    virtual bool AddWorkOrder(const Texts& workOrderFields, const Amounts& workOrderAmounts,
                              const Dates& workOrderDates) = 0;
    virtual bool CloseWorkOrder(const QString& workOrderId, const QDate& date) = 0;
    virtual Recordset GetOpenWorkOrders() = 0;
    virtual bool AddChangeOrder(const Texts& changeOrderFields, const Amounts& workOrderAmounts,
                                const Dates& changeOrderDates) = 0;
    virtual bool DeleteChangeOrder(const QString& workOrderId) = 0;

    // ---- existence of the records of one kind (see RecordKind) ----
    virtual Recordset GetRecordsOfKind(std::uint8_t recordKind) = 0;

    // ---- the database file ----
    // Opens the database file now, as the first use of the store would, and checks it: its
    // password, its schema version, its tables, PRAGMA quick_check, and that the file and its
    // folder can be written. Raises a RunError that names the file when it cannot be used;
    // nothing is written to it.
    virtual void OpenDatabase() = 0;
    // Writes the backup: DataBackup/zel.mgr, an encrypted copy of the database checked as
    // OpenDatabase checks the database, and DataBackup/settings.ini, the settings file's
    // Database group (the copy's password), owner read/write only. Both are written under
    // temporary names and renamed into place only when complete; on any failure the previous
    // backup is kept as it was, no temporary file is left, and the RunError says so.
    virtual void BackupDatabase() = 0;
    // The identifier under which the last add of this store stored its record. The store draws
    // the number inside the add's write transaction, so it differs from the identifier sent when
    // another program stored that number in the meantime; empty before any add.
    virtual QString LastStoredID() = 0;
};

// The one-byte codes naming the records whose existence a command checks.
namespace RecordKind {
inline constexpr std::uint8_t Buildings = 1;
inline constexpr std::uint8_t Units = 2;
inline constexpr std::uint8_t ActiveRenters = 3;
inline constexpr std::uint8_t Contractors = 4;
inline constexpr std::uint8_t VacantInService = 12;
inline constexpr std::uint8_t VacantOutOfService = 13;
inline constexpr std::uint8_t OpenWorkOrders = 15;
inline constexpr std::uint8_t AuthorizedUsers = 16;
inline constexpr std::uint8_t BalanceDue = 17;
inline constexpr std::uint8_t OccupiedUnits = 18;
inline constexpr std::uint8_t OpenChangeOrders = 19;
}  // namespace RecordKind

// The factory the record-store library exports. It takes the application folder (UTF-8),
// where the database file and the settings file are found, and never touches the database
// while creating the store: the file is opened on first use.
extern "C" {
using CreateRecordStoreFn = IRecordStore* (*)(const char* appFolderUtf8);
}
inline constexpr char kCreateRecordStoreSymbol[] = "TenvoraCreateRecordStore";
