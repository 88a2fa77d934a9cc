#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The company record (tblConfig, one row) as the company windows hand it to the store.
namespace CompanyRecord {

// The twelve texts of the record, in the order of the window's boxes and of CompanyFields.
enum Field { Business, Owner, Add1, Add2, City, State, Zip, Country, Phone1, Email, WebURL, InsuranceCo };
inline constexpr int kTextCount = 12;

// CompanyFields: 13 texts from the boxes' (trimmed) texts 0 to 11; State, Zip and Country
// upper-cased, Email and WebURL lower-cased; element 12 empty.
QStringList MakeCompanyFields(const QStringList& boxTexts);

// One entry of the tax-rate list: the text the list shows and the rate it stands for.
struct TaxRateEntry {
    QString text;  // " .0525"
    float rate;    // 0.0525
};
// The 63 entries: 0 to 0.05 in steps of 0.005, then 0.0525 to 0.18 in steps of 0.0025.
const QList<TaxRateEntry>& TaxRateList();

}  // namespace CompanyRecord
