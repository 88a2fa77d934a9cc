// Buildings: add, update (with the units' and renters' building name), delete, the lists.
#include "store/StoreFixture.h"

using namespace storetest;

namespace {

// The table's 21 columns in order. SqFeet and Units are not elements of BuildingFields; they come
// from AddBuilding's two number arguments.
const QStringList kBuildingColumns = {
    "BuildingID", "Building", "Owner",     "Add1",        "Add2",   "City",   "State",
    "Zip",        "Country",  "Agent",     "InsuranceCo", "SqFeet", "Units",  "Emergency",
    "FireDept",   "Police",   "Maintenance", "Phone1",    "Phone2", "Phone3", "Phone4"};

// The column each BuildingFields element goes to (18 is the key).
const char* const kElementColumn[18] = {"Building", "Owner",     "Add1",     "Add2",   "City",
                                        "State",    "Zip",       "Country",  "Agent",  "InsuranceCo",
                                        "Emergency", "FireDept", "Police",   "Maintenance",
                                        "Phone1",   "Phone2",    "Phone3",   "Phone4"};

}  // namespace

// Each of the 18 elements lands in its column. Both numbers are stored unchanged, even the
// negative Units. GetBuildings returns the same row and columns, with SqFeet as a 64-bit integer.
TEST_F(StoreTest, AddBuildingStoresEveryElementInItsColumn) {
    ASSERT_TRUE(store->AddBuilding(buildingFields("B-1", "Maple Court"), 12500, -3));
    sql::Database db = second();
    const Recordset r = db.query("SELECT * FROM tblBuildings");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.columns(), kBuildingColumns);  // the buildings report selects *
    const QStringList sent = buildingFields("B-1", "Maple Court");
    for (int i = 0; i < 18; ++i) EXPECT_EQ(r.value(kElementColumn[i]).toString(), sent[i]) << kElementColumn[i];
    EXPECT_EQ(r.value("BuildingID").toString(), "B-1");
    EXPECT_EQ(r.value("SqFeet").toLongLong(), 12500);
    EXPECT_EQ(r.value("Units").toLongLong(), -3);

    const Recordset list = store->GetBuildings();
    EXPECT_EQ(list.columns(), kBuildingColumns);
    EXPECT_EQ(list.rows(), r.rows());
    EXPECT_EQ(list.value("SqFeet").typeId(), QMetaType::LongLong);
}

// A second add with the same id fails, leaving one row that keeps the first name.
TEST_F(StoreTest, AddBuildingRefusesAnIdentifierStoredAlready) {
    ASSERT_TRUE(store->AddBuilding(buildingFields("B-1", "First"), 1, 1));
    EXPECT_FALSE(store->AddBuilding(buildingFields("B-1", "Second"), 2, 2));
    EXPECT_EQ(count("SELECT count(*) FROM tblBuildings"), 1);
    EXPECT_EQ(store->GetBuildings().text("Building"), "First");
}

// Ids added as B-3, B-1, B-2 come back in that order, so the list is not sorted by id.
TEST_F(StoreTest, BuildingListsComeInTheOrderStored) {
    for (const char* id : {"B-3", "B-1", "B-2"})
        ASSERT_TRUE(store->AddBuilding(buildingFields(id, QStringLiteral("Name of %1").arg(id)), 1, 1));
    Recordset list = store->GetBuildingList();
    EXPECT_EQ(list.columns(), (QStringList{"Building", "BuildingID"}));
    QStringList ids;
    for (; !list.eof(); list.moveNext()) ids << list.text("BuildingID");
    EXPECT_EQ(ids, (QStringList{"B-3", "B-1", "B-2"}));
    EXPECT_EQ(store->GetBuildings().rowCount(), 3);
}

// The expected values show that default buildingFields gives element i the text "b" followed by i.
// Emergency is element 10, so it holds b10. An unknown id gives an empty set.
TEST_F(StoreTest, GetBuildingPhonesGivesTheBuildingsTelephones) {
    ASSERT_TRUE(store->AddBuilding(buildingFields("B-1"), 1, 1));
    ASSERT_TRUE(store->AddBuilding(buildingFields("B-2"), 1, 1));
    const Recordset r = store->GetBuildingPhones("B-2");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.text("Emergency"), "b10");
    EXPECT_EQ(r.text("Phone3"), "b16");
    EXPECT_EQ(r.text("Phone4"), "b17");
    EXPECT_TRUE(store->GetBuildingPhones("B-9").isEmpty());
}

// Only rows tied to B-1 take the new name: unit U-1 and renter R-1 change, while B-2 and its unit
// U-2 keep "Other".
TEST_F(StoreTest, UpdateBuildingRewritesItAndRenamesItsUnitsAndRenters) {
    addBuildingAndUnit();
    ASSERT_TRUE(store->AddBuilding(buildingFields("B-2", "Other"), 1, 1));
    ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-2", "U-2", "9", "Other"), unitAmounts(), unitCounts()));
    ASSERT_TRUE(store->AddRenter(renterAmounts(), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));

    QStringList f = buildingFields("B-1", "Oak Towers");
    f[5] = "QC";
    f[17] = "555-9999";
    ASSERT_TRUE(store->UpdateBuilding(f, 9000, 30));

    sql::Database db = second();
    const Recordset b = db.query("SELECT * FROM tblBuildings WHERE BuildingID = 'B-1'");
    EXPECT_EQ(b.value("Building").toString(), "Oak Towers");
    EXPECT_EQ(b.value("State").toString(), "QC");
    EXPECT_EQ(b.value("Phone4").toString(), "555-9999");
    EXPECT_EQ(b.value("SqFeet").toLongLong(), 9000);
    EXPECT_EQ(b.value("Units").toLongLong(), 30);
    EXPECT_EQ(db.scalar("SELECT Building FROM tblUnits WHERE UnitID = 'U-1'").toString(), "Oak Towers");
    EXPECT_EQ(db.scalar("SELECT Building FROM tblUnits WHERE UnitID = 'U-2'").toString(), "Other");
    EXPECT_EQ(db.scalar("SELECT Building FROM tblRenters WHERE RenterID = 'R-1'").toString(), "Oak Towers");
    EXPECT_EQ(db.scalar("SELECT Building FROM tblBuildings WHERE BuildingID = 'B-2'").toString(), "Other");
}

// An unknown or empty id returns false and leaves the stored name unchanged.
TEST_F(StoreTest, UpdateBuildingOfAnUnknownIdentifierIsRefused) {
    ASSERT_TRUE(store->AddBuilding(buildingFields("B-1", "Kept"), 1, 1));
    EXPECT_FALSE(store->UpdateBuilding(buildingFields("B-2", "Nobody"), 1, 1));
    EXPECT_FALSE(store->UpdateBuilding(buildingFields("", "Nobody"), 1, 1));
    EXPECT_EQ(store->GetBuildings().text("Building"), "Kept");
}

// A building that still has a unit cannot be deleted. A second delete of the same id fails. Once
// its unit is deleted, the building can be removed.
TEST_F(StoreTest, BuildingWithUnitsIsFoundAndCannotBeDeleted) {
    addBuildingAndUnit();
    ASSERT_TRUE(store->AddBuilding(buildingFields("B-2", "Empty"), 1, 1));
    EXPECT_FALSE(store->FindBuildingWithUnits("B-1").isEmpty());
    EXPECT_TRUE(store->FindBuildingWithUnits("B-2").isEmpty());

    EXPECT_FALSE(store->DeleteBuilding("B-1"));
    EXPECT_TRUE(store->DeleteBuilding("B-2"));
    EXPECT_FALSE(store->DeleteBuilding("B-2"));
    EXPECT_EQ(count("SELECT count(*) FROM tblBuildings"), 1);
    EXPECT_EQ(store->GetBuildingList().text("BuildingID"), "B-1");

    ASSERT_TRUE(store->DeleteUnit("U-1"));
    EXPECT_TRUE(store->FindBuildingWithUnits("B-1").isEmpty());
    EXPECT_TRUE(store->DeleteBuilding("B-1"));
    EXPECT_TRUE(store->GetBuildings().isEmpty());
}
