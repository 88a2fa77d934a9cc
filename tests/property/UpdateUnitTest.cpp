// The unit update window and its unit list: the columns, a row's choice, Save, Delete with the
// occupied refusal, Clear and the sort.
#include "UnitWindowFixture.h"

#include "kit/Look.h"
#include "kit/Picker.h"
#include "kit/YesCheckBox.h"
#include "property/frmUpdateUnit.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace UnitRecord;

namespace {

// The exact warning Delete shows for a unit with a renter, trailing space included. The comparison
// is on the whole string, so any change to the window's wording must be copied here.
const QString kOccupied = QStringLiteral(
    "This Unit is NOT Vacant! It can't be deleted until the Renter is assigned to another Unit and this Unit is "
    "updated to Vacant or the Renter's account is closed out. ");

// Each test starts with two buildings and one unit in each. u1, in building a, has flag 0 and the
// vacant and in-service flags set; u2, in b, has flags 3 and 17 set. The tests below rely on these
// flags when they check boxes and cells.
class UpdateUnitTest : public UnitWindowTest {
protected:
    // The base setup runs first, then the records are added, so the window's first fill already
    // sees both buildings and both units.
    void SetUp() override {
        UnitWindowTest::SetUp();
        // a and b hold the ids addBuilding returns; later tests compare them with the building-ID
        // combo and the list's last column.
        a = addBuilding("Elm Court", "A");
        b = addBuilding("Oak Villas", "B");
        u1 = addUnit(a, "Elm Court", "1A", {0, kVacantFlag, kInServiceFlag});
        u2 = addUnit(b, "Oak Villas", "2B", {3, 17});
    }
    // Opens a fresh window each call; tests that loop or reopen get a new instance with a new fill
    // from the store.
    frmUpdateUnit* openUpdate() { return open<frmUpdateUnit>(); }

    // Looks rows up by key rather than by position, because header clicks reorder the rows.
    // Returns -1 when no row has that id.
    int rowOf(frmUpdateUnit* w, const QString& unitId) {
        for (int r = 0; r < w->lvUnits()->rowCount(); ++r)
            if (w->lvUnits()->key(r) == unitId) return r;
        return -1;
    }
    // Clicks the centre of the row's first cell in the viewport, so the choice goes through the
    // same mouse handling a user's click does.
    void clickRow(frmUpdateUnit* w, int row) {
        RecordList* lv = w->lvUnits();
        const QRect rect = lv->visualRect(lv->rows()->index(row, 0));
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // The row is selected before Return is pressed because Enter chooses the highlighted row;
    // focus is set first so the key reaches the list.
    void enterOnRow(frmUpdateUnit* w, int row) {
        w->lvUnits()->setFocus();
        w->lvUnits()->selectRow(row);
        QTest::keyClick(w->lvUnits(), Qt::Key_Return);
    }
    // Combines the lookup and the click, so a test can choose a unit by its id whatever the
    // current sort.
    void choose(frmUpdateUnit* w, const QString& unitId) { clickRow(w, rowOf(w, unitId)); }

    QString a, b, u1, u2;
};

// Reads the telephone boxes from kFirstPhoneBox through kLastPhoneBox inclusive, in index order.
QStringList phonesOf(UnitWindow* w) {
    QStringList p;
    for (int box = kFirstPhoneBox; box <= kLastPhoneBox; ++box) p << w->txtBox(box)->text();
    return p;
}

// Snapshots every text box in index order; tests compare two snapshots to prove a step left the
// fields untouched.
QStringList texts(UnitWindow* w) {
    QStringList t;
    for (int box = 0; box < kBoxCount; ++box) t << w->txtBox(box)->text();
    return t;
}

}  // namespace

TEST_F(UpdateUnitTest, OpensWithTheListFocusedAndNoUnitChosen) {
    frmUpdateUnit* w = openUpdate();
    EXPECT_EQ(w->windowTitle(), "Tenvora  2.1.0   Update Unit");
    EXPECT_EQ(w->lblHeader()->text(), "Elm Court Rentals");
    // The list holds the focus at opening, and lblID stays empty and hidden until a row is chosen.
    EXPECT_EQ(FocusedField(), w->lvUnits());
    EXPECT_EQ(w->lblID()->text(), "");
    EXPECT_FALSE(w->lblID()->isVisible());
    EXPECT_EQ(w->lvUnits()->rowCount(), 2);
    EXPECT_EQ(w->cboBox(1)->currentText(), "Apartment - Single Unit");
    // At opening only the vacant and in-service boxes are checked. The state after a saved Yes has
    // every box unchecked, so the two cleared states differ.
    for (int i = 0; i < kFlagCount; ++i)
        EXPECT_EQ(w->chkBox(i)->isChecked(), i == kVacantFlag || i == kInServiceFlag) << i;
    // The in-service box's caption is drawn in the label colour at opening.
    EXPECT_EQ(w->chkBox(kInServiceFlag)->captionColor(), Look::LabelBlue);
    // The window opens as Clear leaves it: the first building with its telephones.
    EXPECT_EQ(w->cboBox(0)->currentText(), "Elm Court");
    EXPECT_EQ(w->cboBox(2)->currentText(), a);
    // The first telephone box holds building A's first number, "A 0", because the first building
    // is picked.
    EXPECT_EQ(phonesOf(w)[0], "A 0");
    QStringList buttons;
    // Button names are collected in the order findChildren returns the children of buttonRow, so
    // the expected list also fixes their order.
    for (QPushButton* p : w->findChild<QWidget*>("buttonRow")->findChildren<QPushButton*>()) buttons << p->objectName();
    EXPECT_EQ(buttons, (QStringList{"cmdSave", "cmdDelete", "cmdHelp", "cmdClear", "cmdExit"}));
    // Opening shows no message box at all.
    EXPECT_TRUE(boxes->empty());
}

TEST_F(UpdateUnitTest, ListHasItsFortyFourColumns) {
    // One expected column: its header text, its width in points, and its horizontal alignment.
    struct Column {
        const char* header;
        int points;
        Qt::Alignment align;
    };
    const auto L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
    const Column kColumns[] = {
        {"UID", 40, L},    {"BUILDING", 125, L}, {"UNIT TYPE", 100, L}, {"UNIT NO.", 60, L}, {"SQ FT", 40, C},
        {"ROOM", 40, C},   {"BEDS", 40, C},      {"BATH", 40, C},       {"LEV", 40, C},      {"PRK", 40, C},
        {"EMERG", 60, L},  {"FIRE", 60, L},      {"POLICE", 60, L},     {"MAINT", 60, L},    {"OFFICE", 60, L},
        {"CELL", 60, L},   {"FAX", 60, L},       {"RATE", 50, R},       {"DEPOSIT", 55, R},  {"CHA", 40, C},
        {"APPL", 40, C},   {"FURN", 40, C},      {"SPA", 40, C},        {"CPRK", 40, C},     {"CABR", 40, L},
        {"DKPT", 40, C},   {"FPLA", 40, C},      {"FENC", 40, C},       {"CLUB", 40, C},     {"POOL", 40, C},
        {"TENN", 40, C},   {"GOLF", 40, C},      {"GATE", 40, C},       {"W / D", 40, C},    {"CFAN", 40, C},
        {"PLAY", 40, C},   {"I A", 40, C},       {"ALAR", 40, C},       {"PETS", 40, C},     {"BUSC", 40, C},
        {"SOS", 40, C},    {"VACANT", 50, C},    {"IN SRV", 50, C},     {"BID", 40, C},
    };
    frmUpdateUnit* w = openUpdate();
    RecordList* lv = w->lvUnits();
    // This is an ASSERT so the loop below never reads kColumns or the model past column 43.
    ASSERT_EQ(lv->rows()->columnCount(), 44);
    int total = 0;
    for (int c = 0; c < 44; ++c) {
        const Column& k = kColumns[c];
        EXPECT_EQ(lv->rows()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), k.header) << c;
        // Widths are given in points and converted at 96/72 pixels per point. For example, 40
        // points gives qRound(53.33) = 53 pixels, and 125 points gives 167.
        EXPECT_EQ(lv->header()->sectionSize(c), qRound(k.points * 96.0 / 72.0)) << c;
        // Alignment is read from row 0's cell, so the test needs at least one row; the fixture
        // provides two. Masking with AlignHorizontal_Mask ignores any vertical alignment bits.
        const auto align = Qt::Alignment(lv->rows()->data(lv->rows()->index(0, c), Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(align & Qt::AlignHorizontal_Mask, k.align) << c;
        total += lv->header()->sectionSize(c);
    }
    // The columns run about three and a third times the list's width: it scrolls sideways.
    const double ratio = double(total) / lv->viewport()->width();
    EXPECT_GT(ratio, 2.8);
    EXPECT_LT(ratio, 3.9);
}

TEST_F(UpdateUnitTest, CellsShowTheStoredValuesAndNothingForAMissingValue) {
    // The second connection writes NULLs behind the window, before it opens, so the first fill
    // reads them.
    folder->openSecondConnection().exec("UPDATE tblUnits SET Levels = NULL, Deposit = NULL WHERE UnitID = ?", {u2});
    frmUpdateUnit* w = openUpdate();
    RecordList* lv = w->lvUnits();
    ASSERT_EQ(lv->rowCount(), 2);
    EXPECT_EQ(lv->key(0), u1);
    // The list shows stored values as stored: rate "650" and deposit "500.5" here, while the
    // fields of a chosen row show "650.00" and "500.50".
    QStringList expected{u1, "Elm Court", "Condo", "1A", "850", "4", "2", "1.5", "2nd", "P-7"};
    for (int k = 0; k < 7; ++k) expected << QStringLiteral("1A phone %1").arg(k);
    expected << "650" << "500.5";
    // Flag columns read "YES" for flag 0, vacant and in service, and "NO" for the rest, following
    // u1's flags from the fixture.
    for (int i = 0; i < kFlagCount; ++i) expected << (i == 0 || i == kVacantFlag || i == kInServiceFlag ? "YES" : "NO");
    expected << a;
    QStringList row0;
    for (int c = 0; c < 44; ++c) row0 << lv->cell(0, c);
    EXPECT_EQ(row0, expected);
    // Columns 8 (LEV) and 18 (DEPOSIT) were set to NULL for u2 and show as empty text, not as 0.
    EXPECT_EQ(lv->cell(1, 8), "");
    EXPECT_EQ(lv->cell(1, 18), "");
    // The last column, BID, holds the building id, here b.
    EXPECT_EQ(lv->cell(1, 43), b);
    EXPECT_TRUE(boxes->empty());
}

// A click and Enter choose alike: every field shows the row, lblID names it last.
class UpdateUnitChoice : public UpdateUnitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UpdateUnitChoice, ARowFillsEveryFieldAndNamesItsUnit) {
    // false clicks the row and true presses Enter on it; the same checks run for both.
    const bool byEnter = GetParam();
    frmUpdateUnit* w = openUpdate();
    // An unsaved edit is overwritten by the choice without any prompt; the empty box list below
    // proves no question was shown.
    w->txtBox(Unit)->setText("unsaved edit");
    const int row = rowOf(w, u2);
    if (byEnter) enterOnRow(w, row);
    else clickRow(w, row);

    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(w->lblID()->text(), u2);
    EXPECT_EQ(w->cboBox(0)->currentText(), "Oak Villas");
    EXPECT_EQ(w->cboBox(2)->currentText(), b);
    EXPECT_EQ(w->cboBox(1)->currentText(), "Condo");
    // Field order is the box index order: unit number, the numeric fields, the seven telephones,
    // then rate and deposit formatted with two decimals.
    QStringList expected{"2B", "850", "4", "2", "1.5", "2nd", "P-7"};
    // The unit's own telephones replace the building's.
    for (int k = 0; k < 7; ++k) expected << QStringLiteral("2B phone %1").arg(k);
    expected << "650.00" << "500.50";
    EXPECT_EQ(texts(w), expected);
    // Only flags 3 and 17 are checked, matching u2's flags from the fixture.
    for (int i = 0; i < kFlagCount; ++i) EXPECT_EQ(w->chkBox(i)->isChecked(), i == 3 || i == 17) << i;
    EXPECT_EQ(FocusedField(), w->txtBox(Unit));
    // Choosing moves the focus to the unit-number box with its text selected, ready to be typed
    // over.
    EXPECT_EQ(w->txtBox(Unit)->selectedText(), "2B");
    // No check box caption takes the focus colour after a choice.
    for (int i = 0; i < kFlagCount; ++i) EXPECT_NE(w->chkBox(i)->captionColor(), Look::FocusBlue) << i;
}

INSTANTIATE_TEST_SUITE_P(ClickAndEnter, UpdateUnitChoice, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Enter" : "Click"; });

// A list with rows always has a highlighted row: the first one after each filling.
TEST_F(UpdateUnitTest, EnterOnTheListAtOpeningChoosesTheFirstRow) {
    frmUpdateUnit* w = openUpdate();
    ASSERT_EQ(FocusedField(), w->lvUnits());
    // At opening row 0 is highlighted but not chosen: lblID is still empty.
    EXPECT_EQ(w->lvUnits()->selectedRow(), 0);
    EXPECT_EQ(w->lblID()->text(), "");
    QTest::keyClick(w->lvUnits(), Qt::Key_Return);
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(w->lblID()->text(), u1);
    EXPECT_EQ(w->txtBox(Unit)->text(), "1A");
    // A filling after a save highlights the first row again; the chosen unit stays.
    choose(w, u2);
    bool firstHighlighted = false;
    // The responder runs while the question is open, after the list has been filled again but
    // before the answer is handled. It records whether row 0 is highlighted while u2 is still the
    // chosen unit.
    Msg::setResponder([&](const Msg::Shown&) {
        firstHighlighted = w->lvUnits()->selectedRow() == 0 && w->lblID()->text() == u2;
        return Msg::Yes;
    });
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    // Clears the responder, whose lambda refers to this test's locals, so later boxes fall back to
    // the fixture's answer.
    Msg::setResponder({});
    EXPECT_TRUE(firstHighlighted);
}

TEST_F(UpdateUnitTest, AClickBelowTheRowsChoosesTheHighlightedRowAgain) {
    frmUpdateUnit* w = openUpdate();
    choose(w, u2);
    w->txtBox(Unit)->setText("typed over");
    RecordList* lv = w->lvUnits();
    const QRect last = lv->visualRect(lv->rows()->index(lv->rowCount() - 1, 0));
    // The point lies two row heights below the last row. The ASSERT makes sure it is still inside
    // the viewport, or the click would miss the list.
    const QPoint below(last.center().x(), last.bottom() + 2 * last.height());
    ASSERT_TRUE(lv->viewport()->rect().contains(below));
    // A click on empty list space chooses the highlighted row again, so the typed-over unit number
    // is replaced by the stored "2B".
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, below);
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(lv->selectedRow(), rowOf(w, u2));
    EXPECT_EQ(w->lblID()->text(), u2);
    EXPECT_EQ(w->txtBox(Unit)->text(), "2B");
}

TEST_F(UpdateUnitTest, ArrowKeysMoveTheHighlightWithoutChoosing) {
    frmUpdateUnit* w = openUpdate();
    choose(w, u1);
    w->lvUnits()->setFocus();
    // Down moves the highlight to u2, but the fields and lblID keep showing u1.
    QTest::keyClick(w->lvUnits(), Qt::Key_Down);
    EXPECT_EQ(w->lvUnits()->selectedRow(), rowOf(w, u2));
    EXPECT_EQ(w->lblID()->text(), u1);
    EXPECT_EQ(w->txtBox(Unit)->text(), "1A");
}

TEST_F(UpdateUnitTest, AFlagReadingYesInOtherLettersLeavesItsBoxUnchecked) {
    // 'Yes' differs from "YES" only in letter case. The type is set to a value the check below
    // expects to show as typed.
    folder->openSecondConnection().exec("UPDATE tblUnits SET CHA = 'Yes', UnitType = 'Garden Flat' WHERE UnitID = ?",
                                        {u1});
    frmUpdateUnit* w = openUpdate();
    choose(w, u1);
    // The check box stays unchecked, so the flag test is case-sensitive; the vacant box shows the
    // flag reading stays correct for the others.
    EXPECT_FALSE(w->chkBox(0)->isChecked());
    EXPECT_TRUE(w->chkBox(kVacantFlag)->isChecked());
    EXPECT_EQ(w->cboBox(1)->currentText(), "Garden Flat");
}

// Of two buildings with one name, the unit's own is chosen, and a save keeps it there.
TEST_F(UpdateUnitTest, TwoBuildingsOfOneNameAreToldApartByTheUnitsBuildingID) {
    // A third building shares the name "Elm Court"; only its id, twin, tells it apart.
    const QString twin = addBuilding("Elm Court", "T");
    const QString u3 = addUnit(twin, "Elm Court", "3C");
    frmUpdateUnit* w = openUpdate();
    choose(w, u3);
    // Index 2 is the third building in the picker, after a and b, found by the unit's BuildingID
    // rather than by name.
    EXPECT_EQ(w->buildingPicker()->index(), 2);
    EXPECT_EQ(w->cboBox(2)->currentText(), twin);
    EXPECT_EQ(w->lblID()->text(), u3);
    boxes->answer(Msg::No);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Unit Record Updated! \n\nDo you want to update another Unit record? ");
    // After the save the unit still belongs to twin, not to the first "Elm Court".
    EXPECT_EQ(storedUnit(u3).value("BuildingID").toString(), twin);
    EXPECT_EQ(storedUnit(u3).value("Building").toString(), "Elm Court");
}

// A row whose building is not in the building list cannot be shown: the error box, and the
// window keeps the unit it showed, so Save writes that unit and no other.
TEST_F(UpdateUnitTest, AChoiceThatCannotBeCompletedLeavesTheWindowAsItWas) {
    frmUpdateUnit* w = openUpdate();
    choose(w, u1);
    const QStringList before = texts(w);
    // A building and a unit added after the window filled its building list.
    const QString c = addBuilding("Pine Row", "C");
    const QString u3 = addUnit(c, "Pine Row", "9Z");
    w->LoadUnitList();
    ASSERT_EQ(w->lvUnits()->rowCount(), 3);
    choose(w, u3);
    ASSERT_EQ(boxes->count(), 1);
    // The failed choice shows this error text, and the fields, lblID and building combo keep
    // showing u1.
    EXPECT_EQ(boxes->last().text, "380 - The unit's building is not in the building list");
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    EXPECT_EQ(w->lblID()->text(), u1);
    EXPECT_EQ(texts(w), before);
    EXPECT_EQ(w->cboBox(2)->currentText(), a);

    // Saving now writes u1 back unchanged and leaves u3's stored record as it was added.
    boxes->answer(Msg::No);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(storedUnit(u1).value("Unit").toString(), "1A");
    EXPECT_EQ(storedUnit(u1).value("BuildingID").toString(), a);
    EXPECT_EQ(storedUnit(u3).value("Unit").toString(), "9Z");
    EXPECT_EQ(storedUnit(u3).value("BuildingID").toString(), c);
}

TEST_F(UpdateUnitTest, AClickInAnEmptyListChangesNothing) {
    // With no units the list is empty; the point (20, 20) lies on no row.
    folder->openSecondConnection().exec("DELETE FROM tblUnits");
    frmUpdateUnit* w = openUpdate();
    const QStringList before = texts(w);
    QTest::mouseClick(w->lvUnits()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(texts(w), before);
    EXPECT_EQ(w->lblID()->text(), "");
}

TEST_F(UpdateUnitTest, SaveStoresTheFieldsAndTheListShowsThemWhileTheQuestionIsOpen) {
    frmUpdateUnit* w = openUpdate();
    choose(w, u1);
    // Another building, a number the other building's unit has already, lower case.
    w->cboBox(0)->setFocus();
    // Down on the building combo moves to the second building and replaces the telephones with
    // B's, as the check on "B 0" shows.
    QTest::keyClick(w->cboBox(0), Qt::Key_Down);
    EXPECT_EQ(phonesOf(w)[0], "B 0");
    // A lower-case number that u2 already uses; it is stored in upper case as "2B".
    w->txtBox(Unit)->setText("2b");
    w->txtBox(RentRate)->setText("700");
    w->chkBox(kVacantFlag)->setChecked(false);
    QString listedWhileAsked;
    Msg::Shown asked;
    Msg::setResponder([&](const Msg::Shown& s) {
        asked = s;
        // The list is read inside the responder, so it shows the saved values before the question
        // is answered. The question checked below is the last box shown.
        listedWhileAsked = w->lvUnits()->cell(rowOf(w, u1), 3) + "|" + w->lvUnits()->cell(rowOf(w, u1), 17);
        return Msg::Yes;
    });
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    Msg::setResponder({});

    EXPECT_EQ(asked.text, "Unit Record Updated! \n\nDo you want to update another Unit record? ");
    EXPECT_EQ(asked.title, "Record Saved Successfully");
    EXPECT_EQ(asked.icon, Msg::Question);
    // The question defaults to No.
    EXPECT_EQ(asked.defaultAnswer(), Msg::No);
    EXPECT_EQ(listedWhileAsked, "2B|700");
    const QVariantMap u = storedUnit(u1);
    EXPECT_EQ(u.value("Unit").toString(), "2B");
    EXPECT_EQ(u.value("BuildingID").toString(), b);
    EXPECT_EQ(u.value("Building").toString(), "Oak Villas");
    // The emergency number stored is building B's, taken from the telephones the building change
    // filled in.
    EXPECT_EQ(u.value("Emergency").toString(), "B 0");
    EXPECT_DOUBLE_EQ(u.value("RentRate").toDouble(), 700.0);
    EXPECT_EQ(u.value("Vacant").toString(), "NO");
    EXPECT_EQ(u.value("InService").toString(), "YES");

    // Yes: nothing chosen, the first building's telephones, every box unchecked.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lblID()->text(), "");
    EXPECT_EQ(w->cboBox(0)->currentText(), "Elm Court");
    EXPECT_EQ(w->cboBox(2)->currentText(), a);
    EXPECT_EQ(w->cboBox(1)->currentText(), "Apartment - Single Unit");
    // After Yes every box is empty except the seven telephones, which hold the first building's
    // numbers "A 0" to "A 6".
    QStringList cleared(kBoxCount, "");
    for (int k = 0; k < 7; ++k) cleared[kFirstPhoneBox + k] = QStringLiteral("A %1").arg(k);
    EXPECT_EQ(texts(w), cleared);
    for (int i = 0; i < kFlagCount; ++i) EXPECT_FALSE(w->chkBox(i)->isChecked()) << i;
    EXPECT_EQ(FocusedField(), w->lvUnits());
}

TEST_F(UpdateUnitTest, NoAfterASaveClosesTheWindow) {
    frmUpdateUnit* w = openUpdate();
    choose(w, u2);
    boxes->answer(Msg::No);
    // With No answered, the saved window is hidden.
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(UpdateUnitTest, ARefusedUpdateKeepsTheWindowAndTheList) {
    frmUpdateUnit* w = openUpdate();
    choose(w, u2);
    w->txtBox(Rooms)->setText("9");
    // The record is removed behind the window, so the update finds no row to change.
    folder->openSecondConnection().exec("DELETE FROM tblUnits WHERE UnitID = ?", {u2});
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Unit Record was NOT Updated! ");
    EXPECT_EQ(boxes->last().title, "Tenvora  ERROR");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    // The refused update does not reload the list, and the edit "9" stays in its box.
    EXPECT_EQ(w->lvUnits()->rowCount(), 2);
    EXPECT_EQ(w->lblID()->text(), u2);
    EXPECT_EQ(w->txtBox(Rooms)->text(), "9");
}

TEST_F(UpdateUnitTest, ANumberThatDoesNotConvertEndsTheSaveInTheErrorBox) {
    frmUpdateUnit* w = openUpdate();
    choose(w, u1);
    // "3e9" passes as a number but does not convert into the field's type. The save ends in the
    // error box and the stored BR stays 2.
    w->txtBox(BR)->setText("3e9");
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"6 - Overflow"});
    EXPECT_EQ(storedUnit(u1).value("BR").toInt(), 2);
    EXPECT_EQ(w->lblID()->text(), u1);
}

TEST_F(UpdateUnitTest, ValidationIsTheAddWindowsAfterTrimming) {
    frmUpdateUnit* w = openUpdate();
    choose(w, u1);
    // A box of only spaces is trimmed to empty and reported as missing, with the focus sent to
    // that box.
    w->txtBox(Baths)->setText("  ");
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"Number of Baths is missing! "});
    EXPECT_EQ(FocusedField(), w->txtBox(Baths));
    boxes->clear();
    // Letters give the invalid-characters message and leave the box's text selected for retyping.
    w->txtBox(Baths)->setText("one");
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(),
              QStringList{"Baths field contains invalid characters! This field must contain numbers only. "});
    EXPECT_EQ(w->txtBox(Baths)->selectedText(), "one");
}

// An occupied unit, and one whose occupancy cannot be told, stay with their fields shown: the
// first with the warning, the second with the error named.
TEST_F(UpdateUnitTest, AnOccupiedUnitIsRefusedOnDelete) {
    // One pass with a renter set, and one where the occupancy lookup itself fails. Each pass
    // clears the boxes and opens a new window.
    for (const bool failingTest : {false, true}) {
        SCOPED_TRACE(failingTest ? "the occupancy test fails" : "a renter occupies the unit");
        boxes->clear();
        frmUpdateUnit* w = openUpdate();
        choose(w, u1);
        // The renter is set after the choice, so the check runs against the store at Delete time,
        // not against what the window loaded.
        if (!failingTest) folder->openSecondConnection().exec("UPDATE tblUnits SET Renter = 'Pat Doe' WHERE UnitID = ?", {u1});
        WatchedStore& store = WatchTheStore();
        // Makes FindOccupiedUnit fail with this code and text. The box then shows both, followed
        // by "Nothing was deleted.".
        if (failingTest) store.fail("FindOccupiedUnit", 3709, "The database could not be used");
        QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
        ASSERT_EQ(boxes->count(), 1);
        if (failingTest) {
            EXPECT_EQ(boxes->last().text, "Error: 3709 - The database could not be used\n\nNothing was deleted.");
            EXPECT_EQ(boxes->last().title, "Tenvora");
            EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
        } else {
            EXPECT_EQ(boxes->last().text, kOccupied);
            EXPECT_EQ(boxes->last().title, "  ** WARNING **  OCCUPIED UNIT");
            EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
        }
        EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
        // In both cases DeleteUnit is never called and the record remains.
        EXPECT_FALSE(store.calls.contains("DeleteUnit"));
        EXPECT_FALSE(storedUnit(u1).isEmpty());
        EXPECT_EQ(w->lblID()->text(), u1);
        EXPECT_EQ(w->txtBox(Unit)->text(), "1A");
        // Clears the renter so the next pass, and any later test step, starts with u1 unoccupied.
        folder->openSecondConnection().exec("UPDATE tblUnits SET Renter = '' WHERE UnitID = ?", {u1});
    }
}

TEST_F(UpdateUnitTest, DeleteRemovesTheUnitClearsTheWindowAndAsksForAnother) {
    frmUpdateUnit* w = openUpdate();
    choose(w, u2);
    // Delete asks no confirmation first: the only box is the question after the removal, answered
    // Yes here.
    boxes->answer(Msg::Yes);
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Unit Record Deleted! \n\nDo you want to delete another Unit record? ");
    EXPECT_EQ(boxes->last().title, "Record Removed Successfully");
    EXPECT_EQ(boxes->last().icon, Msg::Question);
    EXPECT_EQ(boxes->last().defaultAnswer(), Msg::No);
    EXPECT_TRUE(storedUnit(u2).isEmpty());
    // The list is reloaded without u2, and the window is cleared.
    EXPECT_EQ(w->lvUnits()->rowCount(), 1);
    EXPECT_EQ(w->lblID()->text(), "");
    EXPECT_EQ(w->txtBox(Unit)->text(), "");
    EXPECT_TRUE(w->isVisible());

    // The last unit: the list is simply empty, and No closes the window.
    boxes->clear();
    choose(w, u1);
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"Unit Record Deleted! \n\nDo you want to delete another Unit record? "});
    EXPECT_EQ(w->lvUnits()->rowCount(), 0);
    EXPECT_EQ(storedUnitCount(), 0);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(UpdateUnitTest, ARefusedDeleteKeepsTheWindow) {
    frmUpdateUnit* w = openUpdate();
    choose(w, u2);
    // The record is removed behind the window, so Delete removes nothing and the chosen unit stays
    // shown.
    folder->openSecondConnection().exec("DELETE FROM tblUnits WHERE UnitID = ?", {u2});
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"Unit Record was NOT Deleted! "});
    EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(w->lblID()->text(), u2);
}

TEST_F(UpdateUnitTest, HeaderClicksSortAsTextAndLeaveTheChosenUnit) {
    // 100 and 90 differ in order as numbers and as text, which tells the two kinds of sort apart.
    folder->openSecondConnection().exec("UPDATE tblUnits SET SqFeet = 100 WHERE UnitID = ?", {u1});
    folder->openSecondConnection().exec("UPDATE tblUnits SET SqFeet = 90 WHERE UnitID = ?", {u2});
    frmUpdateUnit* w = openUpdate();
    choose(w, u2);
    RecordList* lv = w->lvUnits();
    const auto clickHeader = [&](int column) {
        QHeaderView* h = lv->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 5, 5));
    };
    const auto order = [&] { return lv->cell(0, 4) + "," + lv->cell(1, 4); };
    // Compared as text, "90" sorts after "100" because '9' comes after '1'. A descending sort
    // therefore puts 90 first.
    clickHeader(4);  // the first click sorts descending
    EXPECT_EQ(order(), "90,100");
    // The second click sorts ascending: "100" before "90".
    clickHeader(4);  // as text, 100 comes before 90
    EXPECT_EQ(order(), "100,90");
    // The direction keeps alternating across columns, so column 3 sorts descending and "2B" comes
    // before "1A". Sorting never changes the chosen unit.
    clickHeader(3);  // another column goes on alternating
    EXPECT_EQ(lv->cell(0, 3), "2B");
    EXPECT_EQ(w->lblID()->text(), u2);
    EXPECT_EQ(w->txtBox(Unit)->text(), "2B");
    // A save reloads the list in the store's order.
    boxes->answer(Msg::Yes);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    // The save reloads the list in the store's order, which puts u1 first whatever the last sort
    // was.
    EXPECT_EQ(lv->key(0), u1);
    EXPECT_TRUE(boxes->count() == 1);
}

TEST_F(UpdateUnitTest, EnterSelectsTheNextBoxesTextAndEndsOnTheFirstCheckBox) {
    frmUpdateUnit* w = openUpdate();
    choose(w, u1);
    w->txtBox(ParkingSpaces)->setFocus();
    // Enter moves to the next box, here the first telephone, and selects its text.
    QTest::keyClick(w->txtBox(ParkingSpaces), Qt::Key_Return);
    EXPECT_EQ(FocusedField(), w->txtBox(Emergency));
    EXPECT_EQ(w->txtBox(Emergency)->selectedText(), "1A phone 0");
    w->txtBox(Deposit)->setFocus();
    // Enter in the deposit box, the last text box, moves the focus to the first check box.
    QTest::keyClick(w->txtBox(Deposit), Qt::Key_Return);
    EXPECT_EQ(FocusedField(), w->chkBox(0));
    // Clicking the in-service box sends the focus to Save.
    QTest::mouseClick(w->chkBox(kInServiceFlag), Qt::LeftButton);
    EXPECT_EQ(FocusedField(), w->cmdSave());
    EXPECT_TRUE(boxes->empty());
}

TEST_F(UpdateUnitTest, AStoreWithoutBuildingsSaysSoAndStillLoadsTheList) {
    // The units are removed as well as the buildings, so the list is expected to load empty.
    folder->openSecondConnection().exec("DELETE FROM tblUnits");
    folder->openSecondConnection().exec("DELETE FROM tblBuildings");
    frmUpdateUnit* w = openUpdate();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "No Building Records Were Found! ");
    EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    // After the message the picker is empty, yet the list is still loaded, with 0 rows.
    EXPECT_EQ(w->buildingPicker()->count(), 0);
    EXPECT_EQ(w->lvUnits()->rowCount(), 0);
}

