#pragma once

#include "kit/RecordList.h"
#include "property/UnitWindow.h"

class QLabel;

// The unit update window: every unit in a list above the unit's fields; a chosen unit is
// saved back or, when no renter occupies it, deleted.
class frmUpdateUnit : public UnitWindow {
    Q_OBJECT
public:
    // Builds the window and runs its Load: a new record store, the building lists (the first
    // building chosen), the unit list; Vacant and In Service checked.
    explicit frmUpdateUnit(QWidget* parent = nullptr);

    // The 44 columns of the unit list: header, width and alignment.
    static const QList<ListColumn>& UnitListColumns();

    RecordList* lvUnits() const { return lvUnits_; }
    // The UnitID of the chosen unit; empty while none is chosen.
    QLabel* lblID() const { return lblID_; }

    void LoadBuildingCombo();
    // Empties the list and fills it with every unit; nothing else in the window changes.
    void LoadUnitList() { onReload(); }

    // Choosing a row (a click, or Enter): every field shows the row's unit and lblID names it.
    // A choice that cannot be completed changes nothing.
    void lvUnits_Choose();

protected:
    void onReload() override;
    void onSave() override;
    void onDelete() override;
    void onClear() override;

private:
    RecordList* lvUnits_ = nullptr;
    QLabel* lblID_ = nullptr;
};
