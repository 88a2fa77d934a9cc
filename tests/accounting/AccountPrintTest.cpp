// A statement or payment saved and printed as a user does it: the preview that the print offer
// opens shows, in its PDF, the record just stored, its utilities line among the charges.
#include "AccountFixture.h"

#include "platform/Files.h"
#include "reports/ReportWindow.h"
#include "reports/Reports.h"
#include "reports/dataReport.h"
#include "support/ForwardingStore.h"
#include "support/PdfText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

using AccountRecord::Kind;

namespace {

// The amount printed after a caption on its line, in cents; -1 when there is none.
long long amountAfter(const QString& text, const QString& caption) {
    const QRegularExpression re(QStringLiteral("(?:^|\\s)") + spaced(caption) + QStringLiteral("[ ]+(-?\\d+)\\.(\\d\\d)\\b"),
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return -1;
    const long long whole = m.captured(1).toLongLong();
    return whole * 100 + (m.captured(1).startsWith('-') ? -1 : 1) * m.captured(2).toLongLong();
}

// The charge lines of both documents, down to the sub total.
const QStringList kChargeLines = {"Deposit",      "Rent Rate",   "Utilities",     "Pet Fee", "Processing Fee",
                                  "Credit Check", "Parking Fee", "Other Charges", "Late Fee"};

class AccountPrintTest : public AccountWindowTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        AccountWindowTest::SetUp();
        folder->openSecondConnection().exec(
            "INSERT INTO tblConfig (ConfigID, Business, Add1, Add2, City, State, Zip, Email) VALUES "
            "(1, 'Elm Court Rentals', '12 Harbor Road', 'Suite 4', 'Dover', 'DE', '19901', 'office@elmcourt.test')");
        mainWindow();  // the previews open in its workspace
    }
    void TearDown() override {
        window.reset();
        ReleaseAllReports();
        dataReport.reset();
        AccountWindowTest::TearDown();
    }
    bool payment() const { return GetParam() == Kind::Payment; }
    const char* report() const { return payment() ? "rptPayment" : "rptInvoice"; }

    // A renter owing nothing, with rent, utilities of 45.00 and four other charges.
    QString addRenterWithUtilities() {
        SeedRenter r;
        r.balance = 0.0;
        r.charges = {500.0, 45.0, 10.0, 25.0, 15.0, 12.0, 5.0, 2.5};
        return addRenter(r);
    }

    // Chooses the renter, enters a payment of 100 on the payment window, saves, answers No to
    // another record and Yes to printing.
    void saveAndPrint(const QString& renterId) {
        AccountWindow* w = open(GetParam());
        choose(renterId);
        if (payment()) {
            press(w->cmdSubTotal());
            typeInto(w->txtBox(8), "100");
        }
        boxes->answer(Msg::No);
        boxes->answer(Msg::Yes);
        press(w->cmdSave());
    }

    // The text of the opened preview's PDF.
    QString previewText() {
        ReportWindow* preview = OpenReportWindow(report());
        if (!preview) return QString();
        const QString path = folder->file("printed.pdf");
        preview->exportPdf(path);
        return PdfText(path);
    }
};

std::string kindName(const ::testing::TestParamInfo<Kind>& info) {
    return KindName(info.param);
}

}  // namespace

TEST_P(AccountPrintTest, PrintedRecordIsTheOneJustSavedAndItsChargesAddUp) {
    const QString id = addRenterWithUtilities();
    saveAndPrint(id);
    ASSERT_EQ(boxes->count(), 2) << boxes->texts().join(" | ").toStdString();
    const QString text = previewText();
    ASSERT_FALSE(text.isEmpty());

    EXPECT_TRUE(printsRow(text, payment() ? "Receipt No.:" : "Invoice Number", payment() ? "P-1" : "S-1"))
        << text.toStdString();
    EXPECT_TRUE(printsRow(text, "Renter", "Lena Moreau"));
    EXPECT_TRUE(printsRow(text, "Address", "1 Elm Street"));
    EXPECT_TRUE(text.contains(QRegularExpression("Dover, DE\\s+19901")));
    EXPECT_TRUE(text.contains("12 Harbor Road"));
    EXPECT_EQ(amountAfter(text, "Utilities"), 4500);

    // The charge lines add up to the sub total, as the window computed and stored it.
    long long charges = 0;
    for (const QString& line : kChargeLines) {
        SCOPED_TRACE(line.toStdString());
        const long long amount = amountAfter(text, line);
        EXPECT_GE(amount, 0);
        charges += amount;
    }
    const long long subTotal = amountAfter(text, "Sub Total");
    EXPECT_EQ(charges, subTotal);
    const QVariantMap stored = storedRow(payment() ? "tblPayments" : "tblInvoices", payment() ? "PayID" : "InvoiceID",
                                         payment() ? "P-1" : "S-1");
    EXPECT_EQ(subTotal, std::llround(stored.value("SubTotal").toDouble() * 100));
    const long long tax = amountAfter(text, "Tax");
    if (payment()) {
        EXPECT_EQ(amountAfter(text, "Amount Due"), subTotal + tax);
        EXPECT_EQ(amountAfter(text, "Amount Paid"), 10000);
        EXPECT_EQ(amountAfter(text, "BALANCE"), subTotal + tax - 10000);
    } else {
        EXPECT_EQ(amountAfter(text, "TOTAL"), subTotal + tax);
    }
}

// Another program stores a record under the number this window drew: the store keeps this
// window's record under the next number, and the preview shows that record, not the other.
class NumberTakenMeanwhile : public ForwardingStore {
public:
    using ForwardingStore::ForwardingStore;
    static inline QString otherRenter;

    bool AddInvoice(const Texts& fields, const Amounts& amounts, const QDate& date) override {
        Texts other = fields;
        other[12] = QStringLiteral("Other Renter");
        other[13] = otherRenter;
        EXPECT_TRUE(StoreLibrary::Create(Files::AppFolder())->AddInvoice(other, amounts, date));
        return ForwardingStore::AddInvoice(fields, amounts, date);
    }
    bool AddPayment(const Texts& fields, const Amounts& amounts, const QDate& date) override {
        Texts other = fields;
        other[13] = QStringLiteral("Other Renter");
        other[14] = otherRenter;
        EXPECT_TRUE(StoreLibrary::Create(Files::AppFolder())->AddPayment(other, amounts, date));
        return ForwardingStore::AddPayment(fields, amounts, date);
    }
};

TEST_P(AccountPrintTest, NumberTakenMeanwhilePrintsTheRecordThisWindowStored) {
    const QString id = addRenterWithUtilities();
    NumberTakenMeanwhile::otherRenter = addRenterWithUtilities();
    StoreOverride<NumberTakenMeanwhile> meanwhile;
    saveAndPrint(id);
    const QString text = previewText();
    EXPECT_TRUE(printsRow(text, payment() ? "Receipt No.:" : "Invoice Number", payment() ? "P-2" : "S-2"))
        << text.toStdString();
    EXPECT_TRUE(printsRow(text, "Renter", "Lena Moreau"));
    EXPECT_FALSE(text.contains("Other Renter"));
    EXPECT_EQ(storedRow(payment() ? "tblPayments" : "tblInvoices", payment() ? "PayID" : "InvoiceID",
                        payment() ? "P-2" : "S-2")
                  .value("RenterID")
                  .toString(),
              id);
}

INSTANTIATE_TEST_SUITE_P(Windows, AccountPrintTest, ::testing::Values(Kind::Statement, Kind::Payment), kindName);
