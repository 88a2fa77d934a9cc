/*
 * Window that lists every unit above the shared unit fields. The constructor adds the 44-column
 * list, the unit parts and a hidden lblID. It checks Vacant and In Service without side effects,
 * then runs the Load: building picker, first building, unit list. Choosing a row, by click or
 * Enter, first finds the row's building in the picker's identifier list. Only if the building is
 * found are the building, the fields and lblID set, in that order. Save and Delete act on the unit
 * named by lblID. Save builds the arrays with Mismatch::Raise and keys them with lblID and the
 * chosen building. Delete is blocked while FindOccupiedUnit finds the unit occupied.
 */
#include "property/frmUpdateUnit.h"

#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/StoreLoad.h"
#include "kit/Picker.h"
#include "kit/YesCheckBox.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace UnitRecord;

namespace {

// Shared by Save and Delete, so both report a missing choice with the same text.
const QString kNoSelection = QStringLiteral("No Unit Record Selected! ");

}  // namespace

const QList<ListColumn>& frmUpdateUnit::UnitListColumns() {
    // The lambda runs once, on the first call; every later call returns the same list.
    static const QList<ListColumn> columns = [] {
        constexpr Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
        // The first 19 columns: the key, the building, the unit type, the boxes, then rate and
        // deposit.
        QList<ListColumn> c{
            {"UID", Points(40), L},       {"BUILDING", Points(125), L}, {"UNIT TYPE", Points(100), L},
            {"UNIT NO.", Points(60), L},  {"SQ FT", Points(40), C},     {"ROOM", Points(40), C},
            {"BEDS", Points(40), C},      {"BATH", Points(40), C},      {"LEV", Points(40), C},
            {"PRK", Points(40), C},       {"EMERG", Points(60), L},     {"FIRE", Points(60), L},
            {"POLICE", Points(60), L},    {"MAINT", Points(60), L},     {"OFFICE", Points(60), L},
            {"CELL", Points(60), L},      {"FAX", Points(60), L},       {"RATE", Points(50), R},
            {"DEPOSIT", Points(55), R},
        };
        // One header per flag, in flag order, so flag i is list column 19 + i.
        const char* flags[] = {"CHA",  "APPL", "FURN", "SPA",  "CPRK", "CABR", "DKPT", "FPLA",
                               "FENC", "CLUB", "POOL", "TENN", "GOLF", "GATE", "W / D", "CFAN",
                               "PLAY", "I A",  "ALAR", "PETS", "BUSC", "SOS",  "VACANT", "IN SRV"};
        for (int i = 0; i < kFlagCount; ++i) {
            // VACANT and IN SRV are 50 points wide; the other flag columns are 40.
            const bool wide = i == kVacantFlag || i == kInServiceFlag;
            c << ListColumn{QString::fromLatin1(flags[i]), Points(wide ? 50 : 40), i == 5 ? L : C};  // CABR stands left
        }
        // BID closes the list: 19 + 24 + 1 = 44 columns.
        c << ListColumn{"BID", Points(40), C};
        return c;
    }();
    return columns;
}

frmUpdateUnit::frmUpdateUnit(QWidget* parent) : UnitWindow(QStringLiteral("Update Unit"), parent) {
    lvUnits_ = addList(QStringLiteral("lvUnits"), UnitListColumns(), 2655);
    // Unlike the building window, Enter on the list also chooses a row.
    lvUnits_->setChooseOnEnter(true);
    addUnitParts({Button::Save, Button::Delete, Button::Help, Button::Clear, Button::Exit});
    lblID_ = addHiddenLabel(QStringLiteral("lblID"));
    enterChain().setSelectOnArrival(true);
    setHelpTopic(QStringLiteral("updating records.htm"));
    setTabOrderList(QList<QWidget*>{lvUnits_} << unitTabOrder());
    setFocusOnOpen(lvUnits_);
    // The lambda ignores the signal's argument; lvUnits_Choose reads the selected row itself.
    connect(lvUnits_, &RecordList::chosen, this, [this] { lvUnits_Choose(); });

    // Vacant and In Service start checked; the opening passes no focus on.
    for (int i : {kVacantFlag, kInServiceFlag}) {
        // The blocker lives for one pass of the loop, so each check box is silent only while it is
        // set.
        const QSignalBlocker quiet(chkBox(i));
        chkBox(i)->setChecked(true);
    }

    // Load: each step that fails is passed over.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);
    PassOver([this] {
        // The unit type starts on its first entry, with the cursor at its start.
        cboBox(1)->setCurrentIndex(0);
        cboBox(1)->lineEdit()->setCursorPosition(0);
    });
    SetScreenPointer(Pointer::Default);
    LoadBuildingCombo();
    // The window opens as Clear leaves it: the first building with its telephones.
    PassOver([this] { buildingPicker()->selectIndex(0); });
    // The list is loaded last, after the picker that the choice relies on.
    LoadUnitList();
}

void frmUpdateUnit::LoadBuildingCombo() {
    // Unlike the add window, an empty building list shows this notice rather than the missing-row
    // error.
    LoadPicker(buildingPicker(), [] { return Store().GetBuildingList(); }, QStringLiteral("Building"),
               QStringLiteral("BuildingID"), {.notice = QStringLiteral("No Building Records Were Found! ")});
}

void frmUpdateUnit::onReload() {
    // Refills the list from the store's units, using UnitRecord's column names.
    LoadList(lvUnits_, [] { return Store().GetUnitList(); }, ColumnNames());
}

void frmUpdateUnit::lvUnits_Choose() {
    const int row = lvUnits_->selectedRow();
    if (row < 0) return;  // no row to show
    SetScreenPointer(Pointer::Hourglass);
    const bool done = TrapErrors(
        [this, row] {
            SharedListItem = lvUnits_->selectedItem();
            // Everything the choice needs is found before a field changes: the building by the
            // row's own BuildingID, since two buildings may share a name.
            const QString buildingId = lvUnits_->cell(row, kBuildingIdColumn);
            // The BuildingID is looked up, with an exact match, in the picker's hidden identifier
            // list. Its index selects the same building in the shown list.
            const int building = buildingPicker()->ids()->findText(buildingId, Qt::MatchExactly);
            // The throw happens before any field changes, so TrapErrors shows the error box and
            // the window keeps its old unit.
            if (buildingId.isEmpty() || building < 0)
                throw RunError(ErrNo::InvalidPropertyValue,
                               QStringLiteral("The unit's building is not in the building list"));

            // The building is selected before showRow, so whatever the selection puts in the boxes
            // is then overwritten by the row's own values.
            buildingPicker()->selectIndex(building);
            showRow(*lvUnits_, row);  // the unit type, the boxes (its own telephones) and the flags
            // The identifier last: lblID never names a unit whose fields are not shown.
            lblID_->setText(lvUnits_->key(row));
            FocusField(txtBox(Unit), true);
        },
        &ShowErrorBox);
    if (done) SetScreenPointer(Pointer::Default);
}

void frmUpdateUnit::onSave() {
    // This check runs before runSave, so with nothing chosen no trimming, checking or store call
    // takes place.
    if (!RequireChosenRecord(lblID_, kNoSelection)) return;
    runSave({.refused = QStringLiteral("Unit Record was NOT Updated! "),
             .done = QStringLiteral("Unit Record Updated! "),
             .another = QStringLiteral("Do you want to update another Unit record? "),
             .reload = true,
             .hourglassOnClose = false},
            [this] {
                TrimFormTexts(this);
                if (!ValidateUnit()) return Stored::Stopped;
                // Mismatch::Raise is used here in place of the add window's LeaveZero; an error
                // raised here reaches ShowErrorBox.
                UnitArrays a = MakeUnitArrays(unitEntry(), Mismatch::Raise);
                // The unit keeps its UnitID from lblID. Its building is whichever one the picker
                // now holds, so choosing another building changes it.
                SetUpdateKeys(a, lblID_->text(), buildingPicker()->id());
                return Store().UpdateUnit(a.fields, a.amounts, a.counts) ? Stored::Done : Stored::Refused;
            },
            &ShowErrorBox);
}

void frmUpdateUnit::onDelete() {
    // FindOccupiedUnit decides whether the occupied-unit warning is shown instead of the delete.
    runDelete({.noChoice = kNoSelection,
               .warningTitle = QStringLiteral("  ** WARNING **  OCCUPIED UNIT"),
               .warning = QStringLiteral("This Unit is NOT Vacant! It can't be deleted until "
                                         "the Renter is assigned to another Unit and this Unit is "
                                         "updated to Vacant or the Renter's account is closed out. "),
               .refused = QStringLiteral("Unit Record was NOT Deleted! "),
               .done = QStringLiteral("Unit Record Deleted! "),
               .another = QStringLiteral("Do you want to delete another Unit record? ")},
              lblID_, [](const QString& id) { return Store().FindOccupiedUnit(id); },
              [](const QString& id) { return Store().DeleteUnit(id); });
}

void frmUpdateUnit::onClear() {
    clearUnitFields();
    // The hidden identifier list is reset to its first entry after clearUnitFields.
    PassOver([this] { cboBox(2)->setCurrentIndex(0); });
    lblID_->clear();
    // The focus returns to the unit list, ready for the next choice.
    PassOver([this] { FocusField(lvUnits_); });
}
