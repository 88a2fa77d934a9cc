// The work order and change order documents and the open-order lists: what each prints, where.
#include "ReportsFixture.h"
#include "support/PdfText.h"

#include "platform/Numbers.h"
#include "reports/ReportFrame.h"
#include "reports/Reports.h"

#include <QAction>
#include <QDate>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

void choose(frmMain& w, const QString& item) {
    for (QAction* a : w.findChildren<QAction*>())
        if (a->objectName() == item) return a->trigger();
    FAIL() << "no item " << item.toStdString();
}

// Returns the first word whose text equals text exactly, case included, or null. The pointer
// points into words and is valid only while that list lives.
const PdfWord* findWord(const QList<PdfWord>& words, const QString& text) {
    for (const PdfWord& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

// A place on a portrait document's page, in points: the detail begins under the 1000-twip
// margin and the 1011-twip title block.
constexpr double detailPoints(int twips) {
    // Twips divide by 20 to give points. detailPoints(4032) = (1000 + 1011 + 4032) / 20 = 302.15.
    return (1000 + 1011 + twips) / 20.0;
}

// Issue dates written to WODate. The tests format them with Num::ShortDateText to match the
// signature line.
const QDate kWorkOrderDate(2026, 11, 2);
const QDate kChangeOrderDate(2026, 11, 9);

}  // namespace

// Fixture that inserts work and change orders with the same fixed costs and offers their documents
// the way a saved record does.
class OrderReportsTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        addCompany("Elm Court Rentals");
    }
    // The columns the two order tables share, and their values: the work order's by default.
    void addWorkOrder(const QString& id, const QString& open, const QVariantList& overrides = {}) {
        // orderValues gives 15 values and open is appended as the 16th, matching the 16 names of
        // orderColumns. Work orders get 8 hours.
        insert("tblWorkOrders", orderColumns(), orderValues(id, "2026-11-03", kWorkOrderDate, 8, overrides) << open);
    }
    void addChangeOrder(const QString& id, const QString& workOrder, const QString& open,
                        const QVariantList& overrides = {}) {
        // A change order adds its own id in front. WorkOrderID then holds the parent work order,
        // and hours are 7.5.
        insert("tblChangeOrders", QStringList{"ChangeOrderID"} << orderColumns(),
               QVariantList{id} << orderValues(workOrder, "2026-10-30", kChangeOrderDate, 7.5, overrides) << open);
    }
    // The order here must match orderValues followed by the open flag, since insert pairs names
    // and values by position.
    static QStringList orderColumns() {
        return {"WorkOrderID", "Building", "Unit", "UnitType", "JobType", "StartDate", "Contractor", "WODate",
                "Hours",       "HrRate",   "Labor", "Materials", "Other", "WOTotal",   "Description", "IsOpenOrder"};
    }
    // overrides: Building, then Description, then Contractor, where given.
    static QVariantList orderValues(const QString& workOrder, const QString& start, const QDate& issued, double hours,
                                    const QVariantList& overrides) {
        // QList::value returns the default when the index is past the end. So {name} replaces only
        // the building, and a three-item list also replaces the contractor. The total 4814.5 is
        // stored, and it equals 1234.5 + 2345.5 + 1234.5. The rate 154.3125 prints as 154.31.
        return {workOrder,   overrides.value(0, "Elm Court"), "1A",    "Apartment", "Repair", start,
                overrides.value(2, "Acme Plumbing"), issued.toString(Qt::ISODate),  hours,   154.3125,    1234.5,     2345.5,
                1234.5,      4814.5, overrides.value(1, "Replace the kitchen faucet and the trap.")};
    }

    // Answers Yes to the print question before offering. If the offer fails, the boxes shown are
    // added to the failure message. The returned window may be null, so callers assert on it.
    ReportWindow* offer(const QString& report, const QString& id) {
        boxes.answer(Msg::Yes);
        EXPECT_TRUE(OfferReportPrint("Do you want to print this record now? ", report, id, 4))
            << boxes.texts().join(" | ").toStdString();
        return OpenReportWindow(report);
    }
    // Each call with the same name overwrites the earlier export in the test folder.
    QString exported(const ReportWindow* window, const QString& name) {
        const QString path = folder.file(name);
        window->exportPdf(path);
        return path;
    }
};

// Both documents fit on one page and print each caption beside its value, in reading order. The
// unit type, the other document's title and any page line are absent. Here absent uses plain
// substring matching, not regexes.
TEST_F(OrderReportsTest, EachDocumentPrintsItsCaptionsWithTheirValues) {
    addWorkOrder("WO-7", "YES");
    addChangeOrder("CO-3", "WO-7", "YES");
    // Escaped because the short date may hold characters that are special in a regex.
    const auto date = [](const QDate& d) { return QRegularExpression::escape(Num::ShortDateText(d)); };
    const struct {
        const char* report;
        const char* id;
        QStringList inOrder;
        QStringList absent;
    } cases[] = {
        {"rptWorkOrder",
         "WO-7",
         {"Elm Court Rentals", "Work Order", "Work Order No\\. +WO-7 +ESTIMATED COSTS", "Building +Elm Court +Hours +8\\.0\\b",
          "Unit +1A +Hourly Rate +154\\.31\\b", "JobType +Repair +Labor +1,234\\.50",
          "Start Date +Tuesday, November 3, 2026 +Materials +2,345\\.50", "Contractor +Acme Plumbing +Other Charges +1234\\.50",
          "TOTAL +4,814\\.50", "JOB +DESCRIPTION", "Replace the kitchen faucet and the trap\\.", "Notes",
          date(kWorkOrderDate), "Elm Court Rentals", "Date", "Acme Plumbing", "Tenvora +2\\.0\\.0"},
         {"Apartment", "Change", "Page"}},
        {"rptChangeOrder",
         "CO-3",
         {"Elm Court Rentals", "Change +Order", "Change Order +CO-3 +ESTIMATED COSTS", "Work Order +WO-7 +Hours +7\\.5\\b",
          "Building +Elm Court +Hourly Rate +154\\.31\\b", "Unit +1A +Labor +1,234\\.50", "JobType +Repair +Materials +2,345\\.50",
          "Start Date +Friday, October 30, 2026 +Other Charges +1234\\.50", "Contractor +Acme Plumbing +TOTAL COST +4,814\\.50",
          "JOB +DESCRIPTION", "Replace the kitchen faucet and the trap\\.", date(kChangeOrderDate), "Elm Court Rentals",
          "Date", "Acme Plumbing", "Tenvora +2\\.0\\.0"},
         {"Apartment", "Notes", "Page"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        ReportWindow* window = offer(c.report, c.id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->pageCount(), 1);
        const QString text = pdfText(window);
        expectInOrder(text, c.inOrder);
        for (const QString& absent : c.absent)
            EXPECT_FALSE(text.contains(absent)) << absent.toStdString() << "\n" << text.toStdString();
        // Two occurrences: the contractor row of the order block and the contractor's signature
        // line.
        EXPECT_EQ(text.count("Acme Plumbing"), 2) << "in the order block and under the contractor's line";
    }
}

// A 300-word description must print only inside its box. The words must run in order until the
// first missing one, and none may appear after that, so the text is cut, not skipped.
TEST_F(OrderReportsTest, LongDescriptionIsCutAtTheFootOfItsBox) {
    QStringList words;
    QString description;
    for (int i = 1; i <= 300; ++i) {
        // Zero-padded as w001 to w300. A newline after every 25th word also puts the text on
        // separate lines.
        words << QString("w%1").arg(i, 3, 10, QChar('0'));
        description += words.last() + (i % 25 == 0 ? "\n" : " ");
    }
    addWorkOrder("WO-7", "YES", {"Elm Court", description});
    addChangeOrder("CO-3", "WO-7", "YES", {"Elm Court", description});
    const struct {
        const char* report;
        const char* id;
        // Box heights in twips differ by document: 1728 for the work order and 1725 for the change
        // order.
        int boxHeight;
    } cases[] = {{"rptWorkOrder", "WO-7", 1728}, {"rptChangeOrder", "CO-3", 1725}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        ReportWindow* window = offer(c.report, c.id);
        ASSERT_NE(window, nullptr);
        const QList<PdfWord> printed = PdfWords(exported(window, "description.pdf"));
        int shown = 0;
        for (const QString& w : words) {
            const PdfWord* at = findWord(printed, w);
            if (!at) break;
            ++shown;
            // Within one point of the box. For the work order the bottom limit is (2011 + 4032 +
            // 1728) / 20 + 1 = 389.55.
            EXPECT_GE(at->top, detailPoints(4032) - 1) << w.toStdString();
            EXPECT_LE(at->bottom, detailPoints(4032 + c.boxHeight) + 1) << w.toStdString();
        }
        // More than 40 words means the text carried on past its first 25-word line.
        EXPECT_GT(shown, 40) << "the text wraps over the box's lines";
        EXPECT_LT(shown, words.size());
        for (int i = shown; i < words.size(); ++i) EXPECT_EQ(findWord(printed, words[i]), nullptr) << i;
        // Content below the box still prints after the cut.
        EXPECT_NE(findWord(printed, "Acme"), nullptr);
    }
}

// A two-line building name pushes the rows under it down. The costs column beside the block and
// the Building caption stay where they were.
TEST_F(OrderReportsTest, LongBuildingNameGrowsAndMovesTheBlockBelowIt) {
    const QString name = "Northfield Gardens And Terraces At The Old River Bend Crossing";
    addWorkOrder("WO-7", "YES", {name});
    addChangeOrder("CO-3", "WO-7", "YES", {name});
    // The caption of the costs that stands on the unit's row.
    const struct {
        const char* report;
        const char* id;
        const char* besideUnit;
    } cases[] = {{"rptWorkOrder", "WO-7", "Hourly"}, {"rptChangeOrder", "CO-3", "Labor"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        ReportWindow* window = offer(c.report, c.id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->pageCount(), 1);
        const QList<PdfWord> printed = PdfWords(exported(window, "building.pdf"));
        const PdfWord* first = findWord(printed, "Northfield");
        const PdfWord* last = findWord(printed, "Crossing");
        const PdfWord* unit = findWord(printed, "Unit");
        const PdfWord* caption = findWord(printed, "Building");
        const PdfWord* costs = findWord(printed, c.besideUnit);
        const PdfWord* heading = findWord(printed, "DESCRIPTION");
        ASSERT_TRUE(first && last && unit && caption && costs && heading);
        for (const QString& w : name.split(' ')) EXPECT_NE(findWord(printed, w), nullptr) << w.toStdString();
        EXPECT_GT(last->top, first->bottom - 1) << "the name goes on a second line";
        EXPECT_GE(unit->top, last->bottom - 1) << "the next row moves below the whole name";
        EXPECT_NEAR(caption->top, first->top, 1);
        // Five points of room show that the costs row did not move with the block.
        EXPECT_LT(costs->top, unit->top - 5) << "the costs beside the block stay in place";
        // detailPoints(3600) is 280.55, so the heading must start below 285.55.
        EXPECT_GT(heading->top, detailPoints(3600) + 5) << "the lower half moves down with the block";
    }
}

// The grown order block must never overlap the footer. A three-line name with a long contractor
// moves to two pages, and the second page carries the signature lines together.
TEST_F(OrderReportsTest, GrownOrderBlockNeverPrintsIntoTheFooter) {
    const QString twoLines = "Northfield Gardens And Terraces At The Old River Bend Crossing";
    const QString threeLines = twoLines + " Beside Willow Mill Pond In Upper Kettering";
    const QString contractor = "Acme Plumbing Heating Drainage Boiler Furnace Sewer Gutter Roofing Services Incorporated";
    const struct {
        const char* report;
        const char* id;
        QString building;
        QString contractor;
        int nameLines;  // the building's
        int pages;
        const char* title;
        QDate issued;
    } cases[] = {
        {"rptWorkOrder", "WO-7", twoLines, "Acme Plumbing", 2, 1, "Work Order", kWorkOrderDate},
        {"rptWorkOrder", "WO-8", threeLines, contractor, 3, 2, "Work Order", kWorkOrderDate},
        {"rptChangeOrder", "CO-3", twoLines, "Acme Plumbing", 2, 1, "Change +Order", kChangeOrderDate},
        {"rptChangeOrder", "CO-4", threeLines, contractor, 3, 2, "Change +Order", kChangeOrderDate},
    };
    // All four orders are inserted before any offer. Both change orders belong to WO-7.
    for (const auto& c : cases) {
        const QVariantList texts{c.building, "Replace the kitchen faucet and the trap.", c.contractor};
        if (QString(c.id).startsWith("WO")) {
            addWorkOrder(c.id, "YES", texts);
        } else {
            addChangeOrder(c.id, "WO-7", "YES", texts);
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.report) + " " + c.id);
        ReportWindow* window = offer(c.report, c.id);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->pageCount(), c.pages);
        // Each page's footer band holds only the version line, once per page.
        EXPECT_EQ(footerBandWords(window), QStringList(c.pages, "Tenvora 2.0.0"));
        EXPECT_EQ(pagesDrawnIntoTheFooter(window->document()), QList<int>());

        const QList<PdfWord> printed = PdfWords(exported(window, "grown.pdf"));
        QSet<double> lines;
        for (const QString& w : c.building.split(' ')) {
            // Matching is exact and case-sensitive. The description's lowercase "the" and "and"
            // therefore do not count as the name's "The" and "And".
            const auto count = std::count_if(printed.begin(), printed.end(), [&](const PdfWord& p) { return p.text == w; });
            EXPECT_EQ(count, 1) << w.toStdString();
            if (const PdfWord* at = findWord(printed, w)) lines << at->top;
        }
        // Distinct top positions of the name's words give the number of lines it printed on.
        EXPECT_EQ(lines.size(), c.nameLines) << "each word of the name once, on as many lines";
        if (c.pages == 1) continue;
        // The second page has its header, then the four signature lines together: the order's
        // date, the business, "Date" and the contractor.
        const QStringList pages = pdfTextOf(folder.file("grown.pdf")).split('\f', Qt::SkipEmptyParts);
        ASSERT_GE(pages.size(), 2);
        expectInOrder(pages[1], {"Elm Court Rentals", c.title, QRegularExpression::escape(Num::ShortDateText(c.issued)),
                                 "Elm Court Rentals", "Date +Acme Plumbing Heating"});
    }
}

// Each list shows only orders flagged open, with their costs and no grouping. Rows from both
// buildings interleave in the expected order. Hours, rate, job, unit type and description are left
// out.
TEST_F(OrderReportsTest, ListsShowOnlyOpenOrdersWithTheirAmountsUngrouped) {
    addWorkOrder("WO-2", "YES");
    addWorkOrder("WO-3", "NO");
    addWorkOrder("WO-10", "YES", {"Oak Row"});
    addChangeOrder("CO-2", "WO-2", "YES", {"Oak Row"});
    addChangeOrder("CO-1", "WO-3", "NO");
    addChangeOrder("CO-10", "WO-10", "YES");
    const QString start = QRegularExpression::escape(Num::ShortDateText(QDate(2026, 11, 3)));
    const QString coStart = QRegularExpression::escape(Num::ShortDateText(QDate(2026, 10, 30)));
    // In these lists Labor and Other print without a thousands separator.
    const QString amounts = " +1234\\.50 +2345\\.50 +1234\\.50 +4814\\.50";
    const struct {
        const char* item;
        const char* report;
        QStringList inOrder;
        QStringList absent;
    } cases[] = {
        {"mnuReportsOpenWorkOrders",
         "rptOpenWorkOrder",
         {"Open Work Orders Report", "W O Number +Building +Unit +Start Date +Contractor +Labor +Materials +Other +Total",
          "WO-10 +Oak Row +1A +" + start + " +Acme Plumbing" + amounts,
          "WO-2 +Elm Court +1A +" + start + " +Acme Plumbing" + amounts, "Tenvora", "Page +1 +of +1"},
         {"WO-3", "Repair", "Apartment", "Replace", "8\\.0", "154"}},
        {"mnuReportsOpenChangeOrders",
         "rptOpenChangeOrders",
         {"Open Change Orders Report",
          "C O Number +W O Number +Building +Unit +Start Date +Contractor +Labor +Materials +Other +Total",
          "CO-2 +WO-2 +Oak Row +1A +" + coStart + " +Acme Plumbing" + amounts,
          "CO-10 +WO-10 +Elm Court +1A +" + coStart + " +Acme Plumbing" + amounts, "Tenvora", "Page +1 +of +1"},
         {"CO-1 ", "WO-3", "Repair", "Apartment", "Replace", "7\\.5", "154"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        boxes.clear();
        choose(*main, c.item);
        EXPECT_TRUE(boxes.empty()) << boxes.texts().join(" | ").toStdString();
        ReportWindow* window = OpenReportWindow(c.report);
        ASSERT_NE(window, nullptr);
        const QString text = pdfText(window);
        expectInOrder(text, c.inOrder);
        for (const QString& absent : c.absent)
            EXPECT_FALSE(text.contains(QRegularExpression(absent))) << absent.toStdString() << "\n" << text.toStdString();
    }
}

// Twenty open orders make each list two pages. Each page must carry its page line twice, the
// footer line, and the caption row, and together the pages must hold all twenty rows.
TEST_F(OrderReportsTest, FullListPrintsItsPageLineOnEveryPage) {
    for (int i = 1; i <= 20; ++i) {
        addWorkOrder(QString("WO-%1").arg(i), "YES");
        addChangeOrder(QString("CO-%1").arg(i), QString("WO-%1").arg(i), "YES");
    }
    const struct {
        const char* item;
        const char* report;
        const char* prefix;
    } cases[] = {{"mnuReportsOpenWorkOrders", "rptOpenWorkOrder", "WO-"},
                 {"mnuReportsOpenChangeOrders", "rptOpenChangeOrders", "CO-"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        choose(*main, c.item);
        ReportWindow* window = OpenReportWindow(c.report);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->pageCount(), 2);
        const QStringList pages = pdfTextOf(exported(window, "full.pdf")).split('\f', Qt::SkipEmptyParts);
        ASSERT_GE(pages.size(), 2);
        int rows = 0;
        for (int p = 0; p < 2; ++p) {
            SCOPED_TRACE(p + 1);
            EXPECT_EQ(pages[p].count(QRegularExpression(QString("Page +%1 +of +2").arg(p + 1))), 2) << pages[p].toStdString();
            // The footer line holds the application name followed by the page line, starting on
            // its own line.
            EXPECT_TRUE(pages[p].contains(QRegularExpression("\\n *Tenvora *Page"))) << pages[p].toStdString();
            EXPECT_TRUE(pages[p].contains("Materials")) << "the caption row heads every page";
            // "\\b" and the trailing spaces count each id once and do not count text that merely
            // contains it.
            rows += int(pages[p].count(QRegularExpression(QString("\\b%1\\d+ +").arg(c.prefix))));
        }
        EXPECT_EQ(rows, 20);
    }
}

// Prints through a QPrinter in PDF format instead of exportPdf, so the paper path renders the same
// content.
TEST_F(OrderReportsTest, EachOrderReportPrintsOnPaper) {
    addWorkOrder("WO-7", "YES");
    addChangeOrder("CO-3", "WO-7", "YES");
    const struct {
        const char* report;
        const char* id;  // empty: a list of the Reports menu
        const char* shows;
    } cases[] = {{"rptWorkOrder", "WO-7", "Labor +1,234\\.50"},
                 {"rptChangeOrder", "CO-3", "TOTAL COST +4,814\\.50"},
                 {"rptOpenWorkOrder", "", "WO-7 +Elm Court"},
                 {"rptOpenChangeOrders", "", "CO-3 +WO-7 +Elm Court"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        // An empty id marks a list, which must be opened from its report name before its window
        // can be found.
        if (!*c.id) {
            ASSERT_TRUE(OpenListReport(c.report));
        }
        ReportWindow* window = *c.id ? offer(c.report, c.id) : OpenReportWindow(c.report);
        ASSERT_NE(window, nullptr);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = folder.file("printed.pdf");
        printer.setOutputFileName(path);
        window->document().print(printer);
        EXPECT_TRUE(pdfTextOf(path).contains(QRegularExpression(c.shows)));
    }
}

// Labels whose double spaces are part of the text must keep them in the layout, at the given font
// size and centred. The member pointer picks which section to search.
TEST_F(OrderReportsTest, BlanksThatMatterAreDrawnAsTyped) {
    const struct {
        const char* report;
        const char* text;
        rpt::Section rpt::Layout::*section;
        double points;  // 0: any font
    } cases[] = {
        {"rptWorkOrder", "JOB  DESCRIPTION", &rpt::Layout::detail, 12},
        {"rptChangeOrder", "JOB  DESCRIPTION", &rpt::Layout::detail, 12},
        {"rptChangeOrder", "Change  Order", &rpt::Layout::pageHeader, 14.25},
        {"rptWorkOrder", "Tenvora  2.0.0", &rpt::Layout::pageFooter, 6.75},
        {"rptChangeOrder", "Tenvora  2.0.0", &rpt::Layout::pageFooter, 6.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.report) + " " + c.text);
        // ReportLayoutOf is dereferenced and the section is taken through the member pointer, e.g.
        // &rpt::Layout::pageFooter.
        const rpt::Section& section = (*ReportLayoutOf(c.report)).*c.section;
        const auto found = std::find_if(section.items.begin(), section.items.end(), [&](const rpt::Item& i) {
            return i.kind == rpt::Item::Kind::Label && i.text == c.text;
        });
        ASSERT_NE(found, section.items.end());
        // Compared exactly, so a size such as 14.25 must match to the decimal.
        EXPECT_EQ(found->font.points, c.points);
        EXPECT_EQ(found->align, rpt::Align::Centre);
    }
}
