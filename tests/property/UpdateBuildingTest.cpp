// The building update window: the list, the choice by mouse, the update and delete roads,
// Clear, the Enter chain and the sort rule.
#include "BuildingFixture.h"

#include "kit/Look.h"
#include "kit/RecordList.h"
#include "kit/StatusPanels.h"
#include "property/frmUpdateBuilding.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A valid building with its name in box 0, state in box 5 and square feet in box 10. These are the
// fields the list, sort and update tests tell apart.
QStringList building(const QString& name, const QString& sqFeet, const QString& state = "IL") {
    QStringList b = ValidBuildingBoxes();
    b[0] = name;
    b[5] = state;
    b[10] = sqFeet;
    return b;
}

class UpdateBuilding : public BuildingFixture {
protected:
    // Three buildings in the store, in this order.
    void seedThree() {
        // Three buildings B-1 to B-3 with distinct names, states and square feet. The counter is
        // set to 3 so it agrees with the last identifier.
        seedBuilding("B-1", building("Elm Court", "90"));
        seedBuilding("B-2", building("Birch Hall", "100", "OH"));
        seedBuilding("B-3", building("Ash Row", "5", "WA"));
        setBuildingCounter(3);
    }
    frmUpdateBuilding* open() {
        // qobject_cast gives null when the menu opened no window of this class, and the
        // expectation then fails the test.
        w = qobject_cast<frmUpdateBuilding*>(openByMenu("mnuUtilsUpdateBuildingRecords", "frmUpdateBuilding"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    RecordList* list() const { return w->lvBuildings(); }
    // The cell texts of one column, top to bottom, in the order the list shows them now, so the
    // text reflects any sort.
    QStringList column(int c) const {
        QStringList out;
        for (int r = 0; r < list()->rowCount(); ++r) out << list()->cell(r, c);
        return out;
    }
    void clickRow(int r) {
        // This clicks the middle of a row's column 1, which is inside the viewport without
        // scrolling.
        const QRect rect = list()->visualRect(list()->rows()->index(r, 1));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void clickHeader(int c) {
        QHeaderView* head = list()->header();
        // Scrolling first brings the column into view. Without it, a column scrolled off to the
        // right would have a header position outside the viewport and the click would miss.
        list()->scrollTo(list()->rows()->index(0, c));
        const QPoint at(head->sectionViewportPosition(c) + head->sectionSize(c) / 2, head->height() / 2);
        QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, at);
    }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    frmUpdateBuilding* w = nullptr;
};

}  // namespace

TEST_F(UpdateBuilding, OpensWithTheListOfBuildingsInTheStoresOrder) {
    seedThree();
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), "Tenvora  2.1.0   Update Building");
    EXPECT_EQ(w->lblHeader()->text(), kBusiness);
    EXPECT_TRUE(boxes->empty());
    ASSERT_EQ(list()->objectName(), "lvBuildings");
    // There are 21 columns, the identifier and then one per box; both address columns read
    // "ADDRESS" and two columns read "OWNER".
    const QStringList headers{"BID",       "BUILDING",  "OWNER",      "ADDRESS", "ADDRESS", "CITY",   "STATE/PROV",
                              "POST CODE", "COUNTRY",   "MGR / AGENT", "INSURER", "SQ FEET", "UNITS",  "EMERGENCY",
                              "FIRE DEPT", "POLICE",    "MAINT",      "OFFICE",  "CELL",    "FAX",    "OWNER"};
    // The widths are given in points and converted through Points, so the check holds at any
    // screen resolution.
    const QList<int> widths{40, 100, 100, 100, 72, 75, 75, 72, 75, 100, 75, 72, 72, 72, 72, 72, 72, 72, 72, 72, 72};
    ASSERT_EQ(list()->model()->columnCount(), 21);
    for (int c = 0; c < 21; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(list()->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
        EXPECT_EQ(list()->header()->sectionSize(c), Points(widths[c]));
        const auto align = Qt::Alignment(list()->model()->index(0, c).data(Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(align & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
    EXPECT_EQ(column(0), (QStringList{"B-1", "B-2", "B-3"}));
    EXPECT_EQ(list()->key(1), "B-2");
    EXPECT_EQ(column(1), (QStringList{"Elm Court", "Birch Hall", "Ash Row"}));
    EXPECT_EQ(column(11), (QStringList{"90", "100", "5"}));
    // List column c shows box c-1, so a row's columns 1 to 20 match the building's box texts in
    // order.
    for (int c = 1; c <= 20; ++c) EXPECT_EQ(list()->cell(2, c), building("Ash Row", "5", "WA")[c - 1]) << c;
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_TRUE(w->lblID()->text().isEmpty());
    // Opening chooses no building: the identifier label is empty and hidden.
    EXPECT_FALSE(w->lblID()->isVisible());
    EXPECT_EQ(w->cmdHelp(), nullptr);
    QStringList buttons;
    for (QPushButton* b : {w->cmdSave(), w->cmdDelete(), w->cmdClear(), w->cmdExit()}) buttons << b->text();
    EXPECT_EQ(buttons, (QStringList{"&Save", "&Delete", "&Clear", "e&Xit"}));
    EXPECT_EQ(w->statusPanels()->helpPanel()->text(), "Press F-1 For Help");
}

TEST_F(UpdateBuilding, BoxesRepeatTheAddWindowsLabelsWithTheirOwnLengths) {
    seedThree();
    ASSERT_TRUE(open());
    const QStringList labels{" Building Name", " Building Owner", " Address", " Address", " City",
                             " State / Prov", " Postal Code", " Country", " Manager / Agent", " Insured By",
                             " Square Feet In Building", " Units In This Bulding", " Emergency Phone",
                             " Fire Department Phone", " Police Department Phone", " Maintenance Phone",
                             " Manager Office Phone", " Manager Cell Phone", " Manager FAX Phone", " Owner Phone"};
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w->labelOf(w->txtBox(i))->text(), labels[i]);
        // Boxes 0 to 9 take 40 characters and boxes 10 to 18 take 25. The owner phone in box 19
        // keeps QLineEdit's default of 32767.
        const int want = i < 10 ? 40 : i == 19 ? 32767 : 25;  // 32767: no limit
        EXPECT_EQ(w->txtBox(i)->maxLength(), want);
        // Each box's top must lie below the list's top in window coordinates.
        EXPECT_GT(w->txtBox(i)->mapTo(w, QPoint(0, 0)).y(), list()->mapTo(w, QPoint(0, 0)).y()) << "under the list";
    }
}

TEST_F(UpdateBuilding, WithoutBuildingsTheListStaysEmptyAfterItsMessage) {
    // The main window opens the form directly rather than through the menu. This shows that the
    // form itself reports the empty store, then stays open with an empty list.
    main = std::make_unique<frmMain>();
    main->showChild("frmUpdateBuilding", [] { return new frmUpdateBuilding; });
    w = qobject_cast<frmUpdateBuilding*>(child("frmUpdateBuilding"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "No Building Records Were Found! ");
    EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(list()->rowCount(), 0);
    // A click in the empty list does nothing: no box, and nothing changes.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(boxes->count(), 1);
    EXPECT_TRUE(w->lblID()->text().isEmpty());
}

TEST_F(UpdateBuilding, TheMenuCommandWarnsWhenThereAreNoBuildings) {
    // Through the menu, the same empty store keeps the form from opening at all, yet shows the
    // same message.
    openByMenu("mnuUtilsUpdateBuildingRecords", "frmUpdateBuilding");
    EXPECT_EQ(child("frmUpdateBuilding"), nullptr);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "No Building Records Were Found! ");
}

TEST_F(UpdateBuilding, AClickFillsTheBoxesAndSelectsTheFirst) {
    seedThree();
    ASSERT_TRUE(open());
    // Text typed before the click must be replaced by the chosen building's address.
    w->txtBox(3)->setText("typed before");
    clickRow(1);
    EXPECT_EQ(w->lblID()->text(), "B-2");
    const QStringList want = building("Birch Hall", "100", "OH");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(w->txtBox(i)->text(), want[i]) << i;
    EXPECT_TRUE(w->txtBox(0)->hasFocus());
    EXPECT_EQ(w->txtBox(0)->selectedText(), "Birch Hall");
    EXPECT_TRUE(boxes->empty());
    // The clicked row is also recorded in SharedListItem.
    EXPECT_EQ(SharedListItem.row(), 1);
}

// A list with rows always has a highlighted row: the first one after each filling.
TEST_F(UpdateBuilding, TheFirstRowIsHighlightedAtOpeningWithoutBeingChosen) {
    seedThree();
    ASSERT_TRUE(open());
    // Row 0 is highlighted but not chosen, so the label and boxes stay empty until a click.
    EXPECT_EQ(list()->selectedRow(), 0);
    EXPECT_TRUE(w->lblID()->text().isEmpty());
    EXPECT_TRUE(w->txtBox(0)->text().isEmpty());
    const QRect last = list()->visualRect(list()->rows()->index(2, 1));
    // A click below the last row chooses whatever row is highlighted, here the first, even though
    // no row has been clicked yet.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 2 * last.height()));
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(w->lblID()->text(), "B-1");
    EXPECT_EQ(w->txtBox(0)->text(), "Elm Court");
}

TEST_F(UpdateBuilding, AClickBelowTheRowsChoosesTheHighlightedRowAgain) {
    seedThree();
    ASSERT_TRUE(open());
    clickRow(1);
    w->txtBox(0)->setText("typed over");
    const QRect last = list()->visualRect(list()->rows()->index(2, 1));
    const QPoint below(last.center().x(), last.bottom() + 2 * last.height());
    // The point must lie inside the viewport. Otherwise the click would fall outside the list and
    // the test would prove nothing.
    ASSERT_TRUE(list()->viewport()->rect().contains(below));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, below);
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(list()->selectedRow(), 1);
    EXPECT_EQ(w->lblID()->text(), "B-2");
    // The highlighted row 1 is chosen again, and the typed text gives way to the stored name.
    EXPECT_EQ(w->txtBox(0)->text(), "Birch Hall");
}

TEST_F(UpdateBuilding, AFieldWithoutAValueLeavesItsCellAndBoxEmpty) {
    seedThree();
    // Two columns are set to NULL through a second connection: Add2, which is list cell 4 and box
    // 3, and Phone4, which is list cell 20 and box 19.
    folder->openSecondConnection().exec("UPDATE tblBuildings SET Add2 = NULL, Phone4 = NULL WHERE BuildingID = 'B-2'");
    ASSERT_TRUE(open());
    EXPECT_EQ(list()->cell(1, 4), "");
    EXPECT_EQ(list()->cell(1, 20), "");
    EXPECT_EQ(list()->cell(1, 5), "Springfield") << "the filling goes on";
    EXPECT_EQ(list()->rowCount(), 3);
    w->txtBox(3)->setText("typed before");
    clickRow(1);
    EXPECT_EQ(w->txtBox(3)->text(), "");
    EXPECT_EQ(w->txtBox(19)->text(), "");
    EXPECT_EQ(w->txtBox(4)->text(), "Springfield");
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
}

TEST_F(UpdateBuilding, ArrowKeysAndEnterInTheListFillNothing) {
    seedThree();
    ASSERT_TRUE(open());
    clickRow(0);
    list()->setFocus();
    // Down moves the highlight and Return is taken, but neither one chooses a building, so the
    // boxes keep B-1's texts.
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(list()->selectedRow(), 1);
    EXPECT_EQ(w->lblID()->text(), "B-1");
    EXPECT_EQ(w->txtBox(0)->text(), "Elm Court");
    // Save still acts on the building last chosen by a click.
    w->txtBox(1)->setText("New Owner");
    click(w->cmdSave());
    const QList<QVariantMap> rows = storedBuildings();
    // The change is stored in the first building, the one last clicked, and not in the highlighted
    // second.
    EXPECT_EQ(rows[0]["Owner"], "New Owner");
    EXPECT_EQ(rows[1]["Owner"], "Dana Smith");
}

class UpdateBuildingChecks : public UpdateBuilding, public testing::WithParamInterface<ValidationCase> {};

TEST_P(UpdateBuildingChecks, FirstFailureOnlyWithItsMessageAndFocus) {
    const ValidationCase& c = GetParam();
    seedThree();
    ASSERT_TRUE(open());
    clickRow(0);
    type(w, TypedToFail(c));
    click(w->cmdSave());
    // Only the first failing check is reported, with one box and no further message.
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, c.updateMessage);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    QLineEdit* box = w->txtBox(c.box);
    EXPECT_TRUE(box->hasFocus());
    // After the check, the box holds the text trimmed of surrounding spaces.
    EXPECT_EQ(box->text(), QString(c.typed).trimmed());
    // Whether the failing box's text ends up selected depends on the case.
    if (c.selects) {
        EXPECT_EQ(box->selectedText(), box->text());
    } else {
        EXPECT_FALSE(box->hasSelectedText());
    }
    EXPECT_EQ(storedBuildings()[0]["Building"], "Elm Court") << "nothing stored";
    EXPECT_EQ(w->lblID()->text(), "B-1");
}

INSTANTIATE_TEST_SUITE_P(InOrder, UpdateBuildingChecks, testing::ValuesIn(kValidationCases));

TEST_F(UpdateBuilding, AnUpdateIsStoredAndTheListReloadedBeforeTheQuestion) {
    seedThree();
    ASSERT_TRUE(open());
    clickRow(1);
    w->txtBox(0)->setText("  Birch Hall East ");
    w->txtBox(5)->setText("oh");
    w->txtBox(7)->setText("usa");
    w->txtBox(10)->setText("12.5");
    w->txtBox(11)->setText("13.5");
    QStringList listWhenAsked;
    QString stateBoxWhenAsked;
    Msg::Shown asked;
    // The responder runs while the question is open, so it captures the list and the state box as
    // they are at that moment. Answering Yes then takes the Yes path.
    Msg::setResponder([&](const Msg::Shown& s) {
        asked = s;
        listWhenAsked = {list()->cell(1, 1), list()->cell(1, 6), list()->cell(1, 11), list()->cell(1, 12)};
        stateBoxWhenAsked = w->txtBox(5)->text();
        return Msg::Yes;
    });
    click(w->cmdSave());
    EXPECT_EQ(asked.text, "Building Record Updated! \n\nDo you want to update another Building record? ");
    EXPECT_EQ(asked.title, "Record Saved Successfully");
    EXPECT_EQ(asked.icon, Msg::Question);
    EXPECT_EQ(asked.buttons, Msg::YesNo);
    EXPECT_EQ(asked.defaultAnswer(), Msg::No);
    // The list was reloaded before the question and shows stored values: the trimmed name, "OH"
    // upper-cased, and 12.5 and 13.5 rounded half to even to 12 and 14.
    EXPECT_EQ(listWhenAsked, (QStringList{"Birch Hall East", "OH", "12", "14"}));
    // Only the stored state is upper-cased; the state box keeps "oh".
    EXPECT_EQ(stateBoxWhenAsked, "oh") << "the box keeps what was typed";
    const QList<QVariantMap> rows = storedBuildings();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1]["BuildingID"], "B-2");
    EXPECT_EQ(rows[1]["Building"], "Birch Hall East");
    EXPECT_EQ(rows[1]["State"], "OH");
    EXPECT_EQ(rows[1]["Country"], "USA");
    EXPECT_EQ(rows[1]["SqFeet"].toLongLong(), 12);
    EXPECT_EQ(rows[1]["Units"].toLongLong(), 14);
    EXPECT_EQ(rows[0]["Building"], "Elm Court");
    // Yes: no building chosen, the boxes empty, the focus in the list, the rows kept.
    EXPECT_TRUE(w->lblID()->text().isEmpty());
    // After Yes every box is empty and the focus is back in the list for the next choice.
    for (QLineEdit* box : w->txtBoxes()) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_EQ(list()->rowCount(), 3);
    EXPECT_EQ(child("frmUpdateBuilding"), w);
}

TEST_F(UpdateBuilding, NoAfterAnUpdateClosesTheWindow) {
    seedThree();
    ASSERT_TRUE(open());
    clickRow(2);
    // No is queued as the answer to the save question.
    boxes->answer(Msg::No);
    click(w->cmdSave());
    settle();
    // The window is checked only after settle(), by which time No has closed it.
    EXPECT_EQ(child("frmUpdateBuilding"), nullptr);
}

TEST_F(UpdateBuilding, ANumberBeyondThirtyTwoBitsEndsInTheSaveErrorBox) {
    seedThree();
    ASSERT_TRUE(open());
    clickRow(0);
    // "1,250" is valid in this locale, but "9999999999" overflows 32 bits. That error goes to the
    // general save error box, not to a field message.
    w->txtBox(10)->setText("1,250");
    w->txtBox(11)->setText("9999999999");
    click(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Error: 6 - Overflow");
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    EXPECT_EQ(storedBuildings()[0]["SqFeet"].toLongLong(), 90) << "nothing stored";
    EXPECT_EQ(w->lblID()->text(), "B-1");
    // Where the locale groups with commas, 1,250 is 1250.
    w->txtBox(11)->setText("-3");
    click(w->cmdSave());
    EXPECT_EQ(storedBuildings()[0]["SqFeet"].toLongLong(), 1250);
    EXPECT_EQ(storedBuildings()[0]["Units"].toLongLong(), -3);
}

TEST_F(UpdateBuilding, ABuildingWithUnitsIsNotDeleted) {
    seedThree();
    // One unit tied to B-2 blocks its delete, and the boxes, the choice and the list are kept.
    seedUnit("U-1", "B-2");
    ASSERT_TRUE(open());
    clickRow(1);
    click(w->cmdDelete());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text,
              "This Building has Units assigned to it! It can't be deleted until all the Units are deleted. ");
    EXPECT_EQ(boxes->last().title, "  ** WARNING **  BUILDING WITH UNITS");
    EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
    EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
    EXPECT_EQ(storedBuildings().size(), 3);
    EXPECT_EQ(w->lblID()->text(), "B-2");
    EXPECT_EQ(w->txtBox(0)->text(), "Birch Hall");
    EXPECT_EQ(list()->rowCount(), 3);
}

TEST_F(UpdateBuilding, ADeleteGoesWithoutAQuestionAndReloadsTheList) {
    seedThree();
    ASSERT_TRUE(open());
    clickRow(1);
    QStringList keysWhenAsked;
    bool clearedWhenAsked = false;
    Msg::Shown asked;
    // The responder captures the state during the question: by then the list is reloaded without
    // B-2 and the boxes are cleared.
    Msg::setResponder([&](const Msg::Shown& s) {
        asked = s;
        for (int r = 0; r < list()->rowCount(); ++r) keysWhenAsked << list()->key(r);
        clearedWhenAsked = w->lblID()->text().isEmpty() && w->txtBox(0)->text().isEmpty();
        return Msg::Yes;
    });
    // Delete asks no confirmation first, so the only box is the question shown after the delete.
    click(w->cmdDelete());
    EXPECT_EQ(asked.text, "Building Record Deleted! \n\nDo you want to delete another Building record? ");
    EXPECT_EQ(asked.title, "Record Removed Successfully");
    EXPECT_EQ(asked.icon, Msg::Question);
    EXPECT_EQ(asked.defaultAnswer(), Msg::No);
    EXPECT_EQ(keysWhenAsked, (QStringList{"B-1", "B-3"}));
    EXPECT_TRUE(clearedWhenAsked);
    const QList<QVariantMap> rows = storedBuildings();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1]["BuildingID"], "B-3");
    EXPECT_EQ(child("frmUpdateBuilding"), w) << "Yes keeps the window open";
}

TEST_F(UpdateBuilding, DeletingTheLastBuildingShowsTheEmptyListFirst) {
    seedBuilding("B-1", building("Elm Court", "90"));
    ASSERT_TRUE(open());
    clickRow(0);
    // Answers are queued in order: OK for the empty-list message, then Yes for the question. The
    // texts show that the empty-list message comes first.
    boxes->answer(Msg::OK);
    boxes->answer(Msg::Yes);
    click(w->cmdDelete());
    EXPECT_EQ(boxes->texts(), (QStringList{"No Building Records Were Found! ",
                                           "Building Record Deleted! \n\nDo you want to delete another Building "
                                           "record? "}));
    EXPECT_TRUE(storedBuildings().isEmpty());
    EXPECT_EQ(list()->rowCount(), 0);
    for (QLineEdit* box : w->txtBoxes()) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(child("frmUpdateBuilding"), w);
    // No after a delete closes the window.
    seedBuilding("B-2", building("Oak Row", "10"));
    // Clear, then a direct LoadBuildingList, fills the list with the newly seeded B-2 so that a
    // row can be clicked.
    click(w->cmdClear());
    w->LoadBuildingList();
    clickRow(0);
    boxes->answer(Msg::No);
    click(w->cmdDelete());
    settle();
    EXPECT_EQ(child("frmUpdateBuilding"), nullptr);
}

TEST_F(UpdateBuilding, ClearEmptiesTheBoxesAndKeepsTheRowsAndTheirOrder) {
    seedThree();
    ASSERT_TRUE(open());
    // The names are already stored in descending order, so this first descending click leaves the
    // rows where they are.
    clickHeader(1);  // descending by name
    clickRow(0);
    EXPECT_EQ(w->lblID()->text(), "B-1");
    click(w->cmdClear());
    for (QLineEdit* box : w->txtBoxes()) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(w->lblID()->text().isEmpty());
    EXPECT_TRUE(list()->hasFocus());
    // Clear leaves the rows in their sorted order and the highlight on row 0.
    EXPECT_EQ(column(1), (QStringList{"Elm Court", "Birch Hall", "Ash Row"}));
    EXPECT_EQ(list()->selectedRow(), 0) << "the highlight stays";
    EXPECT_TRUE(boxes->empty());
}

TEST_F(UpdateBuilding, AHeaderClickReversesTheListsOrderAndSortsOnceAsText) {
    seedThree();
    ASSERT_TRUE(open());
    clickRow(0);
    clickHeader(1);  // first click: descending
    EXPECT_EQ(column(1), (QStringList{"Elm Court", "Birch Hall", "Ash Row"}));
    // A new column starts ascending and compares as text, so "100" comes before "5", which comes
    // before "90". A second click on the same column reverses that order.
    clickHeader(11);  // another column: ascending, as text ("100" before "5" before "90")
    EXPECT_EQ(column(11), (QStringList{"100", "5", "90"}));
    clickHeader(11);
    EXPECT_EQ(column(11), (QStringList{"90", "5", "100"}));
    // Sorting leaves the choice and the boxes alone.
    EXPECT_EQ(w->lblID()->text(), "B-1");
    EXPECT_EQ(w->txtBox(0)->text(), "Elm Court");
    // Rows loaded later come in the store's order.
    boxes->answer(Msg::Yes);
    // Saving with Yes reloads the list, which comes back in the store's order B-1 to B-3, so the
    // sort is undone.
    click(w->cmdSave());
    EXPECT_EQ(column(0), (QStringList{"B-1", "B-2", "B-3"}));
}

TEST_F(UpdateBuilding, EnterSelectsTheNextBoxsTextAndStopsOnSave) {
    seedThree();
    ASSERT_TRUE(open());
    clickRow(0);
    const QStringList shown = building("Elm Court", "90");
    for (int i = 0; i < 19; ++i) {
        w->txtBox(i)->setFocus();
        press(w->txtBox(i), Qt::Key_Return);
        EXPECT_TRUE(w->txtBox(i + 1)->hasFocus()) << "Enter in box " << i;
        // Enter moves the focus to the next box and selects all of its text, and the box that was
        // left keeps its own text.
        EXPECT_EQ(w->txtBox(i + 1)->selectedText(), shown[i + 1]) << "box " << i + 1;
        EXPECT_EQ(w->txtBox(i)->text(), shown[i]);
    }
    w->txtBox(19)->setFocus();
    press(w->txtBox(19), Qt::Key_Return);
    // Enter in the last box only moves the focus to Save, so nothing is saved and no box appears.
    EXPECT_TRUE(w->cmdSave()->hasFocus());
    EXPECT_TRUE(boxes->empty()) << "Save is not pressed";
}

TEST_F(UpdateBuilding, AStoreRefusalOfTheUpdateKeepsTheBoxesAndTheChoice) {
    seedThree();
    ASSERT_TRUE(open());
    clickRow(1);
    // Deleting the chosen building through a second connection makes the store refuse the update
    // of a row that no longer exists.
    folder->openSecondConnection().exec("DELETE FROM tblBuildings WHERE BuildingID = 'B-2'");
    w->txtBox(0)->setText("Birch Hall East");
    click(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Building Record was NOT Updated! ");
    EXPECT_EQ(boxes->last().title, "Tenvora  ERROR");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(w->txtBox(0)->text(), "Birch Hall East");
    EXPECT_EQ(w->lblID()->text(), "B-2");
    // After a refusal the list is not reloaded, so the deleted B-2 is still listed.
    EXPECT_EQ(list()->rowCount(), 3) << "no reload after a refusal";
}

TEST_F(UpdateBuilding, AStoreRefusalOfTheDeleteKeepsTheBoxesAndTheChoice) {
    seedThree();
    ASSERT_TRUE(open());
    clickRow(2);
    // Here the deletion underneath makes the store refuse the delete, which is reported with an
    // exclamation icon rather than the update's critical one.
    folder->openSecondConnection().exec("DELETE FROM tblBuildings WHERE BuildingID = 'B-3'");
    click(w->cmdDelete());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Building Record was NOT Deleted! ");
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
    EXPECT_EQ(w->lblID()->text(), "B-3");
    EXPECT_EQ(w->txtBox(0)->text(), "Ash Row");
}

// The building's units cannot be looked for: the box names the error, not units the building
// may not have, and nothing is deleted.
TEST_F(UpdateBuilding, AUnitsCheckThatFailsNamesItsErrorAndDeletesNothing) {
    seedThree();
    ASSERT_TRUE(open());
    clickRow(0);
    // Dropping tblUnits makes the check for the building's units fail, and the message carries the
    // database's own error text.
    folder->openSecondConnection().exec("DROP TABLE tblUnits");
    click(w->cmdDelete());
    ASSERT_EQ(boxes->count(), 1);
    const QString text = boxes->last().text;
    EXPECT_TRUE(text.startsWith("Error: ")) << text.toStdString();
    EXPECT_TRUE(text.contains("no such table: tblUnits")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\n\nNothing was deleted.")) << text.toStdString();
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(storedBuildings().size(), 3);
    EXPECT_FALSE(w->lblID()->text().isEmpty());
}
