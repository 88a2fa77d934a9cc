#include "tenancy/frmUpdateRenter.h"

#include "kit/FocusChain.h"
#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "kit/RecordList.h"
#include "kit/StoreLoad.h"
#include "platform/Clock.h"
#include "platform/Money.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace RenterRecord;

frmUpdateRenter::frmUpdateRenter(QWidget* parent)
    : RenterWindow(Variant::Update, QStringLiteral("Update Renter"), parent) {
    setClientSizeTwips(14520, 11610);
    setMinimizeButton(true);
    setHelpTopic(QStringLiteral("updating records.htm"));
    setFocusOnOpen(lvRenters());
    moveInDate()->setDate(QDate(2010, 2, 4));  // the design's date, until a pick or Clear
    connect(lvRenters(), &RecordList::chosen, this, [this] { ShowSelectedRenter(); });

    QList<std::function<void()>> load{
        [] { NewRecordStore(); },
        [] { SetScreenPointer(Pointer::Hourglass); },
        [] { SetScreenPointer(Pointer::Default); },
        [this] { LoadBuildingCombo(); },
        [this] { LoadRenterList(); },
    };
    for (int i = 0; i <= 5; ++i) load << [this, i] { putOnFirstEntry(i); };
    RunLoadSteps(load);
}

void frmUpdateRenter::LoadRenterList() {
    // The 44 columns, then the renter's BuildingID as a cell that no column shows. One read
    // both tells an empty table and fills the list, which keeps the result's rows and writes a
    // cell (as ValueText does) only when it is shown.
    static const QStringList fields = QStringList(ColumnNames()) << QStringLiteral("BuildingID");
    LoadList(lvRenters(), [] { return Store().GetRenters(); }, fields,
             {.notice = QStringLiteral("No Renter Records Were Found! ")});
}

void frmUpdateRenter::ShowSelectedRenter() {
    SetScreenPointer(Pointer::Hourglass);
    const int row = lvRenters()->selectedRow();
    if (row >= 0) {
        SharedListItem = lvRenters()->selectedItem();
        const auto cell = [&](int column) { return lvRenters()->cell(row, column); };

        // Every control first; each step that fails is passed over.
        for (int b = LName; b <= SSN; ++b) PassOver([&] { txtBox(b)->setText(cell(b + 1)); });
        PassOver([&] { txtBox(kUpdateBirthDateBox)->setText(cell(12)); });
        for (int b = DL; b <= EmployerPhone; ++b) PassOver([&] { txtBox(b)->setText(cell(b + 2)); });
        PassOver([&] { chkBox(0)->setFlagText(cell(24)); });
        PassOver([&] { txtBox(Spouse)->setText(cell(25)); });
        PassOver([&] { chkBox(1)->setFlagText(cell(26)); });
        PassOver([&] { chkBox(2)->setFlagText(cell(27)); });
        PassOver([&] { setListText(cboBox(0), cell(kPetTypeColumn)); });
        // The building by the row's own BuildingID (two buildings may share a name); one that is
        // not listed leaves the building list without a choice and the unit lists empty.
        PassOver([&] {
            const QString buildingId = cell(kBuildingIdCell);
            const int building = buildingId.isEmpty() ? -1 : cboBox(4)->findText(buildingId, Qt::MatchExactly);
            if (building >= 0) {
                buildingPicker()->selectIndex(building);
                return;
            }
            {
                const QSignalBlocker quiet(cboBox(1));
                cboBox(1)->setCurrentIndex(-1);
            }
            cboBox(4)->setCurrentIndex(-1);
            unitPicker()->clear();
        });
        PassOver([&] { setListText(cboBox(2), cell(30)); });
        PassOver([&] { unitPicker()->selectText(cell(kUnitColumn)); });
        PassOver([&] {
            const QDate moveIn = ReadDate(cell(kMoveInColumn));
            if (moveIn.isValid()) moveInDate()->setDate(moveIn);
        });
        for (int b = kFirstChargeBox; b <= kLastChargeBox; ++b)
            PassOver([&] { txtBox(b)->setText(Money::MoneyText(cell(kFirstAmountColumn + b - kFirstChargeBox))); });
        PassOver([&] { txtBox(kUpdateMailBox)->setText(cell(kMailBoxColumn)); });
        PassOver([&] { lblTax()->setText(Money::MoneyText(cell(kTaxColumn))); });
        PassOver([&] { lblTotal()->setText(Money::MoneyText(cell(kBalDueColumn))); });

        // Then which renter and unit they are: lblID never names a renter whose fields are not
        // shown, and the unit labels hold the renter's own unit whatever the choices left.
        lblID()->setText(lvRenters()->key(row));
        lblUnit()->setText(cell(kUnitColumn));
        lblUID()->setText(cell(kUnitIdColumn));
        ownUnitId_ = cell(kUnitIdColumn);
        ownBuildingId_ = cell(kBuildingIdCell);
    }
    PassOver([this] { FocusField(txtBox(LName), true); });
    SetScreenPointer(Pointer::Default);
}

void frmUpdateRenter::unitsRefilledByEnter() {
    if (ownUnitId_.isEmpty() || ownBuildingId_.isEmpty() || cboBox(4)->currentText() != ownBuildingId_) return;
    PassOver([this] { unitPicker()->selectText(lblUnit()->text()); });
    lblUID()->setText(ownUnitId_);
}

void frmUpdateRenter::onSave() {
    runSave({.refused = QStringLiteral("Renter Record was NOT Updated! "),
             .done = QStringLiteral("Renter Record Updated! "),
             .another = QStringLiteral("Do you want to update another Renter record? "),
             .reload = true,
             .print = renterPrint()},
            [this] {
                TrimFormTexts(this);
                if (!RequireChosenRecord(lblID(), QStringLiteral("No Renter record selected! "))) return Stored::Stopped;
                if (!ValidateRenter()) return Stored::Stopped;
                SaveArrays save = saveArrays();
                QStringList& fields = save.fields;
                // Without a move the record keeps the renter's own unit, whatever a building
                // choice or typing left in lblUID.
                SetUpdateKeys(fields, lblID()->text(), ownUnitId_, lblUnit()->text(), mailBox()->text());

                // A move: another unit chosen from the list (by its identifier, so a unit of the
                // same number in another building counts), or a typed unit number other than the
                // renter's.
                const QString chosenId = unitPicker()->index() >= 0 ? unitPicker()->id() : QString();
                const bool moving = (!chosenId.isEmpty() && chosenId != ownUnitId_) ||
                                    fields[30].toUpper() != fields[34].toUpper();
                if (moving && !ConfirmMove(fields[34], fields[30])) {
                    PassOver([this] { FocusField(cboBox(3)); });
                    return Stored::Stopped;
                }
                // The chosen unit; a typed number has none, and the store refuses an empty one.
                if (moving) fields[kUnitIdElement] = cboBox(5)->currentText();
                return Store().UpdateRenter(save.amounts, fields, save.moveIn) ? Stored::Done : Stored::Refused;
            },
            &ShowErrorBox);
}

bool frmUpdateRenter::ConfirmMove(const QString& from, const QString& to) {
    const Msg::Answer answer =
        Msg::Box(QStringLiteral("You have changed the Renter's Unit number from ") + from + QStringLiteral(" to ") + to +
                     QStringLiteral(". This indicates the Renter ") +
                     QStringLiteral("is moving from one Unit to another Unit. ") + QStringLiteral("Is this correct?"),
                 Msg::YesNo | Msg::Question | Msg::Default2, QStringLiteral("UNIT NUMBER HAS CHANGED"));
    return answer == Msg::Yes;
}

void frmUpdateRenter::onDelete() {
    runDelete({.noChoice = QStringLiteral("Select a Renter's record to delete! "),
               .refused = QStringLiteral("Renter Record was NOT Deleted! "),
               .done = QStringLiteral("Renter Record Deleted! "),
               .another = QStringLiteral("Do you want to delete another Renter record? ")},
              lblID(), nullptr,
              [this](const QString& id) { return Store().DeleteRenter(DeleteRenterKeys(id, cboBox(5)->currentText())); });
}

void frmUpdateRenter::onClear() {
    for (int b = 0; b <= kUpdateMailBox; ++b) PassOver([&] { txtBox(b)->clear(); });
    for (int i = 0; i <= 5; ++i) PassOver([&] { putOnFirstEntry(i); });
    for (int i = 0; i <= 2; ++i) PassOver([&] { chkBox(i)->setChecked(false); });
    for (QLabel* label : {lblTotal(), lblTax(), lblID(), lblUID(), lblUnit()}) PassOver([&] { label->clear(); });
    ownUnitId_.clear();
    ownBuildingId_.clear();
    PassOver([this] { moveInDate()->setDate(Clock::Now().date()); });
    PassOver([this] { FocusField(lvRenters()); });
}
