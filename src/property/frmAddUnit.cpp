/*
 * Window for adding a unit. The constructor lays out the shared unit parts first, then runs the
 * Load. The Load fills the building picker and chooses its first entry. onSave trims and checks
 * the fields, builds the record arrays, takes a new unit identifier, and refuses a unit number
 * that the building already has. Only then does it add the record, and store errors are shown by
 * ShowErrorBox. onClear resets the shared fields and returns the focus to the building list.
 */
#include "property/frmAddUnit.h"

#include "kit/FocusChain.h"
#include "kit/Picker.h"
#include "kit/StoreLoad.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QComboBox>

using namespace UnitRecord;

// The layout comes first, because the Load below fills the picker that addUnitParts creates.
frmAddUnit::frmAddUnit(QWidget* parent) : UnitWindow(QStringLiteral("Add Unit"), parent) {
    addUnitParts({Button::Save, Button::Help, Button::Clear, Button::Exit});
    setHelpTopic(QStringLiteral("units.htm"));
    setTabOrderList(unitTabOrder());
    setFocusOnOpen(cboBox(0));

    // Load: each step that fails is passed over.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);
    SetScreenPointer(Pointer::Default);
    LoadBuildingCombo();
    // Choosing entry 0 sets the first building, as the header describes; if the list is empty the
    // step is passed over.
    PassOver([this] { buildingPicker()->selectIndex(0); });
}

void frmAddUnit::LoadBuildingCombo() {
    // The list is read from its first row without a test: no building is a missing row.
    LoadPicker(buildingPicker(), [] { return Store().GetBuildingList(); }, QStringLiteral("Building"),
               QStringLiteral("BuildingID"), {.missingRow = true});
}

bool frmAddUnit::IsDuplicateUnit(const QString& unit, const QString& buildingId) {
    try {
        SetScreenPointer(Pointer::Hourglass);
        // The shared recordset is reset first, so a failing query does not leave an older result
        // in it.
        SharedRecordset = Recordset();
        SharedRecordset = Store().FindUnitInBuilding(unit, buildingId);
        // An empty result is read as eof or bof, and either means the number is free.
        const bool none = SharedRecordset->eof() || SharedRecordset->bof();
        // The shared recordset is released before the message box and before returning, in both
        // outcomes.
        ReleaseSharedRecordset();
        RestoreDefaultPointer();
        if (none) return false;
    } catch (...) {
        // The catch releases it too, then rethrows so runSave's error handler shows the store
        // error.
        ReleaseSharedRecordset();
        throw;
    }
    Msg::Box(QStringLiteral("Unit:  ") + unit + QStringLiteral("  is already assigned to this Building! "),
             Msg::OKOnly | Msg::Exclamation, QStringLiteral("DUPLICATE UNIT"));
    // The true argument selects the unit number so the user can type over it.
    FocusField(txtBox(Unit), true);
    return true;
}

void frmAddUnit::onSave() {
    runSave({.refused = QStringLiteral("Unit Record was NOT Saved! "),
             .done = QStringLiteral("New Unit Record Saved! "),
             .another = QStringLiteral("Do you want to add another Unit? ")},
            [this] {
                TrimFormTexts(this);
                if (!ValidateUnit()) return Stored::Stopped;
                UnitArrays a = MakeUnitArrays(unitEntry(), Mismatch::LeaveZero);
                const QString buildingId = buildingPicker()->id();
                // The identifier is made before the duplicate test, so a refused number still
                // takes one from the counter.
                SetAddKeys(a, buildingId, MakeUnitID());
                // The unit number and building identifier are read from the arrays as SetAddKeys
                // left them, not from the boxes.
                if (IsDuplicateUnit(a.fields[2], a.fields[kKeyElement36])) return Stored::Stopped;
                // Only a unit number that passes the duplicate test reaches the store; the store's
                // answer picks Done or Refused.
                return Store().AddUnit(a.fields, a.amounts, a.counts) ? Stored::Done : Stored::Refused;
            },
            &ShowErrorBox);
}

void frmAddUnit::onClear() {
    clearUnitFields();
    // The focus returns to the building list, the first stop of the tab order.
    PassOver([this] { FocusField(cboBox(0)); });
}
