// Contractors, work orders and change orders, read back through a second connection.
#include "store/StoreFixture.h"

using namespace storetest;

namespace {

// The columns of tblContractors as read back: ContractorID first, then eighteen columns that take
// the first eighteen fields in field order. The round-trip loop relies on this alignment.
const QStringList kContractorColumns = {
    "ContractorID", "Contractor", "Add1",   "Add2",     "City",   "State",   "Zip",
    "Country",      "Phone1",     "Agent",  "Phone2",   "Licensed", "LicenseNo", "Permit",
    "PermitNo",     "Bonded",     "Insured", "InsuranceCo", "Specialty"};

// Builds twenty fields named c0 to c19, so each stored column gets a distinct value that can be
// traced back. The name goes at 0 and the identifier at 18, and field 19 is left empty. Field 10
// lands in the Licensed column and field 11 in LicenseNo.
QStringList contractorFields(const QString& id, const QString& name) {
    QStringList f;
    for (int k = 0; k < 20; ++k) f << QStringLiteral("c%1").arg(k);
    f[0] = name;
    f[10] = "YES";
    f[18] = id;
    f[19] = QString();
    return f;
}

// The field order AddWorkOrder takes, as the stored columns in the tests below show. It runs
// building name, building ID, unit name, unit ID, contractor name, description, job type, work
// order ID and contractor ID. Next comes the service state given to the unit, and the last field
// is empty.
QStringList workOrderFields(const QString& id, const QString& inService) {
    return {"Maple Court", "B-1", "1A", "U-1", "Ace Plumbing", "Fix the tap", "Plumbing", id, "C-1", inService, ""};
}

// Change order fields follow the same pattern, but job type comes before description. The work
// order ID, change order ID and contractor ID sit at 7, 8 and 9.
QStringList changeOrderFields(const QString& id, const QString& workOrderId) {
    return {"Maple Court", "B-1", "1A", "U-1", "Ace Plumbing", "Plumbing", "Tap and sink", workOrderId, id, "C-1", ""};
}

// Seven amounts, each value distinct, so the read-back checks can tell them apart: 4 comes back as
// Hours, 5.5 as Other and 125.5 as WOTotal.
const QList<float> kCosts{4, 25, 100, 20, 5.5f, 125.5f, 0};

}  // namespace

TEST_F(StoreTest, ContractorRoundTrip) {
    const QStringList f = contractorFields("C-1", "Ace Plumbing");
    ASSERT_TRUE(store->AddContractor(f));
    sql::Database db = second();
    Recordset r = db.query("SELECT * FROM tblContractors");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.columns(), kContractorColumns);
    // Field i is compared with column i+1, which skips ContractorID. The streamed index names the
    // field that differs.
    for (int i = 0; i < 18; ++i) EXPECT_EQ(r.value(kContractorColumns[i + 1]).toString(), f[i]) << i;
    EXPECT_EQ(r.value("ContractorID").toString(), "C-1");
    EXPECT_EQ(store->GetContractors().columns(), kContractorColumns);
    // A second add with an identifier already stored is refused.
    EXPECT_FALSE(store->AddContractor(contractorFields("C-1", "Twice")));

    QStringList changed = contractorFields("C-1", "Ace & Sons");
    changed[11] = "AB12";
    ASSERT_TRUE(store->UpdateContractor(changed));
    EXPECT_EQ(db.scalar("SELECT Contractor FROM tblContractors").toString(), "Ace & Sons");
    EXPECT_EQ(db.scalar("SELECT LicenseNo FROM tblContractors").toString(), "AB12");
    // An update for an identifier that is not stored is refused; it does not add a new row.
    EXPECT_FALSE(store->UpdateContractor(contractorFields("C-5", "Nobody")));

    EXPECT_FALSE(store->DeleteContractor("C-5"));
    EXPECT_TRUE(store->DeleteContractor("C-1"));
    EXPECT_TRUE(store->GetContractors().isEmpty());
    // The counter still reads 1 after its only contractor is deleted, so the deletion does not
    // hand the number back.
    EXPECT_EQ(store->GetNewContractorID().value("NewContractorID").toLongLong(), 1);
}

TEST_F(StoreTest, AContractorNumberedZeroOrMalformedIsRefused) {
    // Each form is refused: number zero, no number, a leading zero, another prefix and an empty
    // identifier.
    for (const char* id : {"C-0", "C-", "C-01", "X-3", ""}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(store->AddContractor(contractorFields(id, "Nobody")));
    }
    EXPECT_EQ(second().scalar("SELECT COUNT(*) FROM tblContractors").toInt(), 0);
    // The refused adds left the counter at 0, so none of them consumed a number.
    EXPECT_EQ(second().scalar("SELECT NewContractorID FROM tblCounters").toInt(), 0);
}

// A contractor stays while an open work order or an open change order names it.
TEST_F(StoreTest, AContractorOfAnOpenOrderIsNotDeleted) {
    addBuildingAndUnit();
    // Three dates for the work order; the change order below is given the same list.
    const QList<QDate> dates{QDate(2026, 3, 2), QDate(2026, 3, 3), QDate(2026, 3, 2)};
    ASSERT_TRUE(store->AddWorkOrder(workOrderFields("WO-1", "YES"), kCosts, dates));
    EXPECT_FALSE(store->DeleteContractor("C-1"));
    ASSERT_TRUE(store->AddChangeOrder(changeOrderFields("CO-1", "WO-1"), kCosts, dates));
    // Closes the work order by SQL on a second connection instead of through CloseWorkOrder.
    // CloseWorkOrder would also close the change order, and then nothing would be left to test.
    second().exec("UPDATE tblWorkOrders SET IsOpenOrder = 'NO'");
    EXPECT_FALSE(store->DeleteContractor("C-1")) << "its open change order still names it";
    second().exec("UPDATE tblChangeOrders SET IsOpenOrder = 'NO'");
    EXPECT_TRUE(store->DeleteContractor("C-1"));
    EXPECT_EQ(second().scalar("SELECT COUNT(*) FROM tblContractors").toInt(), 0);
}

TEST_F(StoreTest, WorkOrderIsStoredOpenAndSetsTheUnitsService) {
    addBuildingAndUnit();
    // The service field is NO here, yet the order is stored open. That field sets the unit's
    // InService, while IsOpenOrder is YES for the new order.
    ASSERT_TRUE(store->AddWorkOrder(workOrderFields("WO-1", "NO"), kCosts,
                                    {QDate(2024, 5, 2), QDate(2024, 5, 1), QDate()}));
    sql::Database db = second();
    const Recordset w = db.query("SELECT * FROM tblWorkOrders WHERE WorkOrderID = 'WO-1'");
    ASSERT_EQ(w.rowCount(), 1);
    EXPECT_EQ(w.value("Building").toString(), "Maple Court");
    EXPECT_EQ(w.value("UnitID").toString(), "U-1");
    EXPECT_EQ(w.value("UnitType").toString(), "Apartment");  // taken from the unit
    EXPECT_EQ(w.value("Contractor").toString(), "Ace Plumbing");
    EXPECT_EQ(w.value("ContractorID").toString(), "C-1");
    EXPECT_EQ(w.value("Description").toString(), "Fix the tap");
    EXPECT_EQ(w.value("JobType").toString(), "Plumbing");
    EXPECT_EQ(w.value("StartDate").toString(), "2024-05-02");
    EXPECT_EQ(w.value("WODate").toString(), "2024-05-01");
    EXPECT_DOUBLE_EQ(w.value("Other").toDouble(), 5.5);
    EXPECT_DOUBLE_EQ(w.value("WOTotal").toDouble(), 125.5);
    EXPECT_EQ(w.value("IsOpenOrder").toString(), "YES");
    EXPECT_EQ(db.scalar("SELECT InService FROM tblUnits WHERE UnitID = 'U-1'").toString(), "NO");

    const Recordset open = store->GetOpenWorkOrders();
    ASSERT_EQ(open.rowCount(), 1);
    // Through the store, WODate comes back as a date value; the second connection reads the stored
    // text form.
    EXPECT_EQ(open.value("WODate").toDate(), QDate(2024, 5, 1));
    EXPECT_EQ(open.text("Hours"), "4");
    EXPECT_EQ(open.text("BuildingID"), "B-1");
    // Re-adding WO-1 is refused, and its YES service state is not applied, so the unit stays NO.
    EXPECT_FALSE(store->AddWorkOrder(workOrderFields("WO-1", "YES"), kCosts, {QDate(), QDate(), QDate()}));
    EXPECT_EQ(db.scalar("SELECT InService FROM tblUnits WHERE UnitID = 'U-1'").toString(), "NO");
}

// A work order for no unit, a unit of another building, a contractor not stored, a service
// state other than YES/NO or a number 0 is refused: nothing stored, the unit untouched.
TEST_F(StoreTest, AWorkOrderThatNamesNoRealUnitOrContractorIsRefused) {
    addBuildingAndUnit();
    // B-2 exists so that the "unit of another building" case names a real building that does not
    // hold U-1.
    ASSERT_TRUE(store->AddBuilding(buildingFields(QStringLiteral("B-2")), 1, 1));
    struct Case {
        const char* name;
        int element;
        const char* value;
    };
    // Each case changes one field of an otherwise valid order: 3 is the unit ID, 1 the building
    // ID, 8 the contractor ID, 9 the service state and 7 the work order ID.
    const Case cases[] = {{"no unit", 3, ""},           {"unit of another building", 1, "B-2"},
                          {"no such contractor", 8, "C-9"}, {"no contractor", 8, ""},
                          {"service state", 9, "MAYBE"}, {"service state empty", 9, ""},
                          {"number 0", 7, "WO-0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList f = workOrderFields("WO-1", "NO");
        f[c.element] = QString::fromUtf8(c.value);
        EXPECT_FALSE(store->AddWorkOrder(f, kCosts, {QDate(2024, 5, 2), QDate(2024, 5, 1), QDate()}));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblWorkOrders"), 0);
    // No refused case consumed a number from the work order counter.
    EXPECT_EQ(count("SELECT NewWorkOrderID FROM tblCounters"), 0);
    // Every case asked for NO, so a YES here shows that none of the refused adds touched the unit.
    EXPECT_EQ(second().scalar("SELECT InService FROM tblUnits WHERE UnitID = 'U-1'").toString(), "YES");
}

TEST_F(StoreTest, AChangeOrderThatNamesNoRealUnitOrContractorIsRefused) {
    addBuildingAndUnit();
    ASSERT_TRUE(store->AddBuilding(buildingFields(QStringLiteral("B-2")), 1, 1));
    const QList<QDate> dates{QDate(2024, 5, 2), QDate(2024, 5, 9), QDate(2024, 5, 1), QDate()};
    // WO-1 has to exist so that only the changed field can cause each refusal. The "no such work
    // order" case points at WO-9 instead.
    ASSERT_TRUE(store->AddWorkOrder(workOrderFields("WO-1", "YES"), kCosts, {QDate(2024, 5, 2), QDate(2024, 5, 1), QDate()}));
    const struct {
        const char* name;
        int element;
        const char* value;
    } cases[] = {{"no unit", 3, ""}, {"unit of another building", 1, "B-2"}, {"no such contractor", 9, "C-9"},
                 {"number 0", 8, "CO-0"}, {"no such work order", 7, "WO-9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList f = changeOrderFields("CO-1", "WO-1");
        f[c.element] = QString::fromUtf8(c.value);
        EXPECT_FALSE(store->AddChangeOrder(f, kCosts, dates));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblChangeOrders"), 0);
    EXPECT_EQ(count("SELECT NewChangeOrderID FROM tblCounters"), 0);
}

TEST_F(StoreTest, ChangeOrdersAgainstOpenWorkOrdersAndTheirDelete) {
    addBuildingAndUnit();
    ASSERT_TRUE(store->AddWorkOrder(workOrderFields("WO-1", "YES"), kCosts, {QDate(2024, 5, 2), QDate(2024, 5, 1), QDate()}));
    const QList<QDate> dates{QDate(2024, 5, 2), QDate(2024, 5, 9), QDate(2024, 5, 1), QDate()};
    ASSERT_TRUE(store->AddChangeOrder(changeOrderFields("CO-1", "WO-1"), kCosts, dates));
    ASSERT_TRUE(store->AddChangeOrder(changeOrderFields("CO-2", "WO-1"), kCosts, dates));
    // WO-7 is not stored, so CO-3 is refused.
    EXPECT_FALSE(store->AddChangeOrder(changeOrderFields("CO-3", "WO-7"), kCosts, dates));  // no such order

    sql::Database db = second();
    const Recordset co = db.query("SELECT * FROM tblChangeOrders WHERE ChangeOrderID = 'CO-1'");
    ASSERT_EQ(co.rowCount(), 1);
    EXPECT_EQ(co.value("WorkOrderID").toString(), "WO-1");
    EXPECT_EQ(co.value("JobType").toString(), "Plumbing");
    EXPECT_EQ(co.value("Description").toString(), "Tap and sink");
    EXPECT_EQ(co.value("UnitType").toString(), "Apartment");
    EXPECT_EQ(co.value("StartDate").toString(), "2024-05-02");
    // WODate takes the second date and OrigWODate the third.
    EXPECT_EQ(co.value("WODate").toString(), "2024-05-09");
    EXPECT_EQ(co.value("OrigWODate").toString(), "2024-05-01");
    EXPECT_EQ(co.value("IsOpenOrder").toString(), "YES");
    EXPECT_EQ(store->GetRecordsOfKind(RecordKind::OpenChangeOrders).rowCount(), 2);

    // A delete removes the latest change order of the work order.
    EXPECT_TRUE(store->DeleteChangeOrder("WO-1"));
    // CO-2 was added last, so the first delete by work order removes it and leaves CO-1.
    EXPECT_EQ(db.scalar("SELECT group_concat(ChangeOrderID) FROM tblChangeOrders").toString(), "CO-1");
    EXPECT_TRUE(store->DeleteChangeOrder("WO-1"));
    // With no change orders left, the third delete finds nothing.
    EXPECT_FALSE(store->DeleteChangeOrder("WO-1"));
    // The counter reads 2, the number of accepted adds. Neither the two deletes nor the refused
    // CO-3 changed it.
    EXPECT_EQ(store->GetNewChangeOrderID().value("NewChangeOrderID").toLongLong(), 2);
}

TEST_F(StoreTest, ClosingAWorkOrderClosesItsChangeOrders) {
    addBuildingAndUnit();
    ASSERT_TRUE(store->AddWorkOrder(workOrderFields("WO-1", "YES"), kCosts, {QDate(2024, 5, 2), QDate(2024, 5, 1), QDate()}));
    ASSERT_TRUE(store->AddWorkOrder(workOrderFields("WO-2", "YES"), kCosts, {QDate(2024, 5, 2), QDate(2024, 5, 1), QDate()}));
    ASSERT_TRUE(store->AddChangeOrder(changeOrderFields("CO-1", "WO-1"), kCosts,
                                      {QDate(2024, 5, 2), QDate(2024, 5, 9), QDate(2024, 5, 1), QDate()}));
    // Closing WO-1 stamps its CloseDate and also marks CO-1 closed, as the reads below check.
    ASSERT_TRUE(store->CloseWorkOrder("WO-1", QDate(2024, 6, 1)));
    // A closed order cannot be closed a second time, and an unknown order cannot be closed at all.
    EXPECT_FALSE(store->CloseWorkOrder("WO-1", QDate(2024, 6, 2)));
    EXPECT_FALSE(store->CloseWorkOrder("WO-9", QDate(2024, 6, 2)));

    sql::Database db = second();
    EXPECT_EQ(db.scalar("SELECT CloseDate FROM tblWorkOrders WHERE WorkOrderID = 'WO-1'").toString(), "2024-06-01");
    EXPECT_EQ(db.scalar("SELECT IsOpenOrder FROM tblChangeOrders WHERE ChangeOrderID = 'CO-1'").toString(), "NO");
    // WO-2 is now the only open work order.
    EXPECT_EQ(store->GetOpenWorkOrders().text("WorkOrderID"), "WO-2");
    EXPECT_EQ(store->GetRecordsOfKind(RecordKind::OpenWorkOrders).rowCount(), 1);
    EXPECT_TRUE(store->GetRecordsOfKind(RecordKind::OpenChangeOrders).isEmpty());
    // A change order against the closed WO-1 is expected to be refused.
    EXPECT_FALSE(store->AddChangeOrder(changeOrderFields("CO-2", "WO-1"), kCosts,
                                       {QDate(), QDate(), QDate(), QDate()}));
}
