#pragma once

#include "accounting/AccountWindow.h"

// The rent payment window: the amount due of a renter's charges, the amount paid and how, and
// the balance after it, which becomes the renter's balance.
class frmAddPayment : public AccountWindow {
    Q_OBJECT
public:
    // Builds the window and runs its Load: a new record store, today's date, "Check", the list.
    explicit frmAddPayment(QWidget* parent = nullptr);

    // "P-" and the number after the store's payment counter, with the hourglass while the store
    // is asked; sets the caller's variable.
    QString MakePaymentID(std::int32_t& number);
    // Offers the stored payment's receipt for printing.
    void OfferPaymentPrint(const QString& payId);

protected:
    QString makeRecordID(std::int32_t& number) override { return MakePaymentID(number); }
    void offerPrint(const QString& id) override { OfferPaymentPrint(id); }
};
