#include "property/frmUpdateBuilding.h"

#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/RecordList.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "property/BuildingForm.h"
#include "property/BuildingRecord.h"
#include "store/modGlobal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Column k shows sub-item k; column 0 is the BuildingID, the row's key.
QList<ListColumn> buildingColumns() {
    return {
        {"BID", Points(40)},        {"BUILDING", Points(100)},  {"OWNER", Points(100)},
        {"ADDRESS", Points(100)},   {"ADDRESS", Points(72)},    {"CITY", Points(75)},
        {"STATE/PROV", Points(75)}, {"POST CODE", Points(72)},  {"COUNTRY", Points(75)},
        {"MGR / AGENT", Points(100)}, {"INSURER", Points(75)},  {"SQ FEET", Points(72)},
        {"UNITS", Points(72)},      {"EMERGENCY", Points(72)},  {"FIRE DEPT", Points(72)},
        {"POLICE", Points(72)},     {"MAINT", Points(72)},      {"OFFICE", Points(72)},
        {"CELL", Points(72)},       {"FAX", Points(72)},        {"OWNER", Points(72)},
    };
}

constexpr int kListHeightTwips = 2415;

}  // namespace

frmUpdateBuilding::frmUpdateBuilding(QWidget* parent) : DataWindow(QStringLiteral("Update Building"), parent) {
    // A store that cannot be made leaves the one in place; the window opens all the same.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);

    lvBuildings_ = addList(QStringLiteral("lvBuildings"), buildingColumns(), kListHeightTwips);
    addFields(BuildingFieldTable(BuildingWindow::Update));
    lblID_ = addHiddenLabel(QStringLiteral("lblID"));
    addButtons({Button::Save, Button::Delete, Button::Clear, Button::Exit});

    const QList<QWidget*> boxes = txtBoxRange(0, BuildingRecord::kBoxCount - 1);
    enterChain().setSelectOnArrival(true);
    enterChain().linkInOrder(QList<QWidget*>(boxes) << cmdSave());
    setTabOrderList(QList<QWidget*>{lvBuildings_} << boxes << cmdSave() << cmdDelete() << cmdClear()
                                                  << cmdExit());
    setFocusOnOpen(lvBuildings_);

    // Only the mouse chooses: the list takes no Enter, and its arrow keys fill nothing.
    connect(lvBuildings_, &RecordList::chosen, this, &frmUpdateBuilding::lvBuildings_Click);
    connect(cmdSave(), &QPushButton::clicked, this, &frmUpdateBuilding::cmdSave_Click);
    connect(cmdDelete(), &QPushButton::clicked, this, &frmUpdateBuilding::cmdDelete_Click);
    connect(cmdClear(), &QPushButton::clicked, this, &frmUpdateBuilding::cmdClear_Click);

    SetScreenPointer(Pointer::Default);
    LoadBuildingList();
}

void frmUpdateBuilding::LoadBuildingList() {
    TrapErrors(
        [this] {
            SetScreenPointer(Pointer::Hourglass);
            lvBuildings_->clear();
            SharedRecordset = Recordset();
            SharedRecordset = Store().GetBuildings();
            if (SharedRecordset->isEmpty()) {
                ReleaseSharedRecordset();
                ShowNotice(QStringLiteral("No Building Records Were Found! "), Msg::Exclamation);
                return;
            }
            lvBuildings_->clear();
            lvBuildings_->fill(*SharedRecordset, BuildingRecord::ColumnNames());
            ReleaseSharedRecordset();
            SetScreenPointer(Pointer::Default);
        },
        &ShowErrorBox);
}

void frmUpdateBuilding::lvBuildings_Click(int row) {
    TrapErrors(
        [this, row] {
            SetScreenPointer(Pointer::Hourglass);
            if (row < 0) throw RunError(ErrNo::ObjectNotSet);
            SharedListItem = lvBuildings_->rows()->index(row, 0);
            lblID_->setText(lvBuildings_->key(row));
            for (int i = 0; i < BuildingRecord::kBoxCount; ++i) txtBox(i)->setText(lvBuildings_->cell(row, i + 1));
            FocusField(txtBox(0), true);
            SetScreenPointer(Pointer::Default);
        },
        &ShowErrorBox);
}

bool frmUpdateBuilding::ValidateBuilding() {
    return ValidateBuildingBoxes(*this, BuildingWindow::Update);
}

void frmUpdateBuilding::cmdSave_Click() {
    TrapErrors([this] {
        TrimFormTexts(this);
        if (!RequireChosenRecord(lblID_, QStringLiteral("No Building record selected! "))) return;
        if (!ValidateBuilding()) return;
        const QStringList boxes = BuildingBoxTexts(*this);
        const QStringList fields = BuildingRecord::MakeBuildingFields(boxes, lblID_->text());
        const BuildingRecord::Numbers numbers = BuildingRecord::MakeNumbers(boxes);
        const bool updated = Store().UpdateBuilding(fields, numbers.sqFeet, numbers.units);
        RestoreDefaultPointer(this);
        if (!updated) {
            ShowRefusalBox(QStringLiteral("Building Record was NOT Updated! "));
            return;
        }
        LoadBuildingList();
        const bool another = AskAnotherRecord(QStringLiteral("Record Saved Successfully"),
                                              QStringLiteral("Building Record Updated! "),
                                              QStringLiteral("Do you want to update another Building record? "));
        anotherOrClose(another, [this] { cmdClear_Click(); });
    });
}

void frmUpdateBuilding::cmdDelete_Click() {
    // Each step that fails is passed over and the next one runs.
    if (!RequireChosenRecord(lblID_, QStringLiteral("No Building Record Selected! "))) return;
    SetScreenPointer(Pointer::Hourglass);
    const QString id = lblID_->text();

    PassOver([&id] {
        SharedRecordset = Recordset();
        SharedRecordset = Store().FindBuildingWithUnits(id);
    });
    // A check that cannot be made counts as units found: nothing is deleted then.
    bool hasUnits = true;
    PassOver([&hasUnits] { hasUnits = !SharedRecordset->eof() && !SharedRecordset->bof(); });
    ReleaseSharedRecordset();
    if (hasUnits) {
        ShowNotice(QStringLiteral("This Building has Units assigned to it! It can't be deleted until "
                                  "all the Units are deleted. "),
                   Msg::Exclamation, QStringLiteral("  ** WARNING **  BUILDING WITH UNITS"));
        return;
    }

    bool deleted = false;
    PassOver([&id, &deleted] { deleted = Store().DeleteBuilding(id); });
    if (!deleted) {
        ShowNotice(QStringLiteral("Building Record was NOT Deleted! "), Msg::Exclamation);
        return;
    }
    cmdClear_Click();
    LoadBuildingList();
    RestoreDefaultPointer(this);
    const bool another = AskAnotherRecord(QStringLiteral("Record Removed Successfully"),
                                          QStringLiteral("Building Record Deleted! "),
                                          QStringLiteral("Do you want to delete another Building record? "));
    if (!another) PassOver([this] { closeWindow(); });
}

void frmUpdateBuilding::cmdClear_Click() {
    for (QLineEdit* box : txtBoxes()) PassOver([box] { box->clear(); });
    lblID_->clear();
    PassOver([this] { lvBuildings_->setFocus(Qt::OtherFocusReason); });
}
