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

    void cmdSave_Click();
    void cmdClear_Click();
};
