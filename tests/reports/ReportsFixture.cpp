/*
 * Backs the reports fixture. SetUp shows a main window and sets the business name, and TearDown
 * undoes this in reverse. Test rows go straight into the database, and printed text is read back
 * from exported PDFs. Two footer checks share footerBandOf, which gives the band in twips.
 * footerBandWords compares PDF word positions, in points, against that band.
 * pagesDrawnIntoTheFooter paints each page's band and compares it with the band of a rowless
 * document built from the same layout.
 */
#include "ReportsFixture.h"

#include "reports/Reports.h"
#include "reports/dataReport.h"
#include "kit/modGlobal.h"
#include "support/PdfText.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTest>

namespace {

// Where a document's page footer stands on its paper, in twips from the top.
struct FooterBand {
    int top, bottom;
};
// The band ends at the paper height less the bottom margin and starts one footer height above
// that. For example, paper 15840 twips, margin 720 and footer 360 give a band from 14760 to 15120.
FooterBand footerBandOf(const ReportDocument& document) {
    const rpt::Layout& l = document.layout();
    const int bottom = int(document.paperSize().height()) - l.marginBottom;
    return {bottom - l.pageFooter.height, bottom};
}

// The band of a painted page, at a tenth of a pixel per twip; the row on its top edge, which
// the rule above the footer shares with whatever ends on it, is left out.
QImage paintedBand(const ReportDocument& document, int page) {
    // Dividing by 10 gives one pixel per ten twips, and the 0.1 scale lets paintPage draw in twips
    // onto that image.
    const QSizeF paper = document.paperSize() / 10;
    QImage image(paper.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(0.1, 0.1);
    document.paintPage(p, page);
    p.end();
    const FooterBand band = footerBandOf(document);
    // For the band 14760 to 15120 this copies from row 1477 with a height of 35, skipping the
    // shared top row.
    return image.copy(0, band.top / 10 + 1, image.width(), (band.bottom - band.top) / 10 - 1);
}

}  // namespace

// The assertion stops the test when the window never becomes active.
void ReportsTest::SetUp() {
    CompanySettings.Business = "Elm Court Rentals";
    main = std::make_unique<frmMain>();
    main->resize(1200, 900);
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
}

void ReportsTest::TearDown() {
    // The report windows are released while the main window whose workspace holds them still
    // exists.
    ReleaseAllReports();
    dataReport.reset();
    main.reset();
    CompanySettings = {};
}

// There is one "?" per column, so the values bind by position and must match the columns in count
// and order.
void ReportsTest::insert(const QString& table, const QStringList& columns, const QVariantList& values) {
    sql::Database db = folder.openSecondConnection();
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << "?";
    const QByteArray text =
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(", "), marks.join(", ")).toUtf8();
    db.exec(text.constData(), values);
}

// The phone ends in number % 100 without zero padding: 7 gives "(937) 555-017", and 107 gives the
// same.
void ReportsTest::addContractor(int number, const QString& name, const QString& specialty, const QString& city) {
    insert("tblContractors",
           {"ContractorID", "Contractor", "Specialty", "Phone1", "Agent", "City", "Licensed", "Bonded"},
           {QString("C-%1").arg(number), name, specialty, "(937) 555-01" + QString::number(number % 100),
            "Pat Doe", city, "YES", "NO"});
}

void ReportsTest::addCompany(const QString& business) {
    insert("tblConfig", {"ConfigID", "Business", "Add1", "City", "State", "Zip", "Email"},
           {1, business, "1 Main St", "Springfield", "IL", "62701", "office@elmcourt.test"});
}

QString ReportsTest::pdfTextOf(const QString& path, const QStringList& options) {
    return PdfText(path, options);
}

QString ReportsTest::pdfText(const ReportWindow* window) {
    const QString path = folder.file("report-under-test.pdf");
    window->exportPdf(path);
    return pdfTextOf(path);
}

QStringList ReportsTest::footerBandWords(const ReportWindow* window) {
    const QString path = folder.file("footer-band.pdf");
    window->exportPdf(path);
    const FooterBand band = footerBandOf(window->document());
    QStringList pages(window->pageCount());
    // PDF word positions are in points, so the twip band is divided by 20; a word counts when any
    // part of it overlaps the band.
    for (const PdfWord& w : PdfWords(path))
        if (w.page >= 0 && w.page < pages.size() && w.top < band.bottom / 20.0 && w.bottom > band.top / 20.0)
            pages[w.page] = (pages[w.page] + " " + w.text).trimmed();
    return pages;
}

QList<int> ReportsTest::pagesDrawnIntoTheFooter(const ReportDocument& document) {
    // With no rows, only the footer can paint the band, which makes this the reference image.
    const ReportDocument footerAlone(std::make_shared<rpt::Layout>(document.layout()), ReportRows(), QString(),
                                     QDate(2026, 1, 1));
    const QImage expected = paintedBand(footerAlone, 0);
    QList<int> pages;
    for (int page = 0; page < document.pageCount(); ++page)
        if (paintedBand(document, page) != expected) pages << page + 1;
    return pages;
}

QStringList ReportsTest::reportCaptions() const {
    QStringList captions;
    for (QMdiSubWindow* sub : main->workspace()->subWindowList())
        if (qobject_cast<ReportWindow*>(sub->widget())) captions << sub->widget()->windowTitle();
    return captions;
}
