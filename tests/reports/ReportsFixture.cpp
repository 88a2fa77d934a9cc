#include "ReportsFixture.h"

#include "reports/Reports.h"
#include "reports/dataReport.h"
#include "kit/modGlobal.h"
#include "support/PdfText.h"

#include <QMdiSubWindow>
#include <QTest>

void ReportsTest::SetUp() {
    CompanySettings.Business = "Elm Court Rentals";
    main = std::make_unique<frmMain>();
    main->resize(1200, 900);
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
}

void ReportsTest::TearDown() {
    ReleaseAllReports();
    dataReport.reset();
    main.reset();
    CompanySettings = {};
}

void ReportsTest::insert(const QString& table, const QStringList& columns, const QVariantList& values) {
    sql::Database db = folder.openSecondConnection();
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << "?";
    const QByteArray text =
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(", "), marks.join(", ")).toUtf8();
    db.exec(text.constData(), values);
}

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

QStringList ReportsTest::reportCaptions() const {
    QStringList captions;
    for (QMdiSubWindow* sub : main->workspace()->subWindowList())
        if (qobject_cast<ReportWindow*>(sub->widget())) captions << sub->widget()->windowTitle();
    return captions;
}
