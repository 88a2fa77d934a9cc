#pragma once

#include "maintenance/OrderWindow.h"

class QRadioButton;

// The add-work-order window: a job for a contractor on one unit, with its estimated costs,
// issued open under a new identifier; the order can show its unit as out of service.
class frmAddWorkOrder : public OrderWindow {
    Q_OBJECT
public:
    // Builds the window and runs its Load: a new record store, today's start date, the pickers
    // on the first building, its first unit and the first contractor.
    explicit frmAddWorkOrder(QWidget* parent = nullptr);

    // optBox(0) "YES": the order shows its unit as out of service; optBox(1) "NO".
    QRadioButton* outOfServiceYes() const { return optBox(0); }
    QRadioButton* outOfServiceNo() const { return optBox(1); }

    // The checks of a save in order; the first failure shows its message, takes the focus and
    // the result is false.
    bool ValidateWorkOrder();

protected:
    void onSave() override;
    void onClear() override;
};
