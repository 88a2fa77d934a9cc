// Units: the add and update layouts, the building rule, occupancy, the lists and finds, and the
// renter's row that an update of its unit rewrites.
#include "store/StoreFixture.h"
#include "support/NamedCase.h"

using namespace storetest;

namespace {

// The 44 column names in the order GetUnitList and GetUnitListOfBuilding must return them; the
// add-layout test also indexes into this list by position, so reordering it changes which field
// each loop compares.
const QStringList kUnitListColumns = {
    "UnitID",    "Building",  "UnitType",  "Unit",     "SqFeet",     "Rooms",  "BR",    "Baths",
    "Levels",    "ParkingSpaces", "Emergency", "FireDept", "Police", "Maintenance", "Phone1", "Phone2",
    "Phone3",    "RentRate",  "Deposit",   "CHA",      "Appliances", "Furnished", "Spa", "ParkingCovered",
    "Cable",     "Deck",      "FP",        "Fenced",   "Club",       "Pool",   "Tennis", "Golf",
    "Gated",     "WD",        "CF",        "PG",       "IA",         "AlarmSys", "Pets", "BC",
    "Patrol",    "Vacant",    "InService", "BuildingID"};

// Takes the recordset by value and walks it from its current row to the end, collecting UnitID in
// row order; an empty recordset gives an empty list, which is what the not-found cases compare
// against.
QStringList unitIds(Recordset r) {
    QStringList ids;
    for (; !r.eof(); r.moveNext()) ids << r.text("UnitID");
    return ids;
}

}  // namespace

TEST_F(StoreTest, AddUnitStoresTheAddLayout) {
    ASSERT_TRUE(store->AddBuilding(buildingFields("B-1"), 1, 1));
    const QStringList f = unitFieldsAdd("B-1", "U-1", "1A", "Maple Court", "YES", "NO");
    ASSERT_TRUE(store->AddUnit(f, unitAmounts(650.0f, 325.5f, 1.5f), unitCounts(850, 4, 2)));

    sql::Database db = second();
    const Recordset raw = db.query("SELECT * FROM tblUnits");
    ASSERT_EQ(raw.rowCount(), 1);
    EXPECT_EQ(raw.columns(), QStringList(kUnitListColumns) << "Renter");  // the unit reports select *
    EXPECT_EQ(raw.value("UnitID").toString(), "U-1");
    EXPECT_EQ(raw.value("BuildingID").toString(), "B-1");
    EXPECT_EQ(raw.value("Building").toString(), "Maple Court");
    EXPECT_EQ(raw.value("UnitType").toString(), "Apartment");
    EXPECT_EQ(raw.value("Unit").toString(), "1A");
    EXPECT_EQ(raw.value("Levels").toString(), "Second");
    EXPECT_EQ(raw.value("ParkingSpaces").toString(), "P-12");
    // Text fields 5 to 11 of the add layout land five columns further on, in Emergency through
    // Phone3; k = 5 compares column 10, Emergency, with f[5].
    for (int k = 5; k <= 11; ++k) EXPECT_EQ(raw.value(kUnitListColumns[k + 5]).toString(), f[k]) << k;
    // The 24 fields from f[12] fill CHA through InService, columns 19 to 42: i = 0 pairs f[12]
    // with CHA, and i = 23 pairs f[35] with InService, so the YES/NO checks below read the last
    // two of them again.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(raw.value(kUnitListColumns[19 + i]).toString(), f[12 + i]) << i;
    EXPECT_EQ(raw.value("SqFeet").toLongLong(), 850);
    EXPECT_EQ(raw.value("Rooms").toLongLong(), 4);
    EXPECT_EQ(raw.value("BR").toLongLong(), 2);
    EXPECT_DOUBLE_EQ(raw.value("Baths").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(raw.value("RentRate").toDouble(), 650.0);
    EXPECT_DOUBLE_EQ(raw.value("Deposit").toDouble(), 325.5);
    EXPECT_EQ(raw.value("Vacant").toString(), "YES");
    EXPECT_EQ(raw.value("InService").toString(), "NO");
    // A new unit starts with an empty Renter text; setting this text alone later makes the unit
    // count as occupied.
    EXPECT_EQ(raw.value("Renter").toString(), "");
}

TEST_F(StoreTest, GetUnitListGivesThe44ColumnsWithTypedValues) {
    addBuildingAndUnit();
    const Recordset r = store->GetUnitList();
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.columns(), kUnitListColumns);
    // SqFeet comes back as a 64-bit integer and RentRate as a float, not as text; text() then
    // prints 650.0f as "650", with no decimal part, and 325.5f as "325.5".
    EXPECT_EQ(r.value("SqFeet").typeId(), QMetaType::LongLong);
    EXPECT_EQ(r.value("RentRate").typeId(), QMetaType::Float);
    EXPECT_EQ(r.text("RentRate"), "650");
    EXPECT_EQ(r.text("Deposit"), "325.5");
    EXPECT_EQ(r.text("Baths"), "1.5");
    // BuildingID, the last of the 44 columns, holds the building's id, while Building holds its
    // name.
    EXPECT_EQ(r.text("BuildingID"), "B-1");
}

TEST_F(StoreTest, UnitMustNameABuildingThatExists) {
    // No building exists yet, so even B-1 is refused here.
    EXPECT_FALSE(store->AddUnit(unitFieldsAdd("B-1", "U-1"), unitAmounts(), unitCounts()));
    addBuildingAndUnit();
    // An unknown building id and an empty one are both refused once B-1 exists.
    EXPECT_FALSE(store->AddUnit(unitFieldsAdd("B-7", "U-2"), unitAmounts(), unitCounts()));
    EXPECT_FALSE(store->AddUnit(unitFieldsAdd("", "U-2"), unitAmounts(), unitCounts()));
    // Moving U-1 to a missing building is refused, and the counts below show the row stays in B-1.
    EXPECT_FALSE(store->UpdateUnit(unitFieldsUpdate("U-1", "B-7"), unitAmounts(), unitCounts()));
    // A second add with the taken UnitID fails even though its unit number differs.
    EXPECT_FALSE(store->AddUnit(unitFieldsAdd("B-1", "U-1", "2B"), unitAmounts(), unitCounts()));  // id taken
    EXPECT_EQ(count("SELECT count(*) FROM tblUnits"), 1);
    // The one row left is the first unit, unchanged by any of the refused calls.
    EXPECT_EQ(count("SELECT count(*) FROM tblUnits WHERE BuildingID = 'B-1' AND Unit = '1A'"), 1);
}

TEST_F(StoreTest, UpdateUnitTakesTheUpdateLayoutAndMayMoveToAnotherBuilding) {
    addBuildingAndUnit();
    ASSERT_TRUE(store->AddBuilding(buildingFields("B-2", "Oak Towers"), 1, 1));
    const QStringList f = unitFieldsUpdate("U-1", "B-2", "7C", "Oak Towers", "NO", "YES");
    // Moves U-1 from B-1 to B-2 and, in the same call, changes its number, rent, baths and counts
    // and sets a deposit of zero.
    ASSERT_TRUE(store->UpdateUnit(f, unitAmounts(700.25f, 0.0f, 2.0f), unitCounts(900, 5, 3)));

    sql::Database db = second();
    const Recordset r = db.query("SELECT * FROM tblUnits WHERE UnitID = 'U-1'");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value("BuildingID").toString(), "B-2");
    EXPECT_EQ(r.value("Building").toString(), "Oak Towers");
    EXPECT_EQ(r.value("Unit").toString(), "7C");
    EXPECT_EQ(r.value("Vacant").toString(), "NO");
    EXPECT_EQ(r.value("SqFeet").toLongLong(), 900);
    EXPECT_DOUBLE_EQ(r.value("RentRate").toDouble(), 700.25);
    EXPECT_DOUBLE_EQ(r.value("Baths").toDouble(), 2.0);
    // Still one row: the update rewrote the unit in place instead of adding another.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblUnits").toInt(), 1);

    // An unknown UnitID makes UpdateUnit report failure.
    EXPECT_FALSE(store->UpdateUnit(unitFieldsUpdate("U-9", "B-2"), unitAmounts(), unitCounts()));
    // The update window stores a number the building has already; the store does not object.
    ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-2", "U-2", "8D", "Oak Towers"), unitAmounts(), unitCounts()));
    // U-2 takes number 7C, which U-1 already has in B-2, and the update still succeeds; only a
    // taken UnitID was seen refused.
    EXPECT_TRUE(store->UpdateUnit(unitFieldsUpdate("U-2", "B-2", "7C", "Oak Towers"), unitAmounts(), unitCounts()));
}

TEST_F(StoreTest, UnitListOfBuildingAndFindUnitInBuilding) {
    addBuildingAndUnit();
    ASSERT_TRUE(store->AddBuilding(buildingFields("B-2", "Oak Towers"), 1, 1));
    ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-2", "U-2", "1A", "Oak Towers"), unitAmounts(), unitCounts()));
    // A non-ASCII unit number, so that the find below can be checked for letter case beyond ASCII.
    ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-1", "U-3", "ÉTÉ-2", "Maple Court"), unitAmounts(), unitCounts()));

    // Only B-1's units, U-1 and U-3, in this order, and with the same 44 columns as the full list.
    EXPECT_EQ(unitIds(store->GetUnitListOfBuilding("B-1")), (QStringList{"U-1", "U-3"}));
    EXPECT_EQ(store->GetUnitListOfBuilding("B-1").columns(), kUnitListColumns);
    EXPECT_EQ(unitIds(store->GetUnitList()), (QStringList{"U-1", "U-2", "U-3"}));

    struct Case {
        const char* number;
        const char* building;
        QStringList found;
    };
    // Each row holds a typed number, a building id and the UnitIDs expected: "1a" still finds U-1,
    // the same number in B-2 finds only U-2, an unused number or an unknown building finds
    // nothing, and "été-2" finds "ÉTÉ-2", so the match ignores case beyond ASCII.
    const Case cases[] = {
        {"1A", "B-1", {"U-1"}}, {"1a", "B-1", {"U-1"}}, {"1A", "B-2", {"U-2"}},
        {"2B", "B-1", {}},      {"1A", "B-9", {}},      {"été-2", "B-1", {"U-3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The literals are UTF-8 bytes, so fromUtf8 is needed for "été-2" to reach the store as
        // the accented text.
        EXPECT_EQ(unitIds(store->FindUnitInBuilding(QString::fromUtf8(c.number), c.building)), c.found);
    }
}

TEST_F(StoreTest, OccupiedUnitIsFoundAndCannotBeDeleted) {
    addBuildingAndUnit();
    ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-1", "U-2", "2B"), unitAmounts(), unitCounts()));
    ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-1", "U-3", "3C"), unitAmounts(), unitCounts()));
    // Before any renter exists, U-1 gives an empty result, meaning not occupied.
    EXPECT_TRUE(store->FindOccupiedUnit("U-1").isEmpty());

    // Occupied by a renter who refers to it ...
    ASSERT_TRUE(store->AddRenter(renterAmounts(), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));
    // ... or by the Renter text alone.
    second().exec("UPDATE tblUnits SET Renter = 'Someone' WHERE UnitID = 'U-2'");

    EXPECT_FALSE(store->FindOccupiedUnit("U-1").isEmpty());
    EXPECT_FALSE(store->FindOccupiedUnit("U-2").isEmpty());
    EXPECT_TRUE(store->FindOccupiedUnit("U-3").isEmpty());
    // An empty id matches no unit.
    EXPECT_TRUE(store->FindOccupiedUnit("").isEmpty());

    // Both kinds of occupancy block deletion; the free U-3 is deleted once, and a second delete of
    // the now missing id reports failure.
    EXPECT_FALSE(store->DeleteUnit("U-1"));
    EXPECT_FALSE(store->DeleteUnit("U-2"));
    EXPECT_TRUE(store->DeleteUnit("U-3"));
    EXPECT_FALSE(store->DeleteUnit("U-3"));
    // The refused deletes left U-1 and U-2 in place.
    EXPECT_EQ(unitIds(store->GetUnitList()), (QStringList{"U-1", "U-2"}));
}

TEST_F(StoreTest, VacantUnitListsOfferOnlyFreeUnitsInService) {
    ASSERT_TRUE(store->AddBuilding(buildingFields("B-1"), 1, 1));
    ASSERT_TRUE(store->AddBuilding(buildingFields("B-2", "Oak"), 1, 1));
    struct Unit {
        const char* id;
        const char* building;
        const char* vacant;
        const char* inService;
    };
    // Six units: vacant and in service (U-1, U-4, U-5), vacant but out of service (U-2), not
    // vacant (U-3) and neither (U-6), with U-4 in a second building; each unit's number is its own
    // id.
    for (const Unit& u : {Unit{"U-1", "B-1", "YES", "YES"}, Unit{"U-2", "B-1", "YES", "NO"},
                          Unit{"U-3", "B-1", "NO", "YES"}, Unit{"U-4", "B-2", "YES", "YES"},
                          Unit{"U-5", "B-1", "YES", "YES"}, Unit{"U-6", "B-1", "NO", "NO"}})
        ASSERT_TRUE(store->AddUnit(unitFieldsAdd(u.building, u.id, u.id, "x", u.vacant, u.inService), unitAmounts(),
                                   unitCounts()));
    // Only units whose Vacant and InService texts are both YES appear, from every building.
    EXPECT_EQ(unitIds(store->GetVacantUnits()), (QStringList{"U-1", "U-4", "U-5"}));
    EXPECT_EQ(unitIds(store->GetVacantUnitsByBuilding("B-1")), (QStringList{"U-1", "U-5"}));
    // Filtered by building like GetVacantUnitsByBuilding; for B-2 that leaves U-4.
    EXPECT_EQ(unitIds(store->GetVacantUnitsForUpdate("B-2")), (QStringList{"U-4"}));
    // The vacant list has a Unit column holding the unit number, which for U-1 was set to "U-1"
    // above.
    EXPECT_EQ(store->GetVacantUnits().text("Unit"), "U-1");

    // Once a renter is added for U-5, it drops out of both vacant lists, although it was added
    // with Vacant YES.
    ASSERT_TRUE(store->AddRenter(renterAmounts(), renterFieldsAdd("R-1", "U-5", "B-1"), QDate(2024, 1, 1)));
    EXPECT_EQ(unitIds(store->GetVacantUnitsByBuilding("B-1")), (QStringList{"U-1"}));
    EXPECT_EQ(unitIds(store->GetVacantUnits()), (QStringList{"U-1", "U-4"}));
}

namespace {

// A change to a unit that a renter occupies: the unit's number, its building, or both.
struct OccupiedUnitChange : NamedCase {
    // The unit number the update writes.
    const char* number;
    // The id of the building the unit is moved to, or kept in.
    const char* buildingId;
    // That building's name, expected in the renter's Building column.
    const char* building;
};

// One row per kind of change; the first text of each row is its NamedCase name, which also names
// the generated test.
const OccupiedUnitChange kOccupiedUnitChanges[] = {
    {"Number", "7C", "B-1", "Maple Court"},
    {"Building", "1A", "B-2", "Oak Towers"},
    {"NumberAndBuilding", "7C", "B-2", "Oak Towers"},
};

// A StoreTest fixture that GoogleTest runs once for each row of kOccupiedUnitChanges.
class OccupiedUnitUpdate : public StoreTest, public ::testing::WithParamInterface<OccupiedUnitChange> {};

// Building, Unit, BuildingID and UnitID of the renter's stored row.
QStringList renterPlace(sql::Database& db, const char* renterId) {
    // The renter id is bound as a query parameter rather than pasted into the SQL text.
    const Recordset r = db.query("SELECT Building, Unit, BuildingID, UnitID FROM tblRenters WHERE RenterID = ?",
                                 {QString::fromLatin1(renterId)});
    // A missing renter gives an empty list, which can never equal the four expected texts.
    if (r.isEmpty()) return {};
    return {r.text("Building"), r.text("Unit"), r.text("BuildingID"), r.text("UnitID")};
}

}  // namespace

TEST_P(OccupiedUnitUpdate, RewritesItsRentersRowAndNoOther) {
    const OccupiedUnitChange& c = GetParam();
    // Two renters: R-1 in U-1, which the update changes, and R-2 in U-2 of the same building,
    // which must stay as it was.
    addBuildingAndUnit();
    ASSERT_TRUE(store->AddBuilding(buildingFields("B-2", "Oak Towers"), 1, 1));
    ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-1", "U-2", "2B"), unitAmounts(), unitCounts()));
    ASSERT_TRUE(store->AddRenter(renterAmounts(), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));
    ASSERT_TRUE(store->AddRenter(renterAmounts(), renterFieldsAdd("R-2", "U-2", "B-1", "Lindqvist", "2B"),
                                 QDate(2024, 1, 1)));

    // Rewrites only U-1, with the row's number, building id and building name.
    ASSERT_TRUE(store->UpdateUnit(unitFieldsUpdate("U-1", c.buildingId, c.number, c.building, "NO"), unitAmounts(),
                                  unitCounts()));

    sql::Database db = second();
    // R-1's row takes the unit's new building name, number and building id, while its UnitID stays
    // U-1.
    EXPECT_EQ(renterPlace(db, "R-1"), (QStringList{c.building, c.number, c.buildingId, "U-1"}));
    // R-2 lives in the old building B-1 but in another unit, so its row must keep its old values.
    EXPECT_EQ(renterPlace(db, "R-2"), (QStringList{"Maple Court", "2B", "B-1", "U-2"}));
}

// The name generator returns each row's name, so the tests are called
// Changes/OccupiedUnitUpdate.RewritesItsRentersRowAndNoOther/Number and so on.
INSTANTIATE_TEST_SUITE_P(Changes, OccupiedUnitUpdate, ::testing::ValuesIn(kOccupiedUnitChanges),
                         [](const auto& info) { return std::string(info.param.name); });
