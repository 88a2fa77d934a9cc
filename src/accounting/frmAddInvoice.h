#pragma once

#include "accounting/AccountWindow.h"

// The rent statement window: a renter's charges totalled with the tax into a statement whose
// amount due becomes the renter's balance.
class frmAddInvoice : public AccountWindow {
    Q_OBJECT
public:
    // Builds the window and runs its Load: a new record store, today's date, the renter list.
    explicit frmAddInvoice(QWidget* parent = nullptr);

    // The exit button bears this name on the statement window.
    QPushButton* cmdEcit() const { return cmdExit(); }

    // "S-" and the number after the store's statement counter; sets the caller's variable.
    QString MakeInvoiceID(std::int32_t& number);
    // Offers the stored statement for printing.
    void OfferInvoicePrint(const QString& invoiceId);

protected:
    QString makeRecordID(std::int32_t& number) override { return MakeInvoiceID(number); }
    void offerPrint(const QString& id) override { OfferInvoicePrint(id); }
};
