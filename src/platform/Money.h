#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// Money as the renter, statement and payment windows reckon it: amounts are whole cents in 64
// bits, never floats. A typed text becomes an amount by the locale-aware conversion, rounded to
// the cent with halves away from zero; an amount is shown with two decimals and the locale's
// decimal separator ("####0.#0" and "###0.#0" show alike); the tax rate is read as the decimal it
// was chosen as (0.0525f counts as exactly 0.0525). Nothing here knows a widget: the computations
// take the texts a window shows and give back the texts it shows next, the cents beside them.
//
//   // cmdTotal of a renter window: txtBox(23) .. txtBox(29)
//   const Money::MoveInCharges m = Money::ComputeMoveIn(chargeTexts, CompanySettings.TaxRate);
//   lblTax->setText(m.taxText);                  // "52.50"
//   lblTotal->setText(m.totalText);              // "1052.50"
//
//   // the save hands the amounts to the store as floats (RunError 6 at 131,072.00 or more)
//   amounts << Money::ToStore(Money::ToCents(lblTotal->text()));   // 1052.5f
//
//   // cmdTotal of the statement window: txtBox(0) .. txtBox(7) and lblData(12)
//   const Money::ChargeTotal t = Money::ComputeChargeTotal(charges, lblData(12)->text(), rate);
//   for (int i = 0; i < t.chargeTexts.size(); ++i) txtBox(i)->setText(t.chargeTexts[i]);
//   lblData(12)->setText(t.oldBalanceText);     // "120.00"
//   lblData(13)->setText(t.subTotalText);       // "620.00"
//   lblData(14)->setText(t.taxText);            // "25.00"
//   lblData(15)->setText(t.totalText);          // "645.00"
namespace Money {

using Cents = std::int64_t;

// The largest amount a text may hold: 10^15 units (10^17 cents) and less, so that sums of a
// window's amounts never leave the 64-bit range.
inline constexpr Cents kMaxCents = 99'999'999'999'999'999;
// Amounts travel to the store as 32-bit floats, which carry every cent only below 131,072.00.
inline constexpr Cents kStoreLimit = 13'107'200;

// The amount of a text: the locale-aware conversion rounded to the cent, halves away from zero
// on the number's 15-digit text (10.005 -> 10.01, -10.005 -> -10.01). RunError 13 when the text
// is not a number (an empty text included), 6 when its amount lies beyond kMaxCents.
Cents ToCents(const QString& text);
// The same, with no value for a text that ToCents refuses (whatever the number of the error).
std::optional<Cents> CentsOf(const QString& text);

// An amount as the windows show it: "-12.50", "0.00", "1052,50" where the decimal is a comma.
QString Text(Cents amount);
// A text in the money format: a number shows as its amount, any other text (the empty text
// included) comes back unchanged. "650" -> "650.00", "12,5" -> "12,50" in a comma locale.
QString MoneyText(const QString& text);

// The tax on an amount: amount x rate, the rate read as its shortest decimal text, rounded to
// the cent with halves away from zero (1030 cents at 0.05 -> 52). RunError 6 when the tax lies
// beyond the 64-bit range or the rate is not a finite number.
Cents TaxOn(Cents amount, float rate);

// An amount as the store takes it: the 32-bit float nearest the amount (651.53 -> 651.53f,
// whose shortest text the store keeps). RunError 6 when |amount| is 131,072.00 or more.
float ToStore(Cents amount);
// Whether ToStore keeps the amount: |amount| below kStoreLimit.
bool FitsStore(Cents amount);
// The same for a text: a text that is no number fits (the window's own checks speak of it); a
// number fits when its amount does, and one beyond kMaxCents does not. "131071.99" fits,
// "131072" and "-131072" do not.
bool FitsStore(const QString& text);
// The largest amount the store keeps, as the windows show it: "131071.99".
QString LargestStoredText();

// ---- the computations ----

// Move-in charges (cmdTotal of both renter windows). charges are the texts of txtBox(23) ..
// txtBox(29); a text that does not convert adds nothing. total = sum + tax; the boxes are not
// rewritten.
struct MoveInCharges {
    Cents sum = 0;
    Cents tax = 0;
    Cents total = 0;
    QString taxText;    // lblTax
    QString totalText;  // lblTotal
};
MoveInCharges ComputeMoveIn(const QStringList& charges, float taxRate);

// Charge total (cmdTotal of the statement window, cmdSubTotal of the payment window). charges
// are the texts of txtBox(0) .. txtBox(7), oldBalance the caption of lblData(12). Each charge is
// rewritten in the money format (an empty box and a non-number stay as they are) and counts as
// its amount, a non-number as 0; the old balance counts as 0 when it does not convert. Only the
// window's own charges are taxed: sub total = charges + old balance, tax = charges x rate,
// total = sub total + tax.
struct ChargeTotal {
    QList<Cents> charges;      // each box's amount, 0 for a box that holds none
    Cents chargeSum = 0;
    Cents oldBalance = 0;
    Cents subTotal = 0;
    Cents tax = 0;
    Cents total = 0;
    QStringList chargeTexts;   // txtBox(0) .. txtBox(7) rewritten
    QString oldBalanceText;    // lblData(12): an empty caption stays empty
    QString subTotalText;      // lblData(13)
    QString taxText;           // lblData(14)
    QString totalText;         // lblData(15)
};
ChargeTotal ComputeChargeTotal(const QStringList& charges, const QString& oldBalance, float taxRate);

// Account balance (cmdTotal of the payment window): the amount due (caption of lblData(15), 0
// when it does not convert) less the payment (text of txtBox(8) as an amount, 0 when it is not a
// number). The payment box is not rewritten.
struct AccountBalance {
    Cents amountDue = 0;
    Cents payment = 0;
    Cents balance = 0;
    QString balanceText;  // lblData(16)
};
AccountBalance ComputeAccountBalance(const QString& amountDue, const QString& payment);

}  // namespace Money
