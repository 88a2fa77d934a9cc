#include "property/frmAddUnit.h"

#include "kit/FocusChain.h"
#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "store/Tables.h"
#include "store/modGlobal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace UnitRecord;

frmAddUnit::frmAddUnit(QWidget* parent) : UnitWindow(QStringLiteral("Add Unit"), parent) {
    addUnitParts({Button::Save, Button::Help, Button::Clear, Button::Exit});
    setHelpTopic(QStringLiteral("units.htm"));
    setTabOrderList(unitTabOrder());
    setFocusOnOpen(cboBox(0));
    connect(cmdSave(), &QPushButton::clicked, this, &frmAddUnit::cmdSave_Click);
    connect(cmdClear(), &QPushButton::clicked, this, &frmAddUnit::cmdClear_Click);

    // Load: each step that fails is passed over.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);
    SetScreenPointer(Pointer::Default);
    LoadBuildingCombo();
    PassOver([this] { buildingPicker()->selectIndex(0); });
}

void frmAddUnit::LoadBuildingCombo() {
    try {
        SetScreenPointer(Pointer::Hourglass);
        SharedRecordset = Recordset();
        SharedRecordset = Store().GetBuildingList();
        // The list is read from its first row without a test: no building is a missing row.
        if (SharedRecordset->isEmpty()) throw RunError(ErrNo::NoCurrentRecord);
        buildingPicker()->fill(*SharedRecordset, tables::Buildings["Building"], tables::Buildings["BuildingID"]);
        ReleaseSharedRecordset();
        SetScreenPointer(Pointer::Default);
    } catch (const RunError& e) {
        ReleaseSharedRecordset();
        RestoreDefaultPointer();
        ShowErrorBox(e);
    }
}

bool frmAddUnit::IsDuplicateUnit(const QString& unit, const QString& buildingId) {
    try {
        SetScreenPointer(Pointer::Hourglass);
        SharedRecordset = Recordset();
        SharedRecordset = Store().FindUnitInBuilding(unit, buildingId);
        const bool none = SharedRecordset->eof() || SharedRecordset->bof();
        ReleaseSharedRecordset();
        RestoreDefaultPointer();
        if (none) return false;
    } catch (...) {
        ReleaseSharedRecordset();
        throw;
    }
    Msg::Box(QStringLiteral("Unit:  ") + unit + QStringLiteral("  is already assigned to this Building! "),
             Msg::OKOnly | Msg::Exclamation, QStringLiteral("DUPLICATE UNIT"));
    FocusField(txtBox(Unit), true);
    return true;
}

void frmAddUnit::cmdSave_Click() {
    TrimFormTexts(this);
    if (!ValidateUnit()) return;
    TrapErrors(
        [this] {
            UnitArrays a = MakeUnitArrays(unitEntry(), Mismatch::LeaveZero);
            const QString buildingId = buildingPicker()->id();
            // The identifier is made before the duplicate test, so a refused number still
            // takes one from the counter.
            SetAddKeys(a, buildingId, MakeUnitID());
            if (IsDuplicateUnit(a.fields[2], a.fields[kKeyElement36])) return;
            const bool saved = Store().AddUnit(a.fields, a.amounts, a.counts);
            RestoreDefaultPointer(this);
            if (!saved) {
                ShowRefusalBox(QStringLiteral("Unit Record was NOT Saved! "));
                return;
            }
            const bool another = AskAnotherRecord(QStringLiteral("Record Saved Successfully"),
                                                  QStringLiteral("New Unit Record Saved! "),
                                                  QStringLiteral("Do you want to add another Unit? "));
            anotherOrClose(another, [this] { cmdClear_Click(); });
        },
        &ShowErrorBox);
}

void frmAddUnit::cmdClear_Click() {
    clearUnitFields();
    PassOver([this] { FocusField(cboBox(0)); });
}
