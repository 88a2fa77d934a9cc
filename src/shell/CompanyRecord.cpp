#include "shell/CompanyRecord.h"

namespace CompanyRecord {

QStringList MakeCompanyFields(const QStringList& boxTexts) {
    QStringList fields;
    for (int i = 0; i < kTextCount; ++i) {
        QString text = boxTexts.value(i);
        if (i == State || i == Zip || i == Country) text = text.toUpper();
        if (i == Email || i == WebURL) text = text.toLower();
        fields << text;
    }
    fields << QString();  // the last element is always empty
    return fields;
}

namespace {
// A rate in ten-thousandths as the list writes it: a point and the digits of the fraction, no
// zero before the point, trailing zeros dropped but at least two digits after the point.
QString entryText(int tenThousandths) {
    QString digits = QStringLiteral("%1").arg(tenThousandths, 4, 10, QLatin1Char('0'));
    while (digits.size() > 2 && digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    const QString blanks = tenThousandths <= 1525 ? QStringLiteral(" ") : QStringLiteral("  ");
    return blanks + QLatin1Char('.') + digits;
}
}  // namespace

const QList<TaxRateEntry>& TaxRateList() {
    static const QList<TaxRateEntry> list = [] {
        QList<TaxRateEntry> entries;
        for (int v = 0; v <= 500; v += 50) entries.append({entryText(v), float(v) / 10000.0f});
        for (int v = 525; v <= 1800; v += 25) entries.append({entryText(v), float(v) / 10000.0f});
        return entries;
    }();
    return list;
}

}  // namespace CompanyRecord
