// The building and vacant-unit pickers of both renter windows, against the units the store
// really offers.
#include "RenterFixture.h"

#include "kit/Picker.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using Variant = RenterWindow::Variant;

namespace {

// Maple Court offers two units, 1A and 1B, beside 1X, which is out of service, and 1Y, which is
// not vacant. Birch Hall's only unit is already let. A second Maple Court offers unit 9.
class RenterPicker : public RenterTest {
protected:
    void SetUp() override {
        RenterTest::SetUp();
        maple = addBuilding("Maple Court");
        u1a = addUnit(maple, "Maple Court", "1A");
        addUnit(maple, "Maple Court", "1X", true, false);  // out of service
        addUnit(maple, "Maple Court", "1Y", false, true);  // not vacant
        u1b = addUnit(maple, "Maple Court", "1B");
        full = addBuilding("Birch Hall");
        addRenter("Doe", addUnit(full, "Birch Hall", "7"), "Birch Hall", "7");
        twin = addBuilding("Maple Court");  // a second building of the same name
        u9 = addUnit(twin, "Maple Court", "9");
    }
    RenterWindow* build(Variant v) {
        auto* w = show(new RenterWindow(v, v == Variant::Add ? "Add Renter" : "Update Renter"));
        w->LoadBuildingCombo();
        return w;
    }
    // Building and unit keys as the store gave them, compared against the hidden lists.
    QString maple, full, twin, u1a, u1b, u9;
};

}  // namespace

TEST_F(RenterPicker, ABuildingChoiceListsItsVacantUnitsAndChoosesTheFirst) {
    for (Variant v : {Variant::Add, Variant::Update}) {
        SCOPED_TRACE(v == Variant::Add ? "add" : "update");
        RenterWindow* w = build(v);
        // The visible list holds the names and hidden list 4 holds the keys in the same order, so
        // the two Maple Courts differ only by index and key.
        EXPECT_EQ(Entries(w->cboBox(1)), (QStringList{"Maple Court", "Birch Hall", "Maple Court"}));
        EXPECT_EQ(Entries(w->cboBox(4)), (QStringList{maple, full, twin}));
        w->buildingPicker()->selectIndex(0);
        // Choosing the first Maple Court lists only 1A and 1B, then picks the first unit in both
        // unit lists.
        EXPECT_EQ(Entries(w->cboBox(3)), (QStringList{"1A", "1B"}));
        EXPECT_EQ(Entries(w->cboBox(5)), (QStringList{u1a, u1b}));
        EXPECT_EQ(w->cboBox(3)->currentText(), "1A");
        EXPECT_EQ(w->cboBox(5)->currentText(), u1a);
        // Checked only where the window has the unit key label.
        if (w->lblUID()) {
            EXPECT_EQ(w->lblUID()->text(), u1a);
        }

        // Another unit: the hidden list follows, the building stays.
        w->unitPicker()->selectIndex(1);
        EXPECT_EQ(w->cboBox(5)->currentText(), u1b);
        EXPECT_EQ(w->cboBox(4)->currentText(), maple);
        if (w->lblUID()) {
            EXPECT_EQ(w->lblUID()->text(), u1b);
        }

        // The second building of the same name lists its own units.
        w->buildingPicker()->selectIndex(2);
        EXPECT_EQ(w->cboBox(4)->currentText(), twin);
        EXPECT_EQ(Entries(w->cboBox(5)), (QStringList{u9}));
        EXPECT_TRUE(boxes->empty());
    }
}

// Choosing Birch Hall after Maple Court shows one warning and empties both unit lists, while the
// unit key label keeps 1A's key from the first choice.
TEST_F(RenterPicker, ABuildingWithoutVacancyWarnsAndEmptiesTheUnitLists) {
    for (Variant v : {Variant::Add, Variant::Update}) {
        SCOPED_TRACE(v == Variant::Add ? "add" : "update");
        // The recorded messages are cleared for each variant, because the count must cover that
        // variant alone.
        boxes->clear();
        RenterWindow* w = build(v);
        w->buildingPicker()->selectIndex(0);
        w->buildingPicker()->selectIndex(1);
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().text, "Birch Hall has no vacant units available! ");
        EXPECT_EQ(boxes->last().title, "NO VACANCY");
        EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
        EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
        EXPECT_EQ(w->cboBox(3)->count(), 0);
        EXPECT_EQ(w->cboBox(5)->count(), 0);
        EXPECT_TRUE(w->cboBox(3)->currentText().isEmpty());
        if (w->lblUID()) {
            EXPECT_EQ(w->lblUID()->text(), u1a);  // keeps what it had
        }
    }
}

TEST_F(RenterPicker, EnterOnTheBuildingListRefillsTheUnitsWithoutAChoice) {
    for (Variant v : {Variant::Add, Variant::Update}) {
        SCOPED_TRACE(v == Variant::Add ? "add" : "update");
        boxes->clear();
        RenterWindow* w = build(v);
        w->buildingPicker()->selectIndex(0);
        w->unitPicker()->selectIndex(1);
        // A renter saved meanwhile takes 1A: the refill no longer lists it.
        const QString roe = addRenter("Roe", u1a, "Maple Court", "1A");
        w->cboBox(1)->setFocus();
        // Enter on the building list reads the store again, so the unit taken meanwhile is gone.
        // Nothing is chosen in either unit list, and the focus moves to the unit-type list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Entries(w->cboBox(3)), (QStringList{"1B"}));
        EXPECT_EQ(w->cboBox(3)->currentIndex(), -1);
        EXPECT_EQ(w->cboBox(5)->currentIndex(), -1);
        EXPECT_EQ(FocusedField(), w->cboBox(2));

        // The full building: the lists empty, and still no warning.
        w->buildingPicker()->selectIndex(1);
        // Choosing Birch Hall warns, so the messages are cleared after it; the Enter that follows
        // must then add none.
        boxes->clear();
        w->unitPicker()->clear();
        w->cboBox(1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(w->cboBox(3)->count(), 0);
        EXPECT_TRUE(boxes->empty());
        // Give 1A back for the next variant.
        ASSERT_TRUE(Store().DeleteRenter({roe, "", ""}));
    }
}

// Typing 1C, which no list entry holds, leaves no hidden unit chosen and empties the unit key
// label.
TEST_F(RenterPicker, ATypedUnitNumberOnTheUpdateWindowLeavesNoUnitIdentifier) {
    RenterWindow* w = build(Variant::Update);
    w->buildingPicker()->selectIndex(0);
    ASSERT_EQ(w->lblUID()->text(), u1a);
    w->cboBox(3)->setFocus();
    w->cboBox(3)->lineEdit()->selectAll();
    QTest::keyClicks(w->cboBox(3)->lineEdit(), "1C");
    EXPECT_EQ(w->cboBox(3)->currentText(), "1C");
    EXPECT_EQ(w->cboBox(5)->currentIndex(), -1);
    EXPECT_TRUE(w->lblUID()->text().isEmpty());
}

TEST_F(RenterPicker, AllVacantUnitsEndOnTheFirstBuildingsFirstUnit) {
    RenterWindow* w = build(Variant::Add);
    // Loading all vacant units shows no message and leaves each list on its first entry: Cat, the
    // first Maple Court, the first unit type, then 1A and its key.
    w->LoadAllVacantUnits();
    EXPECT_TRUE(boxes->empty());
    EXPECT_EQ(w->cboBox(0)->currentText(), "Cat");
    EXPECT_EQ(w->cboBox(1)->currentText(), "Maple Court");
    EXPECT_EQ(w->cboBox(2)->currentText(), "Apartment - Single Unit");
    EXPECT_EQ(Entries(w->cboBox(3)), (QStringList{"1A", "1B"}));
    EXPECT_EQ(w->cboBox(3)->currentText(), "1A");
    EXPECT_EQ(w->cboBox(4)->currentText(), maple);
    EXPECT_EQ(w->cboBox(5)->currentText(), u1a);
}

namespace {

// One run of the loading test: whether another building offers a unit, the message texts expected
// in order, and the building index expected to be chosen.
struct LoadCase {
    const char* name;
    bool otherVacancy;  // a second building with a vacant unit
    QStringList texts;
    int buildingChosen;
};

// GoogleTest prints the parameter by its name alone.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}


class RenterPickerLoad : public RenterTest, public ::testing::WithParamInterface<LoadCase> {};

// The text recorded for a raised error: its number, a dash, then the standard description of that
// number.
QString errorText(int number) {
    return QStringLiteral("%1 - %2").arg(number).arg(RunError::standardDescription(number));
}

}  // namespace

// The first building full: its warning alone. No vacancy anywhere: the error of the empty
// result, and no building chosen.
TEST_P(RenterPickerLoad, ShowsItsBoxesInOrder) {
    // Birch Hall, fully let, comes first; the second building gets a vacant unit only when the
    // case asks for one.
    const LoadCase& c = GetParam();
    const QString full = addBuilding("Birch Hall");
    addRenter("Doe", addUnit(full, "Birch Hall", "7"), "Birch Hall", "7");
    const QString other = addBuilding("Maple Court");
    if (c.otherVacancy) addUnit(other, "Maple Court", "1A");
    auto* w = show(new RenterWindow(Variant::Add, "Add Renter"));
    w->LoadBuildingCombo();
    w->LoadAllVacantUnits();
    EXPECT_EQ(boxes->texts(), c.texts);
    // In both cases the unit lists end up empty.
    EXPECT_EQ(w->cboBox(3)->count(), 0);
    EXPECT_EQ(w->cboBox(5)->count(), 0);
    EXPECT_EQ(w->cboBox(1)->currentIndex(), c.buildingChosen);
    EXPECT_EQ(w->cboBox(4)->currentIndex(), c.buildingChosen);
}

// Each case takes its name field as its name in the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenterPickerLoad,
    ::testing::Values(LoadCase{"FullFirstBuilding", true,
                               {"Birch Hall has no vacant units available! "}, 0},
                      LoadCase{"NoVacancyAnywhere", false, {errorText(3021)}, -1}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });
