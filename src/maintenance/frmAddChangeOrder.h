#pragma once

#include "kit/RecordList.h"
#include "maintenance/OrderWindow.h"

#include <QDate>
#include <QHash>

class QLabel;

// The change-order window: the open work orders in a list above the order's fields; a picked
// work order's terms are changed and saved as a new change order, or its newest change order
// is deleted.
class frmAddChangeOrder : public OrderWindow {
    Q_OBJECT
public:
    // Builds the window and runs its Load: a new record store, the pickers on their first
    // entries, today's date, the open work orders; the focus on the list.
    explicit frmAddChangeOrder(QWidget* parent = nullptr);

    // The 16 columns of the work-order list: header, width and alignment.
    static const QList<ListColumn>& WorkOrderListColumns();

    RecordList* lvWorkOrders() const { return lvWorkOrders_; }
    // The WorkOrderID of the picked work order; empty while none is picked.
    QLabel* lblID() const { return lblID_; }
    // The picked work order's date as the list shows it.
    QLabel* lblDate() const { return lblDate_; }

    // Empties the list and fills it with every open work order.
    void LoadOpenWorkOrderList();
    // Picking a row (a click, or Enter, which also selects the whole description): the fields
    // show the work order, found by its own identifiers; lblID and lblDate name it. A pick that
    // cannot finish shows the error box and changes nothing; a list without rows picks nothing.
    void lvWorkOrders_Pick(int row, bool byEnter);

    bool ValidateChangeOrder();

protected:
    void onSave() override;
    // The newest change order of the picked work order deleted; the contractor lists afresh.
    void onDelete() override;
    void onReload() override;  // LoadOpenWorkOrderList
    void onClear() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a row's pick and save need of its work order, as the store gave it.
    struct OpenOrder {
        QString buildingId, unitId, contractorId;
        QDate workOrderDate, startDate;
    };
    RecordList* lvWorkOrders_ = nullptr;
    QLabel* lblID_ = nullptr;
    QLabel* lblDate_ = nullptr;
    QHash<QString, OpenOrder> orders_;  // by WorkOrderID
};
