#include "maintenance/WorkOrderCosts.h"

#include "platform/Numbers.h"
#include "platform/RunError.h"

#include <QLocale>
#include <cmath>

namespace WorkOrderCosts {

namespace {

using Wide = __int128;

// A decimal number as typed: digits × 10^exponent.
struct Decimal {
    Wide digits = 0;
    int exponent = 0;
};

[[noreturn]] void overflow() {
    throw RunError(ErrNo::Overflow, RunError::standardDescription(ErrNo::Overflow));
}

// The exact value of a text the numeric test accepts: the locale's signs, group and decimal
// separators, and an exponent ("1E5"). nullopt for a text that is no number.
std::optional<Decimal> decimalOf(const QString& typed) {
    if (!Num::IsNumeric(typed)) return std::nullopt;
    const QLocale locale;
    QString text = typed.trimmed();
    text.remove(locale.groupSeparator());
    bool negative = false;
    if (text.startsWith(locale.negativeSign()) || text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text.remove(0, 1);
    } else if (text.startsWith(locale.positiveSign()) || text.startsWith(QLatin1Char('+'))) {
        text.remove(0, 1);
    }
    Decimal d;
    int significant = 0;
    bool afterPoint = false;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit()) {
            if (d.digits == 0 && c == QLatin1Char('0')) {
                if (afterPoint) --d.exponent;
                continue;
            }
            if (++significant > 18) overflow();  // a product of two stays within 128 bits
            d.digits = d.digits * 10 + c.digitValue();
            if (afterPoint) --d.exponent;
        } else if (!afterPoint && text.mid(i).startsWith(locale.decimalPoint())) {
            afterPoint = true;
            i += locale.decimalPoint().size() - 1;
        } else {
            break;
        }
    }
    if (i < text.size() && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        bool ok = false;
        const int e = text.mid(i + 1).toInt(&ok);
        if (!ok || e > 1000 || e < -1000) {
            if (!ok) return std::nullopt;
            if (e > 0 && d.digits != 0) overflow();
            d.digits = 0;
        } else {
            d.exponent += e;
        }
    }
    if (negative) d.digits = -d.digits;
    return d;
}

// value × 10^shift in whole cents, rounded half away from zero.
Money::Cents scaled(Wide value, int shift) {
    constexpr Wide kLimit = Money::kMaxCents;
    const bool negative = value < 0;
    Wide v = negative ? -value : value;
    if (shift >= 0) {
        for (int k = 0; k < shift && v != 0; ++k) {
            v *= 10;
            if (v > kLimit) overflow();
        }
    } else if (-shift > 38) {
        v = 0;  // every typed digit lies far below a cent
    } else {
        Wide p = 1;
        for (int k = 0; k < -shift; ++k) p *= 10;
        const Wide rest = v % p;
        v /= p;
        if (rest >= p - rest) ++v;
    }
    if (v > kLimit) overflow();
    return static_cast<Money::Cents>(negative ? -v : v);
}

}  // namespace

std::optional<Money::Cents> LaborCents(const QString& hours, const QString& rate) {
    const std::optional<Decimal> h = decimalOf(hours);
    const std::optional<Decimal> r = decimalOf(rate);
    if (!h || !r) return std::nullopt;
    return scaled(h->digits * r->digits, h->exponent + r->exponent + 2);
}

}  // namespace WorkOrderCosts
