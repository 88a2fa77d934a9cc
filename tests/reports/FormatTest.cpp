// Bound values print alike in every locale.
#include "reports/ReportDocument.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

TEST(ReportFormats, ValuesPrintTheSameInEveryLocale) {
    const struct {
        QVariant value;
        const char* format;
        const char* printed;
    } cases[] = {
        {950, "0", "950"},
        {1.5, "0.0", "1.5"},
        {2.0, "0.0", "2.0"},
        {650.0, "0.00", "650.00"},
        {0.0, "0.00", "0.00"},
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567.25, "#,##0.00", "1,234,567.25"},
        {QString("2"), "0.00", "2.00"},
        {QString("Split"), "0.00", "Split"},
        {QVariant(), "0.00", ""},
        {QDate(2026, 12, 15), "MM/dd/yyyy", "12/15/2026"},
        {QDate(2026, 12, 15), "dddddd", "Tuesday, December 15, 2026"},
        {QString("2026-03-02"), "MM/dd/yyyy", "03/02/2026"},
        {QString("03/14/1980"), "MM/dd/yyyy", "03/14/1980"},
        {QString("3/4/1980"), "MM/dd/yyyy", "03/04/1980"},
        {QString("14/03/1980"), "MM/dd/yyyy", "14/03/1980"},
        {QString("3/4/1980"), "dddddd", "Tuesday, March 4, 1980"},
        {QString("soon"), "MM/dd/yyyy", "soon"},
        {QString("YES"), "", "YES"},
    };
    // The default locale is saved here and restored after the loop, so later tests do not run
    // under French.
    const QLocale before;
    for (QLocale::Language language : {QLocale::English, QLocale::German, QLocale::French}) {
        QLocale::setDefault(QLocale(language));
        for (const auto& c : cases) {
            SCOPED_TRACE(QString("%1 %2 %3").arg(QLocale(language).name(), c.value.toString(), c.format).toStdString());
            // In all three locales the expected texts use '.' for decimals, ',' for grouping and
            // English day and month names. Texts that read as neither a number nor a date, such as
            // "Split", "soon" or "14/03/1980" with month 14, print unchanged, and a null value
            // prints empty.
            EXPECT_EQ(ReportValueText(c.value, c.format), c.printed);
        }
    }
    QLocale::setDefault(before);
}
