/*
 * Builds the print layout of each list report from the layout's name. BuildReportLayout looks that
 * name up in a fixed table and hands the layout to the matching builder; the table also routes the
 * invoice, receipt, profile and maintenance documents to builders from the included headers. Each
 * list describes its columns once as a BoxedGrid and places it in one of two ways. plainList puts
 * the heading row in the page header. groupedList adds a group title, a heading row for each group
 * and a footer with the group's count. All positions and sizes are in twips.
 */
#include "reports/ReportLayouts.h"

#include "reports/OrderReports.h"
#include "reports/RenterDocuments.h"

#include <functional>
#include <map>

using namespace rpt;

namespace {

// Short names for the three alignments used in the column tables below.
constexpr Align L = Align::Left;
constexpr Align C = Align::Centre;
constexpr Align R = Align::Right;

// An ungrouped list: the heading row in the page header under the title block, one boxed row
// per record.
void plainList(Layout& l, const BoxedGrid& grid, int rowHeight = 507) {
    // The heading row's top, 1584 twips, is the same height at which groupedList draws its rule
    // across the page header.
    grid.addHeadingRow(l.pageHeader, 1584);
    // Every body row has height rowHeight: 507 by default, and 504 for the balance-due list.
    grid.addDetailRow(l.detail, rowHeight);
}

// A grouped list: a rule under the title block; per group its title (the key, growing), the
// heading row and, after the rows, the label with the group's count.
void groupedList(Layout& l, const BoxedGrid& grid, const QString& key, const QString& countLabel, int labelWidth,
                 int countLeft, int countWidth) {
    // The rule starts at 144 and runs 14250 twips, so it ends at 14394, just inside the grids'
    // 14400 edge.
    l.pageHeader.items << HRule(144, 1584, 14250);
    // The group header is 1308 twips high: the title starts at 144 and the heading row at 864.
    l.groupHeader.height = 1308;
    // The title prints the value of the grouping column passed as key (Building or UnitType) in
    // Arial 14.25 bold.
    Item title = Field(144, 144, 7920, 435, key, L, Arial(14.25, true));
    title.grows = true;
    l.groupHeader.items << title;
    // The note is chosen by layout name alone. Only rptUnitsByBuilding gets it, though the
    // occupied, vacant and by-type lists pass through here too, so renaming that report drops the
    // note.
    if (l.name == QLatin1String("rptUnitsByBuilding"))
        l.groupHeader.items << Label(4320, 576, 3165, 285, "If Renter Field is empty the unit is not occupied", L,
                                     Arial(6.75));
    // Here the heading row belongs to the group header, at 864, so it repeats above each group's
    // rows rather than once per page.
    grid.addHeadingRow(l.groupHeader, 864);
    grid.addDetailRow(l.detail, 507);
    // The count starts where its label ends: every caller passes countLeft as 144 plus labelWidth,
    // for example 144 + 3744 = 3888 for the units-by-building list.
    l.groupFooter.height = 435;
    l.groupFooter.items << Label(144, 144, labelWidth, 285, countLabel, L, Arial(9.75, true))
                        << Count(countLeft, 144, countWidth, 285, L, Arial(9.75, true), "0");
}

// The building list has eight columns across 14400 twips, with the unit count formatted as a whole
// number.
void buildings(Layout& l) {
    // In each column entry the third and fourth numbers are consecutive cell edges. Each entry's
    // fourth number equals the next entry's third, and the last equals the grid's 14400, so moving
    // one edge means changing two entries.
    plainList(l, BoxedGrid(14400, {
                                      {"ID", "BuildingID", 144, 864, 144, 729, C, {}},
                                      {"Building", "Building", 864, 3600, 1008, 2595, L, {}},
                                      {"Owner", "Owner", 3600, 6480, 3744, 2730, L, {}},
                                      {"Address", "Add1", 6480, 8640, 6624, 2025, L, {}},
                                      {"City", "City", 8640, 10512, 8784, 1740, L, {}},
                                      {"Units", "Units", 10512, 11232, 10512, 720, C, "0"},
                                      {"Manager / Agent", "Agent", 11232, 12960, 11376, 1590, L, {}},
                                      {"Telephone", "Phone1", 12960, 14400, 13104, 1293, L, {}},
                                  }));
}

// The unit columns of the by-building and by-type lists; the by-type list shows the building
// in the fourth column, and two of them draw the type and level fields a little wider.
QList<GridColumn> unitColumns(bool byType, bool wide) {
    // Only the fourth column and two widths vary. byType picks Building or Renter, and wide makes
    // the UnitType field 2460 instead of 2445 and the Levels field 870 instead of 855. The cell
    // edges stay the same either way.
    return {
        {"ID", "UnitID", 144, 720, 144, 570, C, {}},
        {"Unit Type", "UnitType", 720, 3312, 864, wide ? 2460 : 2445, L, {}},
        {"Unit", "Unit", 3312, 4176, 3312, 855, C, {}},
        byType ? GridColumn{"Building", "Building", 4176, 6480, 4320, 2160, L, {}}
               : GridColumn{"Renter", "Renter", 4176, 6480, 4320, 2160, L, {}},
        {"Vacant", "Vacant", 6480, 7200, 6480, 720, C, {}},
        {"In Service", "InService", 7200, 8208, 7200, 1005, C, {}},
        {"BR", "BR", 8208, 8784, 8208, 570, C, "0"},
        {"Baths", "Baths", 8784, 9504, 8784, 720, C, "0.0"},
        {"Size", "SqFeet", 9504, 10368, 9504, 855, C, "0"},
        {"Pets", "Pets", 10368, 10944, 10368, 585, C, {}},
        {"Level", "Levels", 10944, 11808, 10944, wide ? 870 : 855, C, "0.00"},
        {"Fence", "Fenced", 11808, 12672, 11808, 870, C, {}},
        {"Fee", "RentRate", 12672, 13536, 12672, 870, C, "0.00"},
        {"Deposit", "Deposit", 13536, 14400, 13536, 870, C, "0.00"},
    };
}

void unitsByBuilding(Layout& l) {
    // Grouped on Building with the Renter column and the narrower widths. The 3744-wide label puts
    // the 585-wide count at 3888.
    groupedList(l, BoxedGrid(14400, unitColumns(false, false)), "Building", "Total Units Assigned To This Building:",
                3744, 3888, 585);
}

void occupiedUnitsByBuilding(Layout& l) {
    // The same columns as the all-units list but with the wider type and level fields; after a
    // 4032-wide label, the count sits at 4176.
    groupedList(l, BoxedGrid(14400, unitColumns(false, true)), "Building",
                "Total Occupied Units in To This Building:", 4032, 4176, 570);
}

void unitsByType(Layout& l) {
    // Grouped on UnitType, so the fourth column shows each unit's building instead of its renter.
    groupedList(l, BoxedGrid(14400, unitColumns(true, true)), "UnitType", "Total Units:", 1152, 1296, 570);
}

void vacantUnitsByBuilding(Layout& l) {
    // A grid of its own. Up to 4176, and from 8208 on, it matches unitColumns with the wide
    // widths. Between those edges, In Service, Furnished, Rooms and Deck/Patio replace Renter,
    // Vacant and In Service, giving 15 columns against unitColumns' 14.
    const BoxedGrid grid(14400, {
                                    {"ID", "UnitID", 144, 720, 144, 570, C, {}},
                                    {"Unit Type", "UnitType", 720, 3312, 864, 2460, L, {}},
                                    {"Unit", "Unit", 3312, 4176, 3312, 855, C, {}},
                                    {"In Service", "InService", 4176, 5184, 4176, 1005, C, {}},
                                    {"Furnished", "Furnished", 5184, 6336, 5184, 1140, C, {}},
                                    {"Rooms", "Rooms", 6336, 7056, 6336, 720, C, "0"},
                                    {"Deck/Patio", "Deck", 7056, 8208, 7056, 1155, C, {}},
                                    {"BR", "BR", 8208, 8784, 8208, 570, C, "0"},
                                    {"Baths", "Baths", 8784, 9504, 8784, 720, C, "0.0"},
                                    {"Size", "SqFeet", 9504, 10368, 9504, 855, C, "0"},
                                    {"Pets", "Pets", 10368, 10944, 10368, 585, C, {}},
                                    {"Level", "Levels", 10944, 11808, 10944, 870, C, "0.00"},
                                    {"Fence", "Fenced", 11808, 12672, 11808, 870, C, {}},
                                    {"Fee", "RentRate", 12672, 13536, 12672, 870, C, "0.00"},
                                    {"Deposit", "Deposit", 13536, 14400, 13536, 870, C, "0.00"},
                                });
    // The label is 3456 wide, so the count starts at 3600.
    groupedList(l, grid, "Building", "Total Vacant Units In This Building:", 3456, 3600, 570);
}

// The two vacant lists: the last cell of the grid has no heading and no field.
void vacantList(Layout& l) {
    // Both vacant report names map to this one builder, so their layouts are identical. The empty
    // twelfth cell, from 13392 to 14400, carries the grid out to its full width.
    plainList(l, BoxedGrid(14400, {
                                      {"ID", "UnitID", 144, 864, 144, 735, C, {}},
                                      {"Building", "Building", 864, 3600, 1008, 2595, L, {}},
                                      {"Unit", "Unit", 3600, 4752, 3600, 1155, C, {}},
                                      {"Unit Type", "UnitType", 4752, 7632, 4896, 2730, L, {}},
                                      {"Size", "SqFeet", 7632, 8352, 7632, 720, C, "0"},
                                      {"BR", "BR", 8352, 8928, 8352, 570, C, "0"},
                                      {"Baths", "Baths", 8928, 9648, 8928, 720, C, "0.0"},
                                      {"Level", "Levels", 9648, 10656, 9648, 1020, C, {}},
                                      {"Fenced", "Fenced", 10656, 11664, 10656, 1005, C, {}},
                                      {"Fee", "RentRate", 11664, 12528, 11664, 855, C, "0.00"},
                                      {"Deposit", "Deposit", 12528, 13392, 12528, 855, C, "0.00"},
                                      {{}, {}, 13392, 14400, 13392, 1008, C, {}},
                                  }));
}

void renters(Layout& l) {
    // Twelve columns. The balance is formatted with thousands grouping; the fee is not.
    plainList(l, BoxedGrid(14400, {
                                      {"ID", "RenterID", 144, 864, 144, 720, C, {}},
                                      {"Renter", "FullName", 864, 3024, 1008, 2025, L, {}},
                                      {"Unit", "Unit", 3024, 4032, 3024, 1008, C, {}},
                                      {"Building", "Building", 4032, 6192, 4176, 2025, L, {}},
                                      {"Telephone", "Phone1", 6192, 7488, 6336, 1140, L, {}},
                                      {"Married", "Married", 7488, 8352, 7488, 870, C, {}},
                                      {"Children", "Children", 8352, 9216, 8352, 870, C, {}},
                                      {"Pets", "Pets", 9216, 9792, 9216, 570, C, {}},
                                      {"Contact", "Contact", 9792, 11376, 9936, 1440, L, {}},
                                      {"Contact Tel", "ContactPhone", 11376, 12672, 11520, 1155, L, {}},
                                      {"Balance", "BalDue", 12672, 13680, 12672, 1005, C, "#,##0.00"},
                                      {"Fee", "RentRate", 13680, 14400, 13680, 720, C, "0.00"},
                                  }));
}

void balanceDue(Layout& l) {
    // A narrower grid: six columns ending at 10656, the balance right-aligned, and a 504-twip row
    // instead of the default 507.
    plainList(l,
              BoxedGrid(10656, {
                                   {"Renter", "FullName", 144, 2592, 288, 2310, L, {}},
                                   {"Unit", "Unit", 2592, 3744, 2592, 1152, C, {}},
                                   {"Building", "Building", 3744, 6336, 3888, 2448, L, {}},
                                   {"Telephone", "Phone1", 6336, 7776, 6480, 1290, L, {}},
                                   {"Last Pay Date", "LastPayDate", 7776, 9216, 7776, 1440, C, {}},
                                   {"Acct.  Balance", "BalDue", 9216, 10656, 9216, 1290, R, "#,##0.00"},
                               }),
              504);
}

// The contractor list: by name, then type of work.
void contractorList(Layout& l) {
    // Seven columns, none with a number format; every field is left- or centre-aligned.
    plainList(l, BoxedGrid(14400, {
                                      {"Contractor", "Contractor", 144, 3168, 288, 2880, L, {}},
                                      {"Type", "Specialty", 3168, 6192, 3312, 2874, L, {}},
                                      {"Telephone", "Phone1", 6192, 7632, 6336, 1290, L, {}},
                                      {"Contact Name", "Agent", 7632, 10224, 7776, 2445, L, {}},
                                      {"City", "City", 10224, 12384, 10368, 2025, L, {}},
                                      {"Licensed", "Licensed", 12384, 13392, 12384, 1005, C, {}},
                                      {"Bonded", "Bonded", 13392, 14400, 13392, 1005, C, {}},
                                  }));
}

// Built once on first use and shared by every later call; maps each report name to the function
// that fills its layout.
const std::map<QString, std::function<void(Layout&)>>& builders() {
    // Keys must match layout.name exactly, because std::map compares QStrings with a
    // case-sensitive operator<.
    static const std::map<QString, std::function<void(Layout&)>> table = {
        {"rptInvoice", BuildInvoiceLayout},
        {"rptPayment", BuildPaymentLayout},
        {"rptRenterProfile", BuildRenterProfileLayout},
        {"rptBuildings", buildings},
        {"rptUnitsByBuilding", unitsByBuilding},
        {"rptOccupiedUnitsByBuilding", occupiedUnitsByBuilding},
        {"rptVacantUnitsByBuilding", vacantUnitsByBuilding},
        {"rptUnitsByType", unitsByType},
        {"rptOpenWorkOrder", BuildOpenWorkOrdersLayout},
        {"rptOpenChangeOrders", BuildOpenChangeOrdersLayout},
        {"rptWorkOrder", BuildWorkOrderLayout},
        {"rptChangeOrder", BuildChangeOrderLayout},
        {"rptVacantInService", vacantList},
        {"rptVacantOutOfService", vacantList},
        {"rptRenters", renters},
        {"rptBalanceDue", balanceDue},
        {"rptContractor", contractorList},
    };
    return table;
}

}  // namespace

// A name missing from the table leaves the layout exactly as it came, without any error or return
// value to show it.
void BuildReportLayout(Layout& layout) {
    const auto& table = builders();
    auto it = table.find(layout.name);
    if (it != table.end()) it->second(layout);
}
