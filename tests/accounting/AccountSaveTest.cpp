// Saving a statement and a payment: the amounts stored, the renter's balance carried, the
// numbers, the refusals and errors, the questions after a save and the print offers.
#include "AccountFixture.h"

#include "kit/FocusChain.h"
#include "platform/Clock.h"
#include "platform/RunError.h"
#include "kit/modGlobal.h"
#include "support/ForwardingStore.h"
#include "reports/ReportWindow.h"
#include "reports/Reports.h"
#include "reports/dataReport.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

using AccountRecord::Kind;

namespace {

const QString kSaved = QStringLiteral("Statement Record Saved! \n\nDo you want to add another Statement? ");
const QString kInvoicePrint = QStringLiteral("Do you want to print this Invoice now? ");
const QString kPaymentPrint = QStringLiteral("Do you want to print this Payment Receipt now? ");

class AccountSaveTest : public AccountWindowTest {
protected:
    // Answers No to another record and No to printing, unless told otherwise.
    void answer(Msg::Answer another = Msg::No, Msg::Answer print = Msg::No) {
        boxes->answer(another);
        boxes->answer(print);
    }
    QStringList amountsOf(const QVariantMap& row, const QStringList& columns) const {
        QStringList out;
        for (const QString& c : columns) out << (row.value(c).isNull() ? "NULL" : QString::number(row.value(c).toDouble(), 'f', 2));
        return out;
    }
};

class EitherSave : public AccountSaveTest, public ::testing::WithParamInterface<Kind> {
protected:
    bool payment() const { return GetParam() == Kind::Payment; }
    const char* table() const { return payment() ? "tblPayments" : "tblInvoices"; }
    const char* key() const { return payment() ? "PayID" : "InvoiceID"; }
};

std::string kindName(const ::testing::TestParamInfo<Kind>& info) {
    return KindName(info.param);
}

}  // namespace

// A renter owing 120.00 with rent 500 at 5 %: the statement shows 620.00, 25.00 and 645.00 and
// stores S-1 with those amounts; the renter then owes 645.00 and the list shows it.
TEST_F(AccountSaveTest, StatementTotalsTheChargesAndCarriesTheBalance) {
    SeedRenter r;
    r.charges = {500.0, QVariant(), QVariant(), QVariant(), 15.0, 10.0, 5.0, 2.5};
    const QString id = addRenter(r);
    AccountWindow* w = open(Kind::Statement);
    choose(id);
    press(w->cmdTotal());
    EXPECT_EQ(w->txtBox(0)->text(), "500.00");
    EXPECT_EQ(w->lblData(12)->text(), "120.00");
    EXPECT_EQ(w->lblData(13)->text(), "620.00");
    EXPECT_EQ(w->lblData(14)->text(), "25.00");
    EXPECT_EQ(w->lblData(15)->text(), "645.00");
    EXPECT_EQ(QApplication::focusWidget(), w->cmdTotal());

    bool listShowedTheBalance = false;
    Msg::setResponder([&](const Msg::Shown& shown) {
        if (shown.text == kSaved) listShowedTheBalance = w->lvRenters()->cell(0, 13) == "645.00";
        return Msg::No;
    });
    press(w->cmdSave());
    Msg::setResponder({});
    EXPECT_TRUE(listShowedTheBalance);
    EXPECT_FALSE(w->isVisible());

    const QVariantMap s = storedRow("tblInvoices", "InvoiceID", "S-1");
    ASSERT_FALSE(s.isEmpty());
    EXPECT_EQ(s.value("InvoiceNo").toString(), "S-1");
    EXPECT_EQ(s.value("InvoiceDate").toString(), Clock::Now().date().toString(Qt::ISODate));
    EXPECT_EQ(s.value("Renter").toString(), "Lena  Moreau");
    EXPECT_EQ(s.value("RenterID").toString(), id);
    EXPECT_EQ(s.value("Add1").toString(), "1 Elm Street");
    EXPECT_EQ(s.value("Unit").toString(), "1A");
    EXPECT_EQ(amountsOf(s, {"OldBal", "RentRate", "UtilitiesFee", "PetFee", "ParkingFee", "CreditCheckFee",
                            "SetupFee", "OtherFee", "LateFee", "SubTotal", "Tax", "BalDue", "Deposit"}),
              (QStringList{"120.00", "500.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "620.00",
                           "25.00", "645.00", "0.00"}));
    EXPECT_DOUBLE_EQ(storedRenter(id).value("BalDue").toDouble(), 645.0);
}

// The message boxes of a save answered No: the saved question, then the print question, then
// the window closes; with Yes the window is empty before the print question and stays open.
TEST_P(EitherSave, QuestionsComeInOrderAndYesClearsBeforeThePrintOffer) {
    const QString id = addRenter();
    AccountWindow* w = open(GetParam());
    for (const bool another : {true, false}) {
        SCOPED_TRACE(another ? "Yes" : "No");
        boxes->clear();
        choose(id);
        bool emptyAtPrint = false;
        QList<Msg::Shown> shown;
        Msg::setResponder([&](const Msg::Shown& s) {
            shown << s;
            if (s.text == kSaved) return another ? Msg::Yes : Msg::No;
            emptyAtPrint = w->lblID()->text().isEmpty() && w->lblData(0)->text().isEmpty();
            return Msg::No;
        });
        press(w->cmdSave());
        Msg::setResponder({});
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0].text, kSaved);
        EXPECT_EQ(shown[0].title, "Statement Saved Successfully");
        EXPECT_EQ(shown[0].icon, Msg::Question);
        EXPECT_EQ(shown[0].buttons, Msg::YesNo);
        EXPECT_EQ(shown[0].defaultAnswer(), Msg::No);
        EXPECT_EQ(shown[1].text, payment() ? kPaymentPrint : kInvoicePrint);
        EXPECT_EQ(shown[1].title, "Tenvora");
        EXPECT_EQ(shown[1].icon, Msg::Question);
        EXPECT_EQ(shown[1].defaultAnswer(), Msg::Yes);
        EXPECT_EQ(emptyAtPrint, another);
        EXPECT_EQ(w->isVisible(), another);
        if (another) {
            EXPECT_EQ(QApplication::focusWidget(), w->lvRenters());
        }
    }
    EXPECT_EQ(storedCount(table()), 2);
    EXPECT_FALSE(storedRow(table(), key(), payment() ? "P-2" : "S-2").isEmpty());
}

TEST_P(EitherSave, WithoutARenterOnlyTheMessageShows) {
    const QString id = addRenter();
    AccountWindow* w = open(GetParam());
    choose(id);
    press(w->cmdClear());
    w->txtBox(0)->setText("500");
    press(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "No Renter Record Selected! ");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(w->txtBox(0)->text(), "500");  // no total computed
    EXPECT_EQ(w->lblData(13)->text(), "");
    EXPECT_EQ(storedCount(table()), 0);
    EXPECT_EQ(folder->openSecondConnection().scalar(payment() ? "SELECT NewPaymentID FROM tblCounters"
                                                              : "SELECT NewInvoiceID FROM tblCounters").toInt(), 0);
}

// Statement and payment numbers are counted apart, each from its own counter.
TEST_F(AccountSaveTest, StatementsAndPaymentsAreNumberedApart) {
    const QString id = addRenter();
    folder->openSecondConnection().exec("UPDATE tblCounters SET NewInvoiceID = 41");
    AccountWindow* w = open(Kind::Statement);
    choose(id);
    answer();
    press(w->cmdSave());
    EXPECT_FALSE(storedRow("tblInvoices", "InvoiceID", "S-42").isEmpty());

    w = open(Kind::Payment);
    choose(id);
    answer();
    press(w->cmdSave());
    EXPECT_FALSE(storedRow("tblPayments", "PayID", "P-1").isEmpty());
    EXPECT_EQ(storedCount("tblInvoices"), 1);
    EXPECT_EQ(storedCount("tblPayments"), 1);
}

// A counter that cannot be read ends the save in the error box; nothing is stored under 0.
TEST_P(EitherSave, UnreadableCounterStoresNothing) {
    const QString id = addRenter();
    folder->openSecondConnection().exec(payment() ? "UPDATE tblCounters SET NewPaymentID = 'none'"
                                                  : "UPDATE tblCounters SET NewInvoiceID = 'none'");
    AccountWindow* w = open(GetParam());
    choose(id);
    press(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "3709 - The record counter holds no number");
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    EXPECT_EQ(storedCount(table()), 0);
    EXPECT_DOUBLE_EQ(storedRenter(id).value("BalDue").toDouble(), 120.0);
    EXPECT_TRUE(w->isVisible());
}

// A balance stored meanwhile from the other window, both open, is not overwritten: the store
// refuses the stale old balance, the box says why and what to do, the window keeps its fields
// and its list shows the current balance.
TEST_P(EitherSave, StaleOldBalanceIsRefusedAndTheListShowsTheCurrentOne) {
    const QString id = addRenter();
    AccountWindow* w = open(GetParam());
    choose(id);
    w->txtBox(0)->setText("650");

    // The other window stores a record for the same renter in the meantime.
    std::unique_ptr<AccountWindow> mine = std::move(window);
    AccountWindow* other = open(payment() ? Kind::Statement : Kind::Payment);
    choose(id);
    answer(Msg::Yes);
    press(other->cmdSave());
    const double current = storedRenter(id).value("BalDue").toDouble();
    ASSERT_EQ(storedCount(payment() ? "tblInvoices" : "tblPayments"), 1);
    ASSERT_TRUE(other->isVisible());
    std::unique_ptr<AccountWindow> second = std::move(window);
    window = std::move(mine);

    // The box comes when the list already shows the balance it speaks of.
    QList<Msg::Shown> shown;
    bool listShowedTheBalance = false;
    Msg::setResponder([&](const Msg::Shown& box) {
        shown << box;
        listShowedTheBalance = w->lvRenters()->cell(rowOf(id), 13) == QString::number(current, 'f', 2);
        return Msg::OK;
    });
    press(w->cmdSave());
    boxes.reset();  // the recorder answers again
    boxes = std::make_unique<MsgRecorder>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "Statement Record was NOT Saved! \n\n"
                             "The Renter's balance has changed since the Renter was selected. "
                             "The list now shows the current balance: select the Renter again. ");
    EXPECT_EQ(shown[0].title, "Tenvora  ERROR");
    EXPECT_EQ(shown[0].icon, Msg::Critical);
    EXPECT_TRUE(listShowedTheBalance);
    EXPECT_EQ(storedCount(table()), 0);
    EXPECT_DOUBLE_EQ(storedRenter(id).value("BalDue").toDouble(), current);
    // The fields stay; the list shows the balance stored meanwhile.
    EXPECT_EQ(w->lblID()->text(), id);
    EXPECT_EQ(w->lblData(12)->text(), "120.00");
    EXPECT_EQ(w->txtBox(0)->text(), "650.00");
    EXPECT_EQ(w->lvRenters()->cell(rowOf(id), 13), QString::number(current, 'f', 2));
    // Chosen again, the renter's current balance is the old balance and the save goes through.
    choose(id);
    answer();
    press(w->cmdSave());
    EXPECT_EQ(storedCount(table()), 1);
    second.reset();
}

// A renter no longer stored is refused with the refusal alone: there is no one to select again.
TEST_P(EitherSave, ARenterGoneMeanwhileIsRefusedWithoutAReason) {
    const QString id = addRenter();
    SeedRenter other;
    other.last = "Doe";
    addRenter(other);
    AccountWindow* w = open(GetParam());
    choose(id);
    folder->openSecondConnection().exec("DELETE FROM tblRenters WHERE RenterID = ?", {id});
    press(w->cmdSave());
    EXPECT_EQ(boxes->texts(), (QStringList{"Statement Record was NOT Saved! "}));
    EXPECT_EQ(storedCount(table()), 0);
}

TEST_P(EitherSave, ChargeThatIsNoNumberStopsTheSave) {
    const QString id = addRenter();
    AccountWindow* w = open(GetParam());
    choose(id);
    w->txtBox(3)->setText(" 12abc ");
    press(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, payment() ? "Parking Fee field contains invalid characters! This field must contain "
                                              "numbers or be left empty. "
                                            : "Parking Fee field contains invalid characters! This field must contains "
                                              "number or be left empty. ");
    EXPECT_EQ(QApplication::focusWidget(), w->txtBox(3));
    EXPECT_EQ(w->txtBox(3)->selectedText(), "12abc");
    EXPECT_EQ(storedCount(table()), 0);
}

// Utilities have a column of their own in both tables.
TEST_P(EitherSave, UtilitiesAreStored) {
    const QString id = addRenter();
    AccountWindow* w = open(GetParam());
    choose(id);
    typeInto(w->txtBox(1), "45");
    answer();
    press(w->cmdSave());
    const QVariantMap row = storedRow(table(), key(), payment() ? "P-1" : "S-1");
    ASSERT_FALSE(row.isEmpty());
    EXPECT_DOUBLE_EQ(row.value("UtilitiesFee").toDouble(), 45.0);
    EXPECT_EQ(w->txtBox(1)->text(), "45.00");
}

// A payment of the whole amount due, with the copied charges emptied, leaves nothing owing.
TEST_F(AccountSaveTest, PaymentOfTheAmountDueLeavesNothingOwing) {
    SeedRenter r;
    r.balance = 645.0;
    const QString id = addRenter(r);
    AccountWindow* w = open(Kind::Payment);
    choose(id);
    for (int b = 0; b < 8; ++b) w->txtBox(b)->clear();
    press(w->cmdSubTotal());
    EXPECT_EQ(w->lblData(15)->text(), "645.00");
    EXPECT_EQ(w->lblData(14)->text(), "0.00");
    EXPECT_EQ(QApplication::focusWidget(), w->txtBox(8));
    QTest::keyClicks(w->txtBox(8), "645");
    QTest::keyClick(w->txtBox(8), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdTotal());
    press(w->cmdTotal());
    EXPECT_EQ(w->lblData(16)->text(), "0.00");
    answer();
    press(w->cmdSave());

    const QVariantMap p = storedRow("tblPayments", "PayID", "P-1");
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(p.value("PayType").toString(), "Check");
    EXPECT_EQ(p.value("PayDate").toString(), Clock::Now().date().toString(Qt::ISODate));
    EXPECT_TRUE(p.value("InvoiceID").isNull());
    EXPECT_EQ(amountsOf(p, {"OldBal", "SubTotal", "Tax", "AmtDue", "PayAmount", "BalDue"}),
              (QStringList{"645.00", "645.00", "0.00", "645.00", "645.00", "0.00"}));
    const QVariantMap renter = storedRenter(id);
    EXPECT_DOUBLE_EQ(renter.value("BalDue").toDouble(), 0.0);
    EXPECT_EQ(renter.value("LastPayDate").toString(), Clock::Now().date().toString(Qt::ISODate));
}

// A payment saved without pressing Amount Due stores the amount due of its boxes as they stand.
TEST_F(AccountSaveTest, PaymentSavedWithoutAmountDueStoresTheAmountDueOfItsBoxes) {
    SeedRenter r;
    r.balance = 100.0;
    r.charges = {500.0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
    const QString id = addRenter(r);
    AccountWindow* w = open(Kind::Payment);
    choose(id);
    typeInto(w->txtBox(8), "300");
    answer();
    press(w->cmdSave());
    const QVariantMap p = storedRow("tblPayments", "PayID", "P-1");
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(amountsOf(p, {"OldBal", "RentRate", "SubTotal", "Tax", "AmtDue", "PayAmount", "BalDue"}),
              (QStringList{"100.00", "500.00", "600.00", "25.00", "625.00", "300.00", "325.00"}));
    EXPECT_DOUBLE_EQ(storedRenter(id).value("BalDue").toDouble(), 325.0);
}

// An empty payment amount passes and is stored as 0; the balance is the amount due.
TEST_F(AccountSaveTest, EmptyPaymentAmountIsStoredAsNothingPaid) {
    SeedRenter r;
    r.balance = 40.0;
    r.charges = {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
    const QString id = addRenter(r);
    AccountWindow* w = open(Kind::Payment);
    choose(id);
    answer();
    press(w->cmdSave());
    EXPECT_EQ(boxes->texts().value(0), kSaved);
    const QVariantMap p = storedRow("tblPayments", "PayID", "P-1");
    EXPECT_EQ(amountsOf(p, {"AmtDue", "PayAmount", "BalDue"}), (QStringList{"40.00", "0.00", "40.00"}));
}

TEST_F(AccountSaveTest, PaymentTypeIsTheOptionOnAndCheckAfterClear) {
    const QString id = addRenter();
    AccountWindow* w = open(Kind::Payment);
    choose(id);
    press(w->optBox(2));
    boxes->answer(Msg::Yes);  // another payment
    boxes->answer(Msg::No);
    press(w->cmdSave());
    EXPECT_EQ(storedRow("tblPayments", "PayID", "P-1").value("PayType").toString(), "Credit Card");
    EXPECT_TRUE(w->optBox(0)->isChecked());
    choose(id);
    answer();
    press(w->cmdSave());
    EXPECT_EQ(storedRow("tblPayments", "PayID", "P-2").value("PayType").toString(), "Check");
}

// A renter without a middle name is stored with two blanks between first and last name.
TEST_P(EitherSave, FullNameKeepsItsBlanks) {
    SeedRenter r;
    r.middle = "J";
    addRenter(r);
    const QString plain = addRenter();
    AccountWindow* w = open(GetParam());
    choose("R-1");
    answer(Msg::Yes, Msg::No);
    press(w->cmdSave());
    choose(plain);
    answer();
    press(w->cmdSave());
    EXPECT_EQ(storedRow(table(), key(), payment() ? "P-1" : "S-1").value("Renter").toString(), "Lena J Moreau");
    EXPECT_EQ(storedRow(table(), key(), payment() ? "P-2" : "S-2").value("Renter").toString(), "Lena  Moreau");
}

// Where the decimal separator is a comma, the window reads and shows amounts with it.
TEST_F(AccountSaveTest, StatementInACommaLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SeedRenter r;
    r.charges = {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
    const QString id = addRenter(r);
    AccountWindow* w = open(Kind::Statement);
    EXPECT_EQ(w->lvRenters()->cell(0, 13), "120,00");
    choose(id);
    EXPECT_EQ(w->lblData(12)->text(), "120,00");
    typeInto(w->txtBox(0), "500");
    typeInto(w->txtBox(1), "12,5");
    press(w->cmdTotal());
    EXPECT_EQ(w->txtBox(1)->text(), "12,50");
    EXPECT_EQ(w->lblData(13)->text(), "632,50");
    EXPECT_EQ(w->lblData(14)->text(), "25,63");
    EXPECT_EQ(w->lblData(15)->text(), "658,13");
    answer();
    press(w->cmdSave());
    const QVariantMap s = storedRow("tblInvoices", "InvoiceID", "S-1");
    EXPECT_EQ(amountsOf(s, {"OldBal", "RentRate", "UtilitiesFee", "SubTotal", "Tax", "BalDue"}),
              (QStringList{"120.00", "500.00", "12.50", "632.50", "25.63", "658.13"}));
    EXPECT_DOUBLE_EQ(storedRenter(id).value("BalDue").toDouble(), 658.13);
}

// An amount a 32-bit float cannot carry to the cent, and a store call that fails, end the save in
// the error box; nothing is stored and the window keeps its fields.
class FailingAdds : public ForwardingStore {
public:
    using ForwardingStore::ForwardingStore;
    bool AddInvoice(const Texts&, const Amounts&, const QDate&) override { throw RunError(3709, "Database is busy"); }
    bool AddPayment(const Texts&, const Amounts&, const QDate&) override { throw RunError(3709, "Database is busy"); }
};

TEST_P(EitherSave, ErrorsEndTheSaveInTheErrorBox) {
    const QString id = addRenter();
    {
        SCOPED_TRACE("the store call fails");
        StoreOverride<FailingAdds> failing;
        AccountWindow* w = open(GetParam());
        choose(id);
        press(w->cmdSave());
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().text, "3709 - Database is busy");
        EXPECT_EQ(w->lblData(12)->text(), "120.00");
        EXPECT_TRUE(w->isVisible());
        window.reset();
    }
    EXPECT_EQ(storedCount(table()), 0);
    EXPECT_DOUBLE_EQ(storedRenter(id).value("BalDue").toDouble(), 120.0);
}

INSTANTIATE_TEST_SUITE_P(Windows, EitherSave, ::testing::Values(Kind::Statement, Kind::Payment), kindName);

// Yes to printing shows the stored record in its preview; the next Yes replaces that preview,
// and the preview stays open after the window is cleared.
TEST_P(EitherSave, PrintShowsTheRecordJustStored) {
    const QString id = addRenter();
    folder->openSecondConnection().exec("INSERT INTO tblConfig (ConfigID, Business) VALUES (1, 'Elm Court Rentals')");
    frmMain main;
    main.resize(1400, 1000);
    main.show();
    const char* report = payment() ? "rptPayment" : "rptInvoice";
    const char* column = payment() ? "PayID" : "InvoiceNo";
    AccountWindow* w = open(GetParam());
    for (const char* number : {"1", "2"}) {
        SCOPED_TRACE(number);
        choose(id);
        boxes->answer(Msg::Yes);  // another record
        boxes->answer(Msg::Yes);  // print it
        press(w->cmdSave());
        EXPECT_EQ(boxes->count(), 2) << boxes->texts().join("|").toStdString();
        boxes->clear();
        ReportWindow* preview = OpenReportWindow(report);
        ASSERT_TRUE(preview);
        const ReportRows& rows = preview->document().rows();
        ASSERT_EQ(rows.rowCount(), 1);
        EXPECT_EQ(rows.value(0, column).toString(), QString(payment() ? "P-" : "S-") + number);
        int previews = 0;
        for (QMdiSubWindow* sub : main.workspace()->subWindowList()) previews += qobject_cast<ReportWindow*>(sub->widget()) != nullptr;
        EXPECT_EQ(previews, 1);
        EXPECT_EQ(w->lblID()->text(), "");
    }
    window.reset();
    ReleaseAllReports();
    dataReport.reset();
}
