// Each record kind counts exactly the rows that its report command selects.
#include "store/StoreFixture.h"

using namespace storetest;

namespace {

// The kind code passed to GetRecordsOfKind, a name used for the test name, and SQL whose row count
// on a second connection is the expected count.
struct KindCase {
    std::uint8_t kind;
    const char* name;
    const char* reportSql;  // the rows of the matching report command
};

// The report commands' SQL; the occupied units are the child rows of their grouping command.
const KindCase kKinds[] = {
    {RecordKind::Buildings, "Buildings", "SELECT * FROM tblBuildings"},
    {RecordKind::Units, "Units", "SELECT * FROM tblUnits ORDER BY UnitID"},
    {RecordKind::ActiveRenters, "ActiveRenters", "SELECt * FROM tblRenters ORDER BY LName"},
    {RecordKind::Contractors, "Contractors", "SELECT * FROM tblContractors ORDER BY Contractor,Specialty"},
    {RecordKind::VacantInService, "VacantInService",
     "SELECT * FROM tblUnits WHERE Vacant = 'YES' AND InService = 'YES' ORDER BY Building"},
    {RecordKind::VacantOutOfService, "VacantOutOfService",
     "SELECT * FROM tblUnits WHERE Vacant = 'YES' AND InService = 'NO' ORDER BY Building"},
    {RecordKind::OpenWorkOrders, "OpenWorkOrders",
     "SELECT * FROM tblWorkOrders WHERE IsOpenOrder = 'YES' ORDER BY WorkOrderID"},
    {RecordKind::AuthorizedUsers, "AuthorizedUsers", "SELECT * FROM tblUsers"},
    {RecordKind::BalanceDue, "BalanceDue", "SELECT * FROM tblRenters WHERE BalDue > 0.00"},
    {RecordKind::OccupiedUnits, "OccupiedUnits", "SELECT * FROM tblUnits WHERE Vacant = 'NO' AND InService = 'YES'"},
    {RecordKind::OpenChangeOrders, "OpenChangeOrders", "SELECT * FROM tblChangeOrders WHERE IsOpenOrder = 'YES'"},
};

// Twenty empty fields with the name at 0, the specialty at 17 and the identifier at 18. This is
// the same layout the contractor round-trip test fills.
QStringList contractor(const QString& id, const QString& name) {
    QStringList f(20);
    f[0] = name;
    f[17] = "Plumbing";
    f[18] = id;
    return f;
}

// The building is fixed to B-1. The unit ID and the service state the unit gets vary per order.
QStringList workOrder(const QString& id, const QString& unitId, const QString& inService) {
    return {"Maple Court", "B-1", "1A", unitId, "Ace", "Fix the tap", "Plumbing", id, "C-1", inService, ""};
}

QStringList changeOrder(const QString& id, const QString& workOrderId) {
    return {"Maple Court", "B-1", "1A", "U-1", "Ace", "Plumbing", "Also the sink", workOrderId, id, "C-1", ""};
}

// Work orders get start and order dates plus an empty third. Change orders get start, order and
// original order dates plus an empty fourth.
const QList<QDate> kWorkOrderDates{QDate(2024, 2, 1), QDate(2024, 2, 1), QDate()};
const QList<QDate> kChangeOrderDates{QDate(2024, 2, 1), QDate(2024, 2, 3), QDate(2024, 2, 1), QDate()};

// Test names show the case, not its bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordKinds : public StoreTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // A store holding some records of every kind, in every state a kind tells apart.
    void fill() {
        ASSERT_TRUE(store->AddBuilding(buildingFields("B-1"), 1, 1));
        ASSERT_TRUE(store->AddBuilding(buildingFields("B-2", "Oak"), 1, 1));
        // Two vacant states by two service states by two copies give U-1 to U-8 in B-1. U-1 and
        // U-2 are vacant and in service, U-3 and U-4 vacant and out of service, U-5 and U-6 have
        // Vacant NO and are in service, and U-7 and U-8 have Vacant NO and are out of service.
        int n = 0;
        for (const char* vacant : {"YES", "NO"})
            for (const char* inService : {"YES", "NO"})
                for (int copies = 0; copies < 2; ++copies) {
                    const QString id = QStringLiteral("U-%1").arg(++n);
                    ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-1", id, id, "Maple Court", vacant, inService),
                                               unitAmounts(), unitCounts()));
                }
        // A ninth unit, in B-2, for R-3, the renter who is closed out below.
        ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-2", "U-9", "9", "Oak", "YES", "YES"), unitAmounts(), unitCounts()));
        // Three renters: one owing, one paid up, one closed out (owing, but no longer active).
        ASSERT_TRUE(store->AddRenter(renterAmounts(10, 500), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));
        // R-2 owes nothing, so BalanceDue has to leave it out.
        ASSERT_TRUE(store->AddRenter(renterAmounts(0, 0), renterFieldsAdd("R-2", "U-2", "B-1"), QDate(2024, 1, 1)));
        ASSERT_TRUE(store->AddRenter(renterAmounts(5, 80), renterFieldsAdd("R-3", "U-9", "B-2"), QDate(2024, 1, 1)));
        // Close-out fields: the renter ID at 12 and the close-out ID at 14; all others stay empty.
        QStringList closeOut(16);
        closeOut[12] = "R-3";
        closeOut[14] = "CR-1";
        ASSERT_TRUE(store->CloseOutRenter(closeOut, 80.0f, QDate(2024, 6, 30)));
        ASSERT_TRUE(store->AddContractor(contractor("C-1", "Ace")));
        ASSERT_TRUE(store->AddContractor(contractor("C-2", "Best")));
        // All-zero costs. The service field also sets each unit's InService, so unit states shift
        // before the reports count them; the expected counts come from the report SQL rather than
        // being hard-coded.
        ASSERT_TRUE(store->AddWorkOrder(workOrder("WO-1", "U-3", "YES"), QList<float>(7, 0), kWorkOrderDates));
        ASSERT_TRUE(store->AddWorkOrder(workOrder("WO-2", "U-4", "NO"), QList<float>(7, 0), kWorkOrderDates));
        ASSERT_TRUE(store->AddWorkOrder(workOrder("WO-10", "U-5", "YES"), QList<float>(7, 0), kWorkOrderDates));
        ASSERT_TRUE(store->AddChangeOrder(changeOrder("CO-1", "WO-1"), QList<float>(7, 0), kChangeOrderDates));
        ASSERT_TRUE(store->AddChangeOrder(changeOrder("CO-2", "WO-2"), QList<float>(7, 0), kChangeOrderDates));
        ASSERT_TRUE(store->AddChangeOrder(changeOrder("CO-3", "WO-10"), QList<float>(7, 0), kChangeOrderDates));
        // Closing WO-2 also closes CO-2, so both open-order kinds have a closed row to leave out.
        ASSERT_TRUE(store->CloseWorkOrder("WO-2", QDate(2024, 3, 1)));
        // Users go straight in by SQL on a second connection.
        second().exec("INSERT INTO tblUsers (UserID, UserName) VALUES ('u1', 'Ann'), ('u2', 'Bo')");
    }
    // Runs the report SQL on a fresh second connection and counts its rows.
    int reportRows(const char* sqlText) const { return second().query(sqlText).rowCount(); }
};

}  // namespace

TEST_P(RecordKinds, EmptyWhileTheStoreHoldsNone) {
    EXPECT_TRUE(store->GetRecordsOfKind(GetParam().kind).isEmpty());
}

TEST_P(RecordKinds, CountTheRowsOfTheReport) {
    fill();
    const int expected = reportRows(GetParam().reportSql);
    // Guards against a vacuous pass: with no matching rows, both sides would be 0.
    ASSERT_GT(expected, 0) << "the data set must hold records of the kind";
    EXPECT_EQ(store->GetRecordsOfKind(GetParam().kind).rowCount(), expected);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, RecordKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(StoreTest, KindsFollowTheRecordsStates) {
    addBuildingAndUnit();  // U-1 vacant and in service
    EXPECT_EQ(store->GetRecordsOfKind(RecordKind::VacantInService).rowCount(), 1);
    EXPECT_TRUE(store->GetRecordsOfKind(RecordKind::OccupiedUnits).isEmpty());

    // Giving U-1 a renter moves it from VacantInService to OccupiedUnits. A renter added with zero
    // amounts owes nothing.
    ASSERT_TRUE(store->AddRenter(renterAmounts(0, 0), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));
    EXPECT_TRUE(store->GetRecordsOfKind(RecordKind::VacantInService).isEmpty());
    EXPECT_EQ(store->GetRecordsOfKind(RecordKind::OccupiedUnits).rowCount(), 1);
    EXPECT_TRUE(store->GetRecordsOfKind(RecordKind::BalanceDue).isEmpty());

    // Invoice fields: the renter ID at 13 and S-1 at 14 and 15. Amount 11 is 651, which then shows
    // up as a balance due.
    QStringList statement(17);
    statement[13] = "R-1";
    statement[14] = statement[15] = "S-1";
    QList<float> amounts(13, 0.0f);
    amounts[11] = 651.0f;
    ASSERT_TRUE(store->AddInvoice(statement, amounts, QDate(2024, 2, 1)));
    EXPECT_EQ(store->GetRecordsOfKind(RecordKind::BalanceDue).rowCount(), 1);

    QStringList closeOut(16);
    closeOut[12] = "R-1";
    closeOut[14] = "CR-1";
    // Closing out R-1 with the full 651 clears the balance and drops R-1 from ActiveRenters. It
    // also puts U-1 back among the vacant in-service units.
    ASSERT_TRUE(store->CloseOutRenter(closeOut, 651.0f, QDate(2024, 6, 30)));
    EXPECT_TRUE(store->GetRecordsOfKind(RecordKind::ActiveRenters).isEmpty());
    EXPECT_TRUE(store->GetRecordsOfKind(RecordKind::BalanceDue).isEmpty());
    EXPECT_EQ(store->GetRecordsOfKind(RecordKind::VacantInService).rowCount(), 1);
}

TEST_F(StoreTest, UnknownRecordKindRaisesAnError) {
    // Codes below, between and beyond the known kinds. Each must raise error number 5 instead of
    // returning an empty set.
    for (std::uint8_t code : {0, 5, 14, 20, 255}) {
        SCOPED_TRACE(int(code));
        try {
            store->GetRecordsOfKind(code);
            ADD_FAILURE() << "no error";
        } catch (const RunError& e) {
            EXPECT_EQ(e.number(), 5);
        }
    }
}
