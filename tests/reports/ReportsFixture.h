#pragma once

// A program run for the reports: a new application folder, the main window, scripted message
// boxes, and records seeded straight into the database.

#include "reports/ReportWindow.h"
#include "shell/frmMain.h"
#include "support/Fixtures.h"

#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>
#include <memory>

class ReportsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Inserts one row: insert("tblContractors", {"ContractorID", "Contractor"}, {"C-1", "Acme"}).
    void insert(const QString& table, const QStringList& columns, const QVariantList& values);
    void addContractor(int number, const QString& name, const QString& specialty, const QString& city = "Dayton");
    void addCompany(const QString& business);

    // The text of the window's report as pdftotext -layout reads it from an exported PDF.
    QString pdfText(const ReportWindow* window);
    static QString pdfTextOf(const QString& path, const QStringList& options = {"-layout"});
    // Per page of the window's report, the words printed inside its page footer band, joined by
    // blanks, as read back from the exported PDF.
    QStringList footerBandWords(const ReportWindow* window);
    // The pages (from 1) of a document whose footer band is painted otherwise than by its footer
    // alone: something else printed into it. For the documents, whose footer is the same on
    // every page.
    static QList<int> pagesDrawnIntoTheFooter(const ReportDocument& document);
    // The report windows open in the workspace, by caption.
    QStringList reportCaptions() const;

    TempAppFolder folder;
    MsgRecorder boxes;
    std::unique_ptr<frmMain> main;
};
