#pragma once

#include "maintenance/ContractorWindow.h"

// The contractor add window: a new contractor typed into the fields and saved under a new
// identifier.
class frmAddContractor : public ContractorWindow {
    Q_OBJECT
public:
    // Builds the window and runs its Load: a new record store, the specialty "General Contractor".
    explicit frmAddContractor(QWidget* parent = nullptr);

protected:
    void onSave() override;
    void onClear() override;
};
