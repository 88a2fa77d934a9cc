#pragma once

#include "tenancy/RenterWindow.h"

// The renter add window: a new renter placed in a vacant unit of a building, with the move-in
// charges that become the renter's balance due.
class frmAddRenter : public RenterWindow {
    Q_OBJECT
public:
    // Builds the window and runs its Load: a new record store, today's move-in date, the
    // building list and the first building with its first vacant unit.
    explicit frmAddRenter(QWidget* parent = nullptr);

protected:
    // Save: a new renter through AddRenter; Clear: an empty form on the first building.
    void onSave() override;
    void onClear() override;
};
