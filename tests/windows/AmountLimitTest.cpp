// Every save that stores amounts, one row a window and an amount: an amount the store does not
// keep to the cent, typed or reached only by adding, is named with the largest amount allowed,
// the focus on the box with its text selected; no number is drawn and nothing is stored.
#include "kit/DataWindow.h"
#include "kit/MaskedDateBox.h"
#include "kit/RecordList.h"
#include "kit/modGlobal.h"
#include "shell/frmMain.h"
#include "support/ForwardingStore.h"
#include "support/WindowFixture.h"
#include "tenancy/RenterRecord.h"
#include "tenancy/RenterWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <ostream>

namespace {

using namespace RenterRecord;

// The renter's required texts, on either renter window.
void FillRenter(DataWindow* w) {
    // Sets the twelve required renter boxes to "x" plus their index, so each is non-empty and
    // distinct.
    for (int box : {LName, FName, Add1, City, State, Zip, Country, Phone1, Contact, ContactPhone, Employer,
                    EmployerPhone})
        w->txtBox(box)->setText(QStringLiteral("x%1").arg(box));
    auto* renter = qobject_cast<RenterWindow*>(w);
    // The add window takes the birth date through its masked box; a window without one takes it as
    // plain text in the box at kUpdateBirthDateBox.
    if (renter->mskBox()) renter->mskBox()->setMaskedText(QStringLiteral("12/31/1990"));
    else w->txtBox(kUpdateBirthDateBox)->setText(QStringLiteral("12/31/1990"));
}

// Enter on the first row of the window's list: the renter or the work order is picked.
void PickFirstRow(DataWindow* w) {
    // The window's first RecordList; selecting row 0 then pressing Return picks its record by
    // keyboard.
    auto* list = w->findChild<RecordList*>();
    list->setFocus();
    list->selectRow(0);
    QTest::keyClick(list, Qt::Key_Return);
}

// One parameter of the suite: a window, how it is opened and made ready, the amounts typed over
// it, and what the save must then name and leave unchanged.
struct AmountRow {
    const char* name;
    const char* window;   // the class, and the child window's object name
    const char* command;  // the menu command that opens it
    std::function<void(DataWindow*)> prepare;  // every other check of the save passes after it
    QList<std::pair<int, const char*>> typed;  // txtBox(index) and its text
    int focus;                                 // the box that takes the focus
    const char* named;                         // what the message names
    const char* stored;                        // the rows that stay as they were
};

// Lets the test framework print a row by its name in failure output instead of its raw bytes.
void PrintTo(const AmountRow& row, std::ostream* os) { *os << row.name; }

// The update renter and change order windows need a pick from their list first; the add windows
// only need their texts.
const auto kRenter = [](DataWindow* w) { FillRenter(w); };
const auto kPickedRenter = [](DataWindow* w) {
    PickFirstRow(w);
    FillRenter(w);
};
const auto kWorkOrder = [](DataWindow* w) { w->findChild<QTextEdit*>()->setPlainText(QStringLiteral("Fix the tap")); };
const auto kPickedWorkOrder = [](DataWindow* w) {
    PickFirstRow(w);
    w->findChild<QTextEdit*>()->setPlainText(QStringLiteral("Fix the tap"));
};

// Queries whose rows are read before and after the save, to show nothing stored changed.
const char* const kRenters = "SELECT * FROM tblRenters";
const char* const kInvoices = "SELECT * FROM tblInvoices";
const char* const kPayments = "SELECT * FROM tblPayments";
const char* const kWorkOrders = "SELECT * FROM tblWorkOrders";
const char* const kChangeOrders = "SELECT * FROM tblChangeOrders";

// Single amounts of 131072 or -131072 are over the limit of 131071.99 given in the message; pairs
// such as 100000 and 31072 (or 131000 and 72) reach 131072 only when added, and hours 1000 with
// rate 131.072 give 131072.
const AmountRow kRows[] = {
    {"AddRenterDeposit", "frmAddRenter", "mnuFileAddRenter", kRenter, {{Deposit, "131072"}}, Deposit,
     "Deposit Amount", kRenters},
    {"AddRenterTotal", "frmAddRenter", "mnuFileAddRenter", kRenter, {{Deposit, "100000"}, {RentRate, "31072"}},
     Deposit, "Total Amount Due", kRenters},
    {"UpdateRenterRent", "frmUpdateRenter", "mnuUtilsUpdateRenter", kPickedRenter, {{RentRate, "-131072"}}, RentRate,
     "Rent Amount", kRenters},
    {"StatementRent", "frmAddInvoice", "mnuAcctgInvoice", PickFirstRow, {{0, "131072"}}, 0, "Rent", kInvoices},
    {"StatementSubTotal", "frmAddInvoice", "mnuAcctgInvoice", PickFirstRow, {{0, "131000"}, {6, "72"}}, 0,
     "Sub Total", kInvoices},
    {"PaymentAmount", "frmAddPayment", "mnuAcctgPayment", PickFirstRow, {{8, "131072"}}, 8, "Payment Amount",
     kPayments},
    {"PaymentBalance", "frmAddPayment", "mnuAcctgPayment", PickFirstRow, {{0, "100000"}, {8, "-31072"}}, 8,
     "Account Balance", kPayments},
    {"WorkOrderMaterials", "frmAddWorkOrder", "mnuWorkOrdersAdd", kWorkOrder, {{2, "131072"}}, 2, "Materials",
     kWorkOrders},
    {"WorkOrderHoursTimesRate", "frmAddWorkOrder", "mnuWorkOrdersAdd", kWorkOrder, {{0, "1000"}, {4, "131.072"}}, 0,
     "Labor Charges", kWorkOrders},
    {"WorkOrderTotal", "frmAddWorkOrder", "mnuWorkOrdersAdd", kWorkOrder, {{2, "100000"}, {3, "31072"}}, 2,
     "Total Estimated Cost", kWorkOrders},
    {"ChangeOrderOther", "frmAddChangeOrder", "mnuWorkOrdersChangeOrder", kPickedWorkOrder, {{3, "131072.00"}}, 3,
     "Other Charges", kChangeOrders},
};

// Seeds a building, an occupied and a vacant unit, a renter with zero balance, a contractor and an
// open work order, so each window has a record to pick; the tax rate is set to zero before any
// window opens.
class AmountLimit : public MainWindowFixture, public testing::WithParamInterface<AmountRow> {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        CompanySettings.TaxRate = 0.0f;
        sql::Database db = folder->openSecondConnection();
        db.exec("INSERT INTO tblBuildings (BuildingID, Building) VALUES ('B-1', 'Elm Court')");
        db.exec("INSERT INTO tblUnits (UnitID, Building, UnitType, Unit, BuildingID, Vacant, InService)"
                " VALUES ('U-1', 'Elm Court', 'Condo', '101', 'B-1', 'NO', 'YES'),"
                " ('U-2', 'Elm Court', 'Condo', '102', 'B-1', 'YES', 'YES')");
        db.exec("INSERT INTO tblRenters (RenterID, LName, FName, Building, Unit, UnitType, UnitID, BuildingID, BalDue)"
                " VALUES ('R-1', 'Doe', 'Ann', 'Elm Court', '101', 'Condo', 'U-1', 'B-1', 0)");
        db.exec("INSERT INTO tblContractors (ContractorID, Contractor) VALUES ('C-1', 'Ace Plumbing')");
        db.exec("INSERT INTO tblWorkOrders (WorkOrderID, Building, BuildingID, Unit, UnitID, ContractorID, Contractor,"
                " JobType, WODate, StartDate, IsOpenOrder) VALUES ('WO-1', 'Elm Court', 'B-1', '101', 'U-1', 'C-1',"
                " 'Ace Plumbing', 'Plumbing', '2020-12-01', '2020-12-02', 'YES')");
        // The store override records every call the windows make, which the test checks is empty
        // after the save.
        store = std::make_unique<StoreOverride<ForwardingStore>>();
    }
    void TearDown() override {
        // The main window and its child windows are destroyed before the store override is
        // removed, then the base fixture tears down.
        main.reset();
        store.reset();
        MainWindowFixture::TearDown();
    }

    std::unique_ptr<StoreOverride<ForwardingStore>> store;
};

TEST_P(AmountLimit, IsNamedBeforeANumberIsDrawn) {
    const AmountRow& row = GetParam();
    DataWindow* w = openByMenu(QString::fromLatin1(row.command), QString::fromLatin1(row.window));
    ASSERT_NE(w, nullptr);
    row.prepare(w);
    // Typed after prepare, so the test amounts replace whatever prepare set in the same boxes.
    for (const auto& [box, text] : row.typed) w->txtBox(box)->setText(QString::fromLatin1(text));
    const QList<QVariantMap> before = storedRows(row.stored);
    boxes->clear();
    store->clearCalls();

    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1) << boxes->texts().join(" | ").toStdString();
    // Each message names the amount and gives the same largest amount, 131071.99.
    EXPECT_EQ(boxes->last().text,
              QString::fromLatin1(row.named) + " is too large! The largest amount allowed is 131071.99. ");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    QLineEdit* focused = w->txtBox(row.focus);
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_FALSE(focused->text().isEmpty());
    // The whole text is selected, so retyping replaces the amount at once.
    EXPECT_EQ(focused->selectedText(), focused->text());
    // No store call at all, so the check happens before any number is drawn or any row written.
    EXPECT_EQ(store->calls(), QStringList{});
    EXPECT_EQ(storedRows(row.stored), before);
    EXPECT_TRUE(w->isVisible());
}

// Each instance is named after its row, so a failure names the window and amount.
INSTANTIATE_TEST_SUITE_P(Windows, AmountLimit, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
