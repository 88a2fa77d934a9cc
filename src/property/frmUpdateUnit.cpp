#include "property/frmUpdateUnit.h"

#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "kit/YesCheckBox.h"
#include "platform/Files.h"
#include "platform/Money.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "store/Tables.h"
#include "store/modGlobal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace UnitRecord;

namespace {

const QString kNoSelection = QStringLiteral("No Unit Record Selected! ");

}  // namespace

const QList<ListColumn>& frmUpdateUnit::UnitListColumns() {
    static const QList<ListColumn> columns = [] {
        constexpr Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
        QList<ListColumn> c{
            {"UID", Points(40), L},       {"BUILDING", Points(125), L}, {"UNIT TYPE", Points(100), L},
            {"UNIT NO.", Points(60), L},  {"SQ FT", Points(40), C},     {"ROOM", Points(40), C},
            {"BEDS", Points(40), C},      {"BATH", Points(40), C},      {"LEV", Points(40), C},
            {"PRK", Points(40), C},       {"EMERG", Points(60), L},     {"FIRE", Points(60), L},
            {"POLICE", Points(60), L},    {"MAINT", Points(60), L},     {"OFFICE", Points(60), L},
            {"CELL", Points(60), L},      {"FAX", Points(60), L},       {"RATE", Points(50), R},
            {"DEPOSIT", Points(55), R},
        };
        const char* flags[] = {"CHA",  "APPL", "FURN", "SPA",  "CPRK", "CABR", "DKPT", "FPLA",
                               "FENC", "CLUB", "POOL", "TENN", "GOLF", "GATE", "W / D", "CFAN",
                               "PLAY", "I A",  "ALAR", "PETS", "BUSC", "SOS",  "VACANT", "IN SRV"};
        for (int i = 0; i < kFlagCount; ++i) {
            const bool wide = i == kVacantFlag || i == kInServiceFlag;
            c << ListColumn{QString::fromLatin1(flags[i]), Points(wide ? 50 : 40), i == 5 ? L : C};  // CABR stands left
        }
        c << ListColumn{"BID", Points(40), C};
        return c;
    }();
    return columns;
}

frmUpdateUnit::frmUpdateUnit(QWidget* parent) : UnitWindow(QStringLiteral("Update Unit"), parent) {
    lvUnits_ = addList(QStringLiteral("lvUnits"), UnitListColumns(), 2655);
    lvUnits_->setChooseOnEnter(true);
    addUnitParts({Button::Save, Button::Delete, Button::Help, Button::Clear, Button::Exit});
    lblID_ = addHiddenLabel(QStringLiteral("lblID"));
    enterChain().setSelectOnArrival(true);
    setHelpTopic(QStringLiteral("updating records.htm"));
    setTabOrderList(QList<QWidget*>{lvUnits_} << unitTabOrder());
    setFocusOnOpen(lvUnits_);
    connect(lvUnits_, &RecordList::chosen, this, [this] { lvUnits_Choose(); });
    connect(cmdSave(), &QPushButton::clicked, this, &frmUpdateUnit::cmdSave_Click);
    connect(cmdDelete(), &QPushButton::clicked, this, &frmUpdateUnit::cmdDelete_Click);
    connect(cmdClear(), &QPushButton::clicked, this, &frmUpdateUnit::cmdClear_Click);

    // Vacant and In Service start checked; the opening passes no focus on.
    for (int i : {kVacantFlag, kInServiceFlag}) {
        const QSignalBlocker quiet(chkBox(i));
        chkBox(i)->setChecked(true);
    }

    // Load: each step that fails is passed over.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);
    PassOver([this] {
        cboBox(1)->setCurrentIndex(0);
        cboBox(1)->lineEdit()->setCursorPosition(0);
    });
    SetScreenPointer(Pointer::Default);
    LoadBuildingCombo();
    // The window opens as Clear leaves it: the first building with its telephones.
    PassOver([this] { buildingPicker()->selectIndex(0); });
    LoadUnitList();
}

void frmUpdateUnit::LoadBuildingCombo() {
    try {
        SetScreenPointer(Pointer::Hourglass);
        SharedRecordset = Recordset();
        SharedRecordset = Store().GetBuildingList();
        if (SharedRecordset->bof() && SharedRecordset->eof()) {
            ReleaseSharedRecordset();
            ShowNotice(QStringLiteral("No Building Records Were Found! "), Msg::Exclamation);
            return;
        }
        buildingPicker()->fill(*SharedRecordset, tables::Buildings["Building"], tables::Buildings["BuildingID"]);
        ReleaseSharedRecordset();
        SetScreenPointer(Pointer::Default);
    } catch (const RunError& e) {
        ReleaseSharedRecordset();
        RestoreDefaultPointer();
        ShowErrorBox(e);
    }
}

void frmUpdateUnit::LoadUnitList() {
    try {
        SetScreenPointer(Pointer::Hourglass);
        lvUnits_->clear();
        SharedRecordset = Recordset();
        SharedRecordset = Store().GetUnitList();
        if (!SharedRecordset->isEmpty())
            lvUnits_->fill(*SharedRecordset, ColumnNames(), [](int, const QVariant& v) { return CellText(v); });
        ReleaseSharedRecordset();
        SetScreenPointer(Pointer::Default);
    } catch (const RunError& e) {
        RestoreDefaultPointer();
        ShowErrorBox(e);
    }
}

void frmUpdateUnit::lvUnits_Choose() {
    SetScreenPointer(Pointer::Hourglass);
    const bool done = TrapErrors(
        [this] {
            const int row = lvUnits_->selectedRow();
            if (row < 0) throw RunError(ErrNo::ObjectNotSet);
            SharedListItem = lvUnits_->selectedItem();

            // Everything the choice needs is found before a field changes: the building by the
            // row's own BuildingID, since two buildings may share a name.
            QStringList cells;
            for (int c = 0; c < kColumnCount; ++c) cells << lvUnits_->cell(row, c);
            const int building = buildingPicker()->ids()->findText(cells[kBuildingIdColumn], Qt::MatchExactly);
            if (cells[kBuildingIdColumn].isEmpty() || building < 0)
                throw RunError(ErrNo::InvalidPropertyValue,
                               QStringLiteral("The unit's building is not in the building list"));

            buildingPicker()->selectIndex(building);
            setUnitType(cells[2]);
            for (int b = 0; b <= kLastPhoneBox; ++b) txtBox(b)->setText(cells[ColumnOfBox(b)]);
            txtBox(RentRate)->setText(Money::MoneyText(cells[ColumnOfBox(RentRate)]));
            txtBox(Deposit)->setText(Money::MoneyText(cells[ColumnOfBox(Deposit)]));
            for (int i = 0; i < kFlagCount; ++i) chkBox(i)->setFlagText(cells[kFirstFlagColumn + i]);
            // The identifier last: lblID never names a unit whose fields are not shown.
            lblID_->setText(lvUnits_->key(row));
            FocusField(txtBox(Unit), true);
        },
        &ShowErrorBox);
    if (done) SetScreenPointer(Pointer::Default);
}

void frmUpdateUnit::cmdSave_Click() {
    if (!RequireChosenRecord(lblID_, kNoSelection)) return;
    TrimFormTexts(this);
    if (!ValidateUnit()) return;
    TrapErrors(
        [this] {
            UnitArrays a = MakeUnitArrays(unitEntry(), Mismatch::Raise);
            SetUpdateKeys(a, lblID_->text(), buildingPicker()->id());
            const bool saved = Store().UpdateUnit(a.fields, a.amounts, a.counts);
            RestoreDefaultPointer(this);
            if (!saved) {
                ShowRefusalBox(QStringLiteral("Unit Record was NOT Updated! "));
                return;
            }
            LoadUnitList();
            const bool another = AskAnotherRecord(QStringLiteral("Record Saved Successfully"),
                                                  QStringLiteral("Unit Record Updated! "),
                                                  QStringLiteral("Do you want to update another Unit record? "));
            if (another) {
                anotherOrClose(true, [this] { cmdClear_Click(); });
                return;
            }
            // No: the window closes without the hourglass.
            Files::PumpEvents();
            SetScreenPointer(Pointer::Default);
            PassOver([this] { closeWindow(); });
        },
        &ShowErrorBox);
}

void frmUpdateUnit::cmdDelete_Click() {
    if (!RequireChosenRecord(lblID_, kNoSelection)) return;
    const QString unitId = lblID_->text();
    SetScreenPointer(Pointer::Hourglass);

    // An occupied unit stays, and so does one whose occupancy cannot be told.
    bool occupied = true;
    PassOver([&] {
        SharedRecordset = Recordset();
        SharedRecordset = Store().FindOccupiedUnit(unitId);
        occupied = !(SharedRecordset->eof() || SharedRecordset->bof());
    });
    ReleaseSharedRecordset();
    if (occupied) {
        ShowNotice(QStringLiteral("This Unit is NOT Vacant! It can't be deleted until "
                                  "the Renter is assigned to another Unit and this Unit is "
                                  "updated to Vacant or the Renter's account is closed out. "),
                   Msg::Exclamation, QStringLiteral("  ** WARNING **  OCCUPIED UNIT"));
        return;
    }

    bool deleted = false;
    PassOver([&] { deleted = Store().DeleteUnit(unitId); });
    if (!deleted) {
        ShowNotice(QStringLiteral("Unit Record was NOT Deleted! "), Msg::Exclamation);
        return;
    }
    cmdClear_Click();
    LoadUnitList();
    RestoreDefaultPointer(this);
    const bool another = AskAnotherRecord(QStringLiteral("Record Removed Successfully"),
                                          QStringLiteral("Unit Record Deleted! "),
                                          QStringLiteral("Do you want to delete another Unit record? "));
    if (!another) PassOver([this] { closeWindow(); });
}

void frmUpdateUnit::cmdClear_Click() {
    clearUnitFields();
    PassOver([this] { cboBox(2)->setCurrentIndex(0); });
    lblID_->clear();
    PassOver([this] { FocusField(lvUnits_); });
}
