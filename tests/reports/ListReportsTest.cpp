// The Reports menu's list reports: their record checks, and what each prints.
#include "ReportsFixture.h"

#include "platform/Numbers.h"
#include "platform/Pointer.h"
#include "reports/Reports.h"
#include "reports/dataReport.h"
#include "kit/modGlobal.h"
#include "support/ForwardingStore.h"
#include "support/PdfText.h"

#include <QAction>
#include <QDate>
#include <QRegularExpression>

namespace {

// Triggers the first QAction under the main window whose objectName equals item, and stops there.
// FAIL() returns only from this helper, so the calling test goes on, and its own checks then
// report the missing report window.
void choose(frmMain& w, const QString& item) {
    for (QAction* a : w.findChildren<QAction*>())
        if (a->objectName() == item) return a->trigger();
    FAIL() << "no item " << item.toStdString();
}

}  // namespace

// Fixture with row builders for the list reports. Each builder fills every column that some list
// prints, so one seeded database serves all twelve menu items.
class ListReportsTest : public ReportsTest {
protected:
    // BuildingID follows the building name: "Oak Row" gives B-2 and any other name gives B-1,
    // matching the two buildings in seedEverything. The Unit label is the id after its first two
    // characters plus "A", so "U-10" becomes "10A". Size 950, 4 rooms, 2 BR, level "2", fee 650
    // and deposit 0 are the same for every unit. Baths default to 1.5.
    void addUnit(const QString& id, const QString& building, const QString& type, const QString& vacant,
                 const QString& inService, const QString& renter, double baths = 1.5) {
        insert("tblUnits",
               {"UnitID", "Building", "BuildingID", "UnitType", "Unit", "SqFeet", "Rooms", "BR", "Baths", "Levels",
                "RentRate", "Deposit", "Vacant", "InService", "Pets", "Fenced", "Furnished", "Deck", "Renter"},
               {id, building, building == "Oak Row" ? "B-2" : "B-1", type, id.mid(2) + "A", 950, 4, 2, baths, "2", 650.0,
                0.0, vacant, inService, "NO", "YES", "NO", "YES", renter});
    }
    // Every renter gets the same unit, building, phones and contact. FullName is first, a space,
    // then last, which is the text the lists print. lastPay defaults to an invalid QVariant.
    void addRenter(const QString& id, const QString& first, const QString& last, double balance,
                   const QVariant& lastPay = QVariant()) {
        insert("tblRenters",
               {"RenterID", "LName", "FName", "FullName", "Unit", "Building", "Phone1", "Married", "Children", "Pets",
                "Contact", "ContactPhone", "BalDue", "RentRate", "LastPayDate"},
               {id, last, first, first + " " + last, "1A", "Elm Court", "555-0142", "YES", "NO", "NO", "Kim Lee",
                "555-0199", balance, 650.0, lastPay});
    }
    // Covers each vacant/in-service combination once. U-1 is occupied and in service, U-2 is
    // vacant and in service, U-10 is vacant and out of service, and U-3 is occupied and out of
    // service in the second building. Renters have a positive, a zero and a small balance. Each
    // order table has one open and one closed row.
    void seedEverything() {
        insert("tblBuildings", {"BuildingID", "Building", "Owner", "Add1", "City", "Units", "Agent", "Phone1"},
               {"B-1", "Elm Court", "Dana Lee", "1 Elm St", "Dayton", 12, "Pat Doe", "555-0100"});
        insert("tblBuildings", {"BuildingID", "Building", "Owner", "Add1", "City", "Units", "Agent", "Phone1"},
               {"B-2", "Oak Row", "Sam Roe", "9 Oak Ave", "Xenia", 4, "Pat Doe", "555-0200"});
        addUnit("U-1", "Elm Court", "Apartment", "NO", "YES", "Ann Ames");
        addUnit("U-2", "Elm Court", "Apartment", "YES", "YES", "", 2.0);
        addUnit("U-10", "Elm Court", "Duplex", "YES", "NO", "");
        addUnit("U-3", "Oak Row", "Apartment", "NO", "NO", "Bob Baker");
        addRenter("R-1", "Ann", "Ames", 1234.5, "2026-11-30");
        addRenter("R-2", "Bob", "Baker", 0.0);
        // The lowercase last name makes the two renter lists expect different orders: the renter
        // list expects R-3 first, while the balance-due list expects it after R-1.
        addRenter("R-3", "Cy", "adams", 20.0);
        addContractor(1, "Acme Plumbing", "Plumbing");
        insert("tblWorkOrders", {"WorkOrderID", "IsOpenOrder"}, {"WO-1", "YES"});
        insert("tblWorkOrders", {"WorkOrderID", "IsOpenOrder"}, {"WO-2", "NO"});
        insert("tblChangeOrders", {"ChangeOrderID", "WorkOrderID", "IsOpenOrder"}, {"CO-1", "WO-1", "YES"});
        insert("tblChangeOrders", {"ChangeOrderID", "WorkOrderID", "IsOpenOrder"}, {"CO-2", "WO-2", "NO"});
    }
};

// For each of the twelve Reports menu items, opens the list and checks four things: no message
// box, the pointer restored, the window caption, and the printed text.
TEST_F(ListReportsTest, EveryCommandOpensItsListWithItsRows) {
    seedEverything();
    // Formatted with the same Num::ShortDateText the report uses, so the expectation follows
    // whatever short-date format is in effect. It is regex-escaped where it is used.
    const QString lastPay = Num::ShortDateText(QDate(2026, 11, 30));
    // A regular expression for U-1's row as two reports print it. " +" allows any run of spaces
    // between columns. Baths 1.5 prints as 1.5, while the level text "2" prints as 2.00, fee 650
    // as 650.00 and deposit 0 as 0.00.
    const QString u1 = "U-1 +Apartment +1A +Ann Ames +NO +YES +2 +1\\.5 +950 +NO +2\\.00 +YES +650\\.00 +0\\.00";
    // item is the menu action's objectName, report the name OpenReportWindow looks up, and caption
    // the expected window title. inOrder holds regexes that must appear in sequence, and absent
    // holds regexes that must match nowhere. Patterns such as "U-1 " keep a trailing space so they
    // cannot match inside "U-10".
    const struct {
        const char* item;
        const char* report;
        const char* caption;
        QStringList inOrder;
        QStringList absent;
    } cases[] = {
        {"mnuReportsBuildings", "rptBuildings", "Tenvora - 2.1 - Building List",
         {"ID +Building +Owner +Address +City +Units +Manager / Agent +Telephone",
          "B-1 +Elm Court +Dana Lee +1 Elm St +Dayton +12 +Pat Doe +555-0100", "B-2 +Oak Row", "Tenvora",
          "Page +1 +of +1"},
         {}},
        {"mnuReportsUnitsByBuilding", "rptUnitsByBuilding", "Tenvora - 2.1 - Units By Building Report",
         {"Elm Court", "If Renter Field is empty the unit is not occupied",
          "ID +Unit Type +Unit +Renter +Vacant +In Service +BR +Baths +Size +Pets +Level +Fence +Fee +Deposit", u1,
          "U-10 +Duplex +10A +YES +NO", "U-2 +Apartment +2A +YES +YES +2 +2\\.0 ",
          "Total Units Assigned To This Building: *3", "Oak Row", "U-3 ", "Total Units Assigned To This Building: *1"},
         {}},
        {"mnuReportsUnitsVacantInService", "rptVacantInService", "Tenvora - 2.1 - Vacant In Service Units Report",
         {"ID +Building +Unit +Unit Type +Size +BR +Baths +Level +Fenced +Fee +Deposit",
          "U-2 +Elm Court +2A +Apartment +950 +2 +2\\.0 +2 +YES +650\\.00 +0\\.00"},
         {"U-10", "U-1 ", "U-3", "Tenvora"}},
        {"mnuReportsUnitsVacantOutOfService", "rptVacantOutOfService",
         "Tenvora - 2.1 - Vacant Out Of Service Units Report", {"U-10 +Elm Court +10A +Duplex", "Tenvora"},
         {"U-2", "U-1 ", "U-3"}},
        {"mnuReportsUnitsOccupiedByBuilding", "rptOccupiedUnitsByBuilding",
         "Tenvora - 2.1 - Occupied Units By Building Report",
         {"Elm Court", u1, "Total Occupied Units in To This Building: *1"},
         {"U-3", "U-2", "U-10", "Oak Row", "If Renter Field"}},
        {"mnuReportsUnitsVacantByBuilding", "rptVacantUnitsByBuilding", "Tenvora - 2.1 - Vacant Units By Building Report",
         {"Elm Court", "ID +Unit Type +Unit +In Service +Furnished +Rooms +Deck/Patio +BR +Baths",
          "U-2 +Apartment +2A +YES +NO +4 +YES +2 +2\\.0 +950 +NO +2\\.00 +YES +650\\.00 +0\\.00", "U-10 ",
          "Total Vacant Units In This Building: *2"},
         {"U-1 ", "U-3", "Oak Row"}},
        {"mnuReportsUnitsByType", "rptUnitsByType", "Tenvora - 2.1 - Units By Type Report",
         {"Apartment", "ID +Unit Type +Unit +Building +Vacant", "U-1 +Apartment +1A +Elm Court", "U-2 ", "U-3 +Apartment +3A +Oak Row",
          "Total Units: *3", "Duplex", "U-10 ", "Total Units: *1"},
         {"Ann Ames"}},
        {"mnuReportsOpenWorkOrders", "rptOpenWorkOrder", "Tenvora - 2.1 - Open Work Orders Report",
         {"Open Work Orders Report"}, {}},
        {"mnuReportsOpenChangeOrders", "rptOpenChangeOrders", "Tenvora - 2.1 - Open Change Orders Report",
         {"Open Change Orders Report"}, {}},
        {"mnuReportsBalanceDueAccounts", "rptBalanceDue", "Tenvora - 2.1 - Accounts With Outstanding Balance",
         {"Accounts With Balance Due", "Renter +Unit +Building +Telephone +Last Pay Date +Acct. +Balance",
          "Ann Ames +1A +Elm Court +555-0142 +" + QRegularExpression::escape(lastPay) + " +1,234\\.50",
          "Cy adams +1A +Elm Court +555-0142 +20\\.00", "Tenvora"},
         {"Bob Baker"}},
        {"mnuReportsContractorList", "rptContractor", "Tenvora - 2.1 - Contractor List", {"Acme Plumbing +Plumbing"}, {}},
        {"mnuReportsRenterList", "rptRenters", "Tenvora - 2.1 - Renter Listing Report",
         {"ID +Renter +Unit +Building +Telephone +Married +Children +Pets +Contact +Contact Tel +Balance +Fee",
          "R-3 +Cy adams", "R-1 +Ann Ames +1A +Elm Court +555-0142 +YES +NO +NO +Kim Lee +555-0199 +1,234\\.50 +650\\.00",
          "R-2 +Bob Baker .* 0\\.00 +650\\.00"},
         {}},
    };
    // Cases run in turn on one main window, so each menu item runs while earlier reports are still
    // open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Cleared so the empty-box check sees only this item's message boxes.
        boxes.clear();
        choose(*main, c.item);
        EXPECT_TRUE(boxes.empty()) << boxes.texts().join(" | ").toStdString();
        // After a report opens, the screen pointer must be back to the default.
        EXPECT_EQ(ScreenPointer(), Pointer::Default);
        ReportWindow* window = OpenReportWindow(c.report);
        // ASSERT ends the whole test on the first missing window, so the later cases do not run.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), c.caption);
        const QString text = pdfText(window);
        expectInOrder(text, c.inOrder);
        for (const QString& absent : c.absent)
            EXPECT_FALSE(text.contains(QRegularExpression(absent))) << absent.toStdString() << "\n" << text.toStdString();
    }
    // Twelve cases, twelve captions: each menu item leaves its own report open, and none replaces
    // another's.
    EXPECT_EQ(reportCaptions().size(), 12);
}

// With no rows at all, each item must stop at its first check. That means exactly one exclamation
// box with its own warning and exactly one GetRecordsOfKind call on the overriding store.
TEST_F(ListReportsTest, EmptyDatabaseWarnsAtTheFirstCheckAndAsksNoFurther) {
    StoreOverride store;
    const struct {
        const char* item;
        const char* warning;
    } cases[] = {
        {"mnuReportsBuildings", "No Building records were found! "},
        {"mnuReportsUnitsByBuilding", "No Unit records were found! "},
        {"mnuReportsUnitsVacantInService", "No Unit records were found! "},
        {"mnuReportsUnitsVacantOutOfService", "No Unit records were found! "},
        {"mnuReportsUnitsOccupiedByBuilding", "No Unit records were found! "},
        {"mnuReportsUnitsVacantByBuilding", "No Unit records were found! "},
        {"mnuReportsUnitsByType", "No Unit records were found! "},
        {"mnuReportsOpenWorkOrders", "No Open Work Orders were found! "},
        {"mnuReportsOpenChangeOrders", "No Open Change Orders were found! "},
        {"mnuReportsBalanceDueAccounts", "No Accounts with a Balance Due were found! "},
        {"mnuReportsContractorList", "No Contractor records were found! "},
        {"mnuReportsRenterList", "No Renter records were found! "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        boxes.clear();
        // Recorded calls are cleared per item, so the count of one applies to this item alone.
        store.clearCalls();
        choose(*main, c.item);
        ASSERT_EQ(boxes.count(), 1);
        // Compared exactly, so the trailing space in each warning is part of what is checked.
        EXPECT_EQ(boxes.last().text, c.warning);
        EXPECT_EQ(boxes.last().icon, Msg::Exclamation);
        EXPECT_EQ(boxes.last().title, "Tenvora");
        EXPECT_EQ(store.calls().count("GetRecordsOfKind"), 1);
        EXPECT_EQ(ScreenPointer(), Pointer::Default);
    }
    // No warning path may leave a report window behind.
    EXPECT_TRUE(reportCaptions().isEmpty());
}

// The only unit is occupied and out of service. The "any units" check passes, so these three items
// must warn from their second, kind-specific check.
TEST_F(ListReportsTest, UnitsOfNoMatchingKindWarnAtTheSecondCheck) {
    insert("tblBuildings", {"BuildingID", "Building"}, {"B-2", "Oak Row"});
    addUnit("U-3", "Oak Row", "Apartment", "NO", "NO", "Bob Baker");  // occupied, out of service
    const struct {
        const char* item;
        const char* warning;
    } cases[] = {
        {"mnuReportsUnitsVacantInService", "No Vacant In Service Unit records were found! "},
        {"mnuReportsUnitsVacantOutOfService", "No Vacant Out Of Service Unit records were found! "},
        {"mnuReportsUnitsOccupiedByBuilding", "No Occupied Unit records were found! "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        boxes.clear();
        choose(*main, c.item);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.warning);
        EXPECT_EQ(boxes.last().icon, Msg::Exclamation);
    }
    EXPECT_TRUE(reportCaptions().isEmpty());
    // The vacant-by-building item has no second check: with no vacant units it opens an empty
    // report instead of warning.
    boxes.clear();
    choose(*main, "mnuReportsUnitsVacantByBuilding");
    EXPECT_TRUE(boxes.empty());
    ReportWindow* window = OpenReportWindow("rptVacantUnitsByBuilding");
    ASSERT_NE(window, nullptr) << "opens with no rows";
    EXPECT_EQ(window->document().rows().rowCount(), 0);
}

// For each record kind, the count the store gives must equal the rows its report command returns.
// A menu check therefore warns exactly when the report would have no rows.
TEST_F(ListReportsTest, EveryKindCountsTheRowsOfItsCommand) {
    seedEverything();
    // Adds a second vacant out-of-service unit and a renter whose balance is the smallest positive
    // amount, 0.01.
    addUnit("U-4", "Oak Row", "Loft", "YES", "NO", "");
    addRenter("R-4", "Di", "Cole", 0.01);
    NewRecordStore();
    const struct {
        std::uint8_t kind;
        const char* command;
    } cases[] = {
        {RecordKind::VacantInService, "cmdUnitsVacantInService"},
        {RecordKind::VacantOutOfService, "cmdUnitsVacantOutOfService"},
        {RecordKind::OpenWorkOrders, "cmdOpenWorkOrders"},
        {RecordKind::BalanceDue, "cmdBalDue"},
        {RecordKind::OccupiedUnits, "cmdOccupiedUnitsByBuilding_Grouping"},
        {RecordKind::OpenChangeOrders, "cmdOpenChangeOrders"},
        {RecordKind::Units, "cmdUnitsByBuilding_Grouping"},
        {RecordKind::ActiveRenters, "cmdRenters"},
        {RecordKind::Buildings, "cmdBuildings"},
        {RecordKind::Contractors, "cmdContractors"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        DataReport().run(c.command);
        // The kind and its command are paired in the cases table; for example, Units goes with the
        // grouping command cmdUnitsByBuilding_Grouping.
        EXPECT_EQ(Store().GetRecordsOfKind(c.kind).rowCount(), DataReport().recordset(c.command).rowCount());
    }
}

// Forty units in one building fill three pages of the grouped list. Each id must print exactly
// once across the pages, and the group total must print on the last page.
TEST_F(ListReportsTest, GroupedListOfThreePagesCountsEveryRowOnce) {
    insert("tblBuildings", {"BuildingID", "Building"}, {"B-1", "Elm Court"});
    // IDs are zero-padded to two digits: i = 3 gives "U-03", so ids sort and match by fixed width.
    for (int i = 1; i <= 40; ++i) addUnit(QString("U-%1").arg(i, 2, 10, QChar('0')), "Elm Court", "Apartment", "NO", "YES", "Ann Ames");
    choose(*main, "mnuReportsUnitsByBuilding");
    ReportWindow* window = OpenReportWindow("rptUnitsByBuilding");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pageCount(), 3);
    const QString path = folder.file("grouped.pdf");
    window->exportPdf(path);
    // Page breaks in the extracted text are form feeds, so splitting on '\f' gives one string per
    // page.
    const QStringList pages = pdfTextOf(path).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    // The last page's page line appears twice on that page.
    EXPECT_EQ(pages[2].count(QRegularExpression("Page\\s+3\\s+of\\s+3")), 2);
    EXPECT_TRUE(pages[2].contains(QRegularExpression("Total Units Assigned To This Building: *40")));
    for (int i = 1; i <= 40; ++i) {
        const QString id = QString("U-%1 ").arg(i, 2, 10, QChar('0'));
        int seen = 0;
        // A row repeated or dropped at a page break would make seen 2 or 0.
        for (const QString& page : pages) seen += page.count(id);
        EXPECT_EQ(seen, 1) << id.toStdString();
    }
}

// A building name too long for one line must wrap in the group title, not be cut. The test checks
// that its first and last words print before the caption row.
TEST_F(ListReportsTest, LongBuildingNameWrapsInTheGroupTitle) {
    const QString name = "The Very Long Named Building Of Elm Court Gardens And Terraces At The River Bend";
    insert("tblBuildings", {"BuildingID", "Building"}, {"B-1", name});
    addUnit("U-1", name, "Apartment", "NO", "YES", "Ann Ames");
    choose(*main, "mnuReportsUnitsByBuilding");
    ReportWindow* window = OpenReportWindow("rptUnitsByBuilding");
    ASSERT_NE(window, nullptr);
    // Immediately invoked lambda: it exports the PDF and hands its path, with the "-raw" option,
    // to the text extraction.
    const QString text = pdfTextOf([&] {
        const QString path = folder.file("long.pdf");
        window->exportPdf(path);
        return path;
    }(), {"-raw"});
    // Every word of the name prints, over more than one line, and the rows follow it.
    expectInOrder(text, {"The Very Long", "River Bend", "ID Unit Type", "U-1 "});
    // The full name never appears as one unbroken string, so it was split over lines.
    EXPECT_FALSE(text.contains(name)) << "wrapped, not on one line";
}
