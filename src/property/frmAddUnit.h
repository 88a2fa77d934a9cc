#pragma once

#include "property/UnitWindow.h"

// The unit add window: a new rental unit for one of the buildings, with the building's
// telephones copied in, its amenities and its vacancy and service state.
class frmAddUnit : public UnitWindow {
    Q_OBJECT
public:
    // Builds the window and runs its Load: a new record store, the building lists, and the
    // first building chosen with its telephones.
    explicit frmAddUnit(QWidget* parent = nullptr);

    // Fills the building list and the hidden identifier list from the store.
    void LoadBuildingCombo();
    // True when the building already has the (upper-cased) unit number, after the warning
    // "DUPLICATE UNIT" with the unit number selected. A store error is raised to the save.
    bool IsDuplicateUnit(const QString& unit, const QString& buildingId);

protected:
    void onSave() override;
    void onClear() override;
};
