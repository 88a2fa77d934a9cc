/*
 * Holds one frame per report: name, command, width, caption suffix, page title, footer style and
 * text, body font and kind. buildLayout turns a frame into a shared layout. It adds a title block
 * chosen by kind, then a footer chosen by footer style, and then calls BuildReportLayout on the
 * result. ReportLayoutOf keeps each built layout in a function-local map, so a report's layout is
 * built once and then shared. Name lookups ignore case and raise RunError for an unknown name.
 * PlainDetail makes a detail section that lists each column's name beside its value.
 */
#include "reports/ReportFrame.h"

#include "platform/RunError.h"
#include "reports/ReportLayouts.h"
#include "kit/modGlobal.h"

#include <map>

using namespace rpt;
using Footer = ReportFrame::Footer;
using Kind = ReportFrame::Kind;

namespace {

// The body fonts the frames share: 8.25 pt plain or bold for lists, and 9.75 pt bold for some
// documents.
const FontSpec kList = Arial(8.25);
const FontSpec kListBold = Arial(8.25, true);
const FontSpec kDocBold = Arial(9.75, true);

// Each entry fills ReportFrame in field order. A width of 14500 makes landscape() true; 11000
// gives a portrait report.
const QList<ReportFrame> kFrames = {
    {"rptBuildings", "cmdBuildings", 14500, " - Building List", "Buildings Report", Footer::List, "Tenvora", kList,
     Kind::List},
    {"rptUnitsByBuilding", "cmdUnitsByBuilding_Grouping", 14500, " - Units By Building Report",
     "Units By Building Report", Footer::List, "Tenvora", kList, Kind::List},
    {"rptVacantInService", "cmdUnitsVacantInService", 14500, " - Vacant In Service Units Report",
     "Vacant In Service Units Report", Footer::None, "", kList, Kind::List},
    {"rptVacantOutOfService", "cmdUnitsVacantOutOfService", 14500, " - Vacant Out Of Service Units Report",
     "Vacant Out Of Service Units Report", Footer::List, "Tenvora", kList, Kind::List},
    {"rptOccupiedUnitsByBuilding", "cmdOccupiedUnitsByBuilding_Grouping", 14500,
     " - Occupied Units By Building Report", "Occupied Units By Building Report", Footer::List, "Tenvora", kList,
     Kind::List},
    {"rptVacantUnitsByBuilding", "cmdVacantUnitsByBuilding_Grouping", 14500, " - Vacant Units By Building Report",
     "Vacant Units By Building Report", Footer::List, "Tenvora", kList, Kind::List},
    {"rptUnitsByType", "cmdUnitsByType_Grouping", 14500, " - Units By Type Report", "Units By Type Report",
     Footer::List, "Tenvora", kList, Kind::List},
    {"rptOpenWorkOrder", "cmdOpenWorkOrders", 14500, " - Open Work Orders Report", "Open Work Orders Report",
     Footer::List, "Tenvora", kListBold, Kind::List},
    {"rptOpenChangeOrders", "cmdOpenChangeOrders", 14500, " - Open Change Orders Report",
     "Open Change Orders Report", Footer::List, "Tenvora", kListBold, Kind::List},
    {"rptRenters", "cmdRenters", 14500, " - Renter Listing Report", "Renter Listing Report", Footer::List,
     "Tenvora", kList, Kind::List},
    {"rptContractor", "cmdContractors", 14500, " - Contractor List", "Contractor List", Footer::List, "Tenvora",
     kList, Kind::List},
    {"rptBalanceDue", "cmdBalDue", 11000, " - Accounts With Outstanding Balance", "Accounts With Balance Due",
     Footer::List, "Tenvora", kList, Kind::Balance},
    {"rptInvoice", "cmdInvoice", 11000, " - Invoice Statement", "Invoice Statement", Footer::Version,
     "Tenvora 2.0.0", kList, Kind::Document},
    {"rptPayment", "cmdPayments", 11000, " - Payment Receipt", "Payment Receipt", Footer::Version, "Tenvora 2.0.0",
     kDocBold, Kind::Document},
    {"rptWorkOrder", "cmdWorkOrder", 11000, " - Work Order", "Work Order", Footer::Version, "Tenvora  2.0.0",
     kDocBold, Kind::Document},
    {"rptChangeOrder", "cmdChangeOrder", 11000, " - Change Order", "Change  Order", Footer::Version,
     "Tenvora  2.0.0", kList, Kind::Document},
    {"rptRenterProfile", "cmdRenterProfile", 11000, " - Renter Profile", "Renter Profile", Footer::Version,
     "Tenvora 2.0.0", kDocBold, Kind::Document},
};

// Compares exact, case-sensitive names. The result sets Layout::grouped, which also gives a
// grouped list its shorter 1590-twip page header.
bool isGrouped(const QString& name) {
    return name == QLatin1String("rptUnitsByBuilding") || name == QLatin1String("rptOccupiedUnitsByBuilding") ||
           name == QLatin1String("rptVacantUnitsByBuilding") || name == QLatin1String("rptUnitsByType");
}

// The title block of the lists: business name, page title, date and "Page n of m" at the left.
void addListTitleBlock(Section& s, const ReportFrame& f) {
    // The "Page n of m" line is bold for the contractor list and the balance report; every other
    // list uses its own report font.
    const FontSpec pageLine = (f.name == QLatin1String("rptContractor") || f.kind == Kind::Balance)
                                  ? Arial(8.25, true)
                                  : f.reportFont;
    // The balance report is portrait, so its title block uses narrower, more leftward boxes than
    // the landscape lists below.
    if (f.kind == Kind::Balance) {
        s.items << Label(1540, 0, 7920, 432, "%i", Align::Centre, Arial(15.75, true))
                << Label(2836, 576, 5328, 432, f.pageTitle, Align::Centre, Arial(14.25, true))
                << Label(2836, 1152, 5328, 288, "%D", Align::Centre, Arial(12, true))
                << Label(144, 1296, 432, 288, "Page", Align::Left, pageLine)
                << Label(576, 1296, 288, 288, "%p", Align::Centre, pageLine)
                << Label(864, 1296, 288, 288, "of", Align::Centre, pageLine)
                << Label(1152, 1296, 288, 288, "%P", Align::Centre, pageLine);
        return;
    }
    s.items << Label(1850, 0, 10800, 435, "%i", Align::Centre, Arial(15.75, true))
            << Label(4580, 576, 5340, 420, f.pageTitle, Align::Centre, Arial(14.25, true))
            << Label(4580, 1152, 5340, 285, "%D", Align::Centre, Arial(12, true))
            << Label(144, 1296, 435, 285, "Page", Align::Left, pageLine)
            << Label(576, 1296, 300, 285, "%p", Align::Centre, pageLine)
            << Label(864, 1296, 285, 285, "of", Align::Centre, pageLine)
            << Label(1152, 1296, 285, 285, "%P", Align::Centre, pageLine);
}

// The header height is fixed at 1011, so the rule at 1008 sits just inside the section's foot.
void addDocumentTitleBlock(Section& s, const ReportFrame& f) {
    s.height = 1011;
    s.items << Label(1540, 0, 7920, 420, "%i", Align::Centre, Arial(15.75, true))
            << Label(2838, 576, 5325, 435, f.pageTitle, Align::Centre, Arial(14.25, true))
            << HRule(144, 1008, 10656);
}

void addFooter(Section& s, const ReportFrame& f) {
    const FontSpec small = Arial(6.75);
    // A report with no footer still keeps 360 twips of empty foot on each page.
    if (f.footer == Footer::None) {
        s.height = 360;
        return;
    }
    // Every footer that prints something is 435 high, except the one report that uses 429.
    s.height = f.name == QLatin1String("rptVacantOutOfService") ? 429 : 435;
    if (f.footer == Footer::Version) {
        // A version footer has no page numbers. Its rule starts at 288 for the change order and at
        // 144 for every other document.
        s.items << HRule(f.name == QLatin1String("rptChangeOrder") ? 288 : 144, 0, 10512)
                << Label(4488, 144, 2025, 285, f.footerText, Align::Centre, small);
        return;
    }
    // The balance report is portrait, so its page numbers end near 10512, against about 14250 on
    // the landscape lists below.
    if (f.kind == Kind::Balance) {
        s.items << HRule(144, 0, 10512) << Label(4488, 144, 2025, 285, f.footerText, Align::Centre, small)
                << Label(9216, 144, 432, 285, "Page", Align::Left, small)
                << Label(9648, 144, 288, 285, "%p", Align::Centre, small)
                << Label(9936, 144, 288, 285, "of", Align::Centre, small)
                << Label(10224, 144, 288, 285, "%P", Align::Centre, small);
        return;
    }
    // The building list centres its footer text in a slightly wider box (2592 against 2580) that
    // starts 6 twips further left.
    const bool buildings = f.name == QLatin1String("rptBuildings");
    s.items << HRule(144, 0, 14250)
            << Label(buildings ? 5954 : 5960, 144, buildings ? 2592 : 2580, 285, f.footerText, Align::Centre, small)
            << Label(12960, 144, 435, 285, "Page", Align::Left, small)
            << Label(13392, 144, 300, 285, "%p", Align::Centre, small)
            << Label(13680, 144, 285, 285, "of", Align::Centre, small)
            << Label(13968, 144, 285, 285, "%P", Align::Centre, small);
}

// The frame fields are copied first, then the header and footer are filled, and only then does
// BuildReportLayout see the layout.
std::shared_ptr<const Layout> buildLayout(const ReportFrame& f) {
    auto l = std::make_shared<Layout>();
    l->name = f.name;
    l->command = f.command;
    l->width = f.width;
    l->landscape = f.landscape();
    l->captionSuffix = f.captionSuffix;
    l->pageTitle = f.pageTitle;
    l->reportFont = f.reportFont;
    l->grouped = isGrouped(f.name);
    if (f.kind == Kind::Document) {
        addDocumentTitleBlock(l->pageHeader, f);
    } else {
        // Header heights: balance 2016, grouped list 1590, other lists 2028. A document's header
        // height is set inside addDocumentTitleBlock.
        l->pageHeader.height = f.kind == Kind::Balance ? 2016 : l->grouped ? 1590 : 2028;
        addListTitleBlock(l->pageHeader, f);
    }
    addFooter(l->pageFooter, f);
    BuildReportLayout(*l);
    return l;
}

}  // namespace

const QList<ReportFrame>& ReportFrames() {
    return kFrames;
}

// A linear search that ignores case. The returned reference points into kFrames, which lives as
// long as the program.
const ReportFrame& FindReportFrame(const QString& name) {
    for (const ReportFrame& f : kFrames)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) return f;
    throw RunError(ErrNo::ItemNotFound, QStringLiteral("Item cannot be found in the collection: %1").arg(name));
}

QString ReportCaption(const ReportFrame& frame) {
    // For rptContractor the caption is the application title, " - ", major.minor, then " -
    // Contractor List".
    return QStringLiteral("%1 - %2.%3%4").arg(AppTitle).arg(AppMajor).arg(AppMinor).arg(frame.captionSuffix);
}

std::shared_ptr<const Layout> ReportLayoutOf(const QString& name) {
    // The key is the frame's own name, not the name asked for, so "RPTCONTRACTOR" and
    // "rptContractor" share one entry.
    static std::map<QString, std::shared_ptr<const Layout>> built;
    const ReportFrame& f = FindReportFrame(name);
    auto it = built.find(f.name);
    // Builds only on a miss; later calls return the same shared layout.
    if (it == built.end()) it = built.emplace(f.name, buildLayout(f)).first;
    return it->second;
}

bool HasPlainDetail(const QString& name) {
    const ReportFrame& f = FindReportFrame(name);
    // Only document-kind reports can have a plain detail. The check builds the layout if it is not
    // cached yet.
    return f.kind == Kind::Document && ReportLayoutOf(name)->detail.empty();
}

// Each column takes a 285-high line, 300 twips below the one before it, starting at 144. It has a
// bold name at 144 (3600 wide) and its value at 3888 (6768 wide).
Section PlainDetail(const QStringList& columns) {
    Section s;
    int top = 144;
    for (const QString& column : columns) {
        s.items << Label(144, top, 3600, 285, column, Align::Left, Arial(8.25, true))
                << Field(3888, top, 6768, 285, column, Align::Left, Arial(8.25));
        top += 300;
    }
    // Three columns put the tops at 144, 444 and 744; top ends at 1044, so the height is 1188. No
    // columns gives 288.
    s.height = top + 144;
    return s;
}
