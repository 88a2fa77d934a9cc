#pragma once

#include "accounting/AccountRecord.h"
#include "kit/DataWindow.h"
#include "kit/RecordList.h"

#include <QList>

class QLabel;
class QPushButton;

// What the rent statement window and the rent payment window share: the renter list above the
// renter's fields and the charges, the pick of a renter, the computed amounts, Clear and the
// save with its print offer. The statement totals its charges; the payment computes the amount
// due, takes the amount paid and its type and computes the account balance.
class AccountWindow : public DataWindow {
    Q_OBJECT
public:
    using Kind = AccountRecord::Kind;

    // The columns of the renter list: 18 for the statement, 22 for the payment.
    static QList<ListColumn> RenterListColumns(Kind kind);
    // The renter fields the columns show, in column order.
    static QStringList RenterListFields(Kind kind);

    RecordList* lvRenters() const { return lvRenters_; }
    // lblData(0) .. lblData(15) (payment: 16); another index raises 340.
    QLabel* lblData(int index) const;
    QLabel* lblID() const { return lblID_; }
    using ControlArrays::datBox;
    QDateEdit* datBox() const { return ControlArrays::datBox(0); }
    // The statement's "Click For &Total Amount", the payment's "Click For &Account Balance".
    QPushButton* cmdTotal() const { return cmdTotal_; }
    // The payment's "&Amount Due"; none on the statement window.
    QPushButton* cmdSubTotal() const { return cmdSubTotal_; }

    // Empties the list and fills it with every renter. An empty result and every error but a
    // cell without a value show the error box; the rows read so far stay.
    void LoadRenterList();
    // Choosing a row (a click, or Enter): the renter's fields, old balance and standing charges
    // shown, the other charges and the computed amounts emptied, the focus in the rent box.
    void lvRenters_Choose();
    // The statement total, or the payment's account balance.
    void cmdTotal_Click();
    // The payment's amount due; the focus moves to the payment amount.
    void cmdSubTotal_Click();

protected:
    AccountWindow(Kind kind, const QString& title, QWidget* parent = nullptr);

    // The save: a renter chosen, the amounts computed and checked, the record stored under a
    // new number and offered for printing; a refusal lists the renters again and says why.
    void onSave() override;
    void onReload() override;  // LoadRenterList
    void onClear() override;

    // The record's new number from the store's counter, set into the caller's variable
    // (MakeInvoiceID, MakePaymentID).
    virtual QString makeRecordID(std::int32_t& number) = 0;
    // The print offer of the record just stored, after the another-record question
    // (OfferInvoicePrint, OfferPaymentPrint).
    virtual void offerPrint(const QString& id) = 0;

private:
    void buildParts();
    // The charge total of both windows, leaving the focus where it was.
    void computeCharges();
    void computeAccountBalance();
    // The charges' own checks, then every amount the save stores must be one the store keeps.
    bool validateCharges();
    bool validateAmounts();
    // Why the store refused, once the list was read again: the chosen renter still listed
    // means a balance changed meanwhile; empty when the renter is gone.
    QString refusalReason() const;
    AccountRecord::AccountEntry entry() const;
    QString payType() const;

    Kind kind_;
    RecordList* lvRenters_ = nullptr;
    QList<QLabel*> lblData_;
    QLabel* lblID_ = nullptr;
    QPushButton* cmdTotal_ = nullptr;
    QPushButton* cmdSubTotal_ = nullptr;
};
