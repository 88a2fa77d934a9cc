// Rent statements and payments. Each carries the renter's balance forward: the statement's
// amount due, or the balance after the payment, becomes the renter's BalDue in the same
// transaction. A record for a renter who is not stored is refused, and so is one whose old
// balance is no longer the renter's BalDue (a statement or payment stored meanwhile from the
// other window would otherwise be lost from the balance).
#include "recordstore/RecordStore.h"

#include <cmath>

using namespace storeval;

namespace {

constexpr char kInvoiceFields[] = "InvoiceFields";
constexpr char kInvoiceAmounts[] = "InvoiceAmounts";
constexpr char kPaymentFields[] = "PaymentFields";
constexpr char kPaymentAmounts[] = "PaymentAmounts";

// True when the renter is stored and the old balance is the renter's BalDue to the cent (a
// BalDue without a value counts as 0). Both are rounded to whole cents, halves away from zero,
// as the windows show them.
bool oldBalanceIsCurrent(sql::Database& db, const QString& renterId, float oldBalance) {
    const QVariant stored = db.scalar("SELECT coalesce(BalDue, 0) FROM tblRenters WHERE RenterID = ?", {text(renterId)});
    if (stored.isNull()) return false;
    return std::llround(stored.toDouble() * 100.0) == std::llround(double(oldBalance) * 100.0);
}

}  // namespace

bool SqlRecordStore::AddInvoice(const Texts& invoiceFields, const Amounts& invoiceAmounts, const QDate& date) {
    const QString id = at(invoiceFields, 15, kInvoiceFields);
    const QString renterId = at(invoiceFields, 13, kInvoiceFields);
    const float amountDue = at(invoiceAmounts, 11, kInvoiceAmounts);
    QVariantList values{text(id), text(at(invoiceFields, 14, kInvoiceFields)), storeval::date(date),
                        text(renterId), text(at(invoiceFields, 12, kInvoiceFields))};
    for (int i = 0; i <= 11; ++i) values << text(at(invoiceFields, i, kInvoiceFields));
    values << amount(at(invoiceAmounts, 0, kInvoiceAmounts)) << amount(0.0f);  // OldBal, Deposit
    for (int i = 1; i <= 11; ++i) values << amount(at(invoiceAmounts, i, kInvoiceAmounts));

    const float oldBalance = at(invoiceAmounts, 0, kInvoiceAmounts);
    return addNewRecord(Counter::Invoice, id, [&](sql::Database& db, const QString& storedId) {
        if (!oldBalanceIsCurrent(db, renterId, oldBalance)) return false;
        if (values[1] == values[0]) values[1] = text(storedId);  // the statement number is its identifier
        values[0] = text(storedId);
        if (rows::update(db, tables::Renters, {tables::Renters["BalDue"]}, {amount(amountDue)},
                         tables::Renters["RenterID"], text(renterId)) != 1)
            return false;
        rows::insert(db, tables::Invoices, tables::Invoices.names(), values);
        return true;
    });
}

// No statement number comes with a payment: its InvoiceID stays empty (NULL).
bool SqlRecordStore::AddPayment(const Texts& paymentFields, const Amounts& paymentAmounts, const QDate& date) {
    const QString id = at(paymentFields, 15, kPaymentFields);
    const QString renterId = at(paymentFields, 14, kPaymentFields);
    const float balance = at(paymentAmounts, 13, kPaymentAmounts);
    QVariantList values{text(id), storeval::date(date), text(renterId), text(at(paymentFields, 13, kPaymentFields))};
    for (int i = 0; i <= 12; ++i) values << text(at(paymentFields, i, kPaymentFields));  // names .. PayType
    values << amount(at(paymentAmounts, 0, kPaymentAmounts)) << amount(0.0f);            // OldBal, Deposit
    for (int i = 1; i <= 13; ++i) values << amount(at(paymentAmounts, i, kPaymentAmounts));

    const float oldBalance = at(paymentAmounts, 0, kPaymentAmounts);
    return addNewRecord(Counter::Payment, id, [&](sql::Database& db, const QString& storedId) {
        if (!oldBalanceIsCurrent(db, renterId, oldBalance)) return false;
        values[0] = text(storedId);
        if (rows::update(db, tables::Renters, {tables::Renters["BalDue"], tables::Renters["LastPayDate"]},
                         {amount(balance), storeval::date(date)}, tables::Renters["RenterID"], text(renterId)) != 1)
            return false;
        static const QStringList columns = tables::Payments.namesExcept({"InvoiceID"});
        rows::insert(db, tables::Payments, columns, values);
        return true;
    });
}
