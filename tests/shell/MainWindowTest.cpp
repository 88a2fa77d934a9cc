// The main window: its caption, menus, status bar, record checks and child windows.
#include "kit/DataWindow.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"
#include "support/Fixtures.h"
#include "support/ForwardingStore.h"

#include <QApplication>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Finds a command by object name. Returns null when there is none.
QAction* item(frmMain& w, const QString& name) {
    for (QAction* a : w.findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

// The menu tree as "caption|name|shortcut" lines, "-" for a separator.
QStringList menuLines(const QMenu* menu) {
    QStringList lines;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            lines << "-";
        } else if (a->menu()) {
            // A submenu line ends in >, and its own lines follow indented by two spaces, with one
            // more step for each level of nesting.
            lines << QString("%1|%2|>").arg(a->text(), a->menu()->objectName());
            for (const QString& l : menuLines(a->menu())) lines << "  " + l;
        } else {
            lines << QString("%1|%2|%3").arg(a->text(), a->objectName(), a->shortcut().toString());
        }
    }
    return lines;
}

// w is built with an empty business name and w2 with one. CompanySettings is global, so it is
// reset before the test ends.
TEST(MainWindow, CaptionWithAnEmptyBusinessNameEndsWithThreeBlanks) {
    TempAppFolder folder;
    CompanySettings.Business.clear();
    frmMain w;
    EXPECT_EQ(w.windowTitle(), "Tenvora  2.1.0   ");
    CompanySettings.Business = "Elm Court";
    frmMain w2;
    EXPECT_EQ(w2.windowTitle(), "Tenvora  2.1.0   Elm Court");
    CompanySettings = {};
}

TEST(MainWindow, AMissingPictureShowsTheErrorBoxAndKeepsTheBuiltInPictures) {
    // A fresh application folder each pass, so only one picture is missing at a time.
    for (const char* missing : {"images/velmora.ico", "images/tenvora.png"}) {
        SCOPED_TRACE(missing);
        TempAppFolder folder;
        QPixmap loaded;
        {
            // A first window, built while every picture is present, records the size of the loaded
            // background. It is destroyed before the file is removed.
            frmMain before;
            loaded = before.workspace()->picture();
        }
        ASSERT_TRUE(QFile::remove(folder.file(missing)));
        CompanySettings.Business = "Elm Court";
        MsgRecorder boxes;
        frmMain w;
        ASSERT_EQ(boxes.count(), 1);
        // One box, with no icon, for the missing file.
        EXPECT_EQ(boxes.last().text, "53 - File not found");
        EXPECT_EQ(boxes.last().icon, Msg::NoIcon);
        EXPECT_EQ(boxes.last().title, "Tenvora");
        EXPECT_EQ(w.windowTitle(), "Tenvora  2.1.0   Elm Court") << "the steps before the error ran";
        EXPECT_FALSE(w.windowIcon().isNull());
        EXPECT_FALSE(w.workspace()->picture().isNull());
        // A size different from the loaded picture shows the background came from the built-in
        // one.
        EXPECT_NE(w.workspace()->picture().size(), loaded.size()) << "the built-in background stays";
        CompanySettings = {};
    }
}

// Each menu's lines must match exactly, separators included. Only eXit, the Help command and About
// carry shortcuts.
TEST(MainWindow, MenuTreeAsDesigned) {
    TempAppFolder folder;
    frmMain w;
    QStringList titles;
    // Each top-level command's caption, paired with the object name of its menu.
    for (QAction* a : w.menuBar()->actions()) titles << a->text() + "|" + a->menu()->objectName();
    EXPECT_EQ(titles, (QStringList{"&File|mnuFile", "&Utilities|mnuUtils", "Work &Orders|mnuWorkOrders",
                                   "&Accounting|mnuAccounting", "&Reports|mnuReports", "&Windows|mnuWindows",
                                   "&Help|mnuHelp"}));
    const QList<QAction*> menus = w.menuBar()->actions();
    EXPECT_EQ(menuLines(menus[0]->menu()),
              (QStringList{"Add Renter|mnuFileAddRenter|", "-", "Add Units|mnuFileAddUnits|", "-",
                           "Add Building|mnuFileAddBuilding|", "-", "Add Contractor|mnuFileAddContractor|", "-",
                           "Add Password Protection|mnuFileAddPasswordProtection|", "-",
                           "eXit|mnuFileExit|Ctrl+X"}));
    EXPECT_EQ(menuLines(menus[1]->menu()),
              (QStringList{"Update Renter Records|mnuUtilsUpdateRenter|", "-",
                           "Update Unit Records|mnuUtilsUpdateUnitRecords|", "-",
                           "Update Building Records|mnuUtilsUpdateBuildingRecords|", "-",
                           "Update Contractor Records|mnuUtilsUpdateContractorRecords|", "-",
                           "Close Renter Accounts|mnuUtilsCloseAccount|", "-",
                           "Update Company Information|mnuUtilsUpdateCompany|", "-",
                           "Remove Authorized User|mnuUtilsRemoveUser|", "-",
                           "Disable Password Protection|mnuUtilsDisablePassword|"}));
    EXPECT_EQ(menuLines(menus[2]->menu()),
              (QStringList{"Add Work Order|mnuWorkOrdersAdd|", "-", "Issue Change Order|mnuWorkOrdersChangeOrder|",
                           "-", "Close Work Order|mnuWorkOrdersClose|"}));
    EXPECT_EQ(menuLines(menus[3]->menu()),
              (QStringList{"Rent Statements|mnuAcctgInvoice|", "-", "Rent Payments|mnuAcctgPayment|", "-",
                           "Process Credit Cards|mnuAcctgCreditCard|"}));
    EXPECT_EQ(menuLines(menus[4]->menu()),
              (QStringList{"Buildings|mnuReportsBuildings|", "-", "Units|mnuReportsUnits|>",
                           "  Units By Building|mnuReportsUnitsByBuilding|", "  -",
                           "  Vacant / In Service|mnuReportsUnitsVacantInService|", "  -",
                           "  Vacant / Out Of Service|mnuReportsUnitsVacantOutOfService|", "  -",
                           "  Occupied Units By Building|mnuReportsUnitsOccupiedByBuilding|", "  -",
                           "  Vacant Units By Building|mnuReportsUnitsVacantByBuilding|", "  -",
                           "  Units By Type|mnuReportsUnitsByType|", "-",
                           "Open Work Orders|mnuReportsOpenWorkOrders|", "-",
                           "Open Change Orders|mnuReportsOpenChangeOrders|", "-",
                           "Balance Due Accounts|mnuReportsBalanceDueAccounts|", "-",
                           "Contractor List|mnuReportsContractorList|", "-", "Renter List|mnuReportsRenterList|"}));
    EXPECT_EQ(menuLines(menus[5]->menu()),
              (QStringList{"Cascade|mnuWindowsCascade|", "-", "Tile Vertically|mnuWindowsVertical|", "-",
                           "Tile Horizontally|mnuWindowsHorizontal|", "-", "Arrange Icons|mnuWindowsIcons|"}));
    EXPECT_EQ(menuLines(menus[6]->menu()),
              (QStringList{"Tenvora Help|mnuHelpShowhelp|Ctrl+H", "-", "About Tenvora|mnuHelpAbout|Ctrl+A"}));
}

// Panels 0 to 6 exist and index 7 gives null. Panel 1 is today's date in the locale's short
// format, and panel 2 only has to be non-empty.
TEST(MainWindow, StatusBarHasItsSevenPanels) {
    TempAppFolder folder;
    frmMain w;
    EXPECT_EQ(w.statusPanel(0)->text(), "Tenvora  2.0.0");
    EXPECT_EQ(w.statusPanel(1)->text(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_FALSE(w.statusPanel(2)->text().isEmpty());
    EXPECT_EQ(w.statusPanel(3)->text(), "CAPS");
    EXPECT_EQ(w.statusPanel(4)->text(), "NUM");
    EXPECT_EQ(w.statusPanel(5)->text(), "INS");
    EXPECT_EQ(w.statusPanel(6)->text(), "SCRL");
    EXPECT_EQ(w.statusPanel(7), nullptr);
    // Insert toggles its panel.
    w.show();
    // Shown and made active, so the Insert key reaches the window.
    QApplication::setActiveWindow(&w);
    const bool before = w.keyStates().insert;
    QTest::keyClick(&w, Qt::Key_Insert);
    // Only a change is checked, not the state it started from.
    EXPECT_NE(w.keyStates().insert, before);
}

// One command, the kinds seeded before it runs, the warning it must show, and the kinds it must
// ask about.
struct CheckCase {
    const char* item;
    QList<std::uint8_t> seeded;  // kinds that have records
    QString warning;
    QList<int> asked;  // the kinds asked of the store, in order
};

// Logs the record kinds the main window asks the store about.
QList<int> g_kindsAsked;
// Forwards every call. Only GetRecordsOfKind is overridden, to log the kind before passing it on,
// so the window still sees the stored records.
struct KindLogStore : ForwardingStore {
    using ForwardingStore::ForwardingStore;
    Recordset GetRecordsOfKind(std::uint8_t kind) override {
        g_kindsAsked << kind;
        return ForwardingStore::GetRecordsOfKind(kind);
    }
};

// Seeds records so that the listed kinds are not empty.
void seed(const TempAppFolder& folder, const QList<std::uint8_t>& kinds) {
    // Only Buildings and Units can be seeded; other kinds in the list are passed over. The unit
    // row names building B-1.
    sql::Database db = folder.openSecondConnection();
    if (kinds.contains(RecordKind::Buildings))
        db.exec("INSERT INTO tblBuildings (BuildingID, Building) VALUES ('B-1', 'Elm Court')");
    if (kinds.contains(RecordKind::Units))
        db.exec("INSERT INTO tblUnits (UnitID, Building, BuildingID, Unit, Vacant, InService) "
                "VALUES ('U-1', 'Elm Court', 'B-1', '1A', 'YES', 'YES')");
}

// The checks stop at the first kind found empty. With nothing seeded, Add Renter asks about one
// kind and warns about Buildings; with Buildings seeded, it asks about a second and warns about
// Units. Add Work Order goes on to a third kind when both are seeded.
TEST(MainWindow, CommandsCheckTheirRecordKindsInOrderAndWarnInsteadOfOpening) {
    const CheckCase cases[] = {
        {"mnuFileAddRenter", {},
         "No Building Records Were Found! You must add Buildings and Units before you can add Renters. Click OK "
         "then click Help at the menu bar above for help with adding Buildings and Units. ",
         {1}},
        {"mnuFileAddRenter", {RecordKind::Buildings},
         "No Unit Records Were Found! You must add Units before you can add Renters. Click OK then click Help at "
         "the menu bar above. ",
         {1, 2}},
        {"mnuFileAddUnits", {},
         "No Building Records Were Found! You must add Buildings before you can add Units. Click OK then click "
         "Help at the menu bar above for help with adding Buildings and Units. ",
         {1}},
        {"mnuUtilsUpdateRenter", {}, "No Renter Records Were Found! ", {3}},
        {"mnuUtilsUpdateUnitRecords", {}, "No Unit Records Were Found! ", {2}},
        {"mnuUtilsUpdateBuildingRecords", {}, "No Building Records Were Found! ", {1}},
        {"mnuUtilsUpdateContractorRecords", {}, "No Contractor Records Were Found! ", {4}},
        {"mnuWorkOrdersAdd", {},
         "No Building Records Were Found! You must have at least one Building record and one Unit Record before "
         "you can add Work orders. ",
         {1}},
        {"mnuWorkOrdersAdd", {RecordKind::Buildings},
         "No Unit Records Were Found! You must have at least one Unit record before you can add Work orders. ",
         {1, 2}},
        {"mnuWorkOrdersAdd", {RecordKind::Buildings, RecordKind::Units},
         "No Contractor Records Were Found! You must have at least one Contractor record before you can add Work "
         "orders. ",
         {1, 2, 4}},
        {"mnuWorkOrdersChangeOrder", {}, "No Open Work Orders Were Found! ", {15}},
        {"mnuWorkOrdersClose", {}, "No Open Work Orders Were Found! ", {15}},
        {"mnuAcctgInvoice", {}, "No Active Renter Records Were Found! ", {3}},
        {"mnuAcctgPayment", {}, "No Active Renter Records Were Found! ", {3}},
    };
    for (const CheckCase& c : cases) {
        // Each case gets its own folder, so records seeded by one case cannot reach the next.
        TempAppFolder folder;
        seed(folder, c.seeded);
        StoreOverride<KindLogStore> store;
        frmMain w;
        MsgRecorder boxes;
        // Cleared after the window is built, so only the command's own asks are compared.
        g_kindsAsked.clear();
        item(w, c.item)->trigger();
        EXPECT_EQ(g_kindsAsked, c.asked) << c.item;
        ASSERT_EQ(boxes.count(), 1) << c.item;
        EXPECT_EQ(boxes.last().text, c.warning) << c.item;
        EXPECT_EQ(boxes.last().icon, Msg::Exclamation);
        EXPECT_EQ(boxes.last().buttons, Msg::OKOnly);
        EXPECT_EQ(boxes.last().title, "Tenvora");
        // The warning is shown in place of the window.
        EXPECT_TRUE(w.workspace()->subWindowList().isEmpty()) << c.item;
        EXPECT_FALSE(SharedRecordset.has_value());
    }
}

// The window is built while the store works, so only the commands meet the missing file.
TEST(MainWindow, StoreErrorsWarnForIgnoredCommandsAndShowTheErrorBoxForTheOthers) {
    TempAppFolder folder;
    frmMain w;
    QFile::remove(folder.databasePath());  // every store call now fails
    folder.newStore();
    MsgRecorder boxes;
    // Add Units treats the failing store as having no buildings and warns. Update Building Records
    // shows the store's error box instead, with no icon.
    item(w, "mnuFileAddUnits")->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("No Building Records Were Found! "));
    boxes.clear();
    item(w, "mnuUtilsUpdateBuildingRecords")->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("53 - ")) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().icon, Msg::NoIcon);
}

// showChild makes a child only when no child of that name is open.
TEST(MainWindow, AChildWindowExistsOnceAndComesToTheFrontAsItWas) {
    TempAppFolder folder;
    frmMain w;
    w.resize(900, 700);
    w.show();
    int made = 0;
    // Counts how many pages have been made.
    auto make = [&] {
        ++made;
        auto* page = new DataWindow("Page");
        page->addFields({{" Name", 0, 40}});
        return page;
    };
    DataWindow* first = w.showChild("frmFirst", make);
    w.showChild("frmSecond", make);
    first->txtBox(0)->setText("edited");
    // The second request for frmFirst returns the same window with its edit kept and makes it
    // active, so made stays at 2.
    DataWindow* again = w.showChild("frmFirst", make);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->txtBox(0)->text(), "edited");
    EXPECT_EQ(w.workspace()->activeSubWindow()->widget(), first);
    EXPECT_EQ(w.workspace()->subWindowList().size(), 2);

    // The Windows menu lists the open children under its four items, the active one checked.
    QMenu* windows = w.findChild<QMenu*>("mnuWindows");
    // Emitted by hand so the menu rebuilds its list of windows without being opened. The checkable
    // items are that list, and the checked one is marked with *.
    emit windows->aboutToShow();
    QStringList listed;
    for (QAction* a : windows->actions())
        if (a->isCheckable()) listed << QString("%1%2").arg(a->isChecked() ? "*" : "").arg(a->text());
    // The active frmFirst comes first and is checked. Both entries show the caption built from the
    // page title.
    EXPECT_EQ(listed, (QStringList{"*&1 Tenvora  2.1.0   Page", "&2 Tenvora  2.1.0   Page"}));

    // Tile horizontally: one above another; vertically: side by side. The children keep
    // their fixed size and move to their places.
    w.Arrange(Arrangement::TileHorizontally);
    const auto subs = w.workspace()->subWindowList();
    EXPECT_EQ(subs[0]->x(), 0);
    EXPECT_EQ(subs[1]->x(), 0);
    EXPECT_LT(subs[0]->y(), subs[1]->y());
    w.Arrange(Arrangement::TileVertically);
    EXPECT_EQ(subs[0]->y(), 0);
    EXPECT_EQ(subs[1]->y(), 0);
    EXPECT_LT(subs[0]->x(), subs[1]->x());

    // A window that closes itself is gone from the workspace, and a new one can open.
    first->closeWindow();
    // Runs the deferred delete of the closed window, so both the lookup and the next showChild
    // find it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.child("frmFirst"), nullptr);
    w.showChild("frmFirst", make);
    EXPECT_EQ(made, 3);
}

// The company is stored before the window is built. The log is cleared afterwards, so only the
// commands' asks count.
TEST(MainWindow, CommandsWithoutARecordCheckAskNothingAndOpeningCascadesTheChildren) {
    TempAppFolder folder;
    StoreOverride<KindLogStore> store;
    ASSERT_TRUE(Store().AddCompany({"Elm Court", "Ann", "2 Elm", "", "Oakton", "VA", "22124", "USA", "555", "", "",
                                    "", ""},
                                   0.05f, 0.0f, 0));
    frmMain w;
    w.resize(1000, 800);
    w.show();
    MsgRecorder boxes;
    g_kindsAsked.clear();
    for (const char* name : {"mnuFileAddPasswordProtection", "mnuUtilsDisablePassword",
                             "mnuAcctgCreditCard"})
        item(w, name)->trigger();
    // None of the three commands asks the store, opens a window or shows a box.
    EXPECT_TRUE(g_kindsAsked.isEmpty());
    EXPECT_TRUE(w.workspace()->subWindowList().isEmpty());
    EXPECT_TRUE(boxes.empty());

    // Add Contractor opens its window without a check.
    item(w, "mnuFileAddContractor")->trigger();
    EXPECT_TRUE(g_kindsAsked.isEmpty());
    ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
    EXPECT_EQ(w.workspace()->subWindowList()[0]->widget()->objectName(), "frmAddContractor");
    // Closing all children and flushing their deletes leaves the workspace empty before the next
    // command.
    w.workspace()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w.workspace()->subWindowList().isEmpty());

    item(w, "mnuFileAddBuilding")->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
    QMdiSubWindow* building = w.workspace()->subWindowList()[0];
    // The cascaded place is kept, then the window is moved off it so a later cascade can be seen.
    const QPoint cascaded = building->pos();
    building->move(cascaded + QPoint(150, 120));

    // Opening another child cascades all of them.
    item(w, "mnuUtilsUpdateCompany")->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 2);
    EXPECT_TRUE(boxes.empty());
    QMdiSubWindow* company = w.workspace()->activeSubWindow();
    EXPECT_EQ(company->widget()->objectName(), "frmUpdateConfig");
    // Opening the company window cascaded both: the moved window left its new place, and the two
    // windows do not share a position.
    EXPECT_NE(building->pos(), cascaded + QPoint(150, 120));
    EXPECT_NE(building->pos(), company->pos());
    EXPECT_TRUE(g_kindsAsked.isEmpty());

    // A command for an open window brings it to the front and cascades again.
    building->move(cascaded + QPoint(150, 120));
    item(w, "mnuFileAddBuilding")->trigger();
    EXPECT_EQ(w.workspace()->subWindowList().size(), 2);
    // No new window is made; the existing one becomes active.
    EXPECT_EQ(w.workspace()->activeSubWindow(), building);
    EXPECT_NE(building->pos(), cascaded + QPoint(150, 120));

    // The Windows menu: Tile Horizontally stacks them, Tile Vertically puts them side by side.
    item(w, "mnuWindowsHorizontal")->trigger();
    EXPECT_EQ(building->x(), company->x());
    EXPECT_NE(building->y(), company->y());
    item(w, "mnuWindowsVertical")->trigger();
    EXPECT_EQ(building->y(), company->y());
    EXPECT_NE(building->x(), company->x());
    // Cascade places them at different x and different y.
    item(w, "mnuWindowsCascade")->trigger();
    EXPECT_NE(building->x(), company->x());
    EXPECT_NE(building->y(), company->y());
    EXPECT_TRUE(boxes.empty());
}

// Arrange Icons lines up minimized children from the left edge along the bottom of the viewport.
TEST(MainWindow, ArrangeIconsPutsTheMinimizedChildrenInARowAlongTheBottom) {
    TempAppFolder folder;
    frmMain w;
    w.resize(1000, 800);
    w.show();
    auto make = [] {
        auto* page = new DataWindow("Page");
        page->addFields({{" Name", 0, 40}});
        page->setMinimizeButton(true);
        return page;
    };
    w.showChild("frmFirst", make);
    w.showChild("frmSecond", make);
    w.showChild("frmOpen", make);
    // Two of the three are minimized and moved to scattered places first, so the arrangement has
    // something to undo.
    const auto subs = w.workspace()->subWindowList();
    subs[0]->showMinimized();
    subs[1]->showMinimized();
    subs[0]->move(300, 40);
    subs[1]->move(10, 200);
    const QPoint open = subs[2]->pos();

    item(w, "mnuWindowsIcons")->trigger();
    // The viewport height is the bottom line the icons rest on.
    const int bottom = w.workspace()->viewport()->height();
    // The first icon sits at x 0 and the second starts at the first one's width: if the first icon
    // is 160 wide, the second starts at x 160.
    EXPECT_EQ(subs[0]->geometry(), QRect(QPoint(0, bottom - subs[0]->height()), subs[0]->size()));
    EXPECT_EQ(subs[1]->geometry(),
              QRect(QPoint(subs[0]->width(), bottom - subs[1]->height()), subs[1]->size()));
    EXPECT_EQ(subs[2]->pos(), open) << "a window that is not minimized stays where it is";
}

// Exit is seen through the observer instead of ending the test process, and it leaves RecordStore
// null.
TEST(MainWindow, HelpOpensTheStartPageAndExitEndsTheProgram) {
    TempAppFolder folder;
    frmMain w;
    w.show();
    LaunchRecorder launches;
    item(w, "mnuHelpShowhelp")->trigger();
    ASSERT_EQ(launches.launches().size(), 1);
    EXPECT_EQ(launches.launches()[0].arguments, QStringList{folder.file("help/Tenvora Help.htm")});
    EndProgramObserver end;
    item(w, "mnuFileExit")->trigger();
    EXPECT_EQ(end.calls(), 1);
    EXPECT_EQ(RecordStore, nullptr);
}

// The window must be active for Ctrl+H and Ctrl+X to reach its shortcuts.
TEST(MainWindow, CtrlHOpensHelpAndCtrlXEndsTheProgramFromTheKeyboard) {
    TempAppFolder folder;
    frmMain w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    LaunchRecorder launches;
    QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
    ASSERT_EQ(launches.launches().size(), 1);
    EXPECT_EQ(launches.launches()[0].arguments, QStringList{folder.file("help/Tenvora Help.htm")});
    EndProgramObserver end;
    QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(end.calls(), 1);
}

}  // namespace
