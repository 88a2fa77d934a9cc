// The renter update window: its list, the pick, updates and moves, deletes, and what the store
// then holds, read back through a second connection.
#include "RenterFixture.h"

#include "kit/Look.h"
#include "kit/Picker.h"
#include "kit/RecordList.h"
#include "platform/Clock.h"
#include "platform/Pointer.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"
#include "tenancy/RenterRecord.h"
#include "tenancy/frmUpdateRenter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

using namespace RenterRecord;

namespace {

// The real store, with a renter list that can be made unreadable.
bool gRentersFail = false;
// Only GetRenters can fail; setting gRentersFail makes it throw the same error an unreadable store
// would, and everything else forwards to the real store.
class RentersStore : public ForwardingStore {
public:
    using ForwardingStore::ForwardingStore;
    Recordset GetRenters() override {
        if (gRentersFail) throw RunError(ErrNo::DatabaseError, "database disk image is malformed");
        return ForwardingStore::GetRenters();
    }
};

class UpdateRenter : public RenterTest {
protected:
    // gRentersFail is a global, so it is reset here in case an earlier test left it set. Two
    // buildings share the name Maple Court and each has a unit 1A, so a building must be told
    // apart by its identifier. With Moreau in Maple Court 1A and Doe in Birch Hall 7, the vacant
    // units are the first building's 1B and the twin building's 1A.
    void SetUp() override {
        RenterTest::SetUp();
        gRentersFail = false;
        maple = addBuilding("Maple Court");
        u1a = addUnit(maple, "Maple Court", "1A");
        u1b = addUnit(maple, "Maple Court", "1B");
        birch = addBuilding("Birch Hall");
        u7 = addUnit(birch, "Birch Hall", "7");
        twin = addBuilding("Maple Court");  // a second building of the same name
        twin1a = addUnit(twin, "Maple Court", "1A");
        moreau = addRenter("Moreau", u1a, "Maple Court", "1A");
        doe = addRenter("Doe", u7, "Birch Hall", "7");
    }
    frmUpdateRenter* open() { return show(new frmUpdateRenter); }
    // The list is searched row by row for the renter key; -1 means the renter is not listed.
    int rowOf(frmUpdateRenter* w, const QString& renterId) {
        for (int r = 0; r < w->lvRenters()->rowCount(); ++r)
            if (w->lvRenters()->key(r) == renterId) return r;
        return -1;
    }
    // A click on the renter's row, as a user makes it.
    void pick(frmUpdateRenter* w, const QString& renterId) {
        const int row = rowOf(w, renterId);
        // An ASSERT failure here returns only from pick, but it still marks the test as failed.
        ASSERT_GE(row, 0);
        // Column 1 holds the last name; clicking the centre of that cell goes through the same
        // mouse path a user takes.
        const QRect cell = w->lvRenters()->visualRect(w->lvRenters()->rows()->index(row, 1));
        QTest::mouseClick(w->lvRenters()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The question text is rebuilt exactly, so a change in its wording fails every move test.
    QString moveQuestion(const QString& from, const QString& to) {
        return "You have changed the Renter's Unit number from " + from + " to " + to +
               ". This indicates the Renter is moving from one Unit to another Unit. Is this correct?";
    }
    QString maple, birch, twin, u1a, u1b, u7, twin1a, moreau, doe;
};

// Snapshots every visible value of the window, so a pick by click and a pick by Enter can be
// compared as a whole.
QStringList formTexts(frmUpdateRenter* w) {
    QStringList t;
    for (QLineEdit* box : w->txtBoxes()) t << box->text();
    for (int i = 0; i < 6; ++i) t << w->cboBox(i)->currentText();
    for (QLabel* l : {w->lblID(), w->lblUnit(), w->lblUID(), w->lblTax(), w->lblTotal()}) t << l->text();
    for (int i = 0; i < 3; ++i) t << w->chkBox(i)->flagText();
    t << w->moveInDate()->date().toString(Qt::ISODate);
    return t;
}

}  // namespace

// Before any pick the renter fields are empty, and the building list stands on its first entry,
// Maple Court, whose only vacant unit 1B is shown with its identifier. The list shows stored
// amounts unformatted ("500") and has 44 columns, with widths given in twips.
TEST_F(UpdateRenter, OpensWithEveryRenterListedAndNoneSelected) {
    frmUpdateRenter* w = open();
    EXPECT_EQ(w->windowTitle(), "Tenvora  2.1.0   Update Renter");
    EXPECT_EQ(w->lblHeader()->text(), "Elm Court Rentals");
    EXPECT_TRUE(w->hasMinimizeButton());
    EXPECT_EQ(w->helpTopic(), "updating records.htm");
    ASSERT_EQ(w->lvRenters()->rowCount(), 2);
    EXPECT_EQ(w->lvRenters()->key(0), moreau);
    EXPECT_EQ(w->lvRenters()->cell(0, 1), "Moreau");
    EXPECT_TRUE(w->lvRenters()->cell(0, 3).isEmpty());     // no middle name
    EXPECT_EQ(w->lvRenters()->cell(0, 33), "500");          // amounts as stored, no format
    EXPECT_EQ(w->lvRenters()->cell(0, kUnitIdColumn), u1a);
    EXPECT_EQ(w->lvRenters()->cell(0, kBuildingIdCell), maple);
    EXPECT_TRUE(w->lblID()->text().isEmpty());
    EXPECT_TRUE(w->lblUnit()->text().isEmpty());
    EXPECT_EQ(w->cboBox(0)->currentText(), "Cat");
    EXPECT_EQ(w->cboBox(2)->currentText(), "Apartment - Single Unit");
    EXPECT_EQ(w->cboBox(1)->currentText(), "Maple Court");
    EXPECT_EQ(w->cboBox(4)->currentText(), maple);
    EXPECT_EQ(w->cboBox(3)->currentText(), "1B");
    EXPECT_EQ(w->lblUID()->text(), u1b);
    EXPECT_EQ(w->moveInDate()->date(), QDate(2010, 2, 4));
    EXPECT_EQ(FocusedField(), w->lvRenters());
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join(" | ").toStdString();

    const QList<ListColumn>& columns = frmUpdateRenter::RenterListColumns();
    ASSERT_EQ(columns.size(), 44);
    EXPECT_EQ(columns[0].header, "RID");
    EXPECT_EQ(columns[0].width, Twips(800));
    EXPECT_EQ(columns[24].header, "MARRIED");
    EXPECT_EQ(columns[24].align, Qt::AlignHCenter);
    EXPECT_EQ(columns[41].header, "TOTAL");
    EXPECT_EQ(columns[41].align, Qt::AlignRight);
    EXPECT_EQ(columns[43].header, "UID");
    EXPECT_EQ(w->lvRenters()->header()->count(), 44);
}

// Giving Roe the last vacant unit of the first Maple Court makes that building full at load, which
// shows its no-vacancy message followed by two building messages.
TEST_F(UpdateRenter, AFullFirstBuildingAtLoadShowsItsMessages) {
    addRenter("Roe", u1b, "Maple Court", "1B");
    open();
    EXPECT_EQ(boxes->texts(), (QStringList{"Maple Court has no vacant units available! ",
                                           "One Building has no vacant units available to rent! ",
                                           "One Building has no vacant units available to rent! "}));
}

TEST_F(UpdateRenter, AnUnreadableRenterListShowsTheErrorBoxOnce) {
    // The override is installed before the flag is set, and the flag is cleared right after
    // opening. The error box then shows "number - text", the pointer is back to default, and the
    // store still holds both renters.
    StoreOverride<RentersStore> store;
    gRentersFail = true;
    frmUpdateRenter* w = open();
    gRentersFail = false;
    EXPECT_EQ(boxes->texts(), (QStringList{"3709 - database disk image is malformed"}));
    EXPECT_EQ(w->lvRenters()->rowCount(), 0);
    EXPECT_EQ(ScreenPointer(), Pointer::Default);
    EXPECT_EQ(storedRenterCount(), 2);
}

// The list shows "500", while the picked form shows the deposit formatted as "500.00" and the
// total as "1210.00". After Clear, selecting the row and pressing Enter must reproduce the clicked
// state exactly.
TEST_F(UpdateRenter, AClickAndEnterPickAlikeAndASaveThenAsksNothing) {
    frmUpdateRenter* w = open();
    pick(w, moreau);
    const QStringList byClick = formTexts(w);
    EXPECT_EQ(w->lblID()->text(), moreau);
    EXPECT_EQ(w->lblUnit()->text(), "1A");
    EXPECT_EQ(w->lblUID()->text(), u1a);
    EXPECT_EQ(w->cboBox(3)->currentText(), "1A");
    EXPECT_EQ(w->cboBox(4)->currentText(), maple);
    EXPECT_EQ(w->txtBox(kUpdateBirthDateBox)->text(), "12/31/1990");
    EXPECT_EQ(w->txtBox(Deposit)->text(), "500.00");
    EXPECT_EQ(w->txtBox(PetFee)->text(), "0.00");
    EXPECT_EQ(w->lblTotal()->text(), "1210.00");
    EXPECT_EQ(w->txtBox(kUpdateMailBox)->text(), "MB-1");
    EXPECT_EQ(w->moveInDate()->date(), QDate(2024, 3, 1));
    EXPECT_EQ(FocusedField(), w->txtBox(LName));
    EXPECT_EQ(w->txtBox(LName)->selectedText(), "Moreau");

    QTest::mouseClick(w->cmdClear(), Qt::LeftButton);
    w->lvRenters()->selectRow(rowOf(w, moreau));
    w->lvRenters()->setFocus();
    QTest::keyClick(w->lvRenters(), Qt::Key_Return);
    EXPECT_EQ(formTexts(w), byClick);

    w->txtBox(Phone1)->setText("819-555-7777");
    // The renter's own unit typed again in small letters is no move.
    w->cboBox(3)->setFocus();
    w->cboBox(3)->lineEdit()->selectAll();
    QTest::keyClicks(w->cboBox(3)->lineEdit(), "1a");
    ASSERT_EQ(w->cboBox(3)->currentText(), "1a");
    // The answers are queued in the order the boxes appear: Yes to updating another record, which
    // clears the window, then No to printing.
    boxes->answer(Msg::Yes);
    boxes->answer(Msg::No);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 2);  // no move question: the another-record question, the print offer
    EXPECT_EQ(boxes->shown()[0].text, "Renter Record Updated! \n\nDo you want to update another Renter record? ");
    EXPECT_EQ(boxes->shown()[0].title, "Record Saved Successfully");
    EXPECT_EQ(boxes->shown()[1].text, "Do you want to print this Renter Record? ");
    const QVariantMap r = storedRenter(moreau);
    EXPECT_EQ(r["Phone1"].toString(), "819-555-7777");
    // Typing "1a" over the renter's own unit changes nothing: the stored unit stays "1A" with the
    // same identifier.
    EXPECT_EQ(r["UnitID"].toString(), u1a);
    EXPECT_EQ(r["Unit"].toString(), "1A");
    EXPECT_EQ(r["MailBox"].toString(), "MB-1");
    EXPECT_TRUE(w->lblID()->text().isEmpty());  // Yes cleared the window
}

// Enter walks the form from Last Name to the total button; a check box, where Enter does
// nothing, is left with Tab. Enter on the building list refills its vacant units, and while the
// list stands on the renter's own building the renter's own unit stays shown.
TEST_F(UpdateRenter, TheEnterWalkKeepsTheRentersOwnUnit) {
    frmUpdateRenter* w = open();
    pick(w, moreau);
    ASSERT_EQ(FocusedField(), w->txtBox(LName));
    QStringList walked;
    // The step limit stops the loop if focus never reaches the total button, instead of hanging
    // the test.
    for (int step = 0; step < 60 && FocusedField() != w->cmdTotal(); ++step) {
        walked << FocusedField()->objectName();
        const bool checkBox = FocusedField()->objectName().startsWith("chkBox");
        QTest::keyClick(QApplication::focusWidget(), checkBox ? Qt::Key_Tab : Qt::Key_Return);
    }
    ASSERT_EQ(FocusedField(), w->cmdTotal());
    EXPECT_TRUE(walked.contains("cboBox_1"));
    EXPECT_EQ(w->cboBox(3)->currentText(), "1A");
    EXPECT_EQ(w->lblUID()->text(), u1a);
    // Enter on the building list refetched its vacant units, which are only "1B", yet the renter's
    // own 1A stays the current text and identifier.
    EXPECT_EQ(Entries(w->cboBox(3)), (QStringList{"1B"}));  // fetched again

    w->txtBox(Phone1)->setText("819-555-4444");
    boxes->answer(Msg::Yes);
    boxes->answer(Msg::No);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), (QStringList{"Renter Record Updated! \n\nDo you want to update another Renter record? ",
                                           "Do you want to print this Renter Record? "}));
    const QVariantMap r = storedRenter(moreau);
    EXPECT_EQ(r["Phone1"].toString(), "819-555-4444");
    EXPECT_EQ(r["UnitID"].toString(), u1a);
    EXPECT_EQ(r["Unit"].toString(), "1A");
    // A save that is not a move leaves the vacancy of both units as it was.
    EXPECT_EQ(storedUnit(u1a)["Vacant"].toString(), "NO");
    EXPECT_EQ(storedUnit(u1b)["Vacant"].toString(), "YES");
}

// Doe's Birch Hall has no other unit: the pick shows its warning and nothing else, and a change
// of the telephone is saved in Doe's own unit.
TEST_F(UpdateRenter, ARenterOfAFullBuildingIsShownAfterItsWarningAndSaved) {
    frmUpdateRenter* w = open();
    pick(w, doe);
    EXPECT_EQ(boxes->texts(), (QStringList{"Birch Hall has no vacant units available! "}));
    EXPECT_EQ(boxes->last().title, "NO VACANCY");
    EXPECT_EQ(w->cboBox(3)->currentText(), "7");
    EXPECT_EQ(w->lblUID()->text(), u7);
    EXPECT_EQ(FocusedField(), w->txtBox(LName));

    w->txtBox(Phone1)->setText("819-555-3333");
    // The warning from the pick is dropped, so the count below covers only the save's two boxes.
    boxes->clear();
    boxes->answer(Msg::Yes);
    boxes->answer(Msg::No);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 2) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->shown()[0].title, "Record Saved Successfully");
    EXPECT_EQ(storedRenter(doe)["Phone1"].toString(), "819-555-3333");
    EXPECT_EQ(storedRenter(doe)["UnitID"].toString(), u7);
}

// Another building without vacancy leaves no unit: the save names it before any move question.
TEST_F(UpdateRenter, AFullBuildingChosenLeavesNoUnitAndTheSaveNamesIt) {
    // Choosing Birch Hall, which has no vacant unit, leaves the unit list empty. The save stops at
    // the missing unit, stores nothing and keeps the renter in the window.
    frmUpdateRenter* w = open();
    pick(w, moreau);
    w->buildingPicker()->selectIndex(1);  // Birch Hall, whose one unit Doe occupies
    w->txtBox(Phone1)->setText("changed");
    boxes->clear();
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), (QStringList{"Vacant Unit is missing! "}));
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(FocusedField(), w->cboBox(3));
    const QVariantMap r = storedRenter(moreau);
    EXPECT_EQ(r["UnitID"].toString(), u1a);
    EXPECT_NE(r["Phone1"].toString(), "changed");
    EXPECT_EQ(w->lblID()->text(), moreau);
}

// Married, Children and Pets each show the renter's own stored column, whichever way they are set.
TEST_F(UpdateRenter, APickChecksEachBoxFromItsOwnColumn) {
    // The renters are added with their flags set, and the stored columns are asserted first, so a
    // failure tells a wrong store write apart from a wrong pick.
    const struct {
        QString renter;
        QStringList flags;  // Married, Children, Pets
    } cases[] = {
        {addRenter("Roe", u1b, "Maple Court", "1B", {.married = true, .pets = true}), {"YES", "NO", "YES"}},
        {addRenter("Poe", twin1a, "Maple Court", "1A", {.children = true}), {"NO", "YES", "NO"}},
    };
    frmUpdateRenter* w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags.join('/').toStdString());
        const QVariantMap stored = storedRenter(c.renter);
        ASSERT_EQ((QStringList{stored["Married"].toString(), stored["Children"].toString(), stored["Pets"].toString()}),
                  c.flags);
        pick(w, c.renter);
        EXPECT_EQ((QStringList{w->chkBox(0)->flagText(), w->chkBox(1)->flagText(), w->chkBox(2)->flagText()}), c.flags);
    }
}

// An invoice is stored that leaves a balance of 651 against the 1210 charged. The pick shows the
// total as 651.00, and the update must keep BalDue at 651 rather than recomputing it from the
// charges.
TEST_F(UpdateRenter, AnUpdateKeepsTheBalanceThatStatementsLeft) {
    QStringList s(17);
    s[12] = "Ada  Moreau";
    s[13] = moreau;
    s[14] = s[15] = "S-1";
    QList<float> amounts(13, 0.0f);
    amounts[0] = storedRenter(moreau)["BalDue"].toFloat();  // a statement starts from the balance as it stands
    amounts[11] = 651.0f;
    ASSERT_TRUE(Store().AddInvoice(s, amounts, QDate(2024, 4, 1)));
    frmUpdateRenter* w = open();
    pick(w, moreau);
    EXPECT_EQ(w->lblTotal()->text(), "651.00");
    w->txtBox(Phone1)->setText("819-555-8888");
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    const QVariantMap r = storedRenter(moreau);
    EXPECT_EQ(r["Phone1"].toString(), "819-555-8888");
    EXPECT_DOUBLE_EQ(r["BalDue"].toDouble(), 651.0);
    window.release();  // No closed it
}

// Answering No to the move question stores nothing and leaves unit 1B vacant. The typed telephone
// stays in the window and focus returns to the unit list, with No as the question's default.
TEST_F(UpdateRenter, AMoveAnsweredNoStoresNothing) {
    frmUpdateRenter* w = open();
    pick(w, moreau);
    w->txtBox(Phone1)->setText("changed");
    w->cboBox(3)->setFocus();
    w->unitPicker()->selectText("1B");
    boxes->answer(Msg::No);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, moveQuestion("1A", "1B"));
    EXPECT_EQ(boxes->last().title, "UNIT NUMBER HAS CHANGED");
    EXPECT_EQ(boxes->last().icon, Msg::Question);
    EXPECT_EQ(boxes->last().defaultAnswer(), Msg::No);
    EXPECT_EQ(FocusedField(), w->cboBox(3));
    EXPECT_EQ(storedRenter(moreau)["UnitID"].toString(), u1a);
    EXPECT_NE(storedRenter(moreau)["Phone1"].toString(), "changed");
    EXPECT_EQ(storedUnit(u1b)["Vacant"].toString(), "YES");
    EXPECT_EQ(w->txtBox(Phone1)->text(), "changed");
    EXPECT_EQ(w->lblID()->text(), moreau);
}

// Three answers: Yes to the move, Yes to updating another record, No to printing. The move frees
// 1A and empties its Renter column, occupies 1B, and the list shows the new unit.
TEST_F(UpdateRenter, AMoveAnsweredYesFreesTheOldUnitAndLetsTheNewOne) {
    frmUpdateRenter* w = open();
    pick(w, moreau);
    w->unitPicker()->selectText("1B");
    boxes->answer(Msg::Yes);
    boxes->answer(Msg::Yes);
    boxes->answer(Msg::No);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 3);
    EXPECT_EQ(boxes->shown()[0].text, moveQuestion("1A", "1B"));
    EXPECT_EQ(boxes->shown()[1].title, "Record Saved Successfully");
    const QVariantMap r = storedRenter(moreau);
    EXPECT_EQ(r["UnitID"].toString(), u1b);
    EXPECT_EQ(r["Unit"].toString(), "1B");
    EXPECT_EQ(storedUnit(u1a)["Vacant"].toString(), "YES");
    EXPECT_EQ(storedUnit(u1a)["Renter"].toString(), "");
    EXPECT_EQ(storedUnit(u1b)["Vacant"].toString(), "NO");
    // The list was filled again before the question.
    EXPECT_EQ(w->lvRenters()->cell(rowOf(w, moreau), kUnitColumn), "1B");
}

// The twin building's 1A has the same number but a different identifier, so the move question
// appears as "from 1A to 1A", and the renter ends up in the twin building's unit and building.
TEST_F(UpdateRenter, TheSameNumberInAnotherBuildingAsksFirst) {
    frmUpdateRenter* w = open();
    pick(w, moreau);
    w->buildingPicker()->selectIndex(2);  // the other Maple Court, whose vacant unit is 1A too
    ASSERT_EQ(w->cboBox(3)->currentText(), "1A");
    boxes->answer(Msg::Yes);
    boxes->answer(Msg::No);
    boxes->answer(Msg::No);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_GE(boxes->count(), 1);
    EXPECT_EQ(boxes->shown()[0].text, moveQuestion("1A", "1A"));
    const QVariantMap r = storedRenter(moreau);
    EXPECT_EQ(r["UnitID"].toString(), twin1a);
    EXPECT_EQ(r["BuildingID"].toString(), twin);
    EXPECT_EQ(storedUnit(u1a)["Vacant"].toString(), "YES");
    window.release();  // No closed it
}

// A unit number typed by hand that is not in the list is first asked about as a move, then refused
// with an error box; the stored renter keeps 1A.
TEST_F(UpdateRenter, ATypedUnitNumberIsRefused) {
    frmUpdateRenter* w = open();
    pick(w, moreau);
    w->cboBox(3)->setFocus();
    w->cboBox(3)->lineEdit()->selectAll();
    QTest::keyClicks(w->cboBox(3)->lineEdit(), "9Z");
    boxes->answer(Msg::Yes);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), (QStringList{moveQuestion("1A", "9Z"), "Renter Record was NOT Updated! "}));
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().title, "Tenvora  ERROR");
    const QVariantMap r = storedRenter(moreau);
    EXPECT_EQ(r["Unit"].toString(), "1A");
    EXPECT_EQ(r["UnitID"].toString(), u1a);
    EXPECT_EQ(w->lblID()->text(), moreau);
}

// The pick chooses the building by its identifier, not its name, so Roe's building is list entry
// 2, the second Maple Court.
TEST_F(UpdateRenter, ARenterOfTheSecondBuildingOfOneNameShowsThatBuilding) {
    const QString roe = addRenter("Roe", twin1a, "Maple Court", "1A");
    frmUpdateRenter* w = open();
    pick(w, roe);
    EXPECT_EQ(w->cboBox(1)->currentIndex(), 2);
    EXPECT_EQ(w->cboBox(4)->currentText(), twin);
    EXPECT_EQ(w->lblUID()->text(), twin1a);
    EXPECT_EQ(w->cboBox(3)->currentText(), "1A");
}

// The shown unit is the twin building's 1A, yet the delete frees the renter's own unit u1a, and
// twin1a stays vacant. The QPointer can tell whether the window was deleted, and processEvents
// lets a deferred close or deletion run first. release makes the fixture give up its hold on the
// window the No answer closed.
TEST_F(UpdateRenter, ADeleteAfterChoosingAnotherBuildingFreesTheRentersOwnUnit) {
    frmUpdateRenter* w = open();
    pick(w, moreau);
    w->buildingPicker()->selectIndex(2);  // the unit list now stands on the other building's unit
    QPointer<frmUpdateRenter> alive(w);
    boxes->answer(Msg::No);
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), (QStringList{"Renter Record Deleted! \n\nDo you want to delete another Renter record? "}));
    EXPECT_EQ(boxes->last().title, "Record Removed Successfully");
    EXPECT_TRUE(storedRenter(moreau).isEmpty());
    EXPECT_EQ(storedUnit(u1a)["Vacant"].toString(), "YES");
    EXPECT_EQ(storedUnit(u1a)["Renter"].toString(), "");
    EXPECT_EQ(storedUnit(twin1a)["Vacant"].toString(), "YES");
    EXPECT_EQ(storedRenterCount(), 1);
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
    window.release();
}

TEST_F(UpdateRenter, DeletingTheLastRenterEmptiesTheListWithItsMessageOnce) {
    // Doe is removed through the store first, so deleting Moreau empties the list. The empty-list
    // notice appears before the delete-another question, and Yes keeps the window open with focus
    // on the empty list.
    ASSERT_TRUE(Store().DeleteRenter({doe, "", ""}));
    frmUpdateRenter* w = open();
    pick(w, moreau);
    boxes->answer(Msg::OK);   // the empty list's notice comes before the question
    boxes->answer(Msg::Yes);  // delete another: the window stays open
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), (QStringList{"No Renter Records Were Found! ",
                                           "Renter Record Deleted! \n\nDo you want to delete another Renter record? "}));
    EXPECT_EQ(boxes->shown()[0].icon, Msg::Exclamation);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lvRenters()->rowCount(), 0);
    EXPECT_TRUE(w->lblID()->text().isEmpty());
    EXPECT_EQ(FocusedField(), w->lvRenters());
    EXPECT_EQ(storedRenterCount(), 0);
}

// Clear empties every box and label, sets the building list back to its first entry with vacant
// unit 1B, and sets the move-in date to the clock's current date. A save with no renter picked
// then names only that.
TEST_F(UpdateRenter, ClearAfterAPickEmptiesTheWindowAndTheSelection) {
    frmUpdateRenter* w = open();
    pick(w, moreau);
    QTest::mouseClick(w->cmdClear(), Qt::LeftButton);
    for (QLineEdit* box : w->txtBoxes()) EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    for (QLabel* l : {w->lblID(), w->lblUnit(), w->lblUID(), w->lblTax(), w->lblTotal()}) EXPECT_TRUE(l->text().isEmpty());
    EXPECT_EQ(w->cboBox(1)->currentIndex(), 0);
    EXPECT_EQ(w->cboBox(3)->currentText(), "1B");
    EXPECT_EQ(w->moveInDate()->date(), Clock::Now().date());
    EXPECT_EQ(FocusedField(), w->lvRenters());
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), (QStringList{"No Renter record selected! "}));
}

