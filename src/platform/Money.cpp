/*
 * Turns texts into whole cents by way of their 15-digit decimal text rather than the binary
 * double, so a typed 10.005 rounds as the decimal it shows. digitsOf splits to_chars output into
 * digits and a point position, and both the amount conversion and TaxOn build on it. Tax is
 * multiplied in 128-bit integers and checked back into 64 bits. The Compute functions combine
 * these pieces and format their results with Text.
 */
#include "platform/Money.h"

#include "platform/Numbers.h"
#include "platform/RunError.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace Money {
namespace {

using Wide = __int128;

constexpr int kSignificant = 15;  // the digits a double is read to, as the display shows it

// A decimal number as digits and the place of its point: value = 0.d1d2d3... x 10^exponent.
struct Digits {
    bool negative = false;
    std::string digits;  // no leading zero; empty for zero
    int exponent = 0;
};

// Reads scientific text such as "-1.00500000000000e+01": the sign, then the digits before 'e' with
// the point skipped, then the exponent. That example gives digits 1005 and exponent 2, so the
// value is -0.1005 x 10^2 = -10.05.
Digits digitsOf(const char* begin, const char* end) {
    Digits d;
    const char* p = begin;
    if (p < end && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits += *p;
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is stepped over: "e+01" reads as 1 and
    // "e-02" reads as -2.
    if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    // The +1 moves from the d.ddd form of to_chars to the 0.dddd form of Digits.
    d.exponent = exponent + 1;
    std::string::size_type lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    // Each leading zero dropped moves the point one place, so the value stays the same.
    d.exponent -= int(lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// A number's whole cents, rounded half away from zero on its 15-digit decimal text.
Cents centsOfNumber(double value) {
    if (!std::isfinite(value)) throw RunError(ErrNo::Overflow);
    if (value == 0.0) return 0;
    char buffer[64];
    // With precision kSignificant - 1 after the leading digit, the text holds 15 significant
    // digits; 10.005 prints as 1.00050000000000e+01.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                 kSignificant - 1);
    const Digits d = digitsOf(buffer, r.ptr);
    // For 10.005, the digits are 10005 and the exponent is 2, so whole is 4: the cents are 1000,
    // and digit 5 then decides the rounding, giving 1001.
    const int whole = d.exponent + 2;  // digits before the point once the value is in cents
    // Cents needing 18 or more digits exceed kMaxCents, so the value is refused before the loop
    // can leave 64 bits.
    if (whole > 17) throw RunError(ErrNo::Overflow);
    Cents cents = 0;
    for (int i = 0; i < whole; ++i)
        cents = cents * 10 + (i < int(d.digits.size()) ? d.digits[std::size_t(i)] - '0' : 0);
    // Only the digit right after the cents decides, and it rounds the magnitude up, so halves go
    // away from zero. A negative whole means under a tenth of a cent and leaves 0.
    if (whole >= 0 && whole < int(d.digits.size()) && d.digits[std::size_t(whole)] >= '5') ++cents;
    if (cents > kMaxCents) throw RunError(ErrNo::Overflow);
    return d.negative ? -cents : cents;
}

Cents checked(Wide value) {
    // The bound is symmetric, so INT64_MIN is refused and the callers' negation of the result
    // stays in range.
    if (value > Wide(INT64_MAX) || value < -Wide(INT64_MAX)) throw RunError(ErrNo::Overflow);
    return Cents(value);
}

Wide powerOfTen(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

}  // namespace

Cents ToCents(const QString& text) { return centsOfNumber(Num::ToDouble(text)); }

std::optional<Cents> CentsOf(const QString& text) {
    // A non-number gives nullopt without throwing; any RunError from ToCents, such as overflow,
    // also gives nullopt.
    if (!Num::IsNumeric(text)) return std::nullopt;
    try {
        return ToCents(text);
    } catch (const RunError&) {
        return std::nullopt;
    }
}

QString Text(Cents amount) {
    const QLocale locale;
    // The sign is handled on the magnitude, so -5 cents shows as the locale's negative sign
    // followed by "0.05" rather than losing its sign in a zero whole part.
    const Cents magnitude = amount < 0 ? -amount : amount;
    QString out;
    if (amount < 0) out += locale.negativeSign();
    out += QString::number(magnitude / 100);
    out += locale.decimalPoint();
    const Cents fraction = magnitude % 100;
    out += QLatin1Char(char('0' + fraction / 10));
    out += QLatin1Char(char('0' + fraction % 10));
    return out;
}

QString MoneyText(const QString& text) {
    if (!Num::IsNumeric(text)) return text;
    try {
        return Text(ToCents(text));
    } catch (const RunError&) {
    }
    // A number too large to be an amount still shows in the format.
    try {
        return Num::Format(Num::ToDouble(text), QStringLiteral("####0.#0"));
    } catch (const RunError&) {
        return text;
    }
}

Cents TaxOn(Cents amount, float rate) {
    if (!std::isfinite(rate)) throw RunError(ErrNo::Overflow);
    if (amount == 0 || rate == 0.0f) return 0;
    // The rate as its shortest decimal text: 0.0525f is 525 x 10^-4.
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, rate, std::chars_format::scientific);
    const Digits d = digitsOf(buffer, r.ptr);
    Wide numerator = 0;
    for (char c : d.digits) numerator = numerator * 10 + (c - '0');
    // For 0.0525f, digitsOf gives 525 and exponent -1, so scale is -1 - 3 = -4.
    const int scale = d.exponent - int(d.digits.size());  // rate = numerator x 10^scale
    const bool negative = (amount < 0) != d.negative;
    Wide product = Wide(amount < 0 ? -amount : amount) * numerator;  // < 10^17 x 10^9
    if (scale >= 0) {
        if (scale > 20) throw RunError(ErrNo::Overflow);
        product *= powerOfTen(scale);
        return negative ? -checked(product) : checked(product);
    }
    if (-scale > 30) return 0;  // the product lies far below half a cent
    const Wide divisor = powerOfTen(-scale);
    Wide tax = product / divisor;
    // This rounds half up on the magnitude, which is half away from zero once the sign is
    // restored. For 1030 cents at 0.05, the product is 5150 and the divisor 100, giving 51 with
    // remainder 50; 2 x 50 >= 100 makes the tax 52.
    if (2 * (product % divisor) >= divisor) ++tax;
    return negative ? -checked(tax) : checked(tax);
}

bool FitsStore(Cents amount) {
    // The comparison is strict: 13,107,200 cents (131,072.00) itself does not fit.
    return (amount < 0 ? -amount : amount) < kStoreLimit;
}

bool FitsStore(const QString& text) {
    if (!Num::IsNumeric(text)) return true;
    try {
        return FitsStore(ToCents(text));
    } catch (const RunError&) {
        return false;
    }
}

QString LargestStoredText() {
    return Text(kStoreLimit - 1);
}

float ToStore(Cents amount) {
    if (!FitsStore(amount)) throw RunError(ErrNo::Overflow);
    const Cents magnitude = amount < 0 ? -amount : amount;
    // The amount is written as decimal text and read back as a float, so from_chars returns the
    // float nearest that decimal; 65153 cents becomes "651.53".
    const std::string text = (amount < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." +
                             char('0' + magnitude % 100 / 10) + char('0' + magnitude % 10);
    float value = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

MoveInCharges ComputeMoveIn(const QStringList& charges, float taxRate) {
    MoveInCharges m;
    for (const QString& text : charges)
        m.sum += CentsOf(text).value_or(0);
    m.tax = TaxOn(m.sum, taxRate);
    m.total = m.sum + m.tax;
    m.taxText = Text(m.tax);
    m.totalText = Text(m.total);
    return m;
}

ChargeTotal ComputeChargeTotal(const QStringList& charges, const QString& oldBalance, float taxRate) {
    ChargeTotal t;
    for (const QString& text : charges) {
        const Cents amount = CentsOf(text).value_or(0);
        t.charges << amount;
        // A non-number keeps its typed text while counting as 0, so charges and chargeTexts stay
        // aligned by index.
        t.chargeTexts << MoneyText(text);
        t.chargeSum += amount;
    }
    t.oldBalance = CentsOf(oldBalance).value_or(0);
    t.subTotal = t.chargeSum + t.oldBalance;
    t.tax = TaxOn(t.chargeSum, taxRate);
    t.total = t.subTotal + t.tax;
    t.oldBalanceText = MoneyText(oldBalance);
    t.subTotalText = Text(t.subTotal);
    t.taxText = Text(t.tax);
    t.totalText = Text(t.total);
    return t;
}

AccountBalance ComputeAccountBalance(const QString& amountDue, const QString& payment) {
    AccountBalance b;
    b.amountDue = CentsOf(amountDue).value_or(0);
    b.payment = CentsOf(payment).value_or(0);
    b.balance = b.amountDue - b.payment;
    b.balanceText = Text(b.balance);
    return b;
}

}  // namespace Money
