// The company row and the authorized users.
#include "recordstore/RecordStore.h"

using namespace storeval;

namespace {

constexpr char kCompanyFields[] = "CompanyFields";
// The key of the one company row.
const QVariant kCompanyRow = QVariant(qlonglong(1));

// Elements 0 to 11: Business .. InsuranceCo; then TaxRate, LateFee, Terms.
QVariantList companyValues(const QStringList& f, float taxRate, float lateFee, std::int16_t terms) {
    QVariantList v;
    for (int i = 0; i < 12; ++i) v << text(at(f, i, kCompanyFields));
    v << whole(terms) << amount(lateFee) << amount(taxRate);
    return v;
}

}  // namespace

bool SqlRecordStore::AddCompany(const Texts& companyFields, float taxRate, float lateFee,
                                std::int16_t terms) {
    const QVariantList values = QVariantList{kCompanyRow} + companyValues(companyFields, taxRate, lateFee, terms);
    sql::Transaction tx(db());
    if (rows::exists(db(), tables::Config, kCompanyRow)) return false;
    rows::insert(db(), tables::Config, tables::Config.names(), values);
    tx.commit();
    return true;
}

// Rewrites the one company row; stores it when the row is missing, so that the business keeps
// exactly one company record either way.
bool SqlRecordStore::UpdateCompany(const Texts& companyFields, float taxRate, float lateFee,
                                   std::int16_t terms) {
    const QVariantList values = companyValues(companyFields, taxRate, lateFee, terms);
    sql::Transaction tx(db());
    const int changed = rows::update(db(), tables::Config, tables::Config.names(1), values,
                                     tables::Config["ConfigID"], kCompanyRow);
    if (changed == 0) rows::insert(db(), tables::Config, tables::Config.names(), QVariantList{kCompanyRow} + values);
    tx.commit();
    return true;
}

Recordset SqlRecordStore::GetCompany() {
    static const QByteArray sqlText = tables::selectText(tables::Config, tables::Config.names(1));
    return read(sqlText);
}

Recordset SqlRecordStore::GetUsers() {
    static const QByteArray sqlText =
        tables::selectText(tables::Users, {tables::Users["UserName"], tables::Users["UserID"]}, " ORDER BY rowid");
    return read(sqlText);
}

// Deletes the user only when both the identifier and the name match the stored user.
bool SqlRecordStore::DeleteUser(const QString& userId, const QString& userName) {
    sql::Transaction tx(db());
    const int changed = db().exec("DELETE FROM tblUsers WHERE UserID = ? AND UserName = ?",
                                  {text(userId), text(userName)});
    if (changed != 1) return false;
    tx.commit();
    return true;
}
