// The add-work-order window: the pickers, the costs and their buttons, the checks of a save and
// the save road with its identifier and the unit's service state.
#include "ContractorFixture.h"

#include "kit/Picker.h"
#include "maintenance/WorkOrderCosts.h"
#include "maintenance/frmAddWorkOrder.h"
#include "reports/ReportWindow.h"
#include "reports/Reports.h"
#include "reports/dataReport.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"
#include "support/NamedCase.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

namespace {

const QDate kToday(2026, 3, 2);

class AddWorkOrder : public ContractorTest {
protected:
    void SetUp() override {
        ContractorTest::SetUp();
        clock = std::make_unique<FakeClock>(QDateTime(kToday, QTime(9, 30)), 0);
        // The company record the program starts with; the order's document reads its name.
        folder->openSecondConnection().exec("INSERT INTO tblConfig (ConfigID, Business) VALUES (1, ?)", {kBusiness});
        seed("INSERT INTO tblBuildings (BuildingID, Building) VALUES ('B-1', 'Elm Court'), ('B-2', 'Oak Villas'),"
             " ('B-3', 'Elm Court'), ('B-4', 'Empty Lot')");
        seed("INSERT INTO tblUnits (UnitID, Building, Unit, BuildingID, UnitType, InService, Vacant) VALUES"
             " ('U-1', 'Elm Court', '1A', 'B-1', 'Condo', 'YES', 'YES'),"
             " ('U-2', 'Elm Court', '1B', 'B-1', 'Loft', 'YES', 'YES'),"
             " ('U-3', 'Oak Villas', '2A', 'B-2', 'Home', 'YES', 'YES'),"
             " ('U-4', 'Elm Court', '9Z', 'B-3', 'Condo', 'YES', 'YES')");
        seedContractor({"C-1", "Ace Plumbing"});
        seedContractor({"C-2", "Best Roofing"});
    }
    void TearDown() override {
        ContractorTest::TearDown();
        clock.reset();
    }
    void seed(const char* sqlText) { folder->openSecondConnection().exec(sqlText); }
    frmAddWorkOrder* open() {
        w = qobject_cast<frmAddWorkOrder*>(openByMenu("mnuWorkOrdersAdd", "frmAddWorkOrder"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    void costs(const QString& hours, const QString& rate, const QString& labor = {}, const QString& materials = {},
               const QString& other = {}) {
        w->txtBox(OrderWindow::Hours)->setText(hours);
        w->txtBox(OrderWindow::Rate)->setText(rate);
        w->txtBox(OrderWindow::Labor)->setText(labor);
        w->txtBox(OrderWindow::Materials)->setText(materials);
        w->txtBox(OrderWindow::Other)->setText(other);
    }
    QString box(int b) const { return w->txtBox(b)->text(); }
    void save() { QTest::mouseClick(w->cmdSave(), Qt::LeftButton); }
    QList<QVariantMap> storedOrders() const { return storedRows("SELECT * FROM tblWorkOrders ORDER BY rowid"); }
    QString inService(const char* unitId) const {
        return folder->openSecondConnection()
            .scalar("SELECT InService FROM tblUnits WHERE UnitID = ?", {QString::fromLatin1(unitId)})
            .toString();
    }

    std::unique_ptr<FakeClock> clock;
    frmAddWorkOrder* w = nullptr;
};

}  // namespace

TEST_F(AddWorkOrder, OpensOnTheFirstBuildingItsFirstUnitAndTheFirstContractor) {
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), "Tenvora  2.1.0   Add Work Order");
    EXPECT_EQ(w->lblHeader()->text(), kBusiness);
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(w->cboBox(0)->currentText(), "Elm Court");
    EXPECT_EQ(w->cboBox(3)->currentText(), "B-1");
    // The first building's units replace the list of every unit.
    EXPECT_EQ(w->cboBox(1)->count(), 2);
    EXPECT_EQ(w->cboBox(1)->currentText(), "1A");
    EXPECT_EQ(w->cboBox(4)->currentText(), "U-1");
    EXPECT_EQ(w->cboBox(2)->currentText(), "Ace Plumbing");
    EXPECT_EQ(w->cboBox(6)->currentText(), "C-1");
    EXPECT_FALSE(w->cboBox(3)->isVisible());
    EXPECT_EQ(w->jobType()->currentText(), "Miscellaneous Repairs");
    EXPECT_EQ(w->jobType()->count(), 27);
    EXPECT_EQ(w->jobType()->itemText(26), "Windows");
    EXPECT_EQ(w->startDate()->date(), kToday);
    EXPECT_EQ(w->startDate()->minimumDate(), QDate(2010, 1, 1));
    EXPECT_EQ(w->startDate()->maximumDate(), QDate(9999, 12, 31));
    EXPECT_TRUE(w->outOfServiceNo()->isChecked());
    EXPECT_FALSE(w->outOfServiceYes()->isChecked());
    EXPECT_TRUE(w->txtBox(OrderWindow::Total)->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), w->cboBox(0));
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QList<QPair<int, QString>> labels{{OrderWindow::Hours, " Estimated Hours"},
                                            {OrderWindow::Rate, " Hourly Rate"},
                                            {OrderWindow::Labor, " Labor Charges"},
                                            {OrderWindow::Materials, " Materials"},
                                            {OrderWindow::Other, " Other Charges"},
                                            {OrderWindow::Total, " Total Estimated Cost"}};
    for (const auto& [b, text] : labels) EXPECT_EQ(w->labelOf(w->txtBox(b))->text(), text) << b;
    EXPECT_EQ(w->labelOf(w->cboBox(2))->text(), " Maintenance / Contractor");
    EXPECT_EQ(w->cmdLaborCharge()->text(), "Total &Labor Charges");
}

TEST_F(AddWorkOrder, ABuildingChoiceLoadsItsOwnUnitsAlsoUnderAnotherBuildingsName) {
    ASSERT_TRUE(open());
    w->buildingPicker()->selectIndex(2);  // the second "Elm Court"
    EXPECT_EQ(w->cboBox(3)->currentText(), "B-3");
    EXPECT_EQ(w->cboBox(1)->count(), 1);
    EXPECT_EQ(w->cboBox(1)->currentText(), "9Z");
    EXPECT_EQ(w->cboBox(4)->currentText(), "U-4");
    w->buildingPicker()->selectIndex(1);
    EXPECT_EQ(w->cboBox(1)->currentText(), "2A");
    EXPECT_EQ(w->cboBox(4)->currentText(), "U-3");
    EXPECT_TRUE(boxes->empty());
}

TEST_F(AddWorkOrder, ABuildingWithoutUnitsWarnsLeavesTheUnitListsEmptyAndCannotBeSaved) {
    ASSERT_TRUE(open());
    w->buildingPicker()->selectIndex(3);  // Empty Lot
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "No Units Were Found For This Building! ");
    EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
    EXPECT_EQ(w->cboBox(1)->count(), 0);
    EXPECT_EQ(w->cboBox(4)->count(), 0);
    EXPECT_EQ(w->cboBox(1)->currentIndex(), -1);
    boxes->clear();
    w->rtBox()->setPlainText("Fix the gate");
    save();
    EXPECT_EQ(boxes->texts(), QStringList{"The Unit is missing! "});
    EXPECT_EQ(QApplication::focusWidget(), w->cboBox(1));
    EXPECT_TRUE(storedOrders().isEmpty());
}

TEST_F(AddWorkOrder, TheLaborAndTotalButtonsComputeAndFormatTheCosts) {
    ASSERT_TRUE(open());
    costs("2", "12.5");
    QTest::mouseClick(w->cmdLaborCharge(), Qt::LeftButton);
    EXPECT_EQ(box(OrderWindow::Labor), "25.00");
    w->txtBox(OrderWindow::Materials)->setText("20");
    QTest::mouseClick(w->cmdTotal(), Qt::LeftButton);
    EXPECT_EQ(box(OrderWindow::Materials), "20.00");
    EXPECT_EQ(box(OrderWindow::Other), "");
    EXPECT_EQ(box(OrderWindow::Total), "45.00");
    EXPECT_TRUE(boxes->empty());
}

// One case of the costs: the typed boxes and what the total button leaves in them.
struct CostCase : NamedCase {
    const char* hours;
    const char* rate;
    const char* labor;
    const char* materials;
    const char* other;
    const char* laborAfter;
    const char* materialsAfter;
    const char* totalAfter;
};

class AddWorkOrderCosts : public AddWorkOrder, public ::testing::WithParamInterface<CostCase> {};

TEST_P(AddWorkOrderCosts, TheTotalButtonLeavesTheBoxes) {
    const CostCase& c = GetParam();
    ASSERT_TRUE(open());
    costs(c.hours, c.rate, c.labor, c.materials, c.other);
    QTest::mouseClick(w->cmdTotal(), Qt::LeftButton);
    EXPECT_EQ(box(OrderWindow::Labor), c.laborAfter);
    EXPECT_EQ(box(OrderWindow::Materials), c.materialsAfter);
    EXPECT_EQ(box(OrderWindow::Total), c.totalAfter);
    EXPECT_TRUE(boxes->empty()) << "the total button shows nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddWorkOrderCosts,
    ::testing::Values(
        CostCase{"TypedLaborOverwritten", "3", "20", "50", "", "", "60.00", "", "60.00"},
        CostCase{"HoursEmptyKeepsTypedLabor", "", "30", "150", "20", "", "150.00", "20.00", "170.00"},
        CostCase{"EveryBoxEmpty", "", "", "", "", "", "", "", "0.00"},
        CostCase{"LettersAddNothing", "", "", "10", "abc", "", "10.00", "abc", "10.00"},
        CostCase{"NegativeLowersTheTotal", "", "", "100", "-20", "", "100.00", "-20.00", "80.00"},
        CostCase{"ExactProductRoundsHalfAway", "2.333", "15", "", "", "", "35.00", "", "35.00"},
        CostCase{"CentsOfEachBoxAsShown", "", "", "0.005", "0.005", "0.005", "0.01", "0.01", "0.03"},
        CostCase{"HoursNotANumberKeepsLabor", "abc", "10", "7", "", "", "7.00", "", "7.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddWorkOrder, TheLaborButtonNamesABoxThatIsNoNumber) {
    ASSERT_TRUE(open());
    const struct {
        const char* hours;
        const char* rate;
        const char* message;
        int focus;
    } cases[] = {
        {"2h", "x", "Hours field contains invalid characters! This field must contains numbers or be left empty. ",
         OrderWindow::Hours},
        {"2", "ten", "Hourly Rate field contains invalid characters! This field must contains numbers or be left empty. ",
         OrderWindow::Rate},
        {"", "ten", "Hourly Rate field contains invalid characters! This field must contains numbers or be left empty. ",
         OrderWindow::Rate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        boxes->clear();
        costs(c.hours, c.rate, "9");
        QTest::mouseClick(w->cmdLaborCharge(), Qt::LeftButton);
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().text, c.message);
        EXPECT_EQ(boxes->last().icon, Msg::Critical);
        EXPECT_EQ(QApplication::focusWidget(), w->txtBox(c.focus));
        EXPECT_EQ(box(OrderWindow::Labor), "9");
    }
    boxes->clear();
    costs("", "30", "9");
    QTest::mouseClick(w->cmdLaborCharge(), Qt::LeftButton);
    EXPECT_TRUE(boxes->empty());
    EXPECT_EQ(box(OrderWindow::Labor), "9");
}

TEST_F(AddWorkOrder, ASavedOrderIsStoredOpenAndTakesItsUnitOutOfService) {
    ASSERT_TRUE(open());
    costs("2", "12.5", "", "20");
    w->outOfServiceYes()->setChecked(true);
    w->jobType()->setCurrentIndex(21);  // Plumbing
    w->rtBox()->setPlainText("  Fix the tap  ");
    boxes->answer(Msg::No);
    boxes->answer(Msg::Yes);
    save();

    const QList<QVariantMap> rows = storedOrders();
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& r = rows[0];
    EXPECT_EQ(r["WorkOrderID"].toString(), "WO-1");
    EXPECT_EQ(r["Building"].toString(), "Elm Court");
    EXPECT_EQ(r["BuildingID"].toString(), "B-1");
    EXPECT_EQ(r["Unit"].toString(), "1A");
    EXPECT_EQ(r["UnitID"].toString(), "U-1");
    EXPECT_EQ(r["UnitType"].toString(), "Condo");
    EXPECT_EQ(r["Contractor"].toString(), "Ace Plumbing");
    EXPECT_EQ(r["ContractorID"].toString(), "C-1");
    EXPECT_EQ(r["Description"].toString(), "Fix the tap");
    EXPECT_EQ(r["JobType"].toString(), "Plumbing");
    EXPECT_EQ(r["StartDate"].toString(), "2026-03-02");
    EXPECT_EQ(r["WODate"].toString(), "2026-03-02");
    EXPECT_DOUBLE_EQ(r["Hours"].toDouble(), 2);
    EXPECT_DOUBLE_EQ(r["HrRate"].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(r["Labor"].toDouble(), 25);
    EXPECT_DOUBLE_EQ(r["Materials"].toDouble(), 20);
    EXPECT_DOUBLE_EQ(r["Other"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(r["WOTotal"].toDouble(), 45);
    EXPECT_EQ(r["IsOpenOrder"].toString(), "YES");
    EXPECT_EQ(inService("U-1"), "NO");
    EXPECT_EQ(inService("U-2"), "YES");

    ASSERT_EQ(boxes->count(), 2);
    const Msg::Shown question = boxes->shown()[0];
    EXPECT_EQ(question.text, "New Work Order Saved! \n\nDo you want to add another Work Order? ");
    EXPECT_EQ(question.title, "Work Order Saved Successfully");
    EXPECT_EQ(question.icon, Msg::Question);
    EXPECT_EQ(question.defaultAnswer(), Msg::No);
    // After No, the print offer; Yes opens the order's preview, and the window closes.
    EXPECT_EQ(boxes->last().text, "Do you want to print this Work Order now? ");
    EXPECT_EQ(boxes->last().defaultAnswer(), Msg::Yes);
    EXPECT_NE(OpenReportWindow("rptWorkOrder"), nullptr);
    settle();
    EXPECT_EQ(child("frmAddWorkOrder"), nullptr);
}

TEST_F(AddWorkOrder, YesClearsTheWindowButKeepsTheServiceOptionAndTheNextNumberFollows) {
    folder->openSecondConnection().exec("UPDATE tblCounters SET NewWorkOrderID = 11");
    ASSERT_TRUE(open());
    w->buildingPicker()->selectIndex(1);
    w->contractorPicker()->selectIndex(1);
    costs("4", "25", "80");
    w->rtBox()->setPlainText("Roof");
    w->outOfServiceYes()->setChecked(true);
    boxes->answer(Msg::Yes);
    boxes->answer(Msg::Yes);  // print it: the preview opens after Yes has cleared the window
    save();
    ASSERT_EQ(boxes->count(), 2);
    EXPECT_EQ(boxes->last().text, "Do you want to print this Work Order now? ");
    EXPECT_NE(OpenReportWindow("rptWorkOrder"), nullptr);
    // The preview shows the order just saved, although Yes had cleared the window.
    const ReportRows& printed = DataReport().recordset("cmdWorkOrder");
    ASSERT_EQ(printed.rowCount(), 1);
    EXPECT_EQ(printed.value(0, "WorkOrderID").toString(), "WO-12");
    const QList<QVariantMap> rows = storedOrders();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["WorkOrderID"].toString(), "WO-12");
    EXPECT_EQ(rows[0]["UnitID"].toString(), "U-3");
    EXPECT_EQ(rows[0]["ContractorID"].toString(), "C-2");
    EXPECT_DOUBLE_EQ(rows[0]["Labor"].toDouble(), 100) << "the typed labor is computed afresh";
    EXPECT_DOUBLE_EQ(rows[0]["WOTotal"].toDouble(), 100);
    ASSERT_NE(child("frmAddWorkOrder"), nullptr);
    EXPECT_EQ(w->cboBox(0)->currentText(), "Elm Court");
    EXPECT_EQ(w->cboBox(1)->currentText(), "1A");
    EXPECT_EQ(w->cboBox(2)->currentText(), "Ace Plumbing");
    for (int b = 0; b <= OrderWindow::Total; ++b) EXPECT_EQ(box(b), "") << b;
    EXPECT_EQ(w->rtBox()->toPlainText(), "");
    EXPECT_TRUE(w->outOfServiceYes()->isChecked()) << "Clear keeps the option";
    // The preview is in front with the focus; back in the cleared window the focus is on the
    // building picker, where Clear put it.
    QMdiArea* workspace = main->workspace();
    const QWidget* preview = OpenReportWindow("rptWorkOrder");
    ASSERT_NE(workspace->activeSubWindow(), nullptr);
    EXPECT_EQ(workspace->activeSubWindow()->widget(), preview);
    EXPECT_TRUE(QApplication::focusWidget() == preview || preview->isAncestorOf(QApplication::focusWidget()));
    workspace->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    EXPECT_EQ(FocusedField(), w->cboBox(0));
}

TEST_F(AddWorkOrder, EmptyAmountsAreStoredAsZeroAndTheTypedLaborCounts) {
    ASSERT_TRUE(open());
    costs("", "", "150", "20");
    w->rtBox()->setPlainText("Paint");
    boxes->answer(Msg::No);
    boxes->answer(Msg::No);
    save();
    EXPECT_EQ(OpenReportWindow("rptWorkOrder"), nullptr) << "No to the print question prints nothing";
    ASSERT_EQ(storedOrders().size(), 1);
    const QVariantMap r = storedOrders()[0];
    EXPECT_DOUBLE_EQ(r["Hours"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(r["HrRate"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(r["Labor"].toDouble(), 150);
    EXPECT_DOUBLE_EQ(r["Other"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(r["WOTotal"].toDouble(), 170);
    EXPECT_EQ(inService("U-1"), "YES");
}

TEST_F(AddWorkOrder, WithACommaDecimalTheLaborIsTheStoredHoursTimesTheRate) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(open());
    costs("1,5", "10");
    QTest::mouseClick(w->cmdLaborCharge(), Qt::LeftButton);
    EXPECT_EQ(box(OrderWindow::Labor), "15,00");
    w->rtBox()->setPlainText("Tap");
    boxes->answer(Msg::Yes);
    boxes->answer(Msg::No);
    save();
    ASSERT_EQ(storedOrders().size(), 1);
    EXPECT_DOUBLE_EQ(storedOrders()[0]["Hours"].toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(storedOrders()[0]["Labor"].toDouble(), 15);
}

// One check of a save: what is typed, and the message with its field.
struct WorkOrderCheck : NamedCase {
    int box;  // the cost box typed, or -1
    const char* typed;
    int daysFromToday;
    const char* jobType;
    QString description;
    const char* message;
};

class AddWorkOrderChecks : public AddWorkOrder, public ::testing::WithParamInterface<WorkOrderCheck> {};

TEST_P(AddWorkOrderChecks, ShowsTheFirstFailureAndStoresNothing) {
    const WorkOrderCheck& c = GetParam();
    ASSERT_TRUE(open());
    if (c.box >= 0) w->txtBox(c.box)->setText(c.typed);
    w->startDate()->setDate(kToday.addDays(c.daysFromToday));
    w->jobType()->setEditText(c.jobType);
    w->rtBox()->setPlainText(c.description);
    store->clearCalls();
    save();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, QString::fromUtf8(c.message));
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_TRUE(storedOrders().isEmpty());
    EXPECT_FALSE(calls().contains("GetNewWorkOrderID"));
    QWidget* focus = QApplication::focusWidget();
    while (focus && !focus->objectName().startsWith("txtBox") && !focus->objectName().startsWith("cboBox") &&
           !focus->objectName().startsWith("datBox") && focus->objectName() != "rtBox")
        focus = focus->parentWidget();
    ASSERT_NE(focus, nullptr);
    const QString want = c.box >= 0                      ? QStringLiteral("txtBox_%1").arg(c.box)
                         : c.daysFromToday < 0            ? QStringLiteral("datBox_0")
                         : QString(c.jobType).isEmpty()   ? QStringLiteral("cboBox_5")
                                                          : QStringLiteral("rtBox");
    EXPECT_EQ(focus->objectName(), want);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, AddWorkOrderChecks,
    ::testing::Values(
        WorkOrderCheck{"Hours", OrderWindow::Hours, "2h", -1, "", "",
                       "Hours field contains invalid characters! This field must contains numbers or be left empty. "},
        WorkOrderCheck{"Labor", OrderWindow::Labor, "x", 0, "Tile", "Fix",
                       "Labor Charges field contains invalid characters! This field must contains numbers or be left empty. "},
        WorkOrderCheck{"Materials", OrderWindow::Materials, "abc", 0, "Tile", "Fix",
                       "Material field contains invalid characters! This field must contains numbers or be left empty. "},
        WorkOrderCheck{"Other", OrderWindow::Other, "1..2", 0, "Tile", "Fix",
                       "Other Charges field contains invalid characters! This field must contains numbers or be left empty. "},
        WorkOrderCheck{"Rate", OrderWindow::Rate, "ten", 0, "Tile", "Fix",
                       "Hourly Rate field contains invalid characters! This field must contains numbers or be left empty. "},
        WorkOrderCheck{"StartYesterday", -1, "", -1, "", "",
                       "The Start Date can't be earlier than the current date! "},
        WorkOrderCheck{"JobType", -1, "", 3, "", "", "The Job Type is missing! "},
        WorkOrderCheck{"DescriptionBlanks", -1, "", 0, "Tile", "    ", "The Work Description is missing! "},
        // Half of a character pair, as a broken paste leaves it: it would be stored as "?".
        WorkOrderCheck{"DescriptionHalfACharacterPair", -1, "", 0, "Tile", QStringLiteral("Fix the tap ") + QChar(0xD83D),
                       "This field contains characters that cannot be stored! Please type them again. "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddWorkOrder, ABlankJobTypeAndANewTradeAreStoredAsTyped) {
    ASSERT_TRUE(open());
    for (const char* jobType : {"   ", "Chimney Sweep"}) {
        w->jobType()->setEditText(jobType);
        w->rtBox()->setPlainText("Sweep");
        boxes->answer(Msg::Yes);
        boxes->answer(Msg::No);
        save();
    }
    const QList<QVariantMap> rows = storedOrders();
    ASSERT_EQ(rows.size(), 2) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(rows[0]["JobType"].toString(), "   ");
    EXPECT_EQ(rows[1]["JobType"].toString(), "Chimney Sweep");
    EXPECT_EQ(rows[1]["WorkOrderID"].toString(), "WO-2");
}

TEST_F(AddWorkOrder, TheDescriptionTakesAtMost254Characters) {
    ASSERT_TRUE(open());
    w->rtBox()->setFocus();
    w->rtBox()->setPlainText(QString(250, 'a'));
    w->rtBox()->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->rtBox(), "bcdefgh");
    EXPECT_EQ(w->rtBox()->toPlainText(), QString(250, 'a') + "bcde");
}

// Each way the save cannot finish ends in its box and stores nothing; the input stays.
TEST_F(AddWorkOrder, AnUnreadableCounterAnOverflowAndARefusalStoreNothing) {
    ContractorStore::failing().insert("GetNewWorkOrderID", ContractorStore::noRow());
    ASSERT_TRUE(open());
    w->rtBox()->setPlainText("Fix");
    costs("2", "10");
    save();
    EXPECT_EQ(boxes->texts(), QStringList{"Error: 3021 - Either BOF or EOF is True, or the current record has been "
                                          "deleted. Requested operation requires a current record."});
    EXPECT_TRUE(storedOrders().isEmpty());
    EXPECT_EQ(inService("U-1"), "YES");
    ContractorStore::failing().clear();

    boxes->clear();

    // Labor beyond every amount, and an amount the store's float does not carry to the cent.
    costs("1E20", "1E20");
    save();
    EXPECT_EQ(boxes->texts(), QStringList{"Labor Charges is too large! The largest amount allowed is 131071.99. "});
    EXPECT_EQ(box(OrderWindow::Hours), "1E20");
    boxes->clear();
    costs("", "", "200000");
    save();
    EXPECT_EQ(boxes->texts(), QStringList{"Labor Charges is too large! The largest amount allowed is 131071.99. "});
    EXPECT_TRUE(storedOrders().isEmpty());

    boxes->clear();
    costs("2", "10");
    folder->openSecondConnection().exec("INSERT INTO tblWorkOrders (WorkOrderID, ContractorID) VALUES ('WO-1', 'C-1')");
    save();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Work Order was NOT Saved! ");
    EXPECT_EQ(boxes->last().title, "Tenvora  ERROR");
    EXPECT_EQ(box(OrderWindow::Labor), "20.00") << "the rewritten costs stay";
    // The next save asks the store for a number again.
    store->clearCalls();
    save();
    EXPECT_EQ(calls().count("GetNewWorkOrderID"), 1);
    EXPECT_EQ(storedOrders().size(), 1) << "only the order put in beside the window";
}

TEST_F(AddWorkOrder, EnterWalksThePickersAndTheCostsWithoutSelecting) {
    ASSERT_TRUE(open());
    costs("2", "10", "5", "6", "7");
    const QList<QPair<QWidget*, QWidget*>> steps{
        {w->cboBox(0), w->cboBox(1)},
        {w->cboBox(1), w->cboBox(2)},
        {w->cboBox(2), w->txtBox(OrderWindow::Hours)},
        {w->txtBox(OrderWindow::Hours), w->txtBox(OrderWindow::Rate)},
        {w->txtBox(OrderWindow::Rate), w->cmdLaborCharge()},
        {w->txtBox(OrderWindow::Labor), w->txtBox(OrderWindow::Materials)},
        {w->txtBox(OrderWindow::Materials), w->txtBox(OrderWindow::Other)},
        {w->txtBox(OrderWindow::Other), w->cmdTotal()},
        {w->jobType(), w->rtBox()},
    };
    for (const auto& [from, to] : steps) {
        SCOPED_TRACE(from->objectName().toStdString());
        from->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* focus = QApplication::focusWidget();
        while (focus && focus != to && focus->parentWidget() && qobject_cast<QComboBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        EXPECT_EQ(focus, to);
        if (auto* box = qobject_cast<QLineEdit*>(to)) {
            EXPECT_EQ(box->selectedText(), "");
        }
    }
    EXPECT_EQ(box(OrderWindow::Labor), "5") << "Enter on the rate reaches the labor button without pressing it";
    EXPECT_TRUE(storedOrders().isEmpty());
}

TEST(WorkOrderCosts, LaborIsTheExactProductRoundedHalfAwayFromZero) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        const char* hours;
        const char* rate;
        std::int64_t cents;
    } cases[] = {{"2.333", "15", 3500}, {"2", "12.5", 2500}, {"1,000", "1", 100000}, {"-1.005", "1", -101},
                 {"0.1", "0.1", 1},     {"0.004", "1", 0},   {"1E2", "2", 20000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(WorkOrderCosts::LaborCents(c.hours, c.rate), std::optional<Money::Cents>(c.cents));
    }
    EXPECT_EQ(WorkOrderCosts::LaborCents("abc", "1"), std::nullopt);
    EXPECT_EQ(WorkOrderCosts::LaborCents("", "1"), std::nullopt);
    EXPECT_THROW(WorkOrderCosts::LaborCents("1E20", "1E20"), RunError);
    QLocale::setDefault(saved);
}
