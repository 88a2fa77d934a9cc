#pragma once

#include "kit/DataWindow.h"

#include <QList>

class QDateEdit;
class QLabel;
class RecordList;

// The child window that closes a renter's account when the renter leaves: the renters are
// listed with their balances; a renter picked with the mouse or Enter is shown in the labels,
// the forwarding address and the reason are typed, and "Close &Out Account" hands the close-out
// to the store, which takes the renter out of every renter list and gives the unit back.
class frmAddCloseOut : public DataWindow {
    Q_OBJECT
public:
    // The window's Load: a new record store, the caption, the header, the icon, today's date and
    // the renter list.
    explicit frmAddCloseOut(QWidget* parent = nullptr);

    RecordList* lvRenters() const { return lvRenters_; }
    // lblData(0) .. lblData(4): last, first and middle name, building, unit; lblData(5) the balance.
    QLabel* lblData(int index) const;
    QLabel* lblID() const { return lblID_; }
    QLabel* lblUID() const { return lblUID_; }
    QLabel* lblBID() const { return lblBID_; }
    using ControlArrays::datBox;
    QDateEdit* datBox() const { return ControlArrays::datBox(0); }  // Move Out Date

    // Fills the list from GetRenters. An empty result is the error 3021 in the error box when
    // asked (at Load); after a close-out it only leaves the list empty.
    void LoadRenterList(bool reportEmpty = true);
    void lvRenters_Click(int row);
    bool ValidateCloseOut();

protected:
    void onSave() override;
    // After a close-out: the renter list again, without the closed renter; empty is no error.
    void onReload() override;
    void onClear() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RecordList* lvRenters_ = nullptr;
    QList<QLabel*> lblData_;
    QLabel* lblID_ = nullptr;
    QLabel* lblUID_ = nullptr;
    QLabel* lblBID_ = nullptr;
};
