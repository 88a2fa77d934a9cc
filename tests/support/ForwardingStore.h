/*
 * Wraps a real IRecordStore. Each override appends its own name to a shared log, then calls the
 * same method of the inner store with the same arguments and returns its result unchanged. The
 * name is logged before forwarding, so a call that fails or throws still shows in the log.
 * StoreOverride installs a store factory that wraps a new library store for the current
 * application folder in Store, and it replaces the program-wide RecordStore at once. Every store
 * made while it lives writes to its one log, which calls() reads. Its destructor removes the
 * factory and drops the RecordStore.
 */
#pragma once

// A record store that forwards every operation to the real store of the application folder and
// logs each call by name. Tests derive from it to make one operation refuse or fail.

#include "store/IRecordStore.h"

#include <QStringList>
#include <memory>

// A derived test store overrides a single method to refuse or fail and leaves the rest forwarding.
class ForwardingStore : public IRecordStore {
public:
    // Takes ownership of the inner store; the log is shared with the StoreOverride that made this
    // store and with every other store it makes.
    ForwardingStore(std::unique_ptr<IRecordStore> inner, std::shared_ptr<QStringList> log)
        : inner_(std::move(inner)), log_(std::move(log)) {}
    // Lets a derived store reach the real store without adding a log entry.
    IRecordStore& inner() { return *inner_; }

    // Each entry is the bare method name without its arguments, so a test can check the order and
    // number of calls but not their values.
    Recordset GetNewRenterID() override {
        *log_ << QStringLiteral("GetNewRenterID");
        return inner_->GetNewRenterID();
    }
    Recordset GetNewBuildingID() override {
        *log_ << QStringLiteral("GetNewBuildingID");
        return inner_->GetNewBuildingID();
    }
    Recordset GetNewCloseOutID() override {
        *log_ << QStringLiteral("GetNewCloseOutID");
        return inner_->GetNewCloseOutID();
    }
    Recordset GetNewUnitID() override {
        *log_ << QStringLiteral("GetNewUnitID");
        return inner_->GetNewUnitID();
    }
    Recordset GetNewWorkOrderID() override {
        *log_ << QStringLiteral("GetNewWorkOrderID");
        return inner_->GetNewWorkOrderID();
    }
    Recordset GetNewChangeOrderID() override {
        *log_ << QStringLiteral("GetNewChangeOrderID");
        return inner_->GetNewChangeOrderID();
    }
    Recordset GetNewContractorID() override {
        *log_ << QStringLiteral("GetNewContractorID");
        return inner_->GetNewContractorID();
    }
    Recordset GetNewInvoiceID() override {
        *log_ << QStringLiteral("GetNewInvoiceID");
        return inner_->GetNewInvoiceID();
    }
    Recordset GetNewPaymentID() override {
        *log_ << QStringLiteral("GetNewPaymentID");
        return inner_->GetNewPaymentID();
    }
    // The company fields and the three numbers pass through unchanged.
    bool AddCompany(const Texts& companyFields, float taxRate, float lateFee, std::int16_t terms) override {
        *log_ << QStringLiteral("AddCompany");
        return inner_->AddCompany(companyFields, taxRate, lateFee, terms);
    }
    bool UpdateCompany(const Texts& companyFields, float taxRate, float lateFee, std::int16_t terms) override {
        *log_ << QStringLiteral("UpdateCompany");
        return inner_->UpdateCompany(companyFields, taxRate, lateFee, terms);
    }
    Recordset GetCompany() override {
        *log_ << QStringLiteral("GetCompany");
        return inner_->GetCompany();
    }
    Recordset GetUsers() override {
        *log_ << QStringLiteral("GetUsers");
        return inner_->GetUsers();
    }
    bool DeleteUser(const QString& userId, const QString& userName) override {
        *log_ << QStringLiteral("DeleteUser");
        return inner_->DeleteUser(userId, userName);
    }
    bool AddBuilding(const Texts& buildingFields, std::int32_t sqFeet, std::int32_t units) override {
        *log_ << QStringLiteral("AddBuilding");
        return inner_->AddBuilding(buildingFields, sqFeet, units);
    }
    bool UpdateBuilding(const Texts& buildingFields, std::int32_t sqFeet, std::int32_t units) override {
        *log_ << QStringLiteral("UpdateBuilding");
        return inner_->UpdateBuilding(buildingFields, sqFeet, units);
    }
    bool DeleteBuilding(const QString& buildingId) override {
        *log_ << QStringLiteral("DeleteBuilding");
        return inner_->DeleteBuilding(buildingId);
    }
    Recordset GetBuildings() override {
        *log_ << QStringLiteral("GetBuildings");
        return inner_->GetBuildings();
    }
    Recordset GetBuildingList() override {
        *log_ << QStringLiteral("GetBuildingList");
        return inner_->GetBuildingList();
    }
    Recordset GetBuildingPhones(const QString& buildingId) override {
        *log_ << QStringLiteral("GetBuildingPhones");
        return inner_->GetBuildingPhones(buildingId);
    }
    Recordset FindBuildingWithUnits(const QString& buildingId) override {
        *log_ << QStringLiteral("FindBuildingWithUnits");
        return inner_->FindBuildingWithUnits(buildingId);
    }
    // Logged as "AddUnit" whether the inner store accepts or refuses the unit; the log does not
    // record the result.
    bool AddUnit(const Texts& unitFields, const Amounts& unitAmounts, const Counts& unitCounts) override {
        *log_ << QStringLiteral("AddUnit");
        return inner_->AddUnit(unitFields, unitAmounts, unitCounts);
    }
    bool UpdateUnit(const Texts& unitFields, const Amounts& unitAmounts, const Counts& unitCounts) override {
        *log_ << QStringLiteral("UpdateUnit");
        return inner_->UpdateUnit(unitFields, unitAmounts, unitCounts);
    }
    bool DeleteUnit(const QString& unitId) override {
        *log_ << QStringLiteral("DeleteUnit");
        return inner_->DeleteUnit(unitId);
    }
    Recordset GetUnitList() override {
        *log_ << QStringLiteral("GetUnitList");
        return inner_->GetUnitList();
    }
    Recordset GetUnitListOfBuilding(const QString& buildingId) override {
        *log_ << QStringLiteral("GetUnitListOfBuilding");
        return inner_->GetUnitListOfBuilding(buildingId);
    }
    Recordset GetVacantUnits() override {
        *log_ << QStringLiteral("GetVacantUnits");
        return inner_->GetVacantUnits();
    }
    Recordset GetVacantUnitsByBuilding(const QString& buildingId) override {
        *log_ << QStringLiteral("GetVacantUnitsByBuilding");
        return inner_->GetVacantUnitsByBuilding(buildingId);
    }
    Recordset GetVacantUnitsForUpdate(const QString& buildingId) override {
        *log_ << QStringLiteral("GetVacantUnitsForUpdate");
        return inner_->GetVacantUnitsForUpdate(buildingId);
    }
    Recordset FindOccupiedUnit(const QString& unitId) override {
        *log_ << QStringLiteral("FindOccupiedUnit");
        return inner_->FindOccupiedUnit(unitId);
    }
    Recordset FindUnitInBuilding(const QString& unitNumber, const QString& buildingId) override {
        *log_ << QStringLiteral("FindUnitInBuilding");
        return inner_->FindUnitInBuilding(unitNumber, buildingId);
    }
    // Amounts come before texts here, and the arguments are handed on in that same order.
    bool AddRenter(const Amounts& renterAmounts, const Texts& renterFields, const QDate& date) override {
        *log_ << QStringLiteral("AddRenter");
        return inner_->AddRenter(renterAmounts, renterFields, date);
    }
    bool UpdateRenter(const Amounts& renterAmounts, const Texts& renterFields, const QDate& date) override {
        *log_ << QStringLiteral("UpdateRenter");
        return inner_->UpdateRenter(renterAmounts, renterFields, date);
    }
    // The renter keys are forwarded as one list; the log does not say which renter was meant.
    bool DeleteRenter(const Texts& deleteRenterKeys) override {
        *log_ << QStringLiteral("DeleteRenter");
        return inner_->DeleteRenter(deleteRenterKeys);
    }
    Recordset GetRenters() override {
        *log_ << QStringLiteral("GetRenters");
        return inner_->GetRenters();
    }
    bool CloseOutRenter(const Texts& closeOutFields, float balance, const QDate& date) override {
        *log_ << QStringLiteral("CloseOutRenter");
        return inner_->CloseOutRenter(closeOutFields, balance, date);
    }
    bool AddInvoice(const Texts& invoiceFields, const Amounts& invoiceAmounts, const QDate& date) override {
        *log_ << QStringLiteral("AddInvoice");
        return inner_->AddInvoice(invoiceFields, invoiceAmounts, date);
    }
    bool AddPayment(const Texts& paymentFields, const Amounts& paymentAmounts, const QDate& date) override {
        *log_ << QStringLiteral("AddPayment");
        return inner_->AddPayment(paymentFields, paymentAmounts, date);
    }
    bool AddContractor(const Texts& contractorFields) override {
        *log_ << QStringLiteral("AddContractor");
        return inner_->AddContractor(contractorFields);
    }
    bool UpdateContractor(const Texts& contractorFields) override {
        *log_ << QStringLiteral("UpdateContractor");
        return inner_->UpdateContractor(contractorFields);
    }
    bool DeleteContractor(const QString& contractorId) override {
        *log_ << QStringLiteral("DeleteContractor");
        return inner_->DeleteContractor(contractorId);
    }
    Recordset GetContractors() override {
        *log_ << QStringLiteral("GetContractors");
        return inner_->GetContractors();
    }
    bool AddWorkOrder(const Texts& workOrderFields, const Amounts& workOrderAmounts, const Dates& workOrderDates) override {
        *log_ << QStringLiteral("AddWorkOrder");
        return inner_->AddWorkOrder(workOrderFields, workOrderAmounts, workOrderDates);
    }
    bool CloseWorkOrder(const QString& workOrderId, const QDate& date) override {
        *log_ << QStringLiteral("CloseWorkOrder");
        return inner_->CloseWorkOrder(workOrderId, date);
    }
    Recordset GetOpenWorkOrders() override {
        *log_ << QStringLiteral("GetOpenWorkOrders");
        return inner_->GetOpenWorkOrders();
    }
    bool AddChangeOrder(const Texts& changeOrderFields, const Amounts& workOrderAmounts, const Dates& changeOrderDates) override {
        *log_ << QStringLiteral("AddChangeOrder");
        return inner_->AddChangeOrder(changeOrderFields, workOrderAmounts, changeOrderDates);
    }
    bool DeleteChangeOrder(const QString& workOrderId) override {
        *log_ << QStringLiteral("DeleteChangeOrder");
        return inner_->DeleteChangeOrder(workOrderId);
    }
    // The kind number is passed through; the log holds only the method name, so calls for
    // different kinds look alike.
    Recordset GetRecordsOfKind(std::uint8_t recordKind) override {
        *log_ << QStringLiteral("GetRecordsOfKind");
        return inner_->GetRecordsOfKind(recordKind);
    }
    // A void operation is forwarded the same way; there is no result to hand back.
    void OpenDatabase() override {
        *log_ << QStringLiteral("OpenDatabase");
        inner_->OpenDatabase();
    }
    void BackupDatabase() override {
        *log_ << QStringLiteral("BackupDatabase");
        inner_->BackupDatabase();
    }
    // Reading the last stored id is logged like any other call, so it also shows in calls().
    QString LastStoredID() override {
        *log_ << QStringLiteral("LastStoredID");
        return inner_->LastStoredID();
    }

private:
    // Sole owner of the real store, which is destroyed with this wrapper.
    std::unique_ptr<IRecordStore> inner_;
    // Shared, so the log outlives any one wrapper and collects the calls of every store made while
    // the override lives.
    std::shared_ptr<QStringList> log_;
};

#include "platform/Files.h"
#include "store/StoreLibrary.h"
#include "kit/modGlobal.h"

// While it lives, every new RecordStore the program creates is a Store (a ForwardingStore or a
// class derived from it) around a real store; calls() lists the operations of all of them.
template <class Store = ForwardingStore>
class StoreOverride {
public:
    // log_ is set by its member initializer before this body runs, so the factory captures a live
    // pointer, and the lambda's copy keeps the list alive as long as the factory is held.
    StoreOverride() {
        setStoreFactoryForTesting([log = log_]() -> std::unique_ptr<IRecordStore> {
            // Each store the program makes is a Store around a new library store for the folder
            // Files reports at that moment; Store must be constructible from an inner store and
            // the log.
            return std::make_unique<Store>(StoreLibrary::Create(Files::AppFolder()), log);
        });
        // Replaces the current RecordStore at once, so the override is in effect before the test's
        // first call.
        NewRecordStore();
    }
    ~StoreOverride() {
        // The factory is cleared first and the wrapped RecordStore dropped after it, so no store
        // made afterwards writes to this override's log.
        setStoreFactoryForTesting({});
        RecordStore.reset();
    }
    // Names of every logged call, in call order, across all the stores this override made.
    const QStringList& calls() const { return *log_; }
    // Empties the shared list, so calls() shows only what comes after.
    void clearCalls() { log_->clear(); }

private:
    std::shared_ptr<QStringList> log_ = std::make_shared<QStringList>();
};
