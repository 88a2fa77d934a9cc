#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The rent statement and the rent payment as the two accounting windows hand them to the store
// (AddInvoice, AddPayment): a text array, an amount array and the date. Everything here works
// without a window.
namespace AccountRecord {

enum class Kind { Statement, Payment };

// ---- the window's controls, by index ----
inline constexpr int kRenterLabels = 12;   // lblData(0) .. lblData(11): names, address, building, unit
inline constexpr int kOldBalance = 12;     // lblData(12)
inline constexpr int kSubTotal = 13;       // lblData(13)
inline constexpr int kTax = 14;            // lblData(14)
inline constexpr int kAmountDue = 15;      // lblData(15): the statement's total, the payment's amount due
inline constexpr int kBalance = 16;        // lblData(16): the payment's account balance
inline constexpr int kChargeBoxes = 8;     // txtBox(0) .. txtBox(7): rent .. late charge
inline constexpr int kPaymentBox = 8;      // txtBox(8): the payment amount

// lblData's highest index and txtBox's box count of each window.
int LastDataLabel(Kind kind);
int BoxCount(Kind kind);

// ---- the arrays ----
inline constexpr int kFieldCount = 17;             // InvoiceFields and PaymentFields
inline constexpr int kInvoiceAmountCount = 13;     // InvoiceAmounts
inline constexpr int kPaymentAmountCount = 15;     // PaymentAmounts

// What the window holds when its save builds the arrays (after the recompute and the trim).
struct AccountEntry {
    QStringList data;     // the captions of lblData(0) .. lblData(15) (payment: 16)
    QStringList boxes;    // the texts of txtBox(0) .. txtBox(7) (payment: 8)
    QString payType;      // the payment: the caption of the first option button that is on
    QString renterId;     // the caption of lblID
};

struct AccountArrays {
    QStringList fields;   // 17 texts, the last always empty
    QList<float> amounts; // 13 (statement) or 15 (payment) amounts, the last always 0
};

// How a conversion that finds no number (RunError 13) is met: the statement save ends in its
// error box, the payment save leaves the amount 0 and goes on. Any other error is raised.
enum class Mismatch { Raise, LeaveZero };

// The renter's full name: first, one blank, middle, one blank, last, joined untrimmed
// ("Lena  Moreau" without a middle name).
QString FullName(const QString& last, const QString& first, const QString& middle);

// Every element but the record's number, in the save's order: the names and address (0 to 11),
// the payment type (payment 12), the old balance (0 when its caption is empty), the eight charges
// (0 for an empty box), sub total, tax and amount due, the payment's amount paid and balance, the
// full name and the renter's identifier. An amount is its text's amount in cents (the
// locale-aware conversion rounded to the cent) as the 32-bit float nearest it; an amount of
// 131,072.00 or more raises 6, since a float no longer carries every cent.
AccountArrays MakeAccountArrays(Kind kind, const AccountEntry& entry, Mismatch mismatch);

// The record's number: the statement's in elements 15 and 14, the payment's in element 15.
void SetRecordNumber(Kind kind, AccountArrays& arrays, const QString& id);

// A new number from the store's counter (GetNewInvoiceID: "S-", GetNewPaymentID: "P-"), set into
// the caller's variable; returns the identifier. A counter that cannot be read raises (never 13
// or 94), so the save ends in its error box and stores nothing, and the variable keeps its value.
QString NextAccountID(Kind kind, std::int32_t& number);

}  // namespace AccountRecord
