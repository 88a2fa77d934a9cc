// The data environment: its commands' rows, names and order, the bound identifier, the grouping
// and the connection's file and key.
#include "ReportsFixture.h"

#include "platform/AppSettings.h"
#include "platform/RunError.h"
#include "reports/Reports.h"
#include "reports/dataReport.h"
#include "kit/modGlobal.h"

#include <QDate>
#include <QSettings>

namespace {

// Collects one column as text, in recordset order, so one expectation can check both the values
// and their order.
QStringList column(const ReportRows& rows, const QString& name) {
    QStringList values;
    for (int r = 0; r < rows.rowCount(); ++r) values << rows.value(r, name).toString();
    return values;
}

}  // namespace

TEST_F(ReportsTest, EveryCommandRunsOnANewDatabase) {
    // Each command must run on the empty database without throwing, end with state 1 and return no
    // rows. The total of 17 commands is checked after the loop.
    for (const ReportCommand& command : ReportCommands()) {
        SCOPED_TRACE(command.name.toStdString());
        EXPECT_NO_THROW(DataReport().run(command.name, "R-1"));
        EXPECT_EQ(DataReport().recordset(command.name).state(), 1);
        EXPECT_EQ(DataReport().recordset(command.name).rowCount(), 0);
    }
    EXPECT_EQ(ReportCommands().size(), 17);
}

TEST_F(ReportsTest, IdentifierIsBoundSoHostileTextFindsNoRow) {
    insert("tblRenters", {"RenterID", "LName", "FullName"}, {"R-1", "Ames", "Ann Ames"});
    const struct {
        const char* identifier;
        int rows;
    } cases[] = {{"R-1", 1}, {"x' OR '1'='1", 0}, {"R-1' --", 0}, {"r-1", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        DataReport().run("cmdRenterProfile", c.identifier);
        EXPECT_EQ(DataReport().recordset("cmdRenterProfile").rowCount(), c.rows);
    }
}

TEST_F(ReportsTest, StatementKeepsRenterAndCompanyAddressesApart) {
    addCompany("Elm Court Rentals");
    insert("tblInvoices",
           {"InvoiceID", "InvoiceNo", "InvoiceDate", "Renter", "Add1", "City", "State", "Zip", "UtilitiesFee",
            "BalDue"},
           {"S-1", "S-1", "2026-12-01", "Ann Ames", "9 Oak Ln", "Dayton", "OH", "45402", 35.5, 685.5});
    DataReport().run("cmdInvoice", "S-1");
    const ReportRows& rows = DataReport().recordset("cmdInvoice");
    ASSERT_EQ(rows.rowCount(), 1);
    // tblInvoices and tblConfig both have Add1, City and Zip. The recordset names these columns
    // with their table in front, and the bare "Add1" is checked to be absent at the end.
    EXPECT_EQ(rows.value(0, "tblInvoices.Add1").toString(), "9 Oak Ln");
    EXPECT_EQ(rows.value(0, "tblConfig.Add1").toString(), "1 Main St");
    EXPECT_EQ(rows.value(0, "tblInvoices.City").toString(), "Dayton");
    EXPECT_EQ(rows.value(0, "tblConfig.Zip").toString(), "62701");
    // CompanyAddress is City + ", " + State + two blanks + Zip: "Springfield" + ", " + "IL" + "  "
    // + "62701".
    EXPECT_EQ(rows.value(0, "CompanyAddress").toString(), "Springfield, IL  62701");
    EXPECT_EQ(rows.value(0, "Business").toString(), "Elm Court Rentals");
    EXPECT_EQ(rows.value(0, "UtilitiesFee").toDouble(), 35.5);
    // The date was stored as the text "2026-12-01" and must come back as a QDate.
    EXPECT_EQ(rows.value(0, "InvoiceDate").toDate(), QDate(2026, 12, 1)) << "an ISO date text reads as a date";
    EXPECT_EQ(rows.columnIndex("Add1"), -1) << "shared columns only under their table's name";
}

TEST_F(ReportsTest, CompanyAddressOfEmptyPartsStillJoins) {
    insert("tblConfig", {"ConfigID", "Business", "City"}, {1, "Elm Court Rentals", "Springfield"});
    insert("tblPayments", {"PayID", "Renter"}, {"P-1", "Ann Ames"});
    DataReport().run("cmdPayments", "P-1");
    // With State and Zip null, the parts still join: "Springfield" + ", " + "" + "  " + "" gives
    // "Springfield," followed by three blanks.
    EXPECT_EQ(DataReport().recordset("cmdPayments").value(0, "CompanyAddress").toString(), "Springfield,   ");
}

TEST_F(ReportsTest, OpenWorkOrdersSortAsTextAndLeaveClosedOnesOut) {
    for (const char* id : {"WO-2", "WO-10", "WO-1"})
        insert("tblWorkOrders", {"WorkOrderID", "IsOpenOrder"}, {id, "YES"});
    insert("tblWorkOrders", {"WorkOrderID", "IsOpenOrder"}, {"WO-3", "NO"});
    DataReport().run("cmdOpenWorkOrders");
    // The identifiers sort as text, so "WO-10" comes before "WO-2". "WO-3", marked "NO", is left
    // out.
    EXPECT_EQ(column(DataReport().recordset("cmdOpenWorkOrders"), "WorkOrderID"),
              (QStringList{"WO-1", "WO-10", "WO-2"}));
}

TEST_F(ReportsTest, GroupingMakesOneGroupPerKeyWithoutRegardToCase) {
    insert("tblBuildings", {"BuildingID", "Building"}, {"B-1", "Elm Court"});
    const struct {
        const char* id;
        QVariant building;
    } units[] = {{"U-2", "Elm Court"}, {"U-10", "Oak Row"}, {"U-1", "ELM COURT"}, {"U-3", QVariant()}, {"U-4", ""}};
    for (const auto& u : units)
        insert("tblUnits", {"UnitID", "Building", "BuildingID", "Vacant", "InService"},
               {u.id, u.building, "B-1", "YES", "YES"});
    DataReport().run("cmdUnitsByBuilding_Grouping");
    const ReportRows& rows = DataReport().recordset("cmdUnitsByBuilding_Grouping");
    ASSERT_TRUE(rows.grouped());
    // Within the recordset, rows run in UnitID order as text, across all buildings.
    EXPECT_EQ(column(rows, "UnitID"), (QStringList{"U-1", "U-10", "U-2", "U-3", "U-4"})) << "inner order";
    QStringList groups;
    for (const ReportRows::Group& g : rows.groups()) {
        QStringList ids;
        for (int r : g.rows) ids << rows.value(r, "UnitID").toString();
        groups << g.key.toString() + ":" + ids.join(",");
    }
    // "Elm Court" and "ELM COURT" make one group, keyed by the value in its first row, which is
    // U-1's "ELM COURT". Null and empty share one group with an empty key. Groups follow the order
    // in which their first rows appear.
    EXPECT_EQ(groups, (QStringList{"ELM COURT:U-1,U-2", "Oak Row:U-10", ":U-3,U-4"}));
}

TEST_F(ReportsTest, RecordCommittedByTheStoreIsFoundByTheNextRun) {
    DataReport().run("cmdContractors");
    EXPECT_EQ(DataReport().recordset("cmdContractors").rowCount(), 0);
    // The first run saw no rows. The contractor the store commits must appear on the next run, so
    // the report does not keep its earlier result.
    NewRecordStore();
    ASSERT_TRUE(Store().AddContractor({"Acme Plumbing", "", "", "Dayton", "OH", "45402", "USA", "", "", "", "YES",
                                       "", "", "", "NO", "", "", "Plumbing", "C-1", ""}));
    DataReport().run("cmdContractors");
    EXPECT_EQ(column(DataReport().recordset("cmdContractors"), "Contractor"), QStringList{"Acme Plumbing"});
}

TEST_F(ReportsTest, WrongKeyEndsInTheOpenersBoxWithoutTheKey) {
    addContractor(1, "Acme Plumbing", "Plumbing");
    const QString rightKey = folder.password();
    {
        // The braces destroy the QSettings object, which writes the wrong key to the file before
        // databasePassword reads it back.
        QSettings settings(AppSettings::fileName(folder.path()), QSettings::IniFormat);
        settings.setValue("Database/Password", "not-the-key");
    }
    ASSERT_EQ(AppSettings::databasePassword(folder.path()), "not-the-key");
    EXPECT_FALSE(OpenListReport("rptContractor"));
    ASSERT_EQ(boxes.count(), 1);
    // The box begins with the error number and shows neither the wrong key nor the right one.
    EXPECT_TRUE(boxes.last().text.startsWith("3709 - ")) << boxes.last().text.toStdString();
    EXPECT_FALSE(boxes.last().text.contains(rightKey));
    EXPECT_FALSE(boxes.last().text.contains("not-the-key"));
    EXPECT_EQ(boxes.last().title, "Tenvora");
    EXPECT_TRUE(reportCaptions().isEmpty());
}

TEST_F(ReportsTest, MissingDatabaseFileEndsInTheOpenersBox) {
    ASSERT_TRUE(QFile::remove(folder.databasePath()));
    EXPECT_FALSE(OpenListReport("rptContractor"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("53 - ")) << boxes.last().text.toStdString();
    // The database file must still be absent after the failed opening.
    EXPECT_FALSE(QFile::exists(folder.databasePath())) << "the report never makes a database";
}
