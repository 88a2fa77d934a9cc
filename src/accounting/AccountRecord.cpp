/*
 * Builds the text and amount arrays a rent statement or payment is stored with, from the texts an
 * accounting window holds, and draws the record's new identifier from the store's counter.
 * MakeAccountArrays converts each amount through amountOf, which turns a type mismatch into 0 only
 * when asked. SetRecordNumber must follow it, since it writes into fields the arrays start with
 * empty.
 */
#include "accounting/AccountRecord.h"

#include "platform/Money.h"
#include "platform/RunError.h"
#include "kit/NextRecordID.h"

namespace AccountRecord {

namespace {

// The amount of a text as the store takes it: the locale-aware conversion rounded to the cent,
// as the float nearest those cents (6 from 131,072.00 on). With Mismatch::LeaveZero a text that
// is no number gives 0.
float amountOf(const QString& text, Mismatch mismatch) {
    try {
        return Money::ToStore(Money::ToCents(text));
    } catch (const RunError& e) {
        // Only a type mismatch under LeaveZero is absorbed; under Raise, or for any other error
        // number, the error goes on to the caller.
        if (e.number() == ErrNo::TypeMismatch && mismatch == Mismatch::LeaveZero) return 0.0f;
        throw;
    }
}

// The old balance and the charges: an empty text is 0 without a conversion.
float amountOrZero(const QString& text, Mismatch mismatch) {
    return text.isEmpty() ? 0.0f : amountOf(text, mismatch);
}

}  // namespace

int LastDataLabel(Kind kind) {
    return kind == Kind::Statement ? kAmountDue : kBalance;
}

int BoxCount(Kind kind) {
    return kind == Kind::Statement ? kChargeBoxes : kChargeBoxes + 1;
}

QString FullName(const QString& last, const QString& first, const QString& middle) {
    return first + QLatin1Char(' ') + middle + QLatin1Char(' ') + last;
}

AccountArrays MakeAccountArrays(Kind kind, const AccountEntry& e, Mismatch mismatch) {
    const bool payment = kind == Kind::Payment;
    AccountArrays a;
    // The fields start as 17 empty texts and the amounts as zeros, so what no step below fills
    // stays empty or 0: field 16 and the last amount.
    a.fields = QStringList(kFieldCount);
    a.amounts = QList<float>(payment ? kPaymentAmountCount : kInvoiceAmountCount, 0.0f);
    const QString& last = e.data.value(0);
    for (int i = 0; i < kRenterLabels; ++i) a.fields[i] = e.data.value(i);
    if (payment) a.fields[12] = e.payType;

    a.amounts[0] = amountOrZero(e.data.value(kOldBalance), mismatch);
    for (int b = 0; b < kChargeBoxes; ++b) a.amounts[1 + b] = amountOrZero(e.boxes.value(b), mismatch);
    a.amounts[9] = amountOf(e.data.value(kSubTotal), mismatch);
    a.amounts[10] = amountOf(e.data.value(kTax), mismatch);
    a.amounts[11] = amountOf(e.data.value(kAmountDue), mismatch);
    if (payment) {
        a.amounts[12] = amountOf(e.boxes.value(kPaymentBox), mismatch);
        a.amounts[13] = amountOf(e.data.value(kBalance), mismatch);
    }

    // The payment's type takes field 12, so its name and renter identifier move up one: statement
    // 12 and 13, payment 13 and 14.
    const int nameElement = payment ? 13 : 12;
    a.fields[nameElement] = FullName(last, e.data.value(1), e.data.value(2));
    a.fields[nameElement + 1] = e.renterId;
    return a;
}

void SetRecordNumber(Kind kind, AccountArrays& arrays, const QString& id) {
    arrays.fields[15] = id;
    if (kind == Kind::Statement) arrays.fields[14] = arrays.fields[15];
}

QString NextAccountID(Kind kind, std::int32_t& number) {
    const bool statement = kind == Kind::Statement;
    const QString prefix = statement ? QStringLiteral("S-") : QStringLiteral("P-");
    const QString id = statement
                           ? NextRecordIDOrRaise(prefix, &IRecordStore::GetNewInvoiceID, QStringLiteral("NewInvoiceID"))
                           : NextRecordIDOrRaise(prefix, &IRecordStore::GetNewPaymentID, QStringLiteral("NewPaymentID"));
    // The number is the text after the prefix: "S-1024" gives 1024, and a tail that is no integer
    // gives 0 from toInt.
    number = id.mid(prefix.size()).toInt();
    return id;
}

}  // namespace AccountRecord
