// The frame every report opens with: caption, page, title block and footer, as one table.
#include "ReportsFixture.h"

#include "reports/ReportFrame.h"
#include "reports/Reports.h"
#include "kit/modGlobal.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// One expected frame per report: its caption, orientation, page-header title, footer label, and
// whether it is a one-record document opened through the print offer rather than a list.
struct FrameCase {
    const char* report;
    const char* caption;
    bool landscape;
    const char* pageTitle;
    const char* footer;  // "" for none
    bool document;
};

const FrameCase kFrames[] = {
    {"rptBuildings", "Tenvora - 2.1 - Building List", true, "Buildings Report", "Tenvora", false},
    {"rptUnitsByBuilding", "Tenvora - 2.1 - Units By Building Report", true, "Units By Building Report", "Tenvora", false},
    {"rptVacantInService", "Tenvora - 2.1 - Vacant In Service Units Report", true, "Vacant In Service Units Report", "", false},
    {"rptVacantOutOfService", "Tenvora - 2.1 - Vacant Out Of Service Units Report", true, "Vacant Out Of Service Units Report", "Tenvora", false},
    {"rptOccupiedUnitsByBuilding", "Tenvora - 2.1 - Occupied Units By Building Report", true, "Occupied Units By Building Report", "Tenvora", false},
    {"rptVacantUnitsByBuilding", "Tenvora - 2.1 - Vacant Units By Building Report", true, "Vacant Units By Building Report", "Tenvora", false},
    {"rptUnitsByType", "Tenvora - 2.1 - Units By Type Report", true, "Units By Type Report", "Tenvora", false},
    {"rptOpenWorkOrder", "Tenvora - 2.1 - Open Work Orders Report", true, "Open Work Orders Report", "Tenvora", false},
    {"rptOpenChangeOrders", "Tenvora - 2.1 - Open Change Orders Report", true, "Open Change Orders Report", "Tenvora", false},
    {"rptRenters", "Tenvora - 2.1 - Renter Listing Report", true, "Renter Listing Report", "Tenvora", false},
    {"rptContractor", "Tenvora - 2.1 - Contractor List", true, "Contractor List", "Tenvora", false},
    {"rptBalanceDue", "Tenvora - 2.1 - Accounts With Outstanding Balance", false, "Accounts With Balance Due", "Tenvora", false},
    {"rptInvoice", "Tenvora - 2.1 - Invoice Statement", false, "Invoice Statement", "Tenvora 2.0.0", true},
    {"rptPayment", "Tenvora - 2.1 - Payment Receipt", false, "Payment Receipt", "Tenvora 2.0.0", true},
    {"rptWorkOrder", "Tenvora - 2.1 - Work Order", false, "Work Order", "Tenvora  2.0.0", true},
    {"rptChangeOrder", "Tenvora - 2.1 - Change Order", false, "Change  Order", "Tenvora  2.0.0", true},
    {"rptRenterProfile", "Tenvora - 2.1 - Renter Profile", false, "Renter Profile", "Tenvora 2.0.0", true},
};

}  // namespace

TEST_F(ReportsTest, EveryReportOpensWithItsFrame) {
    // The table must cover exactly the frames that ReportFrames() defines.
    ASSERT_EQ(ReportFrames().size(), std::size(kFrames));
    // The long date in the default locale. The lists must print it and the documents must not.
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    for (const FrameCase& c : kFrames) {
        SCOPED_TRACE(c.report);
        boxes.clear();
        if (c.document) {
            // The print offer asks its question first. Queuing the Yes answer lets it open the
            // report for the record "X-0".
            boxes.answer(Msg::Yes);
            EXPECT_TRUE(OfferReportPrint("Do you want to print this record? ", c.report, "X-0", 1));
        } else {
            EXPECT_TRUE(OpenListReport(c.report));
        }
        ReportWindow* window = OpenReportWindow(c.report);
        ASSERT_NE(window, nullptr) << boxes.texts().join(" | ").toStdString();
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_FALSE(window->windowIcon().isNull());
        const QSizeF paper = window->document().paperSize();
        EXPECT_EQ(paper.width() > paper.height(), c.landscape);
        const rpt::Layout& layout = window->document().layout();
        // Widths are 14500 for landscape and 11000 for portrait, with margins of 1000 at the top,
        // 400 at the bottom and 500 at each side. The width plus the side margins must fit within
        // the paper width.
        EXPECT_EQ(layout.width, c.landscape ? 14500 : 11000);
        EXPECT_EQ(QList<int>({layout.marginTop, layout.marginBottom, layout.marginLeft, layout.marginRight}),
                  QList<int>({1000, 400, 500, 500}));
        EXPECT_LE(layout.width + layout.marginLeft + layout.marginRight, paper.width());

        // The lambda runs at once: it exports the PDF and hands its path to pdftotext with -raw.
        const QString text = pdfTextOf([&] {
            const QString path = folder.file("frame.pdf");
            window->exportPdf(path);
            return path;
        }(), {"-raw"});
        EXPECT_TRUE(text.contains("Elm Court Rentals")) << text.toStdString();
        // The texts as drawn, blanks and all; pdftotext reads runs of blanks as one.
        const auto drawn = [](const rpt::Section& section, const QString& caption) {
            for (const rpt::Item& item : section.items)
                if (item.kind == rpt::Item::Kind::Label && item.text == caption) return true;
            return false;
        };
        EXPECT_TRUE(drawn(layout.pageHeader, c.pageTitle));
        // An empty footer string means the layout has no footer label to look for.
        if (*c.footer) {
            EXPECT_TRUE(drawn(layout.pageFooter, c.footer));
        }
        EXPECT_TRUE(text.contains(QString(c.pageTitle).simplified())) << text.toStdString();
        EXPECT_EQ(text.contains(date), !c.document) << "the lists print the date";
        // The expected count of "Page 1 of 1" is 0 for documents, 2 for lists with a footer (top
        // and foot), and 1 for rptVacantInService, which has no footer.
        const int pageLines = c.document ? 0 : *c.footer ? 2 : 1;
        EXPECT_EQ(text.count(QRegularExpression("Page\\s+1\\s+of\\s+1")), pageLines) << text.toStdString();
        // Without a footer, the product name must not appear anywhere in the text.
        if (*c.footer) EXPECT_TRUE(text.contains(QString(c.footer).simplified())) << text.toStdString();
        else EXPECT_FALSE(text.contains("Tenvora"));
    }
}

TEST_F(ReportsTest, EmptyBusinessNamePrintsNothingInItsPlace) {
    // With the business name cleared, the title block prints nothing in its place, so no part of
    // the usual name appears.
    CompanySettings.Business.clear();
    ASSERT_TRUE(OpenListReport("rptBuildings"));
    const QString text = pdfText(OpenReportWindow("rptBuildings"));
    EXPECT_TRUE(text.contains("Buildings Report"));
    EXPECT_FALSE(text.contains("Elm Court"));
}

TEST_F(ReportsTest, ReopenedListKeepsTheTitleOfItsFirstOpening) {
    ASSERT_TRUE(OpenListReport("rptBuildings"));
    // The business name changes only after the first opening. The reopened window keeps its first
    // title, and only one window exists.
    CompanySettings.Business = "Birch Hill Homes";
    ASSERT_TRUE(OpenListReport("rptBuildings"));
    const QString text = pdfText(OpenReportWindow("rptBuildings"));
    EXPECT_TRUE(text.contains("Elm Court Rentals"));
    EXPECT_EQ(reportCaptions(), QStringList{"Tenvora - 2.1 - Building List"});
}
