// Texts from the windows are stored and read back exactly as given, whatever they hold.
#include "store/StoreFixture.h"

using namespace storetest;

namespace {

struct TextCase {
    const char* name;
    QString text;
};

const TextCase kTexts[] = {
    {"Quotes", QStringLiteral("O'Brien's \"Best\" `Flats` ''")},
    {"SqlInjection", QStringLiteral("'; DROP TABLE tblUnits; --")},
    {"LongText", QString(10000, QLatin1Char('x')) + QStringLiteral("end")},
    {"NonAscii", QString::fromUtf8("Ünïcødé — 日本語の建物 🏠 Ω ß")},
    {"ControlsAndPercent", QStringLiteral("line1\r\nline2\t%s %d ? ?1 :name @x $y \\")},
    {"Blanks", QStringLiteral("   ")},
};

// Test names show the case, not its bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileText : public StoreTest, public ::testing::WithParamInterface<TextCase> {};

}  // namespace

TEST_P(HostileText, StoredAndReadBackVerbatim) {
    const QString t = GetParam().text;
    QStringList b = buildingFields("B-1", t);
    b[17] = t;
    ASSERT_TRUE(store->AddBuilding(b, 1, 1));
    QStringList u = unitFieldsAdd("B-1", "U-1", t, t);
    u[1] = t;
    u[11] = t;
    ASSERT_TRUE(store->AddUnit(u, unitAmounts(), unitCounts()));

    // Through the store ...
    EXPECT_EQ(store->GetBuildings().text("Building"), t);
    EXPECT_EQ(store->GetBuildings().text("Phone4"), t);
    const Recordset units = store->GetUnitList();
    EXPECT_EQ(units.text("Unit"), t);
    EXPECT_EQ(units.text("UnitType"), t);
    EXPECT_EQ(units.text("Phone3"), t);
    EXPECT_FALSE(store->FindUnitInBuilding(t, "B-1").isEmpty());
    EXPECT_TRUE(store->FindOccupiedUnit(t).isEmpty());

    // ... and through another connection, with every table still in place.
    sql::Database db = second();
    EXPECT_EQ(db.scalar("SELECT Building FROM tblBuildings WHERE BuildingID = 'B-1'").toString(), t);
    EXPECT_EQ(db.scalar("SELECT Unit FROM tblUnits WHERE UnitID = 'U-1'").toString(), t);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table'").toInt(), 13);

    // Used as an identifier it finds nothing and changes nothing.
    EXPECT_FALSE(store->DeleteUnit(t));
    EXPECT_FALSE(store->DeleteBuilding(t));
    EXPECT_TRUE(store->GetBuildingPhones(t).isEmpty());
    EXPECT_EQ(store->GetUnitList().rowCount(), 1);

    // The rename reaches the units verbatim too.
    QStringList renamed = b;
    renamed[0] = t + t;
    ASSERT_TRUE(store->UpdateBuilding(renamed, 1, 1));
    EXPECT_EQ(db.scalar("SELECT Building FROM tblUnits WHERE UnitID = 'U-1'").toString(), t + t);
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileText, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Half of a character pair (a broken paste) has no stored form: the add raises and stores nothing.
TEST_F(StoreTest, TextThatCannotBeStoredAsGivenIsRefusedWithNothingStored) {
    const QString broken = QStringLiteral("North") + QChar(0xDC00) + QStringLiteral("side");
    QStringList b = buildingFields("B-1");
    b[9] = broken;
    EXPECT_EQ(RaisedError([&] { store->AddBuilding(b, 1, 1); }), ErrNo::DatabaseError);
    EXPECT_EQ(count("SELECT count(*) FROM tblBuildings"), 0);
    EXPECT_EQ(count("SELECT NewBuildingID FROM tblCounters"), 0);
}
