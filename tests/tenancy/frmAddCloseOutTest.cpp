// The close-out window driven as a user drives it: the renter list, the pick, the Enter chain,
// the checks, and the save read back through a second connection.

#include "CloseOutFixture.h"

#include "kit/Look.h"
#include "kit/RecordList.h"
#include "platform/MsgBox.h"
#include "platform/RunError.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Clicks a row of the list in its first column.
void clickRow(RecordList* list, int row) {
    // The rectangle of the row's first cell, in viewport coordinates; the click goes to the
    // viewport because that is the widget of an item view that takes mouse events, and a press at
    // the cell's centre selects the row as a user's click would.
    const QRect r = list->visualRect(list->rows()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Reads the nine shown cells of one row in column order, so a whole row is compared in one
// assertion; the nine matches the nine headers checked in the first test.
QStringList rowCells(RecordList* list, int row) {
    QStringList cells;
    for (int c = 0; c < 9; ++c) cells << list->cell(row, c);
    return cells;
}

// Collects each row's key from top to bottom, so a comparison with seeded renter ids also checks
// the list's order, as the sort test needs.
QStringList renterIds(RecordList* list) {
    QStringList ids;
    for (int r = 0; r < list->rowCount(); ++r) ids << list->key(r);
    return ids;
}

}  // namespace

TEST_F(CloseOutTest, OpensWithItsListLabelsOptionsAndButtons) {
    addRenter("Moreau", "Lena", "J", 125.5f);
    addRenter("Okafor", "Ben", "", 0.0f, "Birch Hall", "2B");
    frmAddCloseOut* w = open();

    EXPECT_EQ(w->windowTitle(), "Tenvora  2.1.0   Close Renter Accounts");
    EXPECT_EQ(w->lblHeader()->text(), "Elm Court Rentals");
    EXPECT_EQ(w->lblHeader()->font().pointSize(), 12);
    EXPECT_TRUE(w->lblHeader()->font().bold());
    // Streaming the texts of any box shown means a failure names the unexpected message rather
    // than only its count.
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join(" | ").toStdString();

    RecordList* list = w->lvRenters();
    QStringList headers;
    for (int c = 0; c < 9; ++c) headers << list->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"RID", "LAST NAME", "FIRST NAME", "MIDDLE NAME", "BUILDING", "UNIT", "BALANCE",
                                    "UID", "BID"}));
    // Expected widths pass through Twips before being compared with the header's section sizes,
    // column by column; the streamed index names the failing column.
    const int widths[] = {1200, 3000, 2000, 2000, 2500, 1200, 1250, 1000, 1000};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(list->header()->sectionSize(c), Twips(widths[c])) << c;
    // Reads the first row's alignment role and keeps only the horizontal bits, so a vertical
    // alignment set with it cannot break the comparison.
    const auto align = [&](int c) {
        return Qt::Alignment(list->model()->index(0, c).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(align(6), Qt::AlignRight);
    EXPECT_EQ(align(7), Qt::AlignHCenter);
    EXPECT_EQ(align(8), Qt::AlignHCenter);
    EXPECT_EQ(align(1), Qt::AlignLeft);
    EXPECT_TRUE(list->toolTip().isEmpty());
    ASSERT_EQ(list->rowCount(), 2);
    // Balances are shown with two decimals: 125.5 becomes "125.50" and 0 becomes "0.00"; an empty
    // middle name stays an empty cell.
    EXPECT_EQ(rowCells(list, 0), (QStringList{"R-1", "Moreau", "Lena", "J", "Maple Court", "1A", "125.50", "U-1", "B-1"}));
    EXPECT_EQ(rowCells(list, 1), (QStringList{"R-2", "Okafor", "Ben", "", "Birch Hall", "2B", "0.00", "U-2", "B-2"}));

    // Captions, and the labels they stand above or beside.
    QStringList captions;
    // Captions are told apart from data labels by a leading space, and only visible labels count,
    // so a hidden label with the right text cannot satisfy the check.
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible() && l->text().startsWith(' ')) captions << l->text();
    for (const char* caption : {" Mid Name / Initial", " Current Account Balance", " Account Paid In Full",
                                " Forwarding Address", " City", " State/Prov", " Telephone", " Move Out Date",
                                " Reason For Closing"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    // All six data labels start empty and centred; index 5 is the balance, which alone is set
    // larger, bold and on the tooltip background colour.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(w->lblData(i)->text().isEmpty()) << i;
        EXPECT_EQ(w->lblData(i)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << i;
    }
    EXPECT_EQ(w->lblData(5)->font().pointSize(), 12);
    EXPECT_TRUE(w->lblData(5)->font().bold());
    EXPECT_EQ(w->lblData(5)->palette().color(QPalette::Window), QApplication::palette().color(QPalette::ToolTipBase));
    // The id labels keep the picked renter's keys for the save without being shown.
    for (QLabel* hidden : {w->lblID(), w->lblUID(), w->lblBID()}) EXPECT_FALSE(hidden->isVisible());

    EXPECT_EQ(w->optBox(0)->text(), "YES");
    EXPECT_EQ(w->optBox(1)->text(), "NO");
    // NO is the option checked on opening; Clear and a Yes after saving return to it.
    EXPECT_TRUE(w->optBox(1)->isChecked());
    // Per-box maximum lengths for boxes 0 to 4; the missing-field test names boxes 0, 1, 2 and 4
    // as address, city, state and reason.
    const int lengths[] = {35, 35, 25, 25, 65};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w->txtBox(i)->maxLength(), lengths[i]) << i;
    EXPECT_EQ(w->datBox()->date(), QDate(2026, 3, 2));

    EXPECT_EQ(w->cmdSave()->text(), "Close &Out Account");
    EXPECT_EQ(w->cmdClear()->text(), "&Clear");
    EXPECT_EQ(w->cmdExit()->text(), "e&Xit");
    // Same y and rising x: the three buttons sit on one row, save, then clear, then exit.
    EXPECT_EQ(w->cmdSave()->y(), w->cmdExit()->y());
    EXPECT_LT(w->cmdSave()->x(), w->cmdClear()->x());
    EXPECT_LT(w->cmdClear()->x(), w->cmdExit()->x());
    EXPECT_EQ(w->cmdHelp(), nullptr);
    // On opening, the focus is on the renter list, ready for a pick.
    EXPECT_EQ(QApplication::focusWidget(), list);
}

// With no renter rows the load raises error 3021, shown as "number - standard description" with no
// icon and the short title, yet the window still opens.
TEST_F(CloseOutTest, WithoutRentersTheLoadShowsNoCurrentRecordAndSaveAsksForAPick) {
    frmAddCloseOut* w = open();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, QString("3021 - ") + RunError::standardDescription(3021));
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(w->lvRenters()->rowCount(), 0);
    EXPECT_TRUE(w->isVisible());

    boxes->clear();
    type(w->txtBox(1), "  Hull ");
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "No Renter Record Selected! ");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(w->txtBox(1)->text(), "  Hull ") << "nothing trimmed";
    // The store's call log proves the close-out call was never made, not only that no row
    // appeared.
    EXPECT_FALSE(store->calls().contains("CloseOutRenter"));
}

// Each pass opens a fresh window, so the click and the keyboard pick are checked on the same
// starting state.
TEST_F(CloseOutTest, APickByClickOrEnterShowsTheRenterAndGoesToTheForwardingAddress) {
    addRenter("Moreau", "Lena", "J", 125.5f);
    addRenter("Okafor", "Ben", "", 80.0f, "Birch Hall", "2B");
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "click");
        frmAddCloseOut* w = open();
        // Filled in before the pick so the test can see the pick select the box's whole text on
        // arriving.
        w->txtBox(0)->setText("old address");
        if (byEnter) {
            // Down moves the current row to the second renter; Return then picks it, as the click
            // on row 1 does.
            QTest::keyClick(w->lvRenters(), Qt::Key_Down);
            QTest::keyClick(w->lvRenters(), Qt::Key_Return);
        } else {
            clickRow(w->lvRenters(), 1);
        }
        const QStringList shown{w->lblData(0)->text(), w->lblData(1)->text(), w->lblData(2)->text(),
                                w->lblData(3)->text(), w->lblData(4)->text(), w->lblData(5)->text()};
        // The second renter's labels: an empty middle name shows as empty, and a balance of 80 is
        // shown as "80.00".
        EXPECT_EQ(shown, (QStringList{"Okafor", "Ben", "", "Birch Hall", "2B", "80.00"}));
        EXPECT_EQ(w->lblID()->text(), "R-2");
        EXPECT_EQ(w->lblUID()->text(), "U-2");
        EXPECT_EQ(w->lblBID()->text(), "B-2");
        EXPECT_EQ(QApplication::focusWidget(), w->txtBox(0));
        // The whole old text is selected, so typing replaces it: "old address" selected, then "9
        // Far Rd" typed, leaves only "9 Far Rd".
        EXPECT_EQ(w->txtBox(0)->selectedText(), "old address");
        EXPECT_TRUE(boxes->empty());
        // Typing a whole address keeps the focus in the box until Enter.
        type(w->txtBox(0), "9 Far Rd");
        EXPECT_EQ(w->txtBox(0)->text(), "9 Far Rd");
        EXPECT_EQ(QApplication::focusWidget(), w->txtBox(0));
    }
}

TEST_F(CloseOutTest, AClickBesideTheRowsOfAnEmptyListChangesNothing) {
    frmAddCloseOut* w = open();
    boxes->clear();
    // The point is inside the empty viewport, where no row lies, so the click hits nothing to
    // pick.
    QTest::mouseClick(w->lvRenters()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(w->lblData(i)->text().isEmpty());
    EXPECT_TRUE(w->lblID()->text().isEmpty());
    EXPECT_TRUE(boxes->empty());
}

TEST_F(CloseOutTest, EnterWalksTheBoxesAndLeavesTheDateAndOptionsAlone) {
    addRenter("Moreau", "Lena", "J", 125.5f);
    frmAddCloseOut* w = open();
    for (int i = 0; i < 5; ++i) w->txtBox(i)->setText(QStringLiteral("text %1").arg(i));
    // One Enter press: where the focus starts, where it must end, and whether the target's whole
    // text must then be selected.
    struct Step {
        QWidget* from;
        QWidget* to;
        bool selected;  // the target's whole text
    };
    // Boxes 0 to 2 each pass on to the next box with its text selected; box 3 goes to the date,
    // box 4 goes to the save button without pressing it, and the date and NO option keep the
    // focus.
    const Step steps[] = {
        {w->txtBox(0), w->txtBox(1), true},  {w->txtBox(1), w->txtBox(2), true},
        {w->txtBox(2), w->txtBox(3), true},  {w->txtBox(3), w->datBox(), false},
        {w->txtBox(4), w->cmdSave(), false}, {w->datBox(), w->datBox(), false},
        {w->optBox(1), w->optBox(1), false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.from->objectName().toStdString());
        s.from->setFocus();
        // Return is sent to whatever widget holds the focus after setFocus, since for the date box
        // that is its inner editor rather than the box itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* focus = QApplication::focusWidget();
        // The date edit's focus sits on its child editor; mapping it back lets one comparison
        // cover the date step.
        if (focus && focus->parentWidget() == w->datBox()) focus = w->datBox();  // its own editor
        EXPECT_EQ(focus, s.to);
        if (auto* box = qobject_cast<QLineEdit*>(s.to)) {
            // Selection is checked only where the target is a line edit; the date and buttons have
            // no such text.
            EXPECT_EQ(box->selectedText(), s.selected ? box->text() : QString());
        }
    }
    EXPECT_TRUE(boxes->empty()) << "Enter on the save button's way pressed nothing";
    EXPECT_TRUE(w->optBox(1)->isChecked());
    // Enter on the date and on the option changed neither: the date is still the opening one and
    // NO still checked.
    EXPECT_EQ(w->datBox()->date(), QDate(2026, 3, 2));
}

// Each case opens a fresh window, picks the only renter, fills every field valid, then blanks one
// box with spaces; box 3 has no case here.
TEST_F(CloseOutTest, EachMissingFieldIsNamedAndTakesTheFocus) {
    addRenter("Moreau", "Lena", "J", 125.5f);
    struct Case {
        int emptied;  // the box left empty (after the trim)
        const char* message;
    };
    const Case cases[] = {
        {0, "Forwarding Address is missing! "},
        {1, "City name is missing! "},
        {2, "State / Province is missing! "},
        {4, "Reason For Closing is missing! "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        frmAddCloseOut* w = open();
        clickRow(w->lvRenters(), 0);
        typeValidFields();
        w->txtBox(c.emptied)->setText("   ");
        boxes->clear();
        QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().text, c.message);
        EXPECT_EQ(boxes->last().icon, Msg::Critical);
        EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
        EXPECT_EQ(boxes->last().title, "Tenvora");
        EXPECT_EQ(QApplication::focusWidget(), w->txtBox(c.emptied));
        EXPECT_EQ(w->txtBox(c.emptied)->text(), "") << "trimmed";
        // The focus lands on the trimmed empty box, with nothing to select.
        EXPECT_TRUE(w->txtBox(c.emptied)->selectedText().isEmpty());
        EXPECT_FALSE(store->calls().contains("CloseOutRenter"));
    }
    // After all four refused saves, no close-out row reached the store.
    EXPECT_EQ(storedCount("SELECT count(*) FROM tblCloseOuts"), 0);
}

// Typed by keyboard: the close-out record as typed, the balance owed, the kept renter row, the
// unit free again, and the renter gone from every renter list.
TEST_F(CloseOutTest, AClosedOutAccountIsStoredAndTheRenterLeavesEveryList) {
    // Two renters so that after the close-out one must remain in every list.
    const SeededRenter lena = addRenter("Moreau", "Lena", "J", 125.5f);
    const SeededRenter ben = addRenter("Okafor", "Ben", "", 80.0f, "Birch Hall", "2B");
    QStringList f(17);
    f[12] = "Lena  Moreau";
    f[13] = lena.id;
    f[14] = f[15] = "S-1";
    ASSERT_TRUE(Store().AddInvoice(f, QList<float>(13, 125.5f), QDate(2026, 2, 1)));
    frmAddCloseOut* w = open();

    clickRow(w->lvRenters(), 0);
    typeValidFields();
    w->optBox(0)->setFocus();
    // Space on the focused YES option checks it, so the stored PaidInFull is "YES".
    QTest::keyClick(w->optBox(0), Qt::Key_Space);
    w->datBox()->setDate(QDate(2026, 2, 28));
    // Enter on box 4 moves the focus to the save button, checked next, and Space then presses it
    // by keyboard.
    w->txtBox(4)->setFocus();
    QTest::keyClick(w->txtBox(4), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w->cmdSave());
    // The reply given to the next question box; Yes keeps the window open for another close-out.
    boxes->answer(Msg::Yes);
    QTest::keyClick(w->cmdSave(), Qt::Key_Space);

    ASSERT_EQ(boxes->count(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->last().text, "Renter Account Closed Out! \n\nDo you want to close out another Renter Account? ");
    EXPECT_EQ(boxes->last().title, "Record Saved Successfully");
    EXPECT_EQ(boxes->last().icon, Msg::Question);
    // The question's default answer is No, which the following tests rely on when they give no
    // answer.
    EXPECT_EQ(boxes->last().defaultAnswer(), Msg::No);

    const QVariantMap c = storedRow("SELECT * FROM tblCloseOuts");
    // The first id drawn from the counter for a close-out.
    EXPECT_EQ(c.value("CloseOutID").toString(), "CR-1");
    const QStringList stored{c.value("RenterID").toString(),   c.value("LName").toString(),
                             c.value("FName").toString(),      c.value("MName").toString(),
                             c.value("Building").toString(),   c.value("Unit").toString(),
                             c.value("PaidInFull").toString(), c.value("FwdAddress").toString(),
                             c.value("FwdCity").toString(),    c.value("FwdState").toString(),
                             c.value("FwdPhone").toString(),   c.value("Reason").toString(),
                             c.value("UnitID").toString(),     c.value("BuildingID").toString()};
    // Renter fields and keys come from the pick, forwarding fields and reason from the typed
    // boxes, and PaidInFull from the checked option.
    EXPECT_EQ(stored, (QStringList{"R-1", "Moreau", "Lena", "J", "Maple Court", "1A", "YES", "9 Far Rd", "Hull", "qc",
                                   "819-555-0000", "Bought a House", "U-1", "B-1"}));
    // The stored balance equals the renter's balance in the store, 125.5.
    EXPECT_DOUBLE_EQ(c.value("Balance").toDouble(), 125.5);
    EXPECT_EQ(c.value("MoveOutDate").toString(), "2026-02-28");

    const QVariantMap kept = storedRow("SELECT * FROM tblClosedRenters WHERE CloseOutID = 'CR-1'");
    EXPECT_EQ(kept.value("RenterID").toString(), "R-1");
    EXPECT_EQ(kept.value("Add1").toString(), "12 Elm St");
    EXPECT_DOUBLE_EQ(kept.value("BalDue").toDouble(), 125.5);
    EXPECT_EQ(storedCount("SELECT count(*) FROM tblRenters WHERE RenterID = ?", {lena.id}), 0);
    // The freed unit is vacant again, has no renter, and stays in service.
    const QVariantMap unit = storedRow("SELECT Vacant, Renter, InService FROM tblUnits WHERE UnitID = ?", {lena.unitId});
    EXPECT_EQ(unit.value("Vacant").toString(), "YES");
    EXPECT_EQ(unit.value("Renter").toString(), "");
    EXPECT_EQ(unit.value("InService").toString(), "YES");
    EXPECT_EQ(storedCount("SELECT count(*) FROM tblInvoices WHERE RenterID = ?", {lena.id}), 1) << "statements stay";

    // The renter leaves the store's renter list, the record kinds and the vacant units count again.
    Recordset renters = Store().GetRenters();
    EXPECT_EQ(renters.rowCount(), 1);
    EXPECT_EQ(renters.value("RenterID").toString(), ben.id);
    Recordset vacant = Store().GetVacantUnitsByBuilding(lena.buildingId);
    EXPECT_EQ(vacant.rowCount(), 1);
    EXPECT_EQ(vacant.value("UnitID").toString(), lena.unitId);

    // Yes: the list shows the renters left and the window is ready for another.
    EXPECT_EQ(renterIds(w->lvRenters()), QStringList{ben.id});
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(w->lblData(i)->text().isEmpty()) << i;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(w->txtBox(i)->text().isEmpty()) << i;
    EXPECT_TRUE(w->lblID()->text().isEmpty());
    EXPECT_TRUE(w->lblUID()->text().isEmpty());
    EXPECT_TRUE(w->lblBID()->text().isEmpty());
    EXPECT_EQ(w->datBox()->date(), QDate(2026, 3, 2));
    EXPECT_TRUE(w->optBox(1)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), w->lvRenters());
    EXPECT_TRUE(w->isVisible());
}

// Before the save the renter appears in both record kinds; after it, neither kind lists anyone.
TEST_F(CloseOutTest, RenterKindsCountTheRenterNoMore) {
    addRenter("Moreau", "Lena", "J", 125.5f);
    ASSERT_FALSE(Store().GetRecordsOfKind(RecordKind::ActiveRenters).isEmpty());
    ASSERT_FALSE(Store().GetRecordsOfKind(RecordKind::BalanceDue).isEmpty());
    frmAddCloseOut* w = open();
    clickRow(w->lvRenters(), 0);
    typeValidFields();
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);  // the default answer, No
    EXPECT_TRUE(Store().GetRecordsOfKind(RecordKind::ActiveRenters).isEmpty());
    EXPECT_TRUE(Store().GetRecordsOfKind(RecordKind::BalanceDue).isEmpty());
    EXPECT_EQ(storedCount("SELECT count(*) FROM tblCloseOuts"), 1);
}

// The last renter closed out: the success box alone, an empty list, and No closes the window.
TEST_F(CloseOutTest, ClosingTheLastAccountLeavesAnEmptyListWithoutAnErrorBox) {
    // With the only renter closed out, the list refills empty, yet only the success box appears,
    // not the 3021 box seen on an empty load.
    addRenter("Moreau", "Lena", "J", 125.5f);
    frmAddCloseOut* w = open();
    clickRow(w->lvRenters(), 0);
    typeValidFields();
    boxes->answer(Msg::No);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->last().title, "Record Saved Successfully");
    EXPECT_EQ(w->lvRenters()->rowCount(), 0);
    EXPECT_FALSE(w->isVisible());
}

// The label shows "651.00" from the pick; the stored balance is 51.25, so the save takes the
// balance from the store at save time, not from the label.
TEST_F(CloseOutTest, APaymentSavedAfterTheOpeningIsInTheRecordedBalance) {
    const SeededRenter lena = addRenter("Moreau", "Lena", "J", 651.0f);
    frmAddCloseOut* w = open();
    clickRow(w->lvRenters(), 0);
    ASSERT_EQ(w->lblData(5)->text(), "651.00");
    // Written while the window is open, so the label shown does not change.
    addPayment(lena.id, 51.25f);  // another window, meanwhile
    typeValidFields();
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(storedRow("SELECT Balance FROM tblCloseOuts").value("Balance").toDouble(), 51.25);
    EXPECT_EQ(storedCount("SELECT count(*) FROM tblPayments WHERE RenterID = ?", {lena.id}), 1);
}

TEST_F(CloseOutTest, ARefusedCloseOutKeepsEverythingShown) {
    const SeededRenter lena = addRenter("Moreau", "Lena", "J", 125.5f);
    frmAddCloseOut* w = open();
    clickRow(w->lvRenters(), 0);
    typeValidFields();
    // Removing the renter after the pick makes the store refuse the close-out call.
    ASSERT_TRUE(Store().DeleteRenter({lena.id, "", ""}));  // gone meanwhile: the store refuses
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Renter Account was NOT Closed Out! ");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().title, "Tenvora  ERROR");
    EXPECT_EQ(w->lblData(0)->text(), "Moreau");
    EXPECT_EQ(w->txtBox(1)->text(), "Hull");
    // A refused save leaves the list as it was; the one row still shows the removed renter.
    EXPECT_EQ(w->lvRenters()->rowCount(), 1) << "the list is not filled again";
    EXPECT_EQ(storedCount("SELECT count(*) FROM tblCloseOuts"), 0);
    EXPECT_TRUE(w->isVisible());
}

// A save that cannot go on ends in the error box and stores nothing: an unreadable counter, or a
// renter whose balance has no value.
TEST_F(CloseOutTest, ASaveThatCannotGoOnShowsTheErrorBoxAndStoresNothing) {
    // One failing save: the renter's first name and unit take the case name so rows differ between
    // passes, noBalance sets BalDue to NULL, counter is the counter store's answer, and message is
    // the expected box text.
    struct Case {
        const char* name;
        bool noBalance;
        std::function<Recordset()> counter;
        QString message;
    };
    // The first case throws error 3709 from the counter; the second leaves the counter function
    // empty and expects error 13 with its standard description.
    const Case cases[] = {
        {"unreadable counter", false, []() -> Recordset { throw RunError(3709, "The database could not be used"); },
         "3709 - The database could not be used"},
        {"no balance", true, {}, QString("13 - ") + RunError::standardDescription(13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass adds one renter, so the second pass lists two rows.
        const SeededRenter r = addRenter("Moreau", c.name, "", 125.5f, "Maple Court", c.name);
        if (c.noBalance) {
            // The NULL is written through a second connection, outside the window's own store.
            sql::Database db = folder->openSecondConnection();
            db.exec("UPDATE tblRenters SET BalDue = NULL WHERE RenterID = ?", {r.id});
        }
        CounterStore::CounterAnswer = c.counter;
        frmAddCloseOut* w = open();
        store->clearCalls();
        boxes->clear();
        clickRow(w->lvRenters(), w->lvRenters()->rowCount() - 1);
        if (c.noBalance) {
            // A NULL balance shows as an empty cell and an empty label, not as "0.00".
            EXPECT_EQ(w->lvRenters()->cell(w->lvRenters()->rowCount() - 1, 6), "");
            EXPECT_EQ(w->lblData(5)->text(), "");
        }
        typeValidFields();
        QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().text, c.message);
        // Both failures are shown as "number - description" with no icon, and the close-out call
        // is never made.
        EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
        EXPECT_FALSE(store->calls().contains("CloseOutRenter"));
        EXPECT_EQ(storedCount("SELECT count(*) FROM tblCloseOuts"), 0);
        EXPECT_EQ(storedCount("SELECT count(*) FROM tblRenters WHERE RenterID = ?", {r.id}), 1);
        EXPECT_EQ(w->lblData(1)->text(), QString(c.name)) << "the window as it was";
        EXPECT_TRUE(w->isVisible());
    }
}

// Fields, option and date are all changed from their opening values first, so Clear must reset
// each one.
TEST_F(CloseOutTest, ClearEmptiesTheWindowAndKeepsTheListsSelection) {
    addRenter("Moreau", "Lena", "J", 125.5f);
    addRenter("Okafor", "Ben", "", 80.0f, "Birch Hall", "2B");
    frmAddCloseOut* w = open();
    clickRow(w->lvRenters(), 1);
    typeValidFields();
    w->optBox(0)->setChecked(true);
    w->datBox()->setDate(QDate(2026, 1, 15));
    QTest::mouseClick(w->cmdClear(), Qt::LeftButton);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(w->lblData(i)->text().isEmpty()) << i;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(w->txtBox(i)->text().isEmpty()) << i;
    EXPECT_TRUE(w->lblID()->text().isEmpty());
    EXPECT_EQ(w->datBox()->date(), QDate(2026, 3, 2));
    EXPECT_TRUE(w->optBox(1)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), w->lvRenters());
    // Clear resets the fields but leaves the list's selected row at 1.
    EXPECT_EQ(w->lvRenters()->selectedRow(), 1);

    // Exit closes the window.
    QTest::mouseClick(w->cmdExit(), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(CloseOutTest, TheListSortsByTheClickedColumn) {
    addRenter("Moreau", "Lena", "J", 125.5f);
    addRenter("Adler", "Ben", "", 80.0f, "Birch Hall", "2B");
    frmAddCloseOut* w = open();
    RecordList* list = w->lvRenters();
    const QRect header = list->header()->geometry();
    // The middle of the LAST NAME section in header-viewport coordinates; the click's y is half
    // the header's height.
    const int x = list->header()->sectionViewportPosition(1) + list->header()->sectionSize(1) / 2;
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, QPoint(x, header.height() / 2));
    // The first click sorts descending, putting the first renter's last name above the second's;
    // the second click reverses it.
    EXPECT_EQ(renterIds(list), (QStringList{"R-1", "R-2"})) << "descending: Moreau first";
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, QPoint(x, header.height() / 2));
    EXPECT_EQ(renterIds(list), (QStringList{"R-2", "R-1"}));
}

// Utilities > Close Renter Accounts opens the window without a record check, by keyboard.
TEST_F(CloseOutTest, TheUtilitiesCommandOpensTheWindowWithTheRenters) {
    addRenter("Moreau", "Lena", "J", 125.5f);
    frmMain main;
    main.resize(1200, 900);
    main.show();
    main.activateWindow();
    // Waits until the main window is active, so Alt+U reaches its menu bar.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    store->clearCalls();
    // Alt+U opens the Utilities menu, found next by its object name.
    QTest::keyClick(&main, Qt::Key_U, Qt::AltModifier);
    QMenu* utilities = main.findChild<QMenu*>("mnuUtils");
    ASSERT_NE(utilities, nullptr);
    ASSERT_TRUE(utilities->isVisible());
    QAction* command = nullptr;
    for (QAction* a : utilities->actions())
        if (a->objectName() == "mnuUtilsCloseAccount") command = a;
    ASSERT_NE(command, nullptr);
    // Makes the command the menu's active action so Return triggers it, as arrowing to it would.
    utilities->setActiveAction(command);
    QTest::keyClick(utilities, Qt::Key_Return);

    // The opened window is the widget of the workspace's active child window.
    auto* w = qobject_cast<frmAddCloseOut*>(main.workspace()->activeSubWindow()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmAddCloseOut");
    EXPECT_EQ(renterIds(w->lvRenters()), QStringList{"R-1"});
    EXPECT_EQ(w->lvRenters()->cell(0, 6), "125.50");
    EXPECT_FALSE(store->calls().contains("GetRecordsOfKind"));
    EXPECT_TRUE(boxes->empty());
}
