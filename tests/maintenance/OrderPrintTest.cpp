// The order windows' print offers end to end: a new order typed and saved, Yes to the print
// question, and the preview that opens prints the order just saved.
#include "ContractorFixture.h"

#include "kit/RecordList.h"
#include "maintenance/frmAddChangeOrder.h"
#include "maintenance/WorkOrderCosts.h"
#include "maintenance/frmAddWorkOrder.h"
#include "reports/Reports.h"
#include "reports/ReportWindow.h"
#include "shell/frmMain.h"
#include "support/PdfText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

namespace {

// The fake clock stands at 9:30 on this Monday, so a new work order's start date prints as
// "Monday, March 2, 2026" and the report date as "3/2/2026".
const QDate kToday(2026, 3, 2);

class OrderPrint : public ContractorTest {
protected:
    void SetUp() override {
        ContractorTest::SetUp();
        clock = std::make_unique<FakeClock>(QDateTime(kToday, QTime(9, 30)), 0);
        savedLocale = QLocale();
        // US English fixes the formats the expectations match, such as "1,234.50" and "3/2/2026";
        // the earlier default is saved first and restored in TearDown.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        sql::Database db = folder->openSecondConnection();
        // The business name stored here appears twice in each report's expected text.
        db.exec("INSERT INTO tblConfig (ConfigID, Business) VALUES (1, ?)", {kBusiness});
        db.exec("INSERT INTO tblBuildings (BuildingID, Building) VALUES ('B-1', 'Elm Court')");
        db.exec("INSERT INTO tblUnits (UnitID, Building, Unit, BuildingID, UnitType, InService, Vacant) VALUES"
                " ('U-1', 'Elm Court', '1A', 'B-1', 'Condo', 'YES', 'YES')");
        seedContractor({"C-1", "Ace Plumbing"});
        // WO-7 is the open order the change order test picks: 10 hours at 12.50 gives Labor 125,
        // plus Materials 20 and Other 0, for a WOTotal of 145.
        db.exec("INSERT INTO tblWorkOrders (WorkOrderID, Building, BuildingID, Unit, UnitID, UnitType, Contractor,"
                " ContractorID, Description, JobType, StartDate, WODate, Hours, HrRate, Labor, Materials, Other,"
                " WOTotal, IsOpenOrder) VALUES ('WO-7', 'Elm Court', 'B-1', '1A', 'U-1', 'Condo', 'Ace Plumbing',"
                " 'C-1', 'Paint the hall', 'Painting', '2026-03-05', '2026-02-27', 10, 12.5, 125, 20, 0, 145, 'YES')");
        // With the counter at 7, the next new work order is WO-8.
        db.exec("UPDATE tblCounters SET NewWorkOrderID = 7");
    }
    void TearDown() override {
        // The base teardown closes the windows and reports first, while the US locale and the fake
        // clock they used are still in place.
        ContractorTest::TearDown();
        QLocale::setDefault(savedLocale);
        clock.reset();
    }
    // The open preview's PDF as pdftotext reads it.
    QString printed(const QString& report) {
        ReportWindow* window = OpenReportWindow(report);
        // EXPECT rather than ASSERT: with no window the test carries on with empty text, which
        // then fails expectInOrder.
        EXPECT_NE(window, nullptr);
        if (!window) return QString();
        const QString path = folder->file("printed.pdf");
        // The preview is exported to a PDF in the test folder and read back as text, so its layout
        // can be matched with regular expressions.
        window->exportPdf(path);
        return PdfText(path);
    }

    std::unique_ptr<FakeClock> clock;
    QLocale savedLocale;
};

}  // namespace

TEST_F(OrderPrint, YesPrintsTheWorkOrderJustSaved) {
    auto* w = qobject_cast<frmAddWorkOrder*>(openByMenu("mnuWorkOrdersAdd", "frmAddWorkOrder"));
    ASSERT_NE(w, nullptr);
    w->jobType()->setCurrentText("Plumbing");
    w->txtBox(OrderWindow::Hours)->setText("10");
    w->txtBox(OrderWindow::Rate)->setText("123.45");
    w->txtBox(OrderWindow::Materials)->setText("20");
    w->txtBox(OrderWindow::Other)->setText("1234.5");
    w->rtBox()->setPlainText("Fix the tap under the kitchen sink");
    // Answers are used in order: the first box asks about entering another order, and the second
    // asks about printing.
    boxes->answer(Msg::No);   // no other work order
    boxes->answer(Msg::Yes);  // print it
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 2) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->last().text, "Do you want to print this Work Order now? ");
    // Labor is 10 × 123.45 = 1,234.50, and TOTAL is 1,234.50 + 20 + 1,234.50 = 2,489.00.
    expectInOrder(printed("rptWorkOrder"),
                  {kBusiness, "Work Order", "Work Order No\\. +WO-8 +ESTIMATED COSTS", "Building +Elm Court +Hours +10\\.0\\b",
                   "Unit +1A +Hourly Rate +123\\.45", "JobType +Plumbing +Labor +1,234\\.50",
                   "Start Date +Monday, March 2, 2026 +Materials +20\\.00", "Contractor +Ace Plumbing +Other Charges +1234\\.50",
                   "TOTAL +2,489\\.00", "JOB +DESCRIPTION", "Fix the tap under the kitchen sink", "Notes", "3/2/2026",
                   kBusiness, "Date", "Ace Plumbing", "Tenvora +2\\.0\\.0"});
}

TEST_F(OrderPrint, YesPrintsTheChangeOrderJustSaved) {
    auto* w = qobject_cast<frmAddChangeOrder*>(openByMenu("mnuWorkOrdersChangeOrder", "frmAddChangeOrder"));
    ASSERT_NE(w, nullptr);
    RecordList* orders = w->lvWorkOrders();
    int row = -1;
    // The row is found by its key, so the test does not depend on the list's row order.
    for (int r = 0; r < orders->rowCount(); ++r)
        if (orders->key(r) == "WO-7") row = r;
    ASSERT_GE(row, 0);
    orders->setFocus();
    orders->selectRow(row);
    // Enter on the chosen row loads WO-7 into the window, so only Materials is changed below.
    QTest::keyClick(orders, Qt::Key_Return);
    w->txtBox(OrderWindow::Materials)->setText("30");
    boxes->answer(Msg::No);   // no other change order
    boxes->answer(Msg::Yes);  // print it
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 2) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->last().text, "Do you want to print this Change Order now? ");
    // Hours, rate and Labor carry over from WO-7. The new Materials of 30 gives a TOTAL COST of
    // 125 + 30 + 0 = 155.00, and the Start Date is WO-7's 2026-03-05.
    expectInOrder(printed("rptChangeOrder"),
                  {kBusiness, "Change +Order", "Change Order +CO-1 +ESTIMATED COSTS", "Work Order +WO-7 +Hours +10\\.0\\b",
                   "Building +Elm Court +Hourly Rate +12\\.50", "Unit +1A +Labor +125\\.00",
                   "JobType +Painting +Materials +30\\.00", "Start Date +Thursday, March 5, 2026 +Other Charges +0\\.00",
                   "Contractor +Ace Plumbing +TOTAL COST +155\\.00", "JOB +DESCRIPTION", "Paint the hall", "3/2/2026",
                   kBusiness, "Date", "Ace Plumbing", "Tenvora +2\\.0\\.0"});
}
