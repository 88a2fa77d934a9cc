// The print offer of a window that has just saved a record.
#include "ReportsFixture.h"

#include "reports/Reports.h"
#include "reports/dataReport.h"
#include "kit/modGlobal.h"

// Each test starts with a company and two open work orders. Each order's contractor text names its
// own id, so the printed text shows which order a document holds.
class OfferTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        addCompany("Elm Court Rentals");
        for (const char* id : {"WO-1", "WO-2"})
            insert("tblWorkOrders", {"WorkOrderID", "Building", "Unit", "Contractor", "WOTotal", "IsOpenOrder"},
                   {id, "Elm Court", "1A", QString("Contractor of ") + id, 125.0, "YES"});
    }
    // Every test offers the same question for rptWorkOrder; only the record id changes.
    bool offer(const QString& id) {
        return OfferReportPrint("Do you want to print this Work Order now? ", "rptWorkOrder", id, 4);
    }
};

TEST_F(OfferTest, AskedQuestionIsYesNoWithYesTheDefault) {
    // The scripted answer No must make the offer return false, open no report and leave
    // ReportConnection empty.
    boxes.answer(Msg::No);
    EXPECT_FALSE(offer("WO-1"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Do you want to print this Work Order now? ");
    EXPECT_EQ(boxes.last().buttons, Msg::YesNo);
    EXPECT_EQ(boxes.last().icon, Msg::Question);
    EXPECT_EQ(boxes.last().defaultAnswer(), Msg::Yes);
    EXPECT_EQ(boxes.last().title, "Tenvora");
    EXPECT_TRUE(reportCaptions().isEmpty());
    EXPECT_FALSE(ReportConnection.has_value());
}

// Answering Yes returns true, opens exactly one work order report, sets ReportConnection, and
// prints the chosen order's contractor.
TEST_F(OfferTest, YesShowsTheSavedRecordsDocument) {
    boxes.answer(Msg::Yes);
    ASSERT_TRUE(offer("WO-1"));
    EXPECT_EQ(reportCaptions(), QStringList{"Tenvora - 2.1 - Work Order"});
    EXPECT_TRUE(ReportConnection.has_value());
    const QString text = pdfText(OpenReportWindow("rptWorkOrder"));
    EXPECT_TRUE(text.contains("Contractor of WO-1")) << text.toStdString();
    EXPECT_TRUE(text.simplified().contains("Tenvora 2.0.0"));
}

TEST_F(OfferTest, SecondOfferLeavesTheSecondDocumentOnly) {
    boxes.answer(Msg::Yes);
    ASSERT_TRUE(offer("WO-1"));
    // Changing the business between the two offers shows whether the second document was built
    // afresh or reused.
    CompanySettings.Business = "Birch Hill Homes";
    boxes.answer(Msg::Yes);
    ASSERT_TRUE(offer("WO-2"));
    // Still one caption: the second document replaces the first instead of opening beside it.
    EXPECT_EQ(reportCaptions(), QStringList{"Tenvora - 2.1 - Work Order"});
    const QString text = pdfText(OpenReportWindow("rptWorkOrder"));
    EXPECT_TRUE(text.contains("Contractor of WO-2"));
    EXPECT_FALSE(text.contains("Contractor of WO-1"));
    EXPECT_TRUE(text.contains("Birch Hill Homes")) << "a new instance takes the business name of its making";
}

// Answering No to a later offer must leave the already open window as the same object, still
// showing the first order.
TEST_F(OfferTest, DecliningLeavesAnOpenDocumentAsItWas) {
    boxes.answer(Msg::Yes);
    ASSERT_TRUE(offer("WO-1"));
    ReportWindow* before = OpenReportWindow("rptWorkOrder");
    boxes.answer(Msg::No);
    EXPECT_FALSE(offer("WO-2"));
    EXPECT_EQ(OpenReportWindow("rptWorkOrder"), before);
    EXPECT_TRUE(pdfText(before).contains("Contractor of WO-1"));
}

TEST_F(OfferTest, FailureShowsThePrintErrorBox) {
    // Removing this image file makes the offer fail after Yes. Two boxes follow, the question and
    // then the error, whose text, lack of icon and title are checked exactly. No report stays
    // open.
    ASSERT_TRUE(QFile::remove(folder.file("images/velmora.ico")));
    boxes.answer(Msg::Yes);
    EXPECT_FALSE(offer("WO-1"));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, "Error: 53  -  File not found");
    EXPECT_EQ(boxes.last().icon, Msg::NoIcon);
    EXPECT_EQ(boxes.last().title, "Tenvora");
    EXPECT_TRUE(reportCaptions().isEmpty());
}
