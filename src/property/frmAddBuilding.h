#pragma once

#include "property/BuildingForm.h"

// The child window in which the user adds a building: twenty labelled boxes in two columns,
// Save, Help, Clear and Exit.
class frmAddBuilding : public BuildingForm {
    Q_OBJECT
public:
    // The window's Load: a new record store, the caption, the header, the icons.
    explicit frmAddBuilding(QWidget* parent = nullptr);

    // The identifier of the building being saved, from the store's counter; asked for only after
    // the checks and the number conversions have passed.
    virtual QString MakeBuildingID();

protected:
    void onSave() override;
    void onClear() override;
};
