#pragma once

// What the unit add window and the unit update window share: their fields and check boxes,
// the building picker with its telephones, the checks of a save and the first steps of Clear.

#include "kit/DataWindow.h"
#include "kit/FieldCheck.h"
#include "property/UnitRecord.h"

class Picker;

class UnitWindow : public DataWindow {
    Q_OBJECT
public:
    // The seven entries of the unit-type box, in order.
    static const QStringList& UnitTypes();

    Picker* buildingPicker() const { return buildings_; }

    // Fills the seven telephone boxes from the building's record. An error (also a building
    // that is gone) shows the error box; the boxes keep what was copied before it.
    void LoadBuildingPhones(const QString& buildingId);

    // The sixteen checks of a save, in order; the first failure shows its message, puts the
    // focus on the field (a number also has its text selected) and returns false.
    bool ValidateUnit();

    // The window's texts and check boxes as the arrays are made from them.
    UnitRecord::UnitEntry unitEntry() const;

protected:
    explicit UnitWindow(const QString& title, QWidget* parent = nullptr);

    // Places the unit's fields (building and unit beside the picture, telephones, rate and
    // deposit), a rule, the 24 check boxes and the button row below what the window placed
    // before, and links the Enter chain and the check boxes' focus passing.
    void addUnitParts(const QList<Button>& buttons);
    // The tab order from the building list to the last button.
    QList<QWidget*> unitTabOrder() const;

    // Choosing a building: the telephones emptied, then filled from the chosen building.
    void chooseBuilding(int index);
    // Clear's steps shared by both windows: every box emptied and unchecked, the first building
    // chosen again, the unit type emptied and then set to its first entry.
    void clearUnitFields();

private:
    Picker* buildings_ = nullptr;
    QList<Button> buttonOrder_;
    QList<FieldCheck> checks_;
};
