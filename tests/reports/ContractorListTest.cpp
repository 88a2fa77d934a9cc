// Reports > Contractor List, end to end: the record check, the preview and its PDF.
#include "ReportsFixture.h"

#include <QApplication>
#include <QRegularExpression>

#include "platform/Files.h"
#include "reports/Reports.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace {

// Triggers the menu action as a click would. FAIL() in a void helper only returns from the helper,
// so the calling test goes on.
void chooseContractorList(frmMain& w) {
    for (QAction* a : w.findChildren<QAction*>())
        if (a->objectName() == "mnuReportsContractorList") return a->trigger();
    FAIL() << "no Contractor List item";
}

}  // namespace

TEST_F(ReportsTest, ContractorListWithoutContractorsWarnsAndOpensNothing) {
    chooseContractorList(*main);
    // With no contractor records there is exactly one box, a warning, and no report window is
    // opened.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "No Contractor records were found! ");
    EXPECT_EQ(boxes.last().icon, Msg::Exclamation);
    EXPECT_EQ(boxes.last().title, "Tenvora");
    EXPECT_TRUE(reportCaptions().isEmpty());
}

TEST_F(ReportsTest, ContractorListFromAnotherFolderShowsEveryContractorByNameThenType) {
    addContractor(1, "Zenith Roofing", "Roofing", "Kettering");
    addContractor(2, "acme Plumbing", "Plumbing", "Dayton");
    addContractor(3, "Acme Plumbing", "Drains", "Xenia");
    // Started from another folder: the reports still read the application folder's file.
    QTemporaryDir elsewhere;
    // The folder is restored right after the menu choice and before any expectation, so a failure
    // cannot leave later tests running from the temporary folder.
    const QString before = Files::CurrentFolder();
    Files::SetCurrentFolder(elsewhere.path());
    chooseContractorList(*main);
    Files::SetCurrentFolder(before);

    EXPECT_TRUE(boxes.empty()) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(reportCaptions(), QStringList{"Tenvora - 2.1 - Contractor List"});
    ReportWindow* window = OpenReportWindow("rptContractor");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(main->workspace()->activeSubWindow()->widget(), window);
    // Focus must be on the report window itself or on one of its children.
    EXPECT_TRUE(window->isAncestorOf(QApplication::focusWidget()) || window == QApplication::focusWidget());
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_GT(window->document().paperSize().width(), window->document().paperSize().height()) << "landscape";

    const QString text = pdfText(window);
    // \s+ allows for however pdftotext spaces the words. The count is 2 because the page number
    // prints at the top and again in the footer.
    EXPECT_EQ(text.count(QRegularExpression("Page\\s+1\\s+of\\s+1")), 2) << "at the top and the foot";
    for (const QString& expected :
         {QString("Elm Court Rentals"), QString("Contractor List"), 
          QString("Contractor"), QString("Type"), QString("Telephone"), QString("Contact Name"), QString("City"),
          QString("Licensed"), QString("Bonded"), QString("Tenvora"), QLocale().toString(QDate::currentDate(), QLocale::LongFormat)})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // By name without regard to case, then by type; each row whole on one line.
    const qsizetype drains = text.indexOf(QRegularExpression("Acme Plumbing +Drains +\\(937\\) 555-013 +Pat Doe +Xenia +YES +NO"));
    // The sort is by name without regard to case, then by type. The two Acme rows tie on name and
    // split on type, "Drains" before "Plumbing", and both come before "Zenith Roofing".
    const qsizetype plumbing = text.indexOf(QRegularExpression("acme Plumbing +Plumbing"));
    const qsizetype roofing = text.indexOf(QRegularExpression("Zenith Roofing +Roofing"));
    // Only the first position is checked against -1. A missing later row yields -1 from indexOf
    // and fails the comparisons that follow.
    EXPECT_GE(drains, 0) << text.toStdString();
    EXPECT_LT(drains, plumbing);
    EXPECT_LT(plumbing, roofing);
}

TEST_F(ReportsTest, ContractorListChosenTwiceIsOneWindowWithTheNewerRows) {
    addContractor(1, "Acme Plumbing", "Plumbing");
    chooseContractorList(*main);
    addContractor(2, "Birch Electric", "Electrical");
    chooseContractorList(*main);
    // Choosing the report a second time keeps a single caption, so the existing window is reused.
    // Its rows are read again, so the contractor added in between prints.
    EXPECT_EQ(reportCaptions(), QStringList{"Tenvora - 2.1 - Contractor List"});
    ReportWindow* window = OpenReportWindow("rptContractor");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(pdfText(window).contains("Birch Electric"));
}

TEST_F(ReportsTest, ContractorListOfThreePagesCountsItsPagesAtTopAndFoot) {
    // The width of 2 with a '0' fill gives "Contractor 01" to "Contractor 40". This keeps
    // "Contractor 1" from also matching inside "Contractor 10"–"Contractor 19" when rows are
    // counted, and 40 rows fill three pages.
    for (int i = 1; i <= 40; ++i) addContractor(i, QString("Contractor %1").arg(i, 2, 10, QChar('0')), "Painting");
    chooseContractorList(*main);
    ReportWindow* window = OpenReportWindow("rptContractor");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pageCount(), 3);
    const QString path = folder.file("three.pdf");
    window->exportPdf(path);
    // pdftotext ends each page with a form feed, so splitting on '\f' gives one text per page.
    // SkipEmptyParts drops the empty piece after the last feed.
    const QStringList pages = pdfTextOf(path, {"-layout"}).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    EXPECT_EQ(pages[0].count(QRegularExpression("Page\\s+1\\s+of\\s+3")), 2) << pages[0].toStdString();
    EXPECT_EQ(pages[2].count(QRegularExpression("Page\\s+3\\s+of\\s+3")), 2)
        << "at the top left and in the footer\n" << pages[2].toStdString();
    EXPECT_TRUE(pages[2].contains("Contractor 40"));
    // Every row prints whole on exactly one page.
    for (int i = 1; i <= 40; ++i) {
        const QString name = QString("Contractor %1").arg(i, 2, 10, QChar('0'));
        int seen = 0;
        // Each row must be found exactly once across all pages. A count of 0 means the row was
        // lost or cut across a break; 2 means it printed twice.
        for (const QString& page : pages) seen += page.count(QRegularExpression(name + " +Painting"));
        EXPECT_EQ(seen, 1) << name.toStdString();
    }
}

TEST_F(ReportsTest, MissingIconEndsEveryOpeningInTheErrorBox) {
    addContractor(1, "Acme Plumbing", "Plumbing");
    // With the window icon deleted, every opening fails. The loop runs twice to show the failure
    // repeats, clearing the boxes before each attempt.
    ASSERT_TRUE(QFile::remove(folder.file("images/velmora.ico")));
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        boxes.clear();
        chooseContractorList(*main);
        ASSERT_EQ(boxes.count(), 1);
        // The box joins the error number and its message with " - " and shows no icon.
        EXPECT_EQ(boxes.last().text, "53 - File not found");
        EXPECT_EQ(boxes.last().icon, Msg::NoIcon);
        EXPECT_TRUE(reportCaptions().isEmpty());
    }
}
