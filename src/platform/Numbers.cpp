#include "platform/Numbers.h"

#include "platform/RunError.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace Num {
namespace {

// ---- Number texts in a neutral form --------------------------------------------------------

// A number as read from a text: ASCII mantissa digits with at most one point, an exponent,
// and the decimal exponent of its first significant digit (for range decisions).
struct NumberText {
    bool negative = false;
    std::string mantissa;  // digits and at most one '.', at least one digit
    long long exponent = 0;
};

constexpr long long kExponentLimit = 100000;  // far beyond every range; keeps sums in bounds

// The decimal exponent of a nonzero number text: the value lies in [10^(e-1), 10^e), so 1..9
// give 1 and 0.1..0.9 give 0. nullopt for zero.
std::optional<long long> leadingExponent(const NumberText& n) {
    const std::string::size_type point = n.mantissa.find('.');
    const long long wholeDigits =
        static_cast<long long>(point == std::string::npos ? n.mantissa.size() : point);
    long long index = 0;  // among the digits only
    for (char c : n.mantissa) {
        if (c == '.')
            continue;
        if (c != '0')
            return wholeDigits - index + n.exponent;
        ++index;
    }
    return std::nullopt;
}

// The value of a number text as T; RunError 6 when it lies beyond T's range. A value too
// small for T reads as 0.
template <typename T>
T valueOf(const NumberText& n) {
    const T zero = n.negative ? -T(0) : T(0);
    const std::optional<long long> lead = leadingExponent(n);
    if (!lead)
        return zero;
    constexpr long long maxLead = std::numeric_limits<T>::max_exponent10 + 1;
    constexpr long long minLead =
        std::numeric_limits<T>::min_exponent10 - std::numeric_limits<T>::max_digits10 - 2;
    if (*lead > maxLead)
        throw RunError(ErrNo::Overflow);
    if (*lead < minLead)
        return zero;

    std::string text = n.mantissa;
    if (n.exponent != 0)
        text += 'e' + std::to_string(n.exponent);
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (*lead > 0)
            throw RunError(ErrNo::Overflow);
        return zero;
    }
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw RunError(ErrNo::Overflow);
    return n.negative ? -value : value;
}

// Whether text continues with `token` at i (an empty token never matches).
bool startsAt(const QString& text, qsizetype i, const QString& token) {
    return !token.isEmpty() && QStringView(text).mid(i).startsWith(token);
}

// The locale-aware numeric reading of a text, or nullopt when it is not a number.
std::optional<NumberText> readLocaleNumber(const QString& input) {
    const QLocale locale;
    const QString text = input.trimmed();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const bool spaceGroups = group.size() == 1 && group.at(0).isSpace();
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();

    NumberText n;
    qsizetype i = 0;
    const auto readSign = [&](bool& negative) {
        if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
            negative = text.at(i) == u'-';
            ++i;
        } else if (startsAt(text, i, minus)) {
            negative = true;
            i += minus.size();
        } else if (startsAt(text, i, plus)) {
            negative = false;
            i += plus.size();
        }
    };
    const auto digitAt = [&](qsizetype at) { return at < text.size() && text.at(at).isDigit(); };
    const auto groupAt = [&](qsizetype at) -> qsizetype {
        if (startsAt(text, at, group))
            return group.size();
        if (spaceGroups && at < text.size() &&
            (text.at(at) == u' ' || text.at(at) == QChar(0x00A0) || text.at(at) == QChar(0x202F)))
            return 1;
        return 0;
    };

    readSign(n.negative);
    bool seenDigit = false;
    bool seenPoint = false;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c.isDigit()) {
            n.mantissa += char('0' + c.digitValue());
            seenDigit = true;
            ++i;
        } else if (startsAt(text, i, decimal) && !seenPoint) {
            n.mantissa += '.';
            seenPoint = true;
            i += decimal.size();
        } else if (const qsizetype g = groupAt(i); g > 0 && !seenPoint && i > 0 && digitAt(i - 1) && digitAt(i + g)) {
            i += g;  // a group separator stands between two digits of the whole part
        } else {
            break;
        }
    }
    if (!seenDigit)
        return std::nullopt;

    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E' ||
                            startsAt(text, i, locale.exponential()))) {
        i += (text.at(i) == u'e' || text.at(i) == u'E') ? 1 : locale.exponential().size();
        bool negativeExponent = false;
        readSign(negativeExponent);
        if (!digitAt(i))
            return std::nullopt;
        long long exponent = 0;
        while (digitAt(i)) {
            exponent = std::min(exponent * 10 + text.at(i).digitValue(), kExponentLimit);
            ++i;
        }
        n.exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != text.size())
        return std::nullopt;
    return n;
}

NumberText requireNumber(const QString& text) {
    std::optional<NumberText> n = readLocaleNumber(text);
    if (!n)
        throw RunError(ErrNo::TypeMismatch);
    return *n;
}

// Half-to-even rounding to a whole number.
double roundHalfEven(double value) {
    const double whole = std::trunc(value);
    if (std::fabs(value - whole) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

template <typename I>
I roundToWhole(double value) {
    if (!std::isfinite(value))
        throw RunError(ErrNo::Overflow);
    const double r = roundHalfEven(value);
    if (r < double(std::numeric_limits<I>::min()) || r > double(std::numeric_limits<I>::max()))
        throw RunError(ErrNo::Overflow);
    return static_cast<I>(r);
}

// ---- Decimal digits of a binary number -------------------------------------------------------

// value = 0.d1d2d3... x 10^exponent; no leading or trailing zeros in digits; empty digits is 0.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Parses the scientific text that to_chars writes ("-1.2345e+02").
Decimal fromScientific(const char* begin, const char* end) {
    Decimal d;
    const char* p = begin;
    if (p < end && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    int exponent = 0;
    if (p < end)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    d.exponent = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    std::string::size_type lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') {
        ++lead;
        --d.exponent;
    }
    d.digits.erase(0, lead);
    if (d.digits.empty())
        d.exponent = 0;
    return d;
}

// The number rounded to the given count of significant digits.
template <typename T>
Decimal significant(T value, int digits) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    return fromScientific(buffer, r.ptr);
}

// The shortest digits that read back as the same float.
Decimal shortestFloat(float value) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return fromScientific(buffer, r.ptr);
}

// A float's digits as its default text shows them: the shortest that read back as the same
// float when seven digits suffice, else seven digits.
Decimal floatDigits(float value) {
    Decimal d = shortestFloat(value);
    if (d.digits.size() > 7)
        d = significant(value, 7);
    return d;
}

// The digits a displayed number starts from. Amounts are floats widened to double: such a
// value shows as the float's own short text (2.675f as 2.675, not 2.67499995...); any other
// double shows at 15 significant digits, which hides the noise of binary sums (0.1 + 0.2).
Decimal displayDigits(double value) {
    if (std::fabs(value) < 16777216.0) {  // 2^24: floats beyond it carry no fraction anyway
        const float f = static_cast<float>(value);
        if (static_cast<double>(f) == value) {
            Decimal d = shortestFloat(f);
            if (d.digits.size() <= 7)
                return d;
        }
    }
    return significant(value, 15);
}

// Rounds half away from zero to the given count of decimals.
void roundDecimals(Decimal& d, int decimals) {
    if (d.digits.empty())
        return;
    const long long keep = static_cast<long long>(d.exponent) + decimals;
    if (keep >= static_cast<long long>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') {
            d.digits[i - 1] = '0';
            --i;
        }
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

// The digits of the whole part ("" for a number below 1).
std::string wholeDigits(const Decimal& d) {
    if (d.exponent <= 0)
        return {};
    std::string whole = d.digits.substr(0, static_cast<std::size_t>(d.exponent));
    whole.append(static_cast<std::size_t>(d.exponent) - whole.size(), '0');
    return whole;
}

// The first `count` digits after the decimal point, padded with zeros.
std::string fractionDigits(const Decimal& d, int count) {
    std::string fraction;
    if (d.exponent < 0)
        fraction.append(static_cast<std::size_t>(std::min(-d.exponent, count)), '0');
    if (d.exponent < static_cast<int>(d.digits.size()))
        fraction += d.digits.substr(static_cast<std::size_t>(std::max(d.exponent, 0)));
    fraction.resize(static_cast<std::size_t>(count), '0');
    return fraction;
}

QString grouped(const std::string& whole, const QString& separator) {
    QString out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += separator;
        out += QLatin1Char(whole[i]);
    }
    return out;
}

// ---- Format patterns ----------------------------------------------------------------------------

struct Pattern {
    QString prefix;
    QString suffix;
    int minWhole = 0;      // digits the whole part always shows
    bool group = false;
    int decimals = 0;      // digit places after the point
    int minDecimals = 0;   // places always shown (up to the last "0")
    bool percent = false;
};

Pattern parsePattern(const QString& text) {
    enum class At { Prefix, Whole, Fraction, Suffix } at = At::Prefix;
    Pattern p;
    int wholePlaces = 0;
    int firstWholeZero = -1;
    const auto literal = [&](QChar c) {
        if (at == At::Prefix) {
            p.prefix += c;
        } else {
            at = At::Suffix;
            p.suffix += c;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if ((c == u'0' || c == u'#') && at != At::Suffix) {
            if (at == At::Prefix)
                at = At::Whole;
            if (at == At::Whole) {
                if (c == u'0' && firstWholeZero < 0)
                    firstWholeZero = wholePlaces;
                ++wholePlaces;
            } else {
                ++p.decimals;
                if (c == u'0')
                    p.minDecimals = p.decimals;
            }
        } else if (c == u'.' && (at == At::Prefix || at == At::Whole)) {
            at = At::Fraction;
        } else if (c == u',' && at == At::Whole) {
            p.group = true;
        } else if (c == u',' && at == At::Fraction) {
            // a comma among the decimals has no meaning
        } else if (c == u'\\' && i + 1 < text.size()) {
            literal(text.at(++i));
        } else if (c == u'"') {
            for (++i; i < text.size() && text.at(i) != u'"'; ++i)
                literal(text.at(i));
        } else {
            if (c == u'%')
                p.percent = true;
            literal(c);
        }
    }
    p.minWhole = firstWholeZero < 0 ? 0 : wholePlaces - firstWholeZero;
    return p;
}

QString render(Decimal d, const Pattern& p, const QLocale& locale = QLocale()) {
    if (p.percent && !d.digits.empty())
        d.exponent += 2;
    roundDecimals(d, p.decimals);

    std::string whole = wholeDigits(d);
    if (whole.size() < static_cast<std::size_t>(p.minWhole))
        whole.insert(0, static_cast<std::size_t>(p.minWhole) - whole.size(), '0');
    std::string fraction = fractionDigits(d, p.decimals);
    while (fraction.size() > static_cast<std::size_t>(p.minDecimals) && fraction.back() == '0')
        fraction.pop_back();

    QString out;
    if (d.negative && !d.digits.empty())  // a value that rounds to zero shows no sign
        out += locale.negativeSign();
    out += p.prefix;
    out += p.group ? grouped(whole, locale.groupSeparator()) : QString::fromLatin1(whole);
    if (!fraction.empty()) {
        out += locale.decimalPoint();
        out += QString::fromLatin1(fraction);
    }
    out += p.suffix;
    return out;
}

QString nonFiniteText(double value, const QLocale& locale = QLocale()) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? locale.negativeSign() + QStringLiteral("Infinity") : QStringLiteral("Infinity");
}

// The default text of a number: plain for ordinary magnitudes, else with an exponent
// ("1.677722E+07", "1E-05"). `plainUpTo` is the largest exponent written plainly.
QString defaultText(const Decimal& d, int plainUpTo) {
    const QLocale locale;
    if (d.digits.empty())
        return QStringLiteral("0");
    QString out;
    if (d.negative)
        out += locale.negativeSign();
    const int scientific = d.exponent - 1;
    if (scientific < -4 || scientific > plainUpTo) {
        out += QLatin1Char(d.digits[0]);
        if (d.digits.size() > 1)
            out += locale.decimalPoint() + QString::fromLatin1(d.digits.substr(1));
        out += QLatin1Char('E');
        out += scientific < 0 ? QLatin1Char('-') : QLatin1Char('+');
        const QString exponent = QString::number(std::abs(scientific));
        out += exponent.size() < 2 ? QLatin1Char('0') + exponent : exponent;
        return out;
    }
    const std::string whole = wholeDigits(d);
    out += whole.empty() ? QStringLiteral("0") : QString::fromLatin1(whole);
    const int places = static_cast<int>(d.digits.size()) - d.exponent;
    if (places > 0)
        out += locale.decimalPoint() + QString::fromLatin1(fractionDigits(d, places));
    return out;
}

// A date format with its two-digit year widened to four digits.
QString widenedYear(const QString& format) {
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            const qsizetype close = format.indexOf(u'\'', i + 1);
            const qsizetype end = close < 0 ? format.size() : close + 1;
            out += format.mid(i, end - i);
            i = end;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (c == u'y' && run == 2)
            out += QStringLiteral("yyyy");
        else
            out += format.mid(i, run);
        i += run;
    }
    return out.trimmed();
}

}  // namespace

// ---- Public API ---------------------------------------------------------------------------------

bool IsNumeric(const QString& text) { return readLocaleNumber(text).has_value(); }

std::int16_t ToInt16(const QString& text) { return RoundToInt16(ToDouble(text)); }

std::int32_t ToInt32(const QString& text) { return RoundToInt32(ToDouble(text)); }

float ToFloat(const QString& text) { return valueOf<float>(requireNumber(text)); }

double ToDouble(const QString& text) { return valueOf<double>(requireNumber(text)); }

std::int16_t RoundToInt16(double value) { return roundToWhole<std::int16_t>(value); }

std::int32_t RoundToInt32(double value) { return roundToWhole<std::int32_t>(value); }

QString Format(double value, const QString& pattern) {
    return Format(value, pattern, QLocale());
}

QString Format(double value, const QString& pattern, const QLocale& locale) {
    if (!std::isfinite(value))
        return nonFiniteText(value, locale);
    if (pattern.isEmpty())
        return DoubleText(value);
    return render(displayDigits(value), parsePattern(pattern), locale);
}

QString FormatPercent(double value, int decimals) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    Pattern p;
    p.minWhole = 1;
    p.group = true;
    p.decimals = p.minDecimals = std::max(decimals, 0);
    p.percent = true;
    p.suffix = QStringLiteral("%");
    return render(displayDigits(value), p);
}

QString FloatText(float value) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    return defaultText(floatDigits(value), 6);
}

QString DoubleText(double value) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    return defaultText(significant(value, 15), 14);
}

QString ShortDateText(const QDate& date) {
    const QLocale locale;
    return locale.toString(date, widenedYear(locale.dateFormat(QLocale::ShortFormat)));
}

QString LongDateText(const QDate& date) {
    const QLocale locale;
    return locale.toString(date, locale.dateFormat(QLocale::LongFormat));
}

}  // namespace Num
