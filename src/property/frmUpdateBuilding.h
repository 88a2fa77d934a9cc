#pragma once

#include "property/BuildingForm.h"

class QLabel;
class RecordList;

// The child window that lists every building: a building chosen with the mouse is shown in the
// twenty boxes, to be corrected and saved, or deleted.
class frmUpdateBuilding : public BuildingForm {
    Q_OBJECT
public:
    // The window's Load: a new record store, the caption, the header, the icon and the list.
    explicit frmUpdateBuilding(QWidget* parent = nullptr);

    RecordList* lvBuildings() const { return lvBuildings_; }
    // The identifier of the chosen building; empty while none is chosen.
    QLabel* lblID() const { return lblID_; }

    void LoadBuildingList() { onReload(); }
    void lvBuildings_Click(int row);

protected:
    void onReload() override;
    void onSave() override;
    void onDelete() override;
    void onClear() override;

private:
    RecordList* lvBuildings_ = nullptr;
    QLabel* lblID_ = nullptr;
};
