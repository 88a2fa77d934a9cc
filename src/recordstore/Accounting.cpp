// Rent statements and payments. Each carries the renter's balance forward: the statement's
// amount due, or the balance after the payment, becomes the renter's BalDue in the same
// transaction. A record for a renter who is not stored is refused.
#include "recordstore/RecordStore.h"

using namespace storeval;

namespace {

constexpr char kInvoiceFields[] = "InvoiceFields";
constexpr char kInvoiceAmounts[] = "InvoiceAmounts";
constexpr char kPaymentFields[] = "PaymentFields";
constexpr char kPaymentAmounts[] = "PaymentAmounts";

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

    return addNewRecord(Counter::Invoice, id, [&](sql::Database& db, const QString& storedId) {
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

    return addNewRecord(Counter::Payment, id, [&](sql::Database& db, const QString& storedId) {
        values[0] = text(storedId);
        if (rows::update(db, tables::Renters, {tables::Renters["BalDue"], tables::Renters["LastPayDate"]},
                         {amount(balance), storeval::date(date)}, tables::Renters["RenterID"], text(renterId)) != 1)
            return false;
        static const QStringList columns = tables::Payments.namesExcept({"InvoiceID"});
        rows::insert(db, tables::Payments, columns, values);
        return true;
    });
}
