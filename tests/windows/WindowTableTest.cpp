// What every data window of the main window shares, one row a window: its menu command opens
// it once, Help opens its topic (or it has no Help button), Tab walks its fields and buttons in
// their order, and a window that acts on a chosen record names the missing choice.
#include "kit/DataWindow.h"
#include "kit/RecordList.h"
#include "shell/frmMain.h"
#include "support/ForwardingStore.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <vector>

namespace {

// "txtBox_0" .. "txtBox_<last>".
QStringList Range(const char* array, int first, int last) {
    QStringList names;
    for (int i = first; i <= last; ++i) names << QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i);
    return names;
}

struct WindowRow {
    const char* window;     // the class, and the child window's object name
    const char* command;    // the menu command that opens it
    const char* helpTopic;  // the page Help opens; nullptr: the window has no Help button
    QStringList tabOrder;   // object names, from the field that has the focus at opening
    // A window that acts on a record chosen in its list (the first of the tab order): Save and
    // Delete without a choice, at opening and after a choice and Clear.
    const char* saveNoChoice = nullptr;
    const char* deleteNoChoice = nullptr;
    const char* table = nullptr;  // the table that stays as it was then
    bool trimsFirst = false;      // Save trims the text boxes before it looks for the choice
};

void PrintTo(const WindowRow& row, std::ostream* os) { *os << row.window; }

const QStringList kAddBuildingOrder =
    Range("txtBox", 0, 19) << "cmdSave" << "cmdHelp" << "cmdClear" << "cmdExit";
const QStringList kContractorFields = Range("txtBox", 0, 9) << "chkBox_0" << "txtBox_10" << "chkBox_1" << "txtBox_11"
                                                           << "chkBox_2" << "chkBox_3" << "txtBox_12" << "cboBox_0";
// The renter form from Last Name down to the charges, with the window's own birth-date and mail
// boxes.
QStringList RenterFields(const char* birthDate, const char* mailBox) {
    return Range("txtBox", 0, 10) << birthDate << Range("txtBox", 11, 21) << "chkBox_0" << "txtBox_22" << "chkBox_1"
                                  << "chkBox_2" << Range("cboBox", 0, 3) << "datBox_0" << mailBox
                                  << Range("txtBox", 23, 29);
}
// The pickers and costs both order windows share, down to the start date and the job type.
const QStringList kOrderFields = Range("cboBox", 0, 2) << "txtBox_0" << "txtBox_4" << "cmdLaborCharge"
                                                       << Range("txtBox", 1, 3) << "cmdTotal" << "datBox_0" << "cboBox_5";
const QStringList kUnitFields = QStringList{"cboBox_0", "cboBox_1"} << Range("txtBox", 0, 15) << Range("chkBox", 0, 23);

const WindowRow kWindows[] = {
    {"frmAddBuilding", "mnuFileAddBuilding", "buildings.htm", kAddBuildingOrder},
    {"frmUpdateBuilding", "mnuUtilsUpdateBuildingRecords", nullptr,
     QStringList{"lvBuildings"} << Range("txtBox", 0, 19) << "cmdSave" << "cmdDelete" << "cmdClear" << "cmdExit",
     "No Building record selected! ", "No Building Record Selected! ", "tblBuildings", true},
    {"frmAddUnit", "mnuFileAddUnits", "units.htm",
     QStringList(kUnitFields) << "cmdSave" << "cmdHelp" << "cmdClear" << "cmdExit"},
    {"frmUpdateUnit", "mnuUtilsUpdateUnitRecords", "updating records.htm",
     QStringList{"lvUnits"} << kUnitFields << "cmdSave" << "cmdDelete" << "cmdHelp" << "cmdClear" << "cmdExit",
     "No Unit Record Selected! ", "No Unit Record Selected! ", "tblUnits", false},
    {"frmDeleteUsers", "mnuUtilsRemoveUser", nullptr, {"cboBox_0", "cmdDelete", "cmdClear", "cmdExit", "cboBox_0"}},
    {"frmAddContractor", "mnuFileAddContractor", nullptr,
     QStringList(kContractorFields) << "cmdSave" << "cmdClear" << "cmdExit"},
    {"frmUpdateContractor", "mnuUtilsUpdateContractorRecords", nullptr,
     QStringList{"lvContractors"} << kContractorFields << "cmdSave" << "cmdDelete" << "cmdClear" << "cmdExit",
     "No Contractor record selected! ", "No Contractor Record Selected! ", "tblContractors", true},
    {"frmCloseWorkOrder", "mnuWorkOrdersClose", nullptr, {"lvWorkOrders", "cmdExit", "cmdClear", "cmdSave", "lvWorkOrders"}},
    {"frmAddRenter", "mnuFileAddRenter", "renters.htm",
     RenterFields("mskBox", "txtBox_30") << "cmdTotal" << "cmdSave" << "cmdHelp" << "cmdClear" << "cmdExit"},
    {"frmUpdateRenter", "mnuUtilsUpdateRenter", "updating records.htm",
     QStringList{"lvRenters"} << RenterFields("txtBox_30", "txtBox_31") << "cmdTotal" << "cmdSave" << "cmdDelete" << "cmdHelp"
                              << "cmdClear" << "cmdExit",
     "No Renter record selected! ", "Select a Renter's record to delete! ", "tblRenters", true},
    {"frmAddInvoice", "mnuAcctgInvoice", nullptr,
     QStringList{"lvRenters", "datBox_0"} << Range("txtBox", 0, 7) << "cmdTotal" << "cmdSave" << "cmdClear" << "cmdEcit"},
    {"frmAddPayment", "mnuAcctgPayment", nullptr,
     QStringList{"lvRenters", "datBox_0"} << Range("txtBox", 0, 7) << "cmdSubTotal" << "txtBox_8" << "cmdTotal"
                                          << "optBox_0" << "cmdSave" << "cmdClear" << "cmdExit"},
    {"frmAddCloseOut", "mnuUtilsCloseAccount", nullptr,
     QStringList{"lvRenters", "optBox_1"} << Range("txtBox", 0, 3) << "datBox_0" << "txtBox_4" << "cmdSave" << "cmdClear"
                                          << "cmdExit"},
    {"frmAddWorkOrder", "mnuWorkOrdersAdd", nullptr,
     QStringList(kOrderFields) << "optBox_0" << "rtBox" << "cmdSave" << "cmdClear" << "cmdExit" << "txtBox_5"},
    {"frmAddChangeOrder", "mnuWorkOrdersChangeOrder", nullptr,
     QStringList{"lvWorkOrders"} << kOrderFields << "rtBox" << "cmdSave" << "cmdDelete" << "cmdClear" << "cmdExit"
                                 << "txtBox_5",
     "No Work Order selected! ", "No Change Order Selected! ", "tblChangeOrders", false},
};

// The field that shows the focus: a drop-down list whose inner editor holds it counts as the list.
QWidget* FocusedField() {
    QWidget* f = QApplication::focusWidget();
    while (f && f->parentWidget() && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
    return f;
}

// The names of the store operations that write a record or draw a number, among `calls`.
QStringList Writes(const QStringList& calls) {
    QStringList writes;
    for (const QString& call : calls)
        for (const char* verb : {"Add", "Update", "Delete", "Close", "GetNew"})
            if (call.startsWith(QLatin1String(verb))) writes << call;
    return writes;
}

class EachWindow : public MainWindowFixture, public testing::WithParamInterface<WindowRow> {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // One record of each kind the commands ask for before they open a window.
        sql::Database db = folder->openSecondConnection();
        db.exec("INSERT INTO tblBuildings (BuildingID, Building, Emergency, FireDept, Police, Maintenance, Phone1,"
                " Phone2, Phone3, Phone4) VALUES ('B-1', 'Elm Court', '911', '555-0101', '555-0102', '555-0103',"
                " '555-0104', '555-0105', '555-0106', '555-0107')");
        db.exec("INSERT INTO tblUnits (UnitID, Building, UnitType, Unit, BuildingID, Vacant, InService)"
                " VALUES ('U-1', 'Elm Court', 'Condo', '101', 'B-1', 'NO', 'YES'),"
                " ('U-2', 'Elm Court', 'Condo', '102', 'B-1', 'YES', 'YES')");
        db.exec("INSERT INTO tblRenters (RenterID, LName, FName, Building, Unit, UnitID, BuildingID)"
                " VALUES ('R-1', 'Doe', 'Ann', 'Elm Court', '101', 'U-1', 'B-1')");
        db.exec("INSERT INTO tblUsers (UserID, UserName) VALUES ('U-1', 'Ann')");
        db.exec("INSERT INTO tblContractors (ContractorID, Contractor) VALUES ('C-1', 'Ace Plumbing')");
        db.exec("INSERT INTO tblWorkOrders (WorkOrderID, Building, BuildingID, Unit, UnitID, ContractorID, Contractor,"
                " WODate, StartDate, IsOpenOrder) VALUES ('WO-1', 'Elm Court', 'B-1', '101', 'U-1', 'C-1',"
                " 'Ace Plumbing', '2026-12-01', '2026-12-02', 'YES')");
        store = std::make_unique<StoreOverride<>>();
        mainWindow();
    }
    void TearDown() override {
        main.reset();
        store.reset();
        MainWindowFixture::TearDown();
    }

    DataWindow* open() {
        return openByMenu(QString::fromLatin1(GetParam().command), QString::fromLatin1(GetParam().window));
    }
    int subWindows() const { return int(main->findChild<QMdiArea*>()->subWindowList().size()); }
    int storedRows() const {
        return folder->openSecondConnection()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(GetParam().table)).toUtf8().constData())
            .toInt();
    }

    std::unique_ptr<StoreOverride<>> store;
};

TEST_P(EachWindow, ItsMenuCommandOpensItOnce) {
    DataWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(subWindows(), 1);
    w->setProperty("marked", true);
    EXPECT_EQ(open(), w) << "the open window comes to the front as it was";
    EXPECT_EQ(subWindows(), 1);
    EXPECT_TRUE(w->property("marked").toBool());
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
}

TEST_P(EachWindow, HelpOpensItsTopic) {
    DataWindow* w = open();
    ASSERT_NE(w, nullptr);
    if (!GetParam().helpTopic) {
        EXPECT_EQ(w->cmdHelp(), nullptr);
        return;
    }
    ASSERT_NE(w->cmdHelp(), nullptr);
    LaunchRecorder launches;
    QTest::mouseClick(w->cmdHelp(), Qt::LeftButton);
    ASSERT_EQ(launches.launches().size(), 1);
    EXPECT_EQ(launches.launches()[0].arguments,
              QStringList{folder->file(QStringLiteral("help/") + QString::fromUtf8(GetParam().helpTopic))});
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
}

TEST_P(EachWindow, TabWalksItsFieldsAndButtonsInOrder) {
    DataWindow* w = open();
    ASSERT_NE(w, nullptr);
    const QStringList& order = GetParam().tabOrder;
    ASSERT_NE(FocusedField(), nullptr);
    EXPECT_EQ(FocusedField()->objectName(), order.first()) << "the focus at opening";
    QStringList walked{FocusedField()->objectName()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << (FocusedField() ? FocusedField()->objectName() : QString());
    }
    EXPECT_EQ(walked, order);
}

// The windows that change stored records: those whose row names the missing-choice messages.
class EachUpdateWindow : public EachWindow {};

std::vector<WindowRow> UpdateWindows() {
    std::vector<WindowRow> rows;
    for (const WindowRow& row : kWindows)
        if (row.saveNoChoice) rows.push_back(row);
    return rows;
}

TEST_P(EachUpdateWindow, SaveAndDeleteWithoutAChoiceNameIt) {
    const WindowRow& row = GetParam();
    DataWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* list = w->findChild<RecordList*>(row.tabOrder.first());
    ASSERT_NE(list, nullptr);
    const int before = storedRows();
    for (bool afterClear : {false, true}) {
        SCOPED_TRACE(afterClear ? "after a choice and Clear" : "at opening");
        if (afterClear) {
            ASSERT_GT(list->rowCount(), 0);
            const QRect cell = list->visualRect(list->rows()->index(0, 1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseClick(w->cmdClear(), Qt::LeftButton);
        }
        w->txtBox(0)->setText(" Elm ");  // within every first box's length
        store->clearCalls();
        for (auto [button, message] : {std::pair{w->cmdSave(), row.saveNoChoice}, {w->cmdDelete(), row.deleteNoChoice}}) {
            SCOPED_TRACE(button->objectName().toStdString());
            boxes->clear();
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_EQ(boxes->count(), 1);
            EXPECT_EQ(boxes->last().text, message);
            EXPECT_EQ(boxes->last().icon, Msg::Critical);
            EXPECT_EQ(boxes->last().title, "Tenvora");
        }
        EXPECT_EQ(w->txtBox(0)->text(), row.trimsFirst ? "Elm" : " Elm ");
        EXPECT_EQ(Writes(store->calls()), QStringList()) << "nothing stored, no number drawn";
        EXPECT_EQ(storedRows(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EachWindow, testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.window); });
INSTANTIATE_TEST_SUITE_P(Windows, EachUpdateWindow, testing::ValuesIn(UpdateWindows()),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace
