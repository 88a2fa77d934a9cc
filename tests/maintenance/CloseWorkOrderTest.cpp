// The close-work-order window, opened by Work Orders > Close Work Order: the list of open
// orders, the pick by click or Enter, the close with its question, the refusals and errors,
// Clear and the sort rule. The orders are stored through the record store and read back
// through a second connection.
#include "kit/Look.h"
#include "kit/RecordList.h"
#include "kit/StatusPanels.h"
#include "maintenance/frmCloseWorkOrder.h"
#include "shell/frmMain.h"
#include "store/StoreFixture.h"
#include "kit/modGlobal.h"
#include "support/Fixtures.h"
#include "support/ForwardingStore.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

namespace {

// The business name the header label must show.
const QString kBusiness = QStringLiteral("Harbor Lane Rentals");
const QDate kToday(2026, 3, 2);  // the driven clock's day

// What the store does with the next close: forward it, refuse it, or raise an error.
constexpr int kForward = 0;
// A positive g_nextClose is instead an error number that the scripted store raises.
constexpr int kRefuse = -1;
// These are file-level globals so that the scripted store and the tests share them. SetUp resets
// them so that no test sees what another left behind.
int g_nextClose = kForward;
// What the store does when the list is read: forward, or raise this error number.
int g_listError = 0;
// Every close the window asked for: the identifier and the date.
QList<QPair<QString, QDate>> g_closesAsked;

// A store that forwards to the real one but can be made to fail. Every close is recorded before
// anything else happens, so refused and failed closes are counted too.
class ScriptedStore : public ForwardingStore {
public:
    using ForwardingStore::ForwardingStore;
    bool CloseWorkOrder(const QString& workOrderId, const QDate& date) override {
        g_closesAsked << qMakePair(workOrderId, date);
        // std::exchange uses the setting once and puts kForward back, so only the next close fails
        // and a retry goes through to the store.
        const int next = std::exchange(g_nextClose, kForward);
        if (next == kRefuse) return false;
        if (next > 0) throw RunError(next);
        return ForwardingStore::CloseWorkOrder(workOrderId, date);
    }
    // Unlike a close failure, g_listError is not reset here, so every list read fails while it is
    // set.
    Recordset GetOpenWorkOrders() override {
        if (g_listError) throw RunError(g_listError);
        return ForwardingStore::GetOpenWorkOrders();
    }
};

// One shared list of seven amounts for every seeded work order and change order. The close tests
// never look at these values.
const QList<float> kCosts{4, 25, 100, 20, 5.5f, 125.5f, 0};

// Keys that reach the window itself, as a key the list let pass would.
class KeysReachingWindow : public QObject {
public:
    // Key codes in the order they arrived.
    QList<int> keys;

protected:
    // Records each key press that reaches the watched object. It returns the base result, so the
    // event still goes on as normal. It is installed on the window, so a key the list consumed
    // never shows up here.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) keys << static_cast<QKeyEvent*>(event)->key();
        return QObject::eventFilter(watched, event);
    }
};

class CloseWorkOrderWindow : public ::testing::Test {
protected:
    // CompanySettings is set before any window opens, because the header label is read from it.
    // The seeder is its own store on the same folder, separate from the scripted one.
    void SetUp() override {
        g_nextClose = kForward;
        g_listError = 0;
        g_closesAsked.clear();
        CompanySettings.Business = kBusiness;
        folder = std::make_unique<TempAppFolder>();
        clock = std::make_unique<FakeClock>(QDateTime(kToday, QTime(9, 30)));
        seeder = StoreLibrary::Create(folder->path());
        store.emplace();
        boxes = std::make_unique<MsgRecorder>();
    }
    // The main window goes first, and settle runs its deferred deletes while the store, the
    // message recorder and the clock still exist. The rest is released in reverse order of SetUp.
    void TearDown() override {
        main.reset();
        settle();
        boxes.reset();
        store.reset();
        seeder.reset();
        clock.reset();
        folder.reset();
        CompanySettings = {};
    }

    // Building B-1 with units U-1 ("1A") and U-2 ("2B"), contractors C-1 and C-2.
    void seedPlaces() {
        ASSERT_TRUE(seeder->AddBuilding(storetest::buildingFields("B-1", "Maple Court"), 12000, 24));
        ASSERT_TRUE(seeder->AddUnit(storetest::unitFieldsAdd("B-1", "U-1", "1A"), storetest::unitAmounts(),
                                    storetest::unitCounts()));
        ASSERT_TRUE(seeder->AddUnit(storetest::unitFieldsAdd("B-1", "U-2", "2B"), storetest::unitAmounts(),
                                    storetest::unitCounts()));
        ASSERT_TRUE(seeder->AddContractor(contractor("C-1", "Ace Plumbing")));
        ASSERT_TRUE(seeder->AddContractor(contractor("C-2", "Bright Electric")));
    }
    // A contractor record has 20 fields. Only the name (field 0) and the identifier (field 18) are
    // filled, and the rest stay empty.
    static QStringList contractor(const QString& id, const QString& name) {
        QStringList f;
        for (int k = 0; k < 20; ++k) f << QString();
        f[0] = name;
        f[18] = id;
        return f;
    }
    // "YES" marks the order as open, so it appears in the window's list.
    void addWorkOrder(const QString& id, const QString& unitId, const QString& unit, const QString& contractorId,
                      const QString& contractorName) {
        const QStringList fields{"Maple Court", "B-1", unit, unitId, contractorName, "Fix the tap", "Plumbing",
                                 id, contractorId, "YES", ""};
        ASSERT_TRUE(seeder->AddWorkOrder(fields, kCosts, {QDate(2026, 2, 2), QDate(2026, 2, 1), QDate()})) << id.toStdString();
    }
    // Every change order carries the same building, unit and contractor fields. Only workOrderId
    // ties it to its order, and the close is expected to follow that tie.
    void addChangeOrder(const QString& id, const QString& workOrderId) {
        const QStringList fields{"Maple Court", "B-1", "1A", "U-1", "Ace Plumbing", "Plumbing", "Tap and sink",
                                 workOrderId, id, "C-1", ""};
        ASSERT_TRUE(seeder->AddChangeOrder(fields, kCosts,
                                           {QDate(2026, 2, 2), QDate(2026, 2, 9), QDate(2026, 2, 1), QDate()}))
            << id.toStdString();
    }
    // WO-1 (1A, Ace Plumbing) with CO-1 and CO-2; WO-2 (2B, Bright Electric) with CO-3.
    void seedTwoOrders() {
        seedPlaces();
        addWorkOrder("WO-1", "U-1", "1A", "C-1", "Ace Plumbing");
        addWorkOrder("WO-2", "U-2", "2B", "C-2", "Bright Electric");
        addChangeOrder("CO-1", "WO-1");
        addChangeOrder("CO-2", "WO-1");
        addChangeOrder("CO-3", "WO-2");
    }

    // The main window is made only once per test. It is activated so that key clicks reach its
    // children.
    void showMain() {
        if (main) return;
        main = std::make_unique<frmMain>();
        main->resize(1400, 1000);
        main->show();
        QApplication::setActiveWindow(main.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    // Finds the menu action by its object name. processEvents lets the child window or message box
    // appear before the test goes on.
    void trigger(const char* command) {
        showMain();
        QAction* action = main->findChild<QAction*>(QString::fromLatin1(command));
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
        QApplication::processEvents();
    }
    // Work Orders > Close Work Order.
    frmCloseWorkOrder* open() {
        trigger("mnuWorkOrdersClose");
        w = qobject_cast<frmCloseWorkOrder*>(main->child("frmCloseWorkOrder"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // processEvents alone does not run deleteLater requests outside an event loop. The posted
    // DeferredDelete events are sent first, so closed windows are really gone.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    RecordList* list() const { return w->lvWorkOrders(); }
    QStringList column(int c) const {
        QStringList out;
        for (int r = 0; r < list()->rowCount(); ++r) out << list()->cell(r, c);
        return out;
    }
    QStringList labels() const {
        QStringList out;
        for (int i = 0; i < 4; ++i) out << w->lblData(i)->text();
        return out;
    }
    // Clicks the building cell, not the identifier cell, so the pick must come from the row and
    // not from the column clicked.
    void clickRow(int r) {
        const QRect rect = list()->visualRect(list()->rows()->index(r, 1));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void enterOnRow(int r) {
        list()->selectRow(r);
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Return);
    }
    // Clicks the middle of the section inside the header's viewport, so the header's own sort
    // handling runs.
    void clickHeader(int c) {
        QHeaderView* head = list()->header();
        const QPoint at(head->sectionViewportPosition(c) + head->sectionSize(c) / 2, head->height() / 2);
        QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, at);
    }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    int closeCalls() const { return int(store->calls().count(QStringLiteral("CloseWorkOrder"))); }

    // The order's row read back through a second connection.
    QVariantMap storedOrder(const QString& id) const {
        sql::Database db = folder->openSecondConnection();
        Recordset r = db.query("SELECT IsOpenOrder, CloseDate FROM tblWorkOrders WHERE WorkOrderID = ?", {id});
        if (r.rowCount() != 1) return {};
        return {{"IsOpenOrder", r.value("IsOpenOrder")}, {"CloseDate", r.value("CloseDate")}};
    }
    // Gives one string such as "CO-1=NO CO-2=YES", ordered by identifier through the inner query.
    QString changeOrdersOpen() const {
        sql::Database db = folder->openSecondConnection();
        return db.scalar("SELECT group_concat(ChangeOrderID || '=' || IsOpenOrder, ' ') FROM"
                         " (SELECT * FROM tblChangeOrders ORDER BY ChangeOrderID)")
            .toString();
    }

    std::unique_ptr<TempAppFolder> folder;
    std::unique_ptr<FakeClock> clock;
    std::unique_ptr<IRecordStore> seeder;
    std::optional<StoreOverride<ScriptedStore>> store;
    std::unique_ptr<MsgRecorder> boxes;
    std::unique_ptr<frmMain> main;
    frmCloseWorkOrder* w = nullptr;
};

}  // namespace

// WO-3 is added and WO-2 is closed through the seeder before the window opens, so only WO-1 and
// WO-3 are listed, in the store's order.
TEST_F(CloseWorkOrderWindow, OpensWithTheOpenOrdersInTheStoresOrderAndNothingPicked) {
    seedTwoOrders();
    addWorkOrder("WO-3", "U-1", "1A", "C-2", "Bright Electric");
    ASSERT_TRUE(seeder->CloseWorkOrder("WO-2", QDate(2026, 2, 20)));
    ASSERT_TRUE(open());
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(w->windowTitle(), "Tenvora  2.1.0   Close Work Order");
    EXPECT_EQ(w->lblHeader()->text(), kBusiness);
    // The sub-window has no maximize button.
    EXPECT_FALSE(w->parentWidget()->windowFlags() & Qt::WindowMaximizeButtonHint);

    const QStringList headers{"WO NO.", "BUILDING", "UNIT", "CONTRACTOR"};
    const QList<int> widths{1500, 2700, 2200, 4300};
    ASSERT_EQ(list()->objectName(), "lvWorkOrders");
    ASSERT_EQ(list()->model()->columnCount(), 4);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(list()->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
        EXPECT_EQ(list()->header()->sectionSize(c), Twips(widths[c]));
        const auto align = Qt::Alignment(list()->model()->index(0, c).data(Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(align & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
    EXPECT_EQ(column(0), (QStringList{"WO-1", "WO-3"}));
    EXPECT_EQ(list()->key(1), "WO-3");
    EXPECT_EQ(column(1), (QStringList{"Maple Court", "Maple Court"}));
    EXPECT_EQ(column(2), (QStringList{"1A", "1A"}));
    EXPECT_EQ(column(3), (QStringList{"Ace Plumbing", "Bright Electric"}));

    const QStringList captions{"Work Order No.", "Building", "Unit Number or Name", "Contractor"};
    const QStringList names{"Label12", "Label10", "Label8", "Label6"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* caption = w->findChild<QLabel*>(names[i]);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), captions[i]);
        EXPECT_EQ(caption->alignment(), Qt::AlignCenter);
        EXPECT_EQ(w->lblData(i)->alignment(), Qt::AlignCenter);
        EXPECT_EQ(w->lblData(i)->frameShape(), QFrame::Box);
        EXPECT_EQ(w->lblData(i)->focusPolicy(), Qt::NoFocus);
        EXPECT_LT(caption->mapTo(w, QPoint(0, 0)).y(), w->lblData(i)->mapTo(w, QPoint(0, 0)).y()) << "above";
    }
    EXPECT_EQ(labels(), (QStringList{"", "", "", ""}));
    // Only data labels 0 to 3 exist. Any other index raises RunError.
    EXPECT_THROW(w->lblData(4), RunError);

    QStringList buttons;
    for (QPushButton* b : {w->cmdSave(), w->cmdClear(), w->cmdExit()}) buttons << b->text();
    EXPECT_EQ(buttons, (QStringList{"&Save", "&Clear", "e&Xit"}));
    EXPECT_EQ(w->cmdHelp(), nullptr);
    EXPECT_EQ(w->cmdDelete(), nullptr);
    EXPECT_EQ(w->statusPanels()->objectName(), "statBar");
    EXPECT_EQ(w->statusPanels()->helpPanel()->text(), "Press F-1 For Help");
    EXPECT_TRUE(list()->hasFocus());
}

// A click and Enter on the highlighted row fill the four labels alike.
namespace {

struct PickCase {
    const char* name;
    bool byEnter;
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class CloseWorkOrderPick : public CloseWorkOrderWindow, public testing::WithParamInterface<PickCase> {};

}  // namespace

// Row 1 is picked before row 0, so each pick must overwrite the labels of the one before.
// SharedListItem follows the picked row.
TEST_P(CloseWorkOrderPick, FillsTheFourLabelsFromTheRow) {
    seedTwoOrders();
    ASSERT_TRUE(open());
    KeysReachingWindow reaching;
    w->installEventFilter(&reaching);
    for (int row : {1, 0}) {
        SCOPED_TRACE(row);
        GetParam().byEnter ? enterOnRow(row) : clickRow(row);
        const QStringList want = row == 0 ? QStringList{"WO-1", "Maple Court", "1A", "Ace Plumbing"}
                                          : QStringList{"WO-2", "Maple Court", "2B", "Bright Electric"};
        EXPECT_EQ(labels(), want);
        EXPECT_EQ(SharedListItem.row(), row);
    }
    EXPECT_TRUE(reaching.keys.isEmpty()) << "Enter goes no further than the list";
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(ByClickOrEnter, CloseWorkOrderPick,
                         testing::Values(PickCase{"Click", false}, PickCase{"Enter", true}),
                         [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// The arrow key only moves the highlight, and the labels keep showing WO-1. Enter then picks the
// highlighted row.
TEST_F(CloseWorkOrderWindow, OtherKeysReachTheListAndPickNothing) {
    seedTwoOrders();
    ASSERT_TRUE(open());
    clickRow(0);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(list()->selectedRow(), 1) << "the arrow moves the highlight";
    EXPECT_EQ(labels()[0], "WO-1");
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(labels()[0], "WO-2");
}

// A NULL contractor gives an empty cell, and the rest of the list still fills. Picking row 1 and
// then row 0 shows the label is emptied, not left showing Bright Electric.
TEST_F(CloseWorkOrderWindow, ACellWithoutAValueStaysEmptyAndSoDoesItsLabel) {
    seedTwoOrders();
    folder->openSecondConnection().exec("UPDATE tblWorkOrders SET Contractor = NULL WHERE WorkOrderID = 'WO-1'");
    ASSERT_TRUE(open());
    EXPECT_EQ(column(3), (QStringList{"", "Bright Electric"}));
    EXPECT_EQ(column(2), (QStringList{"1A", "2B"})) << "the filling goes on";
    clickRow(1);
    clickRow(0);
    EXPECT_EQ(labels(), (QStringList{"WO-1", "Maple Court", "1A", ""}));
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
}

// With nothing picked, Save shows a critical box with only OK and never calls the store. After an
// Enter pick, the close gets kToday as its date.
TEST_F(CloseWorkOrderWindow, ClosingByEnterAsksForAnotherAndTheStoreHoldsTheClose) {
    seedTwoOrders();
    ASSERT_TRUE(open());
    click(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "No Work Order selected! ");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(closeCalls(), 0);

    boxes->clear();
    enterOnRow(0);
    boxes->answer(Msg::No);
    click(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(boxes->last().text, "Work Order Closed! \n\nDo you want to close another Work Order? ");
    EXPECT_EQ(boxes->last().title, "Work Order Saved Successfully");
    EXPECT_EQ(boxes->last().icon, Msg::Question);
    EXPECT_EQ(boxes->last().buttons, Msg::YesNo);
    EXPECT_EQ(boxes->last().defaultButton, Msg::Default2);
    ASSERT_EQ(g_closesAsked.size(), 1);
    EXPECT_EQ(g_closesAsked[0].first, "WO-1");
    EXPECT_EQ(g_closesAsked[0].second, kToday);

    // A closed order stores "NO" and the close day as ISO text. The other order keeps a NULL
    // CloseDate.
    EXPECT_EQ(storedOrder("WO-1"), (QVariantMap{{"IsOpenOrder", "NO"}, {"CloseDate", "2026-03-02"}}));
    EXPECT_EQ(storedOrder("WO-2"), (QVariantMap{{"IsOpenOrder", "YES"}, {"CloseDate", QVariant()}}));
    // The closed order's change orders are closed with it; the other order keeps its own open.
    EXPECT_EQ(changeOrdersOpen(), "CO-1=NO CO-2=NO CO-3=YES");

    // No closes the window.
    settle();
    EXPECT_EQ(main->child("frmCloseWorkOrder"), nullptr);
}

// Yes keeps the window open. It reloads the list without the closed order, empties the labels and
// gives the list the focus.
TEST_F(CloseWorkOrderWindow, YesReloadsTheListAndClearsThePick) {
    seedTwoOrders();
    ASSERT_TRUE(open());
    clickRow(1);
    boxes->answer(Msg::Yes);
    click(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1);
    settle();
    ASSERT_EQ(main->child("frmCloseWorkOrder"), w);
    EXPECT_EQ(column(0), (QStringList{"WO-1"}));
    EXPECT_EQ(labels(), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_EQ(storedOrder("WO-2")["IsOpenOrder"], "NO");
    EXPECT_EQ(changeOrdersOpen(), "CO-1=YES CO-2=YES CO-3=NO");
}

// After the only open order is closed, the list is empty. Both menu commands then refuse to open a
// window and show an exclamation box instead.
TEST_F(CloseWorkOrderWindow, ClosingTheLastOrderEmptiesTheListAndTheOpenOrderChecks) {
    seedPlaces();
    addWorkOrder("WO-1", "U-1", "1A", "C-1", "Ace Plumbing");
    addChangeOrder("CO-1", "WO-1");
    ASSERT_TRUE(open());
    clickRow(0);
    boxes->answer(Msg::Yes);
    click(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1) << "only the question: " << boxes->texts().join("|").toStdString();
    EXPECT_EQ(list()->rowCount(), 0);

    // A click or Enter in the empty list picks nothing and shows nothing.
    boxes->clear();
    // A click at any point in the empty list hits no row.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(labels(), (QStringList{"", "", "", ""}));

    EXPECT_EQ(changeOrdersOpen(), "CO-1=NO");
    for (const char* command : {"mnuWorkOrdersChangeOrder", "mnuWorkOrdersClose"}) {
        SCOPED_TRACE(command);
        boxes->clear();
        trigger(command);
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().text, "No Open Work Orders Were Found! ");
        EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
    }
}

// Save with nothing picked says so and sends nothing to the store.
namespace {

struct NothingPickedCase {
    const char* name;
    void (*before)(frmCloseWorkOrder* w, MsgRecorder& boxes);
};
void PrintTo(const NothingPickedCase& c, std::ostream* os) { *os << c.name; }

// Three ways to reach Save with nothing picked: a fresh load, Clear after a pick, and a close
// answered Yes. The picks call lvWorkOrders_Click directly.
const NothingPickedCase kNothingPicked[] = {
    {"AfterLoad", [](frmCloseWorkOrder*, MsgRecorder&) {}},
    {"AfterClear",
     [](frmCloseWorkOrder* w, MsgRecorder&) {
         w->lvWorkOrders_Click(0);
         QTest::mouseClick(w->cmdClear(), Qt::LeftButton);
     }},
    {"AfterYes",
     [](frmCloseWorkOrder* w, MsgRecorder& boxes) {
         w->lvWorkOrders_Click(0);
         boxes.answer(Msg::Yes);
         QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
     }},
};

class CloseWorkOrderNothingPicked : public CloseWorkOrderWindow,
                                    public testing::WithParamInterface<NothingPickedCase> {};

}  // namespace

TEST_P(CloseWorkOrderNothingPicked, SaveSaysNoWorkOrderSelected) {
    seedTwoOrders();
    ASSERT_TRUE(open());
    GetParam().before(w, *boxes);
    // The counts are taken after the setup step, so only the last Save is measured.
    const int calls = closeCalls();
    const int rows = list()->rowCount();
    boxes->clear();
    click(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "No Work Order selected! ");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(closeCalls(), calls);
    EXPECT_EQ(list()->rowCount(), rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseWorkOrderNothingPicked, testing::ValuesIn(kNothingPicked),
                         [](const testing::TestParamInfo<NothingPickedCase>& info) {
                             return std::string(info.param.name);
                         });

// Clear empties only the labels. The rows and the highlight on row 1 stay, and focus goes back to
// the list even though the button had it.
TEST_F(CloseWorkOrderWindow, ClearEmptiesTheLabelsAndKeepsTheRowsAndTheHighlight) {
    seedTwoOrders();
    ASSERT_TRUE(open());
    clickRow(1);
    w->cmdClear()->setFocus();
    click(w->cmdClear());
    EXPECT_EQ(labels(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(column(0), (QStringList{"WO-1", "WO-2"}));
    EXPECT_EQ(list()->selectedRow(), 1);
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_TRUE(boxes->empty());
}

// The rows are replaced with keys that differ from their shown text. The label and the close both
// use the key "WO-2", not "Order two".
TEST_F(CloseWorkOrderWindow, TheRowsKeyNotItsTextNamesTheOrderClosed) {
    seedTwoOrders();
    ASSERT_TRUE(open());
    list()->rows()->setRows({{"WO-2", {"Order two", "Maple Court", "2B", "Bright Electric"}},
                             {"WO-1", {"Order one", "Maple Court", "1A", "Ace Plumbing"}}});
    clickRow(0);
    EXPECT_EQ(labels()[0], "WO-2");
    click(w->cmdSave());
    ASSERT_EQ(g_closesAsked.size(), 1);
    EXPECT_EQ(g_closesAsked[0].first, "WO-2");
    EXPECT_EQ(storedOrder("WO-2")["IsOpenOrder"], "NO");
    EXPECT_EQ(storedOrder("WO-1")["IsOpenOrder"], "YES");
}

// The pick is kept across the sort. After the sort, row 0 holds WO-2, yet Save still closes WO-1.
TEST_F(CloseWorkOrderWindow, ASortAfterAPickClosesThePickedOrder) {
    seedTwoOrders();
    ASSERT_TRUE(open());
    clickRow(0);
    clickHeader(0);  // descending: WO-2 first
    EXPECT_EQ(column(0), (QStringList{"WO-2", "WO-1"}));
    EXPECT_EQ(labels(), (QStringList{"WO-1", "Maple Court", "1A", "Ace Plumbing"}));
    click(w->cmdSave());
    EXPECT_EQ(storedOrder("WO-1")["IsOpenOrder"], "NO");
    EXPECT_EQ(storedOrder("WO-2")["IsOpenOrder"], "YES");
}

// The store's close does not succeed: what the user sees; the pick stays for another try.
namespace {

struct FailedCloseCase {
    const char* name;
    int next;  // kRefuse, or the error the store raises
    const char* text;
    int icon;
    const char* title;
};
void PrintTo(const FailedCloseCase& c, std::ostream* os) { *os << c.name; }

// A refusal and a type mismatch show the same error box. Any other error number is shown as
// "Error: N - " plus its text, with no icon.
const FailedCloseCase kFailedCloses[] = {
    {"Refused", kRefuse, "Work Order was NOT Closed! ", Msg::Critical, "Tenvora  ERROR"},
    // A type mismatch is passed over: no answer came, so nothing was closed.
    {"TypeMismatch", 13, "Work Order was NOT Closed! ", Msg::Critical, "Tenvora  ERROR"},
    {"StoreError", 3709, "Error: 3709 - The database could not be used", Msg::NoIcon, "Tenvora"},
};

class CloseWorkOrderFailed : public CloseWorkOrderWindow, public testing::WithParamInterface<FailedCloseCase> {};

}  // namespace

// The failure is used up after one close, so the second Save reaches the store. It closes the same
// order, which shows the pick was kept.
TEST_P(CloseWorkOrderFailed, KeepsThePickSoSaveCanTryAgain) {
    const FailedCloseCase& c = GetParam();
    seedTwoOrders();
    ASSERT_TRUE(open());
    clickRow(1);
    g_nextClose = c.next;
    click(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text.toStdString(), std::string(c.text));
    EXPECT_EQ(boxes->last().icon, c.icon);
    EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
    EXPECT_EQ(boxes->last().title.toStdString(), std::string(c.title));
    EXPECT_EQ(labels(), (QStringList{"WO-2", "Maple Court", "2B", "Bright Electric"}));
    EXPECT_EQ(column(0), (QStringList{"WO-1", "WO-2"}));
    EXPECT_EQ(storedOrder("WO-2")["IsOpenOrder"], "YES");

    // Save again: the same order, now closed.
    boxes->clear();
    boxes->answer(Msg::Yes);
    click(w->cmdSave());
    ASSERT_EQ(g_closesAsked.size(), 2);
    EXPECT_EQ(g_closesAsked[1].first, "WO-2");
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().title, "Work Order Saved Successfully");
    EXPECT_EQ(storedOrder("WO-2")["IsOpenOrder"], "NO");
    EXPECT_EQ(column(0), (QStringList{"WO-1"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseWorkOrderFailed, testing::ValuesIn(kFailedCloses),
                         [](const testing::TestParamInfo<FailedCloseCase>& info) {
                             return std::string(info.param.name);
                         });

// The seeder closes the order first, with an earlier date. The window's close is then refused by
// the store itself, and the first CloseDate stays.
TEST_F(CloseWorkOrderWindow, AnOrderClosedMeanwhileIsRefusedAndKeepsItsFirstCloseDate) {
    seedTwoOrders();
    ASSERT_TRUE(open());
    clickRow(0);
    ASSERT_TRUE(seeder->CloseWorkOrder("WO-1", QDate(2026, 2, 27)));  // closed elsewhere
    click(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Work Order was NOT Closed! ");
    EXPECT_EQ(storedOrder("WO-1"), (QVariantMap{{"IsOpenOrder", "NO"}, {"CloseDate", "2026-02-27"}}));
    EXPECT_EQ(labels()[0], "WO-1");
}

// The failed list read shows its error without the "Error: " prefix that a failed close uses. The
// window still opens, with no rows and no shared recordset, and the list has the focus.
TEST_F(CloseWorkOrderWindow, AListThatCannotBeReadShowsTheErrorBoxAndTheWindowOpensEmpty) {
    seedTwoOrders();
    g_listError = 3709;
    ASSERT_TRUE(open());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "3709 - The database could not be used");
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_FALSE(SharedRecordset.has_value());
    EXPECT_TRUE(list()->hasFocus());
}
