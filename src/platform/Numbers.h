#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <cstdint>

// Numbers typed by users and numbers shown to them. "Locale-aware" means the current default
// QLocale's decimal separator, group separator and signs. Conversions raise RunError 13 (not a
// number) or 6 (out of range).
namespace Num {

// The locale-aware numeric test: what a user could type as a number (blanks around it, a sign,
// digits with the locale's group separators, the locale's decimal separator, an exponent such
// as 1E5). Letters, an empty text and a lone sign fail.
bool IsNumeric(const QString& text);

// Locale-aware conversions. A fraction rounds to the nearest whole number, an exact half to
// the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int16_t ToInt16(const QString& text);
std::int32_t ToInt32(const QString& text);
float ToFloat(const QString& text);   // 6 when outside the 32-bit float range
double ToDouble(const QString& text);

// Half-to-even rounding of a number to a whole number of the type; 6 when out of range.
std::int16_t RoundToInt16(double value);
std::int32_t RoundToInt32(double value);

// Format patterns: "####0.#0", "###0.#0", "0", "0.0", "0.00", "#,##0.00" ("0" always shows a
// digit, "#" only where the number has one, "," groups thousands). The locale's decimal and
// group separators are used in the result. Displayed decimals round half away from zero on the
// number's short text: a float widened to double rounds as the float's own text (2.675f -> 2.68),
// any other double at 15 significant digits. A result that rounds to zero shows no sign.
QString Format(double value, const QString& pattern);
// The same with the separators and signs of the given locale: the reports print their figures
// with QLocale(QLocale::English, QLocale::UnitedStates) whatever the user's locale is.
QString Format(double value, const QString& pattern, const QLocale& locale);
// A fraction as a percentage with the given decimals: 0.0525 -> "5.250%".
QString FormatPercent(double value, int decimals = 3);

// The default text of a 32-bit float: at most 7 significant digits, no trailing zeros,
// the locale's decimal separator (0.0525f -> "0.0525", 1250 -> "1250").
QString FloatText(float value);
// The locale-aware text of a number, as a conversion to text writes it (at most 15 digits).
QString DoubleText(double value);

// Date texts in the locale's short and long forms.
QString ShortDateText(const QDate& date);
QString LongDateText(const QDate& date);

}  // namespace Num
