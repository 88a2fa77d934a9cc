// The change-order window: the open work orders, a row's pick by the order's own identifiers,
// the checks of a save, the save and the delete of change orders.
#include "ContractorFixture.h"

#include "kit/Picker.h"
#include "maintenance/frmAddChangeOrder.h"
#include "reports/Reports.h"
#include "reports/dataReport.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

// The fake clock's day. A new change order's WODate is stored as this day, and the start-date
// picker opens on it.
const QDate kToday(2026, 3, 10);

class ChangeOrder : public ContractorTest {
protected:
    void SetUp() override {
        ContractorTest::SetUp();
        // The clock is made before any window opens, so the form's first read of the day already
        // sees kToday.
        clock = std::make_unique<FakeClock>(QDateTime(kToday, QTime(9, 30)), 0);
        // The company record the program starts with; the order's document reads its name.
        folder->openSecondConnection().exec("INSERT INTO tblConfig (ConfigID, Business) VALUES (1, ?)", {kBusiness});
        // Two buildings and two contractors of one name each: the pick must take the order's own.
        seed("INSERT INTO tblBuildings (BuildingID, Building) VALUES ('B-1', 'Elm Court'), ('B-2', 'Elm Court')");
        // Both buildings have a unit "1A", and U-3 ("2B") is WO-1's unit in the second building. A
        // pick that matched the unit by its name alone could land in the wrong building.
        seed("INSERT INTO tblUnits (UnitID, Building, Unit, BuildingID, UnitType, InService) VALUES"
             " ('U-1', 'Elm Court', '1A', 'B-1', 'Condo', 'YES'), ('U-2', 'Elm Court', '1A', 'B-2', 'Loft', 'YES'),"
             " ('U-3', 'Elm Court', '2B', 'B-2', 'Loft', 'YES')");
        seedContractor({"C-1", "Ace Plumbing"});
        seedContractor({"C-2", "Ace Plumbing"});
        // Both orders are open. WO-1 points at B-2 and C-2, whose names equal those of B-1 and
        // C-1, so a pick by name would show the first pair. The amounts agree with each other:
        // WO-1 has 10 × 12.5 = 125 labor and 125 + 20 + 0 = 145 total. WO-2 has 2 × 30 = 60 and 60
        // + 0 + 5 = 65.
        seed("INSERT INTO tblWorkOrders (WorkOrderID, Building, BuildingID, Unit, UnitID, UnitType, Contractor,"
             " ContractorID, Description, JobType, StartDate, WODate, Hours, HrRate, Labor, Materials, Other,"
             " WOTotal, IsOpenOrder) VALUES"
             " ('WO-1', 'Elm Court', 'B-2', '2B', 'U-3', 'Loft', 'Ace Plumbing', 'C-2', 'Fix the tap', 'Plumbing',"
             " '2026-03-05', '2026-03-04', 10, 12.5, 125, 20, 0, 145, 'YES'),"
             " ('WO-2', 'Elm Court', 'B-1', '1A', 'U-1', 'Condo', 'Ace Plumbing', 'C-1', 'Paint', 'Painting',"
             " '2026-03-06', '2026-03-06', 2, 30, 60, 0, 5, 65, 'YES')");
    }
    void TearDown() override {
        ContractorTest::TearDown();
        clock.reset();
    }
    // The row is written through a second connection, so it lands in the store the window reads
    // without passing through the window's own code. A test can therefore change data after the
    // window has loaded.
    void seed(const char* sqlText) { folder->openSecondConnection().exec(sqlText); }
    // Opens the window through the main menu command, as a user would. The result is null, with a
    // recorded failure, when the child is missing or of another type, so callers wrap it in
    // ASSERT_TRUE.
    frmAddChangeOrder* open() {
        w = qobject_cast<frmAddChangeOrder*>(openByMenu("mnuWorkOrdersChangeOrder", "frmAddChangeOrder"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Searches by each row's key rather than its shown text, so a test does not depend on the
    // list's order. The result is -1 when no row has that key.
    int rowOf(const QString& id) const {
        for (int r = 0; r < w->lvWorkOrders()->rowCount(); ++r)
            if (w->lvWorkOrders()->key(r) == id) return r;
        return -1;
    }
    // Clicks the centre of the row's first cell inside the viewport, so the list's own click
    // handling does the pick.
    void clickRow(int row) {
        RecordList* lv = w->lvWorkOrders();
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualRect(lv->rows()->index(row, 0)).center());
    }
    // Focus comes first so the Return key reaches the list, and the row is selected so that Enter
    // acts on it.
    void enterOnRow(int row) {
        w->lvWorkOrders()->setFocus();
        w->lvWorkOrders()->selectRow(row);
        QTest::keyClick(w->lvWorkOrders(), Qt::Key_Return);
    }
    void save() { QTest::mouseClick(w->cmdSave(), Qt::LeftButton); }
    // The shown text of the numbered amount box, already formatted by the window.
    QString box(int b) const { return w->txtBox(b)->text(); }
    // Ordered by rowid, that is, in the order the rows were inserted, so index 0 is the first
    // change order saved.
    QList<QVariantMap> storedChangeOrders() const { return storedRows("SELECT * FROM tblChangeOrders ORDER BY rowid"); }

    std::unique_ptr<FakeClock> clock;
    frmAddChangeOrder* w = nullptr;
};

}  // namespace

// On open, no box is shown and nothing is picked. The combo boxes sit on the first building, unit
// and contractor by identifier, and the job type has its default.
TEST_F(ChangeOrder, OpensWithTheOpenWorkOrdersAndNothingPicked) {
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), "Tenvora  2.1.0   Add Change Order");
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(QApplication::focusWidget(), w->lvWorkOrders());
    EXPECT_EQ(w->lblID()->text(), "");
    EXPECT_EQ(w->cboBox(3)->currentText(), "B-1");
    EXPECT_EQ(w->cboBox(4)->currentText(), "U-1");
    EXPECT_EQ(w->cboBox(6)->currentText(), "C-1");
    EXPECT_EQ(w->jobType()->currentText(), "Miscellaneous Repairs");
    EXPECT_EQ(w->startDate()->date(), kToday);
    RecordList* lv = w->lvWorkOrders();
    ASSERT_EQ(lv->rowCount(), 2);
    const QStringList headers{"WOID", "BUILDING", "UNIT", "CONTRACTOR", "JOB TYPE", "DESCRIPTION", "WO DATE", "STARTED",
                              "HRS",  "RATE",     "LABOR", "MATLS",     "OTHER",    "TOTAL",       "BID",     "UID"};
    // Widths are in twips and are turned into pixels by dividing by 15, so 1200 becomes 80 pixels.
    const int widths[] = {1200, 2000, 1000, 2500, 2500, 3000, 1200, 1200, 700, 800, 1000, 1000, 1000, 1000, 800, 800};
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(lv->rows()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), headers[c]) << c;
        EXPECT_EQ(lv->header()->sectionSize(c), qRound(widths[c] / 15.0)) << c;
    }
    QStringList first;
    for (int c = 0; c < 16; ++c) first << lv->cell(0, c);
    // Dates show as month/day/year without leading zeros and amounts with two decimals. The last
    // two columns hold the building and unit identifiers the pick uses.
    EXPECT_EQ(first, (QStringList{"WO-1", "Elm Court", "2B", "Ace Plumbing", "Plumbing", "Fix the tap", "3/4/2026",
                                  "3/5/2026", "10.00", "12.50", "125.00", "20.00", "0.00", "145.00", "B-2", "U-3"}));
}

// A click and Enter pick alike; Enter also selects the whole description.
class ChangeOrderPick : public ChangeOrder, public ::testing::WithParamInterface<bool> {};

// Runs once for a click and once for Enter. Both must fill the fields with B-2, U-3 and C-2, even
// though B-1 and C-1 carry the same names.
TEST_P(ChangeOrderPick, ARowFillsTheFieldsWithTheOrdersOwnBuildingUnitAndContractor) {
    ASSERT_TRUE(open());
    const bool byEnter = GetParam();
    if (byEnter) enterOnRow(rowOf("WO-1"));
    else clickRow(rowOf("WO-1"));
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(w->lblID()->text(), "WO-1");
    EXPECT_EQ(w->lblDate()->text(), "3/4/2026");
    // The second "Elm Court" and the second "Ace Plumbing", by their identifiers.
    EXPECT_EQ(w->cboBox(3)->currentText(), "B-2");
    EXPECT_EQ(w->cboBox(1)->currentText(), "2B");
    EXPECT_EQ(w->cboBox(4)->currentText(), "U-3");
    EXPECT_EQ(w->cboBox(6)->currentText(), "C-2");
    EXPECT_EQ(w->jobType()->currentText(), "Plumbing");
    EXPECT_EQ(w->rtBox()->toPlainText(), "Fix the tap");
    EXPECT_EQ(w->startDate()->date(), QDate(2026, 3, 5));
    // The box numbers follow the window's own layout: 0 hours, 4 rate, 1 labor, 2 materials, 3
    // other and 5 total. The values 10, 12.5, 125, 20, 0 and 145 show this.
    EXPECT_EQ((QStringList{box(0), box(4), box(1), box(2), box(3), box(5)}),
              (QStringList{"10.00", "12.50", "125.00", "20.00", "0.00", "145.00"}));
    // After a pick, focus moves to the description. Only Enter also selects its whole text, so
    // after a click the selection is empty.
    EXPECT_EQ(QApplication::focusWidget(), w->rtBox());
    EXPECT_EQ(w->rtBox()->textCursor().selectedText(), byEnter ? "Fix the tap" : "");
}

INSTANTIATE_TEST_SUITE_P(ClickAndEnter, ChangeOrderPick, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Enter" : "Click"; });

// Save with nothing picked stops at a message. After that, the first save edits the amounts, and
// the second save of the same order is answered the other way round.
TEST_F(ChangeOrder, SaveStoresChangeOrdersUnderTheOrdersOwnIdentifiers) {
    ASSERT_TRUE(open());
    save();
    EXPECT_EQ(boxes->texts(), QStringList{"No Work Order selected! "});
    boxes->clear();

    enterOnRow(rowOf("WO-1"));
    w->txtBox(OrderWindow::Hours)->setText("");
    w->txtBox(OrderWindow::Materials)->setText("30");
    // Answers are used in the order the boxes appear: Yes to "another?", then No to printing.
    boxes->answer(Msg::Yes);
    boxes->answer(Msg::No);
    save();
    ASSERT_EQ(boxes->count(), 2);
    EXPECT_EQ(boxes->shown()[0].text, "Change Order Saved! \n\nDo you want to issue another Change Order? ");
    EXPECT_EQ(boxes->shown()[0].title, "Change Order Saved Successfully");
    EXPECT_EQ(boxes->shown()[0].defaultAnswer(), Msg::No);
    // Answering No to printing opens no report preview.
    EXPECT_EQ(boxes->last().text, "Do you want to print this Change Order now? ");
    EXPECT_EQ(OpenReportWindow("rptChangeOrder"), nullptr);
    EXPECT_EQ(w->lblID()->text(), "") << "Yes clears the pick";
    EXPECT_EQ(QApplication::focusWidget(), w->lvWorkOrders()) << "Clear gives the list the focus";
    // Clear keeps the edited amount and shows it with two decimals.
    EXPECT_EQ(box(OrderWindow::Materials), "30.00") << "Clear keeps the amounts";

    // No to "another?" closes the window, and Yes to printing opens the preview.
    enterOnRow(rowOf("WO-1"));
    boxes->answer(Msg::No);
    boxes->answer(Msg::Yes);
    save();
    EXPECT_NE(OpenReportWindow("rptChangeOrder"), nullptr) << "Yes to the print question opens the preview";
    // The report's recordset holds only the change order just saved, not every change order of the
    // work order.
    const ReportRows& printed = DataReport().recordset("cmdChangeOrder");
    ASSERT_EQ(printed.rowCount(), 1);
    EXPECT_EQ(printed.value(0, "ChangeOrderID").toString(), "CO-2");
    const QList<QVariantMap> rows = storedChangeOrders();
    ASSERT_EQ(rows.size(), 2);
    const QVariantMap& r = rows[0];
    // Change order identifiers count up in the order they are saved: CO-1, then CO-2.
    EXPECT_EQ(r["ChangeOrderID"].toString(), "CO-1");
    EXPECT_EQ(rows[1]["ChangeOrderID"].toString(), "CO-2");
    EXPECT_EQ(rows[1]["WorkOrderID"].toString(), "WO-1");
    EXPECT_EQ(r["WorkOrderID"].toString(), "WO-1");
    EXPECT_EQ(r["BuildingID"].toString(), "B-2");
    EXPECT_EQ(r["UnitID"].toString(), "U-3");
    EXPECT_EQ(r["UnitType"].toString(), "Loft");
    EXPECT_EQ(r["ContractorID"].toString(), "C-2");
    EXPECT_EQ(r["JobType"].toString(), "Plumbing");
    EXPECT_EQ(r["Description"].toString(), "Fix the tap");
    // StartDate and OrigWODate come from the work order. WODate is the day of the save.
    EXPECT_EQ(r["StartDate"].toString(), "2026-03-05");
    EXPECT_EQ(r["WODate"].toString(), "2026-03-10");
    EXPECT_EQ(r["OrigWODate"].toString(), "2026-03-04");
    // The emptied hours box is stored as 0, yet labor stays at 125 rather than 0 × 12.5. The total
    // is 125 + 30 + 0 = 155.
    EXPECT_DOUBLE_EQ(r["Hours"].toDouble(), 0) << "an emptied hours box";
    EXPECT_DOUBLE_EQ(r["Labor"].toDouble(), 125);
    EXPECT_DOUBLE_EQ(r["Materials"].toDouble(), 30);
    EXPECT_DOUBLE_EQ(r["WOTotal"].toDouble(), 155);
    EXPECT_EQ(r["IsOpenOrder"].toString(), "YES");
    // The window was closed by the No answer. settle runs the deferred delete so that the child is
    // gone.
    settle();
    EXPECT_EQ(child("frmAddChangeOrder"), nullptr);
}

// The original start date against the picked order's date (4 March), not against today.
TEST_F(ChangeOrder, TheStartDateMayNotLieBeforeTheWorkOrdersDate) {
    ASSERT_TRUE(open());
    // Checks both sides of the limit: the day before the order's date fails, the date itself
    // passes, and a later day passes.
    const struct {
        QDate date;
        bool passes;
    } cases[] = {{QDate(2026, 3, 3), false}, {QDate(2026, 3, 4), true}, {QDate(2026, 3, 7), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        boxes->clear();
        // The order is picked again on each pass, because a successful save answered Yes clears
        // the pick.
        clickRow(rowOf("WO-1"));
        w->startDate()->setDate(c.date);
        if (c.passes) {
            boxes->answer(Msg::Yes);
            boxes->answer(Msg::No);
        }
        save();
        ASSERT_EQ(boxes->count(), c.passes ? 2 : 1);
        if (c.passes) {
            EXPECT_EQ(boxes->shown()[0].title, "Change Order Saved Successfully");
        } else {
            EXPECT_EQ(boxes->last().text, "The Original Start Date can't be earlier than the current date! ");
            EXPECT_EQ(QApplication::focusWidget(), w->startDate());
        }
    }
    // Only the two passing cases store a change order.
    EXPECT_EQ(storedChangeOrders().size(), 2);
}

// The order is closed in the store after it was picked. Save checks the store again, refuses, and
// keeps the pick.
TEST_F(ChangeOrder, AnOrderClosedAfterTheWindowLoadedIsRefused) {
    ASSERT_TRUE(open());
    clickRow(rowOf("WO-2"));
    seed("UPDATE tblWorkOrders SET IsOpenOrder = 'NO' WHERE WorkOrderID = 'WO-2'");
    save();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Change Order was NOT Saved! ");
    EXPECT_EQ(boxes->last().title, "Tenvora  ERROR");
    EXPECT_EQ(w->lblID()->text(), "WO-2");
    EXPECT_TRUE(storedChangeOrders().isEmpty());
}

// When a pick fails partway, an error box appears and every field still shows the previous pick
// (WO-2).
TEST_F(ChangeOrder, APickThatCannotFinishLeavesTheWindowAsItWas) {
    ASSERT_TRUE(open());
    clickRow(rowOf("WO-2"));
    // WO-1's unit has gone since the window loaded.
    seed("DELETE FROM tblUnits WHERE UnitID = 'U-3'");
    clickRow(rowOf("WO-1"));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().text.startsWith("380 - ")) << boxes->last().text.toStdString();
    EXPECT_EQ(w->lblID()->text(), "WO-2");
    EXPECT_EQ(w->rtBox()->toPlainText(), "Paint");
    EXPECT_EQ(w->cboBox(3)->currentText(), "B-1");
    EXPECT_EQ(box(OrderWindow::Hours), "2.00");
}

// Two saves give CO-1 and CO-2 on WO-1. Each delete then removes the newest, until a delete on an
// order with none left is refused.
TEST_F(ChangeOrder, DeleteRemovesTheNewestChangeOrderAndListsEachContractorOnce) {
    ASSERT_TRUE(open());
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"No Change Order Selected! "});
    for (int k = 0; k < 2; ++k) {
        boxes->clear();
        clickRow(rowOf("WO-1"));
        boxes->answer(Msg::Yes);
        boxes->answer(Msg::No);
        save();
        ASSERT_EQ(boxes->count(), 2) << boxes->texts().join("|").toStdString();
    }
    ASSERT_EQ(storedChangeOrders().size(), 2);

    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        boxes->clear();
        clickRow(rowOf("WO-1"));
        boxes->answer(Msg::Yes);
        // Yes to "delete another?" keeps the window open and clears the pick and the combo
        // selection.
        QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().text, "Changer Order Deleted! \n\nDo you want to delete another Change Order? ");
        EXPECT_EQ(boxes->last().title, "Record Removed Successfully");
        const QList<QVariantMap> left = storedChangeOrders();
        ASSERT_EQ(left.size(), 1 - k);
        if (k == 0) {
            EXPECT_EQ(left[0]["ChangeOrderID"].toString(), "CO-1") << "the newest goes first";
        }
        EXPECT_EQ(w->lblID()->text(), "");
        // Two seeded contractors give two entries after every reload. The reload replaces the old
        // entries rather than adding to them, and the two contractors with equal names both stay.
        EXPECT_EQ(w->cboBox(2)->count(), 2) << "each contractor once";
        EXPECT_EQ(w->cboBox(6)->count(), 2);
        EXPECT_EQ(w->cboBox(2)->currentIndex(), -1);
    }
    // No change order left on the order: the store refuses.
    boxes->clear();
    // Both change orders are gone, so this delete has nothing to remove.
    clickRow(rowOf("WO-1"));
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Change Order  was NOT Deleted! ");
    EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
}

// Enter moves focus to a set target: from the rate box to the labor box, and from the other box to
// the total button.
TEST_F(ChangeOrder, EnterFromTheRateGoesToTheLaborBoxAndHoursSortAsText) {
    ASSERT_TRUE(open());
    w->txtBox(OrderWindow::Rate)->setFocus();
    QTest::keyClick(w->txtBox(OrderWindow::Rate), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->txtBox(OrderWindow::Labor));
    w->txtBox(OrderWindow::Other)->setFocus();
    QTest::keyClick(w->txtBox(OrderWindow::Other), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdTotal());

    RecordList* lv = w->lvWorkOrders();
    // Column 8 compares as text. "2.00" sorts above "10.00" because '2' comes after '1', so the
    // first click puts WO-2 first. A second click turns the order around.
    lv->SortListOnColumnClick(8);  // descending: "2.00" before "10.00" as text
    EXPECT_EQ(lv->key(0), "WO-2");
    lv->SortListOnColumnClick(8);
    EXPECT_EQ(lv->key(0), "WO-1");
}

// With the counter table emptied, no new identifier can be read. The save ends in an error box and
// stores nothing.
TEST_F(ChangeOrder, AnUnreadableCounterStoresNothing) {
    ASSERT_TRUE(open());
    seed("DELETE FROM tblCounters");
    clickRow(rowOf("WO-1"));
    save();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().text.startsWith("Error: 3021 - ")) << boxes->last().text.toStdString();
    EXPECT_TRUE(storedChangeOrders().isEmpty());
}
