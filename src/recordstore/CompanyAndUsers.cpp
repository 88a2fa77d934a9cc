// The company row and the authorized users.
#include "recordstore/RecordStore.h"

using namespace storeval;

namespace {

constexpr char kCompanyFields[] = "CompanyFields";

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
    const QVariantList values = companyValues(companyFields, taxRate, lateFee, terms);
    sql::Transaction tx(db());
    if (db().scalar("SELECT count(*) FROM tblConfig").toLongLong() != 0) return false;
    db().exec("INSERT INTO tblConfig (ConfigID, Business, Owner, Add1, Add2, City, State, Zip,"
              " Country, Phone1, Email, WebURL, InsuranceCo, Terms, LateFee, TaxRate)"
              " VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              values);
    tx.commit();
    return true;
}

// Rewrites the one company row; stores it when the row is missing, so that the business keeps
// exactly one company record either way.
bool SqlRecordStore::UpdateCompany(const Texts& companyFields, float taxRate, float lateFee,
                                   std::int16_t terms) {
    const QVariantList values = companyValues(companyFields, taxRate, lateFee, terms);
    sql::Transaction tx(db());
    const int changed = db().exec("UPDATE tblConfig SET Business = ?, Owner = ?, Add1 = ?, Add2 = ?,"
                                  " City = ?, State = ?, Zip = ?, Country = ?, Phone1 = ?, Email = ?,"
                                  " WebURL = ?, InsuranceCo = ?, Terms = ?, LateFee = ?, TaxRate = ?",
                                  values);
    if (changed == 0)
        db().exec("INSERT INTO tblConfig (ConfigID, Business, Owner, Add1, Add2, City, State, Zip,"
                  " Country, Phone1, Email, WebURL, InsuranceCo, Terms, LateFee, TaxRate)"
                  " VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  values);
    tx.commit();
    return true;
}

Recordset SqlRecordStore::GetCompany() {
    return read("SELECT Business, Owner, Add1, Add2, City, State, Zip, Country, Phone1, Email,"
                " WebURL, InsuranceCo, Terms, LateFee, TaxRate FROM tblConfig");
}

Recordset SqlRecordStore::GetUsers() {
    return read("SELECT UserName, UserID FROM tblUsers ORDER BY rowid");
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
