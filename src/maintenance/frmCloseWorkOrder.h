#pragma once

#include "kit/DataWindow.h"

#include <QList>

class QLabel;
class RecordList;

// The child window that lists the open work orders and closes the one the user picks: a pick
// by click or Enter shows the order in four labels, Save closes it with today's date and asks
// whether to close another.
class frmCloseWorkOrder : public DataWindow {
    Q_OBJECT
public:
    // The window's Load: a new record store, the caption, the header, the icon and the list.
    explicit frmCloseWorkOrder(QWidget* parent = nullptr);

    RecordList* lvWorkOrders() const { return lvWorkOrders_; }
    // lblData(0) .. lblData(3): the picked order's identifier, building, unit and contractor;
    // an empty lblData(0) means nothing is picked. Another index raises 340.
    QLabel* lblData(int index) const;

    // Refills the list with the store's open work orders, in the store's order.
    void LoadWorkOrdersToClose() { onReload(); }
    void lvWorkOrders_Click(int row);

protected:
    void onReload() override;
    void onSave() override;
    void onClear() override;

private:
    RecordList* lvWorkOrders_ = nullptr;
    QList<QLabel*> lblData_;
};
