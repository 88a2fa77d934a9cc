// A renter saved on the add or the update window and printed as a user does it: the preview that
// the print offer opens shows, in its PDF, the renter just saved.
#include "RenterFixture.h"

#include "kit/RecordList.h"
#include "reports/ReportWindow.h"
#include "reports/Reports.h"
#include "reports/dataReport.h"
#include "support/PdfText.h"
#include "tenancy/RenterRecord.h"
#include "tenancy/frmAddRenter.h"
#include "tenancy/frmUpdateRenter.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <utility>

using namespace RenterRecord;

namespace {

struct CaptionValue {
    const char* caption;
    const char* value;
};

// One building with units 1A and 1B, plus a config row with a business name written through a
// second connection.
class RenterPrintTest : public RenterTest {
protected:
    void SetUp() override {
        RenterTest::SetUp();
        maple = addBuilding("Maple Court");
        u1a = addUnit(maple, "Maple Court", "1A");
        u1b = addUnit(maple, "Maple Court", "1B");
        folder->openSecondConnection().exec("INSERT INTO tblConfig (ConfigID, Business) VALUES (1, 'Elm Court Rentals')");
        mainWindow();  // the previews open in its workspace
    }
    void TearDown() override {
        // The window and every open report are released, and the shared report data is reset,
        // before the base fixture tears down.
        window.reset();
        ReleaseAllReports();
        dataReport.reset();
        RenterTest::TearDown();
    }
    // Saves the window with No to another record and Yes to printing; the window closes.
    void saveAndPrint(RenterWindow* w) {
        // Answers go to the message boxes in the order they are asked: No to entering another
        // record, then Yes to printing.
        boxes->answer(Msg::No);
        boxes->answer(Msg::Yes);
        QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
        // release gives up ownership without deleting, so the fixture's TearDown does not delete
        // the closed window.
        window.release();  // No closed it
    }
    // The text of the opened preview's PDF.
    QString previewText() {
        ReportWindow* preview = OpenReportWindow("rptRenterProfile");
        // If no preview is open the text is empty, and every row check then fails.
        if (!preview) return QString();
        const QString path = folder->file("profile.pdf");
        // The preview is exported to a PDF in the application folder and its text is read back.
        preview->exportPdf(path);
        return PdfText(path);
    }
    void expectRows(const QString& text, std::initializer_list<CaptionValue> rows) {
        // A failed row prints its caption, its value and the whole text.
        for (const CaptionValue& r : rows)
            EXPECT_TRUE(printsRow(text, r.caption, r.value)) << r.caption << " " << r.value << "\n" << text.toStdString();
    }

    QString maple, u1a, u1b;
};

// The window's store, beside which another program stores a renter under the number the window
// has just drawn, before the window's add reaches the store.
struct TakenNumberStore : ForwardingStore {
    using ForwardingStore::ForwardingStore;
    static inline std::function<void(int drawn)> takeDrawn;  // runs once
    Recordset GetNewRenterID() override {
        Recordset counter = ForwardingStore::GetNewRenterID();
        // std::exchange empties the hook before calling it, so it runs on the first draw only;
        // drawn is one past the counter, the number the window is about to use.
        if (auto take = std::exchange(takeDrawn, {})) take(counter.value("NewRenterID").toInt() + 1);
        return counter;
    }
};

}  // namespace

TEST_F(RenterPrintTest, ARenterKeptUnderTheNextFreeNumberPrintsAsItself) {
    StoreOverride<TakenNumberStore> store;
    // On a new store the counter is null, so drawn is 1: the other renter is stored as R-1 and the
    // counter is set to 1, and the window's renter is then expected under R-2.
    TakenNumberStore::takeDrawn = [this](int drawn) {
        sql::Database other = folder->openSecondConnection();
        other.exec("INSERT INTO tblRenters (RenterID, LName, FName, SSN, Building, Unit, UnitID, BuildingID)"
                   " VALUES (?, 'Quill', 'Otto', '999-12-3456', 'Maple Court', '1B', ?, ?)",
                   {QStringLiteral("R-%1").arg(drawn), u1b, maple});
        other.exec("UPDATE tblCounters SET NewRenterID = ?", {drawn});
    };
    auto* w = show(new frmAddRenter);
    fillValid(w);
    saveAndPrint(w);
    // Two messages: the offer to enter another record and the offer to print.
    ASSERT_EQ(boxes->count(), 2) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(storedRenter("R-1").value("LName"), "Quill");
    EXPECT_EQ(storedRenter("R-2").value("LName"), "Moreau") << "kept under the next free number";
    const QString text = previewText();
    expectRows(text, {{"Renter Number", "R-2"}, {"Last Name", "Moreau"}, {"First Name", "Lena"}});
    // The preview must show the renter just saved, not the one stored under the number first
    // drawn.
    EXPECT_FALSE(text.contains("Quill") || text.contains("999-12-3456")) << text.toStdString();
}

TEST_F(RenterPrintTest, AddedRenterPrintsAsJustSaved) {
    auto* w = show(new frmAddRenter);
    fillValid(w);
    // Rent and processing fee hold the same 2400; the expected print shows the rent with a
    // thousands separator and the fee without one.
    w->txtBox(RentRate)->setText("2400");
    w->txtBox(SetupFee)->setText("2400");
    w->moveInDate()->setDate(QDate(2024, 3, 15));
    saveAndPrint(w);
    ASSERT_EQ(boxes->count(), 2) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->shown()[1].text, "Do you want to print this Renter Record? ");
    const QString text = previewText();
    // State, postal code and country are expected in capitals, although they were typed in lower
    // case.
    expectRows(text, {{"Renter Number", "R-1"},
                      {"Last Name", "Moreau"},
                      {"First Name", "Lena"},
                      {"Address", "12 Elm St"},
                      {"City", "Hull"},
                      {"State/Province", "QC"},
                      {"Postal Code", "J8Y 3R5"},
                      {"Country", "CANADA"},
                      {"D. O. B.", "12/31/1990"},
                      {"Move In", "Friday, March 15, 2024"},
                      {"Building", "Maple Court"},
                      {"Unit", "1A"},
                      {"Rent Rate", "2,400.00"},
                      {"Processing", "2400.00"}});
}

TEST_F(RenterPrintTest, UpdatedRenterPrintsAsJustSaved) {
    const QString id = addRenter("Moreau", u1a, "Maple Court", "1A");
    auto* w = show(new frmUpdateRenter);
    int row = -1;
    // Finds the list row whose key is the new renter's id; a click at the centre of its second
    // column then selects it as a user would.
    for (int r = 0; r < w->lvRenters()->rowCount(); ++r)
        if (w->lvRenters()->key(r) == id) row = r;
    ASSERT_GE(row, 0);
    const QRect cell = w->lvRenters()->visualRect(w->lvRenters()->rows()->index(row, 1));
    QTest::mouseClick(w->lvRenters()->viewport(), Qt::LeftButton, {}, cell.center());
    w->txtBox(Add1)->setText("44 Birch Road");
    saveAndPrint(w);
    ASSERT_EQ(boxes->count(), 2) << boxes->texts().join(" | ").toStdString();
    const QString text = previewText();
    // The deposit is the 500 that addRenter stored; the address is the one just changed.
    expectRows(text, {{"Renter Number", id.toUtf8().constData()},
                      {"Last Name", "Moreau"},
                      {"Address", "44 Birch Road"},
                      {"Unit", "1A"},
                      {"Deposit", "500.00"}});
}
