/*
 * Checks the Num layer, which reads typed texts as numbers and writes numbers as text in the
 * current locale. It covers the numeric test, conversions to 16- and 32-bit integers, float and
 * double with their rounding and range errors, pattern and percent formatting, default float and
 * double texts, and date texts. Tables are written with '.' as the decimal and ',' as the group
 * separator, and localised() rewrites them for the running locale. Each parameterised suite is
 * built on InLocale and runs its table under en_US and de_DE. Failures are read through
 * RaisedError, which returns the raised error number, or 0 when nothing was raised.
 */
#include "platform/Numbers.h"
#include "platform/RunError.h"

#include <QLocale>
#include "support/RaisedError.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

namespace {

// RaisedError gives 0 when nothing is raised, so Ok lets the success rows share the error column
// with the failing ones.
constexpr int Ok = 0;

// Writes a point-decimal text in the current locale: '.' becomes its decimal separator and
// ',' its group separator, so one table serves every locale.
QString localised(const char* text) {
    const QLocale locale;
    QString out;
    for (const char* p = text; *p; ++p) {
        if (*p == '.')
            out += locale.decimalPoint();
        else if (*p == ',')
            out += locale.groupSeparator();
        else
            out += QLatin1Char(*p);
    }
    return out;
}

// Switches the default locale for one test and puts the previous one back.
class LocaleScope {
public:
    // saved_ captures the default locale before the body replaces it, and the destructor puts it
    // back.
    explicit LocaleScope(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

// Every test of this fixture runs once per locale: point decimal and comma decimal.
class InLocale : public ::testing::TestWithParam<const char*> {
protected:
    LocaleScope scope_{QString::fromLatin1(GetParam())};
};

// The locale name itself becomes the test suffix. en_US and de_DE are valid gtest names, since
// they hold only letters and underscores.
std::string LocaleName(const ::testing::TestParamInfo<const char*>& info) {
    return info.param;
}

std::string show(const QString& s) { return s.toStdString(); }

// ---- The numeric test ----------------------------------------------------------------------------

struct NumericCase {
    const char* text;  // point-decimal form, localised before the test
    bool numeric;
};

// A group separator may sit between digits of the whole part with any spacing ("12,50" passes),
// but not at either end, twice in a row, next to the decimal or after it. Exponents need digits.
// "1E999" counts as numeric because the test checks form, not range. Surrounding whitespace, tabs
// and newlines included, is allowed; inner spaces, signs after digits, hex, currency signs and
// percent are not.
const NumericCase kNumericCases[] = {
    {"12", true},          {" 12 ", true},        {"\t7\n", true},       {"+5", true},
    {"-3", true},          {"0", true},           {"1,250", true},       {"1,250.75", true},
    {"1,234,567", true},   {"12,50", true},       {".0525", true},       {" .0525", true},
    {"5.", true},          {"-.5", true},         {"1E5", true},         {"9E99", true},
    {"2.5e-3", true},      {"1e+5", true},        {"-1.5E-3", true},     {"9999999999", true},
    {"1E999", true},       {"", false},           {"   ", false},        {"+", false},
    {"-", false},          {".", false},          {",", false},          {"+.", false},
    {"abc", false},        {"12a", false},        {"a12", false},        {"1E", false},
    {"1E+", false},        {"E5", false},         {"1.2.3", false},      {"1..2", false},
    {",5", false},         {"5,", false},         {"1,,000", false},     {"1,.5", false},
    {"1.5,0", false},      {"1 000", false},      {"1 2", false},        {"--5", false},
    {"+-5", false},        {"5-", false},         {"- 5", false},        {"1e5.5", false},
    {"0x10", false},       {"$5", false},         {"5%", false},         {"(5)", false},
};

using NumericTest = InLocale;

TEST_P(NumericTest, AcceptsWhatAUserTypesAsANumber) {
    for (const NumericCase& c : kNumericCases) {
        const QString text = localised(c.text);
        SCOPED_TRACE(show(text));
        EXPECT_EQ(Num::IsNumeric(text), c.numeric);
        // The conversions accept exactly what the test accepts.
        if (!c.numeric) {
            EXPECT_EQ(RaisedError([&] { Num::ToDouble(text); }), ErrNo::TypeMismatch);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, NumericTest, ::testing::Values("en_US", "de_DE"), LocaleName);

// The same characters mean different numbers in different locales.
struct RawCase {
    const char* locale;
    const char* text;  // as typed, not localised
    bool numeric;
    double value;
};

TEST(NumericTestRaw, ReadsSeparatorsOfTheCurrentLocale) {
    // In en_US the comma groups with any spacing, so "1,5" is 15, while in de_DE the comma is the
    // decimal. A group separator after the decimal, as in "1,250.75" under de_DE, is rejected.
    // fr_FR takes both a plain space and U+202F as its group separator, and the literal's bytes
    // are decoded with fromUtf8.
    const RawCase cases[] = {
        {"en_US", "1.250", true, 1.25},     {"de_DE", "1.250", true, 1250},
        {"de_DE", "1,5", true, 1.5},        {"en_US", "1,5", true, 15},
        {"de_DE", "1.250,75", true, 1250.75}, {"en_US", "1.250,75", false, 0},
        {"de_DE", "1,250.75", false, 0},    {"de_DE", "2,5e-3", true, 0.0025},
        {"fr_FR", "1 250,5", true, 1250.5}, {"fr_FR", "1\u202F250,5", true, 1250.5},
        {"fr_FR", "1.5", false, 0},
    };
    for (const RawCase& c : cases) {
        LocaleScope scope(QString::fromLatin1(c.locale));
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        EXPECT_EQ(Num::IsNumeric(text), c.numeric);
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(Num::ToDouble(text), c.value);
        }
    }
}

// ---- Conversions ---------------------------------------------------------------------------------

struct WholeCase {
    const char* text;  // localised
    long long value;
    int error;
};

const WholeCase kInt16Cases[] = {
    {"2.5", 2, Ok},        {"3.5", 4, Ok},        {"12.5", 12, Ok},      {"13.5", 14, Ok},
    {"-2.5", -2, Ok},      {"-3.5", -4, Ok},      {"0.5", 0, Ok},        {"1.5", 2, Ok},
    {"2.4999", 2, Ok},     {"2.5001", 3, Ok},     {" 30 ", 30, Ok},      {"1,250", 1250, Ok},
    {"+7", 7, Ok},         {"1E4", 10000, Ok},    {"32767", 32767, Ok},  {"-32768", -32768, Ok},
    {"-32768.5", -32768, Ok},                     {"32767.4", 32767, Ok},
    {"32767.5", 0, ErrNo::Overflow},              {"32768", 0, ErrNo::Overflow},
    {"-32769", 0, ErrNo::Overflow},               {"1E5", 0, ErrNo::Overflow},
    {"9E99", 0, ErrNo::Overflow},                 {"1E999", 0, ErrNo::Overflow},
    {"abc", 0, ErrNo::TypeMismatch},              {"", 0, ErrNo::TypeMismatch},
    {"-", 0, ErrNo::TypeMismatch},                {"1.2.3", 0, ErrNo::TypeMismatch},
};

// The same rules hold at 32 bits. -2147483648.5 rounds to the even -2147483648 and fits, while
// 2147483647.5 rounds to 2147483648 and overflows. "12 sq ft" is no number.
const WholeCase kInt32Cases[] = {
    {"12.5", 12, Ok},      {"13.5", 14, Ok},      {"-3", -3, Ok},        {"1,250", 1250, Ok},
    {"2147483647", 2147483647, Ok},               {"-2147483648", -2147483648LL, Ok},
    {"-2147483648.5", -2147483648LL, Ok},         {"2.5E3", 2500, Ok},
    {"2147483647.5", 0, ErrNo::Overflow},         {"2147483648", 0, ErrNo::Overflow},
    {"9999999999", 0, ErrNo::Overflow},           {"1e10", 0, ErrNo::Overflow},
    {"-1e10", 0, ErrNo::Overflow},
    {"x", 0, ErrNo::TypeMismatch},                {"+", 0, ErrNo::TypeMismatch},
    {"12 sq ft", 0, ErrNo::TypeMismatch},
};

using ConversionTest = InLocale;

TEST_P(ConversionTest, ToInt16RoundsHalfToEvenAndChecksRange) {
    for (const WholeCase& c : kInt16Cases) {
        const QString text = localised(c.text);
        SCOPED_TRACE(show(text));
        // got is written only inside the lambda, and it is checked only on rows expected to
        // succeed.
        std::int16_t got = 0;
        EXPECT_EQ(RaisedError([&] { got = Num::ToInt16(text); }), c.error);
        if (c.error == Ok) {
            EXPECT_EQ(got, c.value);
        }
    }
}

TEST_P(ConversionTest, ToInt32RoundsHalfToEvenAndChecksRange) {
    for (const WholeCase& c : kInt32Cases) {
        const QString text = localised(c.text);
        SCOPED_TRACE(show(text));
        std::int32_t got = 0;
        EXPECT_EQ(RaisedError([&] { got = Num::ToInt32(text); }), c.error);
        if (c.error == Ok) {
            EXPECT_EQ(got, c.value);
        }
    }
}

struct RealCase {
    const char* text;  // localised
    double value;
    int error;
};

// 3.4E38 is below FLT_MAX and fits, while 3.5E38 is above it and overflows. 1E-50 is too small for
// a float and reads as 0 without an error.
const RealCase kFloatCases[] = {
    {"0.0525", 0.0525, Ok},        {" .0525", 0.0525, Ok},       {"1,250.5", 1250.5, Ok},
    {"-3.25", -3.25, Ok},          {"2.5", 2.5, Ok},             {"3.4E38", 3.4e38, Ok},
    {"-3.4E38", -3.4e38, Ok},      {"1E-50", 0, Ok},             {"0", 0, Ok},
    {"9E99", 0, ErrNo::Overflow},  {"-9E99", 0, ErrNo::Overflow}, {"3.5E38", 0, ErrNo::Overflow},
    {"1E999", 0, ErrNo::Overflow}, {"abc", 0, ErrNo::TypeMismatch}, {"", 0, ErrNo::TypeMismatch},
    {"1.5$", 0, ErrNo::TypeMismatch},
};

TEST_P(ConversionTest, ToFloatReadsTheNearestFloatAndChecksRange) {
    for (const RealCase& c : kFloatCases) {
        const QString text = localised(c.text);
        SCOPED_TRACE(show(text));
        // -1 differs from the expected 0 of the "0" and "1E-50" rows, so those rows prove that
        // ToFloat wrote a value.
        float got = -1;
        EXPECT_EQ(RaisedError([&] { got = Num::ToFloat(text); }), c.error);
        if (c.error == Ok) {
            EXPECT_EQ(got, static_cast<float>(c.value));
        }
    }
}

// 1E308 fits a double and 1E309 overflows. 1E-400 reads as 0 without an error, an exponent of
// twenty digits still raises Overflow rather than TypeMismatch, and leading zeros are accepted.
const RealCase kDoubleCases[] = {
    {"2.5e-3", 0.0025, Ok},        {"1,234,567.891", 1234567.891, Ok}, {"9E99", 9e99, Ok},
    {"1E308", 1e308, Ok},          {"-1E308", -1e308, Ok},            {"1E-400", 0, Ok},
    {"0.000000000000000000001", 1e-21, Ok},                           {"00012.5", 12.5, Ok},
    {"1E309", 0, ErrNo::Overflow}, {"-1E309", 0, ErrNo::Overflow},
    {"1E99999999999999999999", 0, ErrNo::Overflow},
    {"e", 0, ErrNo::TypeMismatch}, {"1 2", 0, ErrNo::TypeMismatch},
};

TEST_P(ConversionTest, ToDoubleReadsTheNearestDoubleAndChecksRange) {
    for (const RealCase& c : kDoubleCases) {
        const QString text = localised(c.text);
        SCOPED_TRACE(show(text));
        double got = -1;
        EXPECT_EQ(RaisedError([&] { got = Num::ToDouble(text); }), c.error);
        if (c.error == Ok) {
            EXPECT_EQ(got, c.value);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ConversionTest, ::testing::Values("en_US", "de_DE"), LocaleName);

TEST(Rounding, WholeNumbersRoundHalfToEvenAndCheckRange) {
    struct Case {
        double value;
        long long expected;
        int error;
    };
    // 0.49999999999999994, the largest double below 0.5, must give 0, since adding 0.5 and
    // flooring would round that sum up to 1.0. -0.5 goes to the even 0 and -1.5 to -2. NaN and
    // infinity raise Overflow.
    const Case cases[] = {
        {2.5, 2, Ok},         {3.5, 4, Ok},          {-2.5, -2, Ok},         {-0.5, 0, Ok},
        {0.49999999999999994, 0, Ok},                {-1.5, -2, Ok},         {1234.7, 1235, Ok},
        {32767.49, 32767, Ok}, {-32768.5, -32768, Ok}, {32767.5, 0, ErrNo::Overflow},
        {-32768.51, 0, ErrNo::Overflow},             {1e300, 0, ErrNo::Overflow},
        {std::numeric_limits<double>::infinity(), 0, ErrNo::Overflow},
        {std::numeric_limits<double>::quiet_NaN(), 0, ErrNo::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::int16_t got = 0;
        EXPECT_EQ(RaisedError([&] { got = Num::RoundToInt16(c.value); }), c.error);
        if (c.error == Ok) {
            EXPECT_EQ(got, c.expected);
        }
    }
    // 40000.5 fits 32 bits but not 16, and halves still go to even: 2147483646.5 gives 2147483646.
    const Case wide[] = {
        {2147483646.5, 2147483646, Ok}, {2147483647.4, 2147483647, Ok}, {-2147483648.5, -2147483648LL, Ok},
        {2147483647.5, 0, ErrNo::Overflow}, {-2147483649.0, 0, ErrNo::Overflow}, {40000.5, 40000, Ok},
    };
    for (const Case& c : wide) {
        SCOPED_TRACE(c.value);
        std::int32_t got = 0;
        EXPECT_EQ(RaisedError([&] { got = Num::RoundToInt32(c.value); }), c.error);
        if (c.error == Ok) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

// ---- Format patterns -----------------------------------------------------------------------------

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;  // localised
};

// "0" forces a digit and "#" writes one only where the number has it, but the whole part is never
// cut, so 99999.995 carries to 100000.00. Unlike the integer conversions, halves here round away
// from zero: 2.5 gives 3 and -0.5 gives -1, while -0.04 at one decimal gives "0.0" with no minus
// sign. The double nearest 2.675 lies just below it and still gives 2.68. "%" multiplies by 100,
// the minus sign goes before a leading "$", and quoted text is copied as written.
const FormatCase kFormatCases[] = {
    // Money: two decimals, no grouping.
    {12.5, "####0.#0", "12.50"},       {12, "####0.#0", "12.00"},         {0, "####0.#0", "0.00"},
    {1250.5, "####0.#0", "1250.50"},   {-3.25, "####0.#0", "-3.25"},      {650, "####0.#0", "650.00"},
    {0.5, "####0.#0", "0.50"},         {1234567.891, "####0.#0", "1234567.89"},
    {0.005, "####0.#0", "0.01"},       {-0.004, "####0.#0", "0.00"},      {-0.005, "####0.#0", "-0.01"},
    {0.125, "####0.#0", "0.13"},       {99999.995, "####0.#0", "100000.00"},
    {52.5, "###0.#0", "52.50"},        {1052.5, "###0.#0", "1052.50"},    {7, "###0.#0", "7.00"},
    // Half away from zero on the shortest text of the number, not on its binary noise.
    {2.675, "0.00", "2.68"},           {static_cast<double>(2.675f), "0.00", "2.68"},
    {1.005, "0.00", "1.01"},           {static_cast<double>(1.005f), "0.00", "1.01"},
    {0.1 + 0.2, "0.00", "0.30"},       {static_cast<double>(0.1f) + static_cast<double>(0.2f), "0.00", "0.30"},
    {static_cast<double>(0.1f + 0.2f), "0.0", "0.3"}, {1234567.25, "0.00", "1234567.25"},
    {16777217.0, "0", "16777217"},     {10000010240.0, "0", "10000010240"},
    {2.5, "0", "3"},                   {0.4, "0", "0"},                    {-0.5, "0", "-1"},
    {1234, "0", "1234"},               {1e20, "0", "100000000000000000000"},
    {0.05, "0.0", "0.1"},              {12.34, "0.0", "12.3"},            {-0.04, "0.0", "0.0"},
    {1234.5, "0.00", "1234.50"},       {0.0001, "0.00", "0.00"},
    // Grouping only with ",".
    {1234.5, "#,##0.00", "1,234.50"},  {0, "#,##0.00", "0.00"},           {100, "#,##0.00", "100.00"},
    {1234567.891, "#,##0.00", "1,234,567.89"}, {999.995, "#,##0.00", "1,000.00"},
    {-1234.5, "#,##0.00", "-1,234.50"}, {0.5, "#,##0.00", "0.50"},        {123456, "#,##0", "123,456"},
    // "#" only where the number has a digit; literals and percent.
    {12, "0.##", "12"},                {12.5, "0.##", "12.5"},            {0.5, "#.00", ".50"},
    {0.5, "0%", "50%"},                {0.0525, "0.00%", "5.25%"},        {3.5, "$0.00", "$3.50"},
    {-3.5, "$0.00", "-$3.50"},         {2, "0.00 \"days\"", "2.00 days"},
};

using FormatTest = InLocale;

TEST_P(FormatTest, FormatsWithThePattern) {
    for (const FormatCase& c : kFormatCases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        // Only the expected text is localised, not the pattern, so '.' and ',' in a pattern mean
        // decimal and grouping in every locale.
        EXPECT_EQ(show(Num::Format(c.value, QString::fromLatin1(c.pattern))), show(localised(c.expected)));
    }
}

// Grouped output must pass the numeric test and convert back to the same value, so Format's group
// separator is the one the conversion reads.
TEST_P(FormatTest, GroupedAmountsReadBackByTheLocaleAwareConversion) {
    for (double value : {0.0, 0.5, 1234.5, -98765.43, 1234567.89}) {
        const QString shown = Num::Format(value, QStringLiteral("#,##0.00"));
        SCOPED_TRACE(show(shown));
        ASSERT_TRUE(Num::IsNumeric(shown));
        EXPECT_DOUBLE_EQ(Num::ToDouble(shown), value);
    }
}

struct PercentCase {
    double value;
    int decimals;
    const char* expected;  // localised
};

// decimals counts the digits after the point of the percentage. 0.125 with none is 12.5%, shown as
// 13%, a half rounded away from zero. Grouping appears above 999, as in 1,250.000%.
const PercentCase kPercentCases[] = {
    {0.0525, 3, "5.250%"},   {0, 3, "0.000%"},        {0.05, 3, "5.000%"},   {1, 3, "100.000%"},
    {12.5, 3, "1,250.000%"}, {-0.0525, 3, "-5.250%"}, {static_cast<double>(0.0525f), 3, "5.250%"},
    {0.123456, 2, "12.35%"}, {0.125, 0, "13%"},       {0.07, 3, "7.000%"},   {0.0000004, 3, "0.000%"},
};

TEST_P(FormatTest, PercentWithDecimals) {
    for (const PercentCase& c : kPercentCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(show(Num::FormatPercent(c.value, c.decimals)), show(localised(c.expected)));
    }
    // Without a decimals argument, three are shown.
    EXPECT_EQ(show(Num::FormatPercent(0.0525)), show(localised("5.250%")));
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatTest, ::testing::Values("en_US", "de_DE"), LocaleName);

// ---- Default texts of numbers --------------------------------------------------------------------

struct FloatTextCase {
    float value;
    const char* expected;  // localised
};

// Floats show at most seven significant digits: 2.0f/3.0f shows 0.6666667, and 0.1f + 0.2f shows
// 0.3. A whole part of more than seven digits switches to exponent form, as in "1.677722E+07", and
// so do values below 0.0001. The exponent carries a sign and at least two digits, and -0.0 shows
// as 0.
const FloatTextCase kFloatTextCases[] = {
    {0.0525f, "0.0525"},       {1250.0f, "1250"},        {12.5f, "12.5"},         {-3.25f, "-3.25"},
    {0.0f, "0"},               {-0.0f, "0"},             {0.1f + 0.2f, "0.3"},    {1.1f * 3.0f, "3.3"},
    {2.675f, "2.675"},         {0.3333333f, "0.3333333"}, {2.0f / 3.0f, "0.6666667"},
    {1234567.0f, "1234567"},   {100000.0f, "100000"},    {16777216.0f, "1.677722E+07"},
    {12345678.0f, "1.234568E+07"}, {0.0001f, "0.0001"},  {0.00001f, "1E-05"},     {1e20f, "1E+20"},
    {-2.5e-7f, "-2.5E-07"},    {FLT_MAX, "3.402823E+38"}, {52.5f, "52.5"},
};

using DefaultTextTest = InLocale;

TEST_P(DefaultTextTest, FloatTextShowsAtMostSevenDigits) {
    for (const FloatTextCase& c : kFloatTextCases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(show(Num::FloatText(c.value)), show(localised(c.expected)));
    }
}

// What the conversion to text writes, the locale-aware conversion reads back as the same float.
TEST_P(DefaultTextTest, FloatTextReadsBackAsTheSameFloat) {
    // For each listed value, seven digits are enough to read back the identical float, and the
    // text passes the numeric test in either locale.
    for (float value : {0.0525f, 0.07f, 1250.5f, -3.25f, 0.1f + 0.2f, 99999.99f, 1e-6f, 1e20f}) {
        const QString text = Num::FloatText(value);
        SCOPED_TRACE(show(text));
        ASSERT_TRUE(Num::IsNumeric(text));
        EXPECT_EQ(Num::ToFloat(text), value);
    }
}

struct DoubleTextCase {
    double value;
    const char* expected;  // localised
};

// Doubles show fifteen significant digits, so 1/3 shows fifteen threes. The fifteen-digit
// 123456789012345 stays plain, while 1E15, with sixteen digits, takes exponent form.
const DoubleTextCase kDoubleTextCases[] = {
    {0.1 + 0.2, "0.3"},          {1.0 / 3.0, "0.333333333333333"}, {1250, "1250"},
    {1e15, "1E+15"},             {123456789012345.0, "123456789012345"}, {0.0525, "0.0525"},
    {-0.0, "0"},                 {1e-5, "1E-05"},                    {0.0001, "0.0001"},
    {-2.5, "-2.5"},              {1.5e300, "1.5E+300"},              {2.0 / 3.0, "0.666666666666667"},
};

TEST_P(DefaultTextTest, DoubleTextShowsAtMostFifteenDigits) {
    for (const DoubleTextCase& c : kDoubleTextCases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(show(Num::DoubleText(c.value)), show(localised(c.expected)));
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, DefaultTextTest, ::testing::Values("en_US", "de_DE"), LocaleName);

// ---- Dates ---------------------------------------------------------------------------------------

TEST(DateTexts, FollowTheLocaleWithFourDigitYears) {
    struct Case {
        const char* locale;
        QDate date;
        const char* shortText;
        const char* longText;
    };
    // Short texts follow the locale's order and separators with four-digit years, and long texts
    // spell out the weekday and month in the locale's language.
    const Case cases[] = {
        {"en_US", QDate(2024, 3, 5), "3/5/2024", "Tuesday, March 5, 2024"},
        {"en_US", QDate(1999, 12, 31), "12/31/1999", "Friday, December 31, 1999"},
        {"de_DE", QDate(2024, 3, 5), "05.03.2024", "Dienstag, 5. März 2024"},
        {"de_DE", QDate(1999, 12, 31), "31.12.1999", "Freitag, 31. Dezember 1999"},
    };
    for (const Case& c : cases) {
        LocaleScope scope(QString::fromLatin1(c.locale));
        SCOPED_TRACE(c.shortText);
        EXPECT_EQ(show(Num::ShortDateText(c.date)), c.shortText);
        EXPECT_EQ(show(Num::LongDateText(c.date)), c.longText);
        // An invalid QDate gives the empty text in every locale.
        EXPECT_EQ(Num::ShortDateText(QDate()), QString());
    }
}

}  // namespace
