// Amounts in cents, their texts, the tax, the store's floats and the three computations the
// renter, statement and payment windows show, each table run in a point-decimal and a
// comma-decimal locale.

#include "platform/Money.h"
#include "platform/RunError.h"
#include "support/RaisedError.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>
#include <utility>

using Money::Cents;

namespace {

// Writes a point-decimal text in the current locale ('.' becomes its decimal separator), so
// that one table serves both locales.
QString localised(const QString& text) {
    // Every '.' is replaced. The table texts hold at most one point and no grouping, so in de_DE
    // "12.50" becomes "12,50" and a text without a point stays unchanged.
    QString out = text;
    out.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return out;
}

// Each box is localised on its own, and empty boxes stay empty.
QStringList localised(const QStringList& texts) {
    QStringList out;
    for (const QString& t : texts) out << localised(t);
    return out;
}

// The shortest text of a float, which is what the store keeps.
std::string storedText(float value) {
    // std::to_chars with no precision writes the shortest text that reads back as the same float,
    // so 52.5f gives "52.5". It writes no terminator, so the string ends at r.ptr.
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

// saved_ is set to the current default locale before the constructor body switches it, so the
// destructor restores whatever was in force before the scope.
class LocaleScope {
public:
    explicit LocaleScope(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

class MoneyInLocale : public ::testing::TestWithParam<const char*> {
protected:
    // As a member, the scope switches the locale when the fixture is built, before the test body
    // runs, and restores it when the fixture is destroyed.
    LocaleScope scope_{GetParam()};
};

std::string localeName(const ::testing::TestParamInfo<const char*>& info) {
    // Only en_US and de_DE are instantiated, so any other name maps to CommaDecimal.
    return std::string(info.param) == "en_US" ? "PointDecimal" : "CommaDecimal";
}

// ---- amounts and their texts ---------------------------------------------------------------------

struct AmountCase {
    const char* text;   // point-decimal form
    Cents cents;
    const char* shown;  // MoneyText, point-decimal form
};

const AmountCase kAmounts[] = {
    {"500", 50000, "500.00"},       {"12.50", 1250, "12.50"},      {"12.5", 1250, "12.50"},
    {"-25", -2500, "-25.00"},       {"10.006", 1001, "10.01"},     {"10.005", 1001, "10.01"},
    {"-10.005", -1001, "-10.01"},   {"10.004", 1000, "10.00"},     {"0.005", 1, "0.01"},
    {"-0.004", 0, "0.00"},          {" 7 ", 700, "7.00"},          {"123456.78", 12345678, "123456.78"},
    {"1E3", 100000, "1000.00"},     {".5", 50, "0.50"},            {"0", 0, "0.00"},
};

using AmountTest = MoneyInLocale;

// Each row is checked through four paths that must agree: text to cents, text to optional cents,
// text to shown text, and cents to shown text.
TEST_P(AmountTest, TextsBecomeCentsHalvesAwayFromZero) {
    for (const AmountCase& c : kAmounts) {
        const QString text = localised(QString::fromLatin1(c.text));
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Money::ToCents(text), c.cents);
        EXPECT_EQ(Money::CentsOf(text), std::optional<Cents>(c.cents));
        EXPECT_EQ(Money::MoneyText(text), localised(QString::fromLatin1(c.shown)));
        EXPECT_EQ(Money::Text(c.cents), localised(QString::fromLatin1(c.shown)));
    }
}

TEST_P(AmountTest, ATextThatIsNoNumberHasNoAmountAndShowsUnchanged) {
    for (const QString& text : {QString(), QString("abc"), QString("12abc"), QString("   "), QString("-")}) {
        SCOPED_TRACE(text.toStdString());
        // A text that is no number makes ToCents raise TypeMismatch, CentsOf return nullopt, and
        // MoneyText hand back the text as given, including empty and blank texts.
        EXPECT_EQ(RaisedError([&] { (void)Money::ToCents(text); }), ErrNo::TypeMismatch);
        EXPECT_EQ(Money::CentsOf(text), std::nullopt);
        EXPECT_EQ(Money::MoneyText(text), text);
    }
    // A number too large to be an amount raises 6 and still shows in the format.
    EXPECT_EQ(RaisedError([&] { (void)Money::ToCents("1E20"); }), ErrNo::Overflow);
    EXPECT_EQ(Money::CentsOf("1E20"), std::nullopt);
    // MoneyText still writes 1E20 with all its digits, so the shown text does not pass through
    // Cents. Only the conversions to cents refuse it.
    EXPECT_EQ(Money::MoneyText("1E20"), localised("100000000000000000000.00"));
}

// Each value runs every AmountTest once under that locale, named by localeName.
INSTANTIATE_TEST_SUITE_P(Locales, AmountTest, ::testing::Values("en_US", "de_DE"), localeName);

// Where the decimal is a comma, "12,50" is twelve fifty and "1.250" one thousand two hundred and fifty.
TEST(Amount, ReadsTheCommaLocalesDecimalsAndGroups) {
    // In de_DE '.' is the group separator, so "1.250" reads as 1250.00, and MoneyText drops the
    // grouping when it rewrites "-1.250,5".
    LocaleScope comma("de_DE");
    EXPECT_EQ(Money::ToCents("12,50"), 1250);
    EXPECT_EQ(Money::MoneyText("12,5"), "12,50");
    EXPECT_EQ(Money::ToCents("1.250"), 125000);
    EXPECT_EQ(Money::MoneyText("-1.250,5"), "-1250,50");
}

// ---- the tax ---------------------------------------------------------------------------------------

TEST(Tax, IsTheRateAsChosenTimesTheAmountRoundedToTheCent) {
    // The tax is the amount in cents times the rate, rounded half away from zero. 1030 × 0.05 =
    // 51.5 cents becomes 52 and -1030 gives -52. 99 × 0.07 = 6.93 gives 7, and 12345678 × 0.0825 =
    // 1018518.435 gives 1018518. Rates above 1 are allowed, so 20.0 makes the tax twenty times the
    // amount.
    struct Case {
        Cents amount;
        float rate;
        Cents tax;
    };
    const Case cases[] = {
        {100000, 0.0525f, 5250},  // 1000.00 at 5.25 %
        {1030, 0.05f, 52},        // 0.515: exactly half a cent, away from zero
        {-1030, 0.05f, -52},
        {1, 0.5f, 1},             // half a cent of one cent
        {50000, 0.05f, 2500},
        {12345678, 0.0825f, 1018518},  // 10185.18435
        {99, 0.07f, 7},           // 6.93
        {50000, 0.0f, 0},
        {0, 0.0525f, 0},
        {1000, 1.5f, 1500},
        {1000, 20.0f, 20000},
    };
    for (const Case& c : cases) {
        // The trace shows the rate by its shortest text, so a rate reads as it was chosen, such as
        // 0.0525, and not as its binary expansion.
        SCOPED_TRACE(std::to_string(c.amount) + " at " + storedText(c.rate));
        EXPECT_EQ(Money::TaxOn(c.amount, c.rate), c.tax);
    }
    // An infinite rate and a product beyond kMaxCents both raise Overflow instead of returning a
    // value.
    EXPECT_EQ(RaisedError([&] { (void)Money::TaxOn(100, std::numeric_limits<float>::infinity()); }), ErrNo::Overflow);
    EXPECT_EQ(RaisedError([&] { (void)Money::TaxOn(Money::kMaxCents, 1.0e6f); }), ErrNo::Overflow);
}

// ---- what the store is handed ------------------------------------------------------------------------

TEST(StoreAmount, IsTheFloatWhoseShortestTextIsTheAmount) {
    // ToStore yields the float whose shortest text is the amount in units, so 65153 cents store as
    // a float that prints "651.53", and zero stores as 0.
    EXPECT_EQ(storedText(Money::ToStore(5250)), "52.5");
    EXPECT_EQ(storedText(Money::ToStore(105250)), "1052.5");
    EXPECT_EQ(storedText(Money::ToStore(65153)), "651.53");
    EXPECT_EQ(storedText(Money::ToStore(-2500)), "-25");
    EXPECT_EQ(storedText(Money::ToStore(13107199)), "131071.99");
    EXPECT_EQ(Money::ToStore(0), 0.0f);
    // Every amount below the limit comes back from the store's text as the same cents.
    LocaleScope point("en_US");
    for (Cents c = -Money::kStoreLimit + 1; c < Money::kStoreLimit; c += 997) {
        const QString back = QString::fromStdString(storedText(Money::ToStore(c)));
        ASSERT_EQ(Money::ToCents(back), c) << back.toStdString();
    }
}

TEST(StoreAmount, OfAHundredAndThirtyOneThousandAndSeventyTwoOrMoreOverflows) {
    // Amounts of 131072.00 and beyond, in either sign, raise Overflow. From 131072 up,
    // neighbouring floats lie 1/64 apart, which is wider than a cent, so not every cent has its
    // own float.
    for (Cents c : {Cents(13107200), Cents(-13107200), Cents(13107201), Money::kMaxCents}) {
        SCOPED_TRACE(std::to_string(c));
        EXPECT_EQ(RaisedError([&] { (void)Money::ToStore(c); }), ErrNo::Overflow);
    }
}

// What the windows check before a save: a typed or totalled amount the store keeps to the cent.
using StoreFitTest = MoneyInLocale;

TEST_P(StoreFitTest, FitsBelowAHundredAndThirtyOneThousandAndSeventyTwo) {
    // Texts are rounded to the cent before the check. 131071.994 keeps .99 and fits, while
    // 131071.995 rounds up to 131072.00 and does not. Texts that are no number, and the empty
    // text, report true.
    EXPECT_EQ(Money::LargestStoredText(), localised("131071.99"));
    const std::pair<const char*, bool> cases[] = {
        {"131071.99", true}, {"-131071.99", true}, {"131071.994", true}, {"131071.995", false},
        {"131072", false},   {"-131072.00", false}, {"1E20", false},     {"abc", true}, {"", true},
    };
    for (const auto& [text, fits] : cases) EXPECT_EQ(Money::FitsStore(localised(text)), fits) << text;
    // The cents overload keeps the same bound: kStoreLimit - 1 fits and -kStoreLimit does not.
    EXPECT_TRUE(Money::FitsStore(Money::kStoreLimit - 1));
    EXPECT_FALSE(Money::FitsStore(-Money::kStoreLimit));
}

INSTANTIATE_TEST_SUITE_P(Locales, StoreFitTest, ::testing::Values("en_US", "de_DE"), localeName);

// ---- move-in charges ---------------------------------------------------------------------------------

struct MoveInCase {
    const char* name;
    QStringList charges;  // txtBox(23) .. txtBox(29), point-decimal form
    float rate;
    const char* tax;      // lblTax
    const char* total;    // lblTotal
    Cents totalCents;
};

// Letters count as zero. In the letters row only 500 and 25 add up, and 525 at 5% gives 26.25 of
// tax and 551.25 in all. At 5.25%, 12.50 gives 0.65625 of tax, shown as 0.66.
const MoveInCase kMoveIns[] = {
    {"deposit and rent", {"500", "500", "", "", "", "", ""}, 0.0525f, "52.50", "1052.50", 105250},
    {"half a cent of tax", {"", "10.30", "", "", "", "", ""}, 0.05f, "0.52", "10.82", 1082},
    {"rate zero", {"500", "650", "25", "", "", "", ""}, 0.0f, "0.00", "1175.00", 117500},
    {"decimals", {"", "12.50", "", "", "", "", ""}, 0.0525f, "0.66", "13.16", 1316},
    {"letters add nothing", {"500", "abc", "12abc", "", "", "", "25"}, 0.05f, "26.25", "551.25", 55125},
    {"a credit", {"", "500", "-25", "", "", "", ""}, 0.05f, "23.75", "498.75", 49875},
    {"every box", {"1", "2", "3", "4", "5", "6", "7"}, 0.1f, "2.80", "30.80", 3080},
    {"six whole digits", {"", "123456.78", "", "", "", "", ""}, 0.0f, "0.00", "123456.78", 12345678},
    {"nothing typed", {"", "", "", "", "", "", ""}, 0.0525f, "0.00", "0.00", 0},
};

using MoveInTest = MoneyInLocale;

TEST_P(MoveInTest, ShowsTheTaxAndTheTotalOfTheSevenCharges) {
    for (const MoveInCase& c : kMoveIns) {
        SCOPED_TRACE(c.name);
        const QStringList charges = localised(c.charges);
        // The struct's own check below holds total to sum plus tax in cents, and the two texts are
        // those cents shown in the current locale.
        const Money::MoveInCharges m = Money::ComputeMoveIn(charges, c.rate);
        EXPECT_EQ(m.taxText, localised(c.tax));
        EXPECT_EQ(m.totalText, localised(c.total));
        EXPECT_EQ(m.total, c.totalCents);
        EXPECT_EQ(m.total, m.sum + m.tax);
        // What the labels show is what the save sends.
        EXPECT_EQ(Money::ToCents(m.taxText), m.tax);
        EXPECT_EQ(Money::ToCents(m.totalText), m.total);
        // Pressed again, the same labels.
        const Money::MoveInCharges again = Money::ComputeMoveIn(charges, c.rate);
        EXPECT_EQ(again.taxText, m.taxText);
        EXPECT_EQ(again.totalText, m.totalText);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, MoveInTest, ::testing::Values("en_US", "de_DE"), localeName);

TEST(MoveIn, SendsTheTaxAndTotalAsTheFloatsOfTheirCents) {
    LocaleScope comma("de_DE");
    // In de_DE the labels use commas, but the store's float is the same as in the point locale.
    // ToCents reads "52,50" as 5250 cents, which ToStore turns into the float printed "52.5".
    const Money::MoveInCharges m = Money::ComputeMoveIn({"500", "500", "", "", "", "", ""}, 0.0525f);
    EXPECT_EQ(m.taxText, "52,50");
    EXPECT_EQ(m.totalText, "1052,50") << "the tax's cents count where the decimal is a comma";
    EXPECT_EQ(storedText(Money::ToStore(Money::ToCents(m.taxText))), "52.5");
    EXPECT_EQ(storedText(Money::ToStore(Money::ToCents(m.totalText))), "1052.5");
}

// ---- charge total ----------------------------------------------------------------------------------------

struct ChargeCase {
    const char* name;
    QStringList charges;     // txtBox(0) .. txtBox(7), point-decimal form
    const char* oldBalance;  // lblData(12)
    float rate;
    QStringList rewritten;   // the boxes afterwards
    const char* oldShown;    // lblData(12) afterwards
    const char* subTotal;
    const char* tax;
    const char* total;
};

// kNone is eight empty boxes. with() takes the list by value, so kNone stays empty and each row
// gets its own copy with one box set.
const QStringList kNone{"", "", "", "", "", "", "", ""};

QStringList with(QStringList boxes, int index, const char* text) {
    boxes[index] = QString::fromLatin1(text);
    return boxes;
}

// The old balance joins the sub total but is not taxed: 500 at 5% gives 25.00 of tax, and adding
// 120.00 of old balance gives 645.00. An empty old balance stays empty, and one that is no number
// keeps its text and counts as 0, while "10" is rewritten as 10.00. In the every-charge row,
// 675.00 at 5.25% is 35.4375, shown as 35.44.
const ChargeCase kCharges[] = {
    {"old balance is not taxed again", with(kNone, 0, "500"), "120.00", 0.05f,
     with(kNone, 0, "500.00"), "120.00", "620.00", "25.00", "645.00"},
    {"rate zero", with(kNone, 0, "500"), "120.00", 0.0f,
     with(kNone, 0, "500.00"), "120.00", "620.00", "0.00", "620.00"},
    {"empty old balance stays empty", with(kNone, 0, "500"), "", 0.05f,
     with(kNone, 0, "500.00"), "", "500.00", "25.00", "525.00"},
    {"letters stay and add nothing", with(with(kNone, 0, "abc"), 1, "12abc"), "10", 0.0f,
     with(with(kNone, 0, "abc"), 1, "12abc"), "10.00", "10.00", "0.00", "10.00"},
    {"a credit lowers the sub total", with(with(kNone, 0, "500"), 6, "-25"), "", 0.0f,
     with(with(kNone, 0, "500.00"), 6, "-25.00"), "", "475.00", "0.00", "475.00"},
    {"decimals", with(kNone, 7, "12.50"), "", 0.0f,
     with(kNone, 7, "12.50"), "", "12.50", "0.00", "12.50"},
    {"six whole digits to the cent", with(kNone, 0, "123456.78"), "", 0.0f,
     with(kNone, 0, "123456.78"), "", "123456.78", "0.00", "123456.78"},
    {"half a cent of tax", with(kNone, 0, "10.30"), "", 0.05f,
     with(kNone, 0, "10.30"), "", "10.30", "0.52", "10.82"},
    {"charges emptied leave the old balance due", kNone, "645.00", 0.05f,
     kNone, "645.00", "645.00", "0.00", "645.00"},
    {"every charge", {"500", "40", "25", "30", "35", "20", "10", "15"}, "0", 0.0525f,
     {"500.00", "40.00", "25.00", "30.00", "35.00", "20.00", "10.00", "15.00"}, "0.00", "675.00", "35.44",
     "710.44"},
    {"an old balance that is no number counts as 0", with(kNone, 0, "100"), "n/a", 0.0f,
     with(kNone, 0, "100.00"), "n/a", "100.00", "0.00", "100.00"},
};

using ChargeTotalTest = MoneyInLocale;

TEST_P(ChargeTotalTest, RewritesTheChargesAndShowsSubTotalTaxAndTotal) {
    for (const ChargeCase& c : kCharges) {
        SCOPED_TRACE(c.name);
        const Money::ChargeTotal t =
            Money::ComputeChargeTotal(localised(c.charges), localised(c.oldBalance), c.rate);
        EXPECT_EQ(t.chargeTexts, localised(c.rewritten));
        EXPECT_EQ(t.oldBalanceText, localised(c.oldShown));
        EXPECT_EQ(t.subTotalText, localised(c.subTotal));
        EXPECT_EQ(t.taxText, localised(c.tax));
        EXPECT_EQ(t.totalText, localised(c.total));
        // The shown amounts add up, and each is what the save sends.
        Cents sum = 0;
        // Boxes that stay letters must hold 0 in t.charges, because the sum check below needs it.
        // Only numeric texts are read back.
        for (int i = 0; i < t.charges.size(); ++i) {
            sum += t.charges[i];
            if (Money::CentsOf(t.chargeTexts[i])) {
                EXPECT_EQ(Money::ToCents(t.chargeTexts[i]), t.charges[i]);
            }
        }
        EXPECT_EQ(sum + t.oldBalance, Money::ToCents(t.subTotalText));
        EXPECT_EQ(Money::ToCents(t.subTotalText) + Money::ToCents(t.taxText), Money::ToCents(t.totalText));
        // Pressed again on what the window now shows: the same texts.
        const Money::ChargeTotal again = Money::ComputeChargeTotal(t.chargeTexts, t.oldBalanceText, c.rate);
        EXPECT_EQ(again.chargeTexts, t.chargeTexts);
        EXPECT_EQ(again.oldBalanceText, t.oldBalanceText);
        EXPECT_EQ(again.subTotalText, t.subTotalText);
        EXPECT_EQ(again.taxText, t.taxText);
        EXPECT_EQ(again.totalText, t.totalText);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ChargeTotalTest, ::testing::Values("en_US", "de_DE"), localeName);

TEST(ChargeTotal, AddsACommaDecimalChargeWithItsCents) {
    LocaleScope comma("de_DE");
    // A comma-decimal charge counts with its cents: 120,00 plus 12,50 gives 132,50.
    const Money::ChargeTotal t = Money::ComputeChargeTotal(with(kNone, 3, "12,50"), "120,00", 0.0f);
    EXPECT_EQ(t.chargeTexts[3], "12,50");
    EXPECT_EQ(t.subTotalText, "132,50");
    EXPECT_EQ(t.totalText, "132,50");
}

// ---- account balance ---------------------------------------------------------------------------------------

struct BalanceCase {
    const char* amountDue;  // lblData(15)
    const char* payment;    // txtBox(8)
    const char* balance;    // lblData(16)
};

// An empty amount due counts as 0, so paying 100 leaves -100.00. A payment that is no number also
// counts as 0. "10.006" rounds to 10.01, which leaves 634.99.
const BalanceCase kBalances[] = {
    {"645.00", "645", "0.00"},     {"645.00", "700", "-55.00"},  {"645.00", "", "645.00"},
    {"645.00", "abc", "645.00"},   {"645.00", "10.006", "634.99"}, {"", "100", "-100.00"},
    {"", "", "0.00"},              {"651.00", "651", "0.00"},    {"-20.00", "5", "-25.00"},
};

using AccountBalanceTest = MoneyInLocale;

TEST_P(AccountBalanceTest, IsTheAmountDueLessThePaymentToTheCent) {
    for (const BalanceCase& c : kBalances) {
        SCOPED_TRACE(std::string(c.amountDue) + " less " + c.payment);
        // Both texts are taken to cents first, so the balance is exactly amountDue minus payment
        // in cents.
        const Money::AccountBalance b = Money::ComputeAccountBalance(localised(c.amountDue), localised(c.payment));
        EXPECT_EQ(b.balanceText, localised(c.balance));
        EXPECT_EQ(b.balance, b.amountDue - b.payment);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, AccountBalanceTest, ::testing::Values("en_US", "de_DE"), localeName);

// A payment whose own charges are emptied owes the old balance; paying it leaves nothing.
TEST(AccountBalance, PayingTheAmountDueOfAnOldBalanceLeavesNothing) {
    LocaleScope point("en_US");
    // With every charge empty, the total is the 651.00 old balance, untaxed despite the 5% rate.
    const Money::ChargeTotal due = Money::ComputeChargeTotal(kNone, "651.00", 0.05f);
    EXPECT_EQ(due.totalText, "651.00");
    EXPECT_EQ(Money::ComputeAccountBalance(due.totalText, "651").balanceText, "0.00");
}

}  // namespace
