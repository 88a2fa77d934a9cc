#pragma once

// What the unit window tests share: an application folder with a new database, the business
// name, United States formats, recorded message boxes, buildings and units seeded through the
// store, the stored rows read back through a second connection, and a store that can be made
// to fail.

#include "platform/RunError.h"
#include "property/UnitRecord.h"
#include "property/UnitWindow.h"
#include "store/IRecordStore.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <QHash>
#include <QLocale>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// Forwards every operation to the real store, notes its name, and raises instead for the
// operations a test names.
class WatchedStore : public IRecordStore {
public:
    explicit WatchedStore(std::unique_ptr<IRecordStore> real) : real_(std::move(real)) {}

    QStringList calls;
    void fail(const QString& operation, int number, const QString& description) {
        failing_.insert(operation, {number, description});
    }

    Recordset GetNewRenterID() override { enter("GetNewRenterID"); return real_->GetNewRenterID(); }
    Recordset GetNewBuildingID() override { enter("GetNewBuildingID"); return real_->GetNewBuildingID(); }
    Recordset GetNewCloseOutID() override { enter("GetNewCloseOutID"); return real_->GetNewCloseOutID(); }
    Recordset GetNewUnitID() override { enter("GetNewUnitID"); return real_->GetNewUnitID(); }
    Recordset GetNewWorkOrderID() override { enter("GetNewWorkOrderID"); return real_->GetNewWorkOrderID(); }
    Recordset GetNewChangeOrderID() override { enter("GetNewChangeOrderID"); return real_->GetNewChangeOrderID(); }
    Recordset GetNewContractorID() override { enter("GetNewContractorID"); return real_->GetNewContractorID(); }
    Recordset GetNewInvoiceID() override { enter("GetNewInvoiceID"); return real_->GetNewInvoiceID(); }
    Recordset GetNewPaymentID() override { enter("GetNewPaymentID"); return real_->GetNewPaymentID(); }
    bool AddCompany(const Texts& companyFields, float taxRate, float lateFee, std::int16_t terms) override { enter("AddCompany"); return real_->AddCompany(companyFields, taxRate, lateFee, terms); }
    bool UpdateCompany(const Texts& companyFields, float taxRate, float lateFee, std::int16_t terms) override { enter("UpdateCompany"); return real_->UpdateCompany(companyFields, taxRate, lateFee, terms); }
    Recordset GetCompany() override { enter("GetCompany"); return real_->GetCompany(); }
    Recordset GetUsers() override { enter("GetUsers"); return real_->GetUsers(); }
    bool DeleteUser(const QString& userId, const QString& userName) override { enter("DeleteUser"); return real_->DeleteUser(userId, userName); }
    bool AddBuilding(const Texts& buildingFields, std::int32_t sqFeet, std::int32_t units) override { enter("AddBuilding"); return real_->AddBuilding(buildingFields, sqFeet, units); }
    bool UpdateBuilding(const Texts& buildingFields, std::int32_t sqFeet, std::int32_t units) override { enter("UpdateBuilding"); return real_->UpdateBuilding(buildingFields, sqFeet, units); }
    bool DeleteBuilding(const QString& buildingId) override { enter("DeleteBuilding"); return real_->DeleteBuilding(buildingId); }
    Recordset GetBuildings() override { enter("GetBuildings"); return real_->GetBuildings(); }
    Recordset GetBuildingList() override { enter("GetBuildingList"); return real_->GetBuildingList(); }
    Recordset GetBuildingPhones(const QString& buildingId) override { enter("GetBuildingPhones"); return real_->GetBuildingPhones(buildingId); }
    Recordset FindBuildingWithUnits(const QString& buildingId) override { enter("FindBuildingWithUnits"); return real_->FindBuildingWithUnits(buildingId); }
    bool AddUnit(const Texts& unitFields, const Amounts& unitAmounts, const Counts& unitCounts) override { enter("AddUnit"); return real_->AddUnit(unitFields, unitAmounts, unitCounts); }
    bool UpdateUnit(const Texts& unitFields, const Amounts& unitAmounts, const Counts& unitCounts) override { enter("UpdateUnit"); return real_->UpdateUnit(unitFields, unitAmounts, unitCounts); }
    bool DeleteUnit(const QString& unitId) override { enter("DeleteUnit"); return real_->DeleteUnit(unitId); }
    Recordset GetUnitList() override { enter("GetUnitList"); return real_->GetUnitList(); }
    Recordset GetUnitListOfBuilding(const QString& buildingId) override { enter("GetUnitListOfBuilding"); return real_->GetUnitListOfBuilding(buildingId); }
    Recordset GetVacantUnits() override { enter("GetVacantUnits"); return real_->GetVacantUnits(); }
    Recordset GetVacantUnitsByBuilding(const QString& buildingId) override { enter("GetVacantUnitsByBuilding"); return real_->GetVacantUnitsByBuilding(buildingId); }
    Recordset GetVacantUnitsForUpdate(const QString& buildingId) override { enter("GetVacantUnitsForUpdate"); return real_->GetVacantUnitsForUpdate(buildingId); }
    Recordset FindOccupiedUnit(const QString& unitId) override { enter("FindOccupiedUnit"); return real_->FindOccupiedUnit(unitId); }
    Recordset FindUnitInBuilding(const QString& unitNumber, const QString& buildingId) override { enter("FindUnitInBuilding"); return real_->FindUnitInBuilding(unitNumber, buildingId); }
    bool AddRenter(const Amounts& renterAmounts, const Texts& renterFields, const QDate& date) override { enter("AddRenter"); return real_->AddRenter(renterAmounts, renterFields, date); }
    bool UpdateRenter(const Amounts& renterAmounts, const Texts& renterFields, const QDate& date) override { enter("UpdateRenter"); return real_->UpdateRenter(renterAmounts, renterFields, date); }
    bool DeleteRenter(const Texts& deleteRenterKeys) override { enter("DeleteRenter"); return real_->DeleteRenter(deleteRenterKeys); }
    Recordset GetRenters() override { enter("GetRenters"); return real_->GetRenters(); }
    bool CloseOutRenter(const Texts& closeOutFields, float balance, const QDate& date) override { enter("CloseOutRenter"); return real_->CloseOutRenter(closeOutFields, balance, date); }
    bool AddInvoice(const Texts& invoiceFields, const Amounts& invoiceAmounts, const QDate& date) override { enter("AddInvoice"); return real_->AddInvoice(invoiceFields, invoiceAmounts, date); }
    bool AddPayment(const Texts& paymentFields, const Amounts& paymentAmounts, const QDate& date) override { enter("AddPayment"); return real_->AddPayment(paymentFields, paymentAmounts, date); }
    bool AddContractor(const Texts& contractorFields) override { enter("AddContractor"); return real_->AddContractor(contractorFields); }
    bool UpdateContractor(const Texts& contractorFields) override { enter("UpdateContractor"); return real_->UpdateContractor(contractorFields); }
    bool DeleteContractor(const QString& contractorId) override { enter("DeleteContractor"); return real_->DeleteContractor(contractorId); }
    Recordset GetContractors() override { enter("GetContractors"); return real_->GetContractors(); }
    bool AddWorkOrder(const Texts& workOrderFields, const Amounts& workOrderAmounts, const Dates& workOrderDates) override { enter("AddWorkOrder"); return real_->AddWorkOrder(workOrderFields, workOrderAmounts, workOrderDates); }
    bool CloseWorkOrder(const QString& workOrderId, const QDate& date) override { enter("CloseWorkOrder"); return real_->CloseWorkOrder(workOrderId, date); }
    Recordset GetOpenWorkOrders() override { enter("GetOpenWorkOrders"); return real_->GetOpenWorkOrders(); }
    bool AddChangeOrder(const Texts& changeOrderFields, const Amounts& workOrderAmounts, const Dates& changeOrderDates) override { enter("AddChangeOrder"); return real_->AddChangeOrder(changeOrderFields, workOrderAmounts, changeOrderDates); }
    bool DeleteChangeOrder(const QString& workOrderId) override { enter("DeleteChangeOrder"); return real_->DeleteChangeOrder(workOrderId); }
    Recordset GetRecordsOfKind(std::uint8_t recordKind) override { enter("GetRecordsOfKind"); return real_->GetRecordsOfKind(recordKind); }

private:
    void enter(const char* operation) {
        const QString name = QString::fromLatin1(operation);
        calls << name;
        const auto it = failing_.constFind(name);
        if (it != failing_.cend()) throw RunError(it->first, it->second);
    }
    std::unique_ptr<IRecordStore> real_;
    QHash<QString, QPair<int, QString>> failing_;
};

// Puts a watched store in place of the program's record store (windows replace the store when
// they load, so this comes after the window is open).
WatchedStore& WatchTheStore();

class UnitWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A building through the store; its eight telephones read "<tag> 0" .. "<tag> 7".
    QString addBuilding(const QString& name, const QString& tag);
    // A unit through the store, made as the add window makes one; its telephones read
    // "<unit> phone 0" .. "<unit> phone 6", so they differ from the building's.
    QString addUnit(const QString& buildingId, const QString& building, const QString& unit,
                    const QList<int>& checked = {});
    // Every column of the stored unit, by name; empty when there is none.
    QVariantMap storedUnit(const QString& unitId) const;
    int storedUnitCount() const;

    // Shows the window made by `make` and waits until it is active.
    template <class W>
    W* open() {
        auto* w = new W;
        window.reset(w);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // Valid texts in the sixteen boxes and the unit type (the telephones are left as they are).
    static void fillValid(UnitWindow* w, const QString& unit = QStringLiteral("2b"));

    std::unique_ptr<TempAppFolder> folder;
    std::unique_ptr<MsgRecorder> boxes;
    std::unique_ptr<UnitWindow> window;
    QLocale savedLocale;
};

// The field that shows the focus: a drop-down list whose inner editor holds it counts as the list.
QWidget* FocusedField();
