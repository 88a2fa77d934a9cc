/*
 * Window that lists every building above the twenty boxes. The constructor creates a record store
 * and adds the list, the boxes with their buttons, and a hidden lblID. It then connects the list's
 * chosen signal and loads the list. Choosing a row copies it into the boxes and records its
 * BuildingID in lblID. Save and Delete act only on the building named by lblID. Clear empties both
 * the boxes and lblID, so a later Save or Delete reports that nothing is selected. onReload
 * refills the list; runSave's reload option calls it again after an update.
 */
#include "property/frmUpdateBuilding.h"

#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "kit/RecordList.h"
#include "kit/StoreLoad.h"
#include "platform/Pointer.h"
#include "property/BuildingRecord.h"
#include "kit/modGlobal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Column k shows sub-item k; column 0 is the BuildingID, the row's key.
QList<ListColumn> buildingColumns() {
    // There are 21 columns: the key, then twenty more. "ADDRESS" and "OWNER" each appear twice as
    // headers.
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

frmUpdateBuilding::frmUpdateBuilding(QWidget* parent)
    : BuildingForm(QStringLiteral("Update Building"), BuildingWindow::Update, parent) {
    // A store that cannot be made leaves the one in place; the window opens all the same.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);

    // The list is added before the fields, so it sits above them.
    lvBuildings_ = addList(QStringLiteral("lvBuildings"), buildingColumns(), kListHeightTwips);
    addBuildingFields({Button::Save, Button::Delete, Button::Clear, Button::Exit});
    // The hidden label holds the chosen BuildingID; it stays empty until a row is chosen.
    lblID_ = addHiddenLabel(QStringLiteral("lblID"));

    enterChain().setSelectOnArrival(true);
    setTabOrderList(QList<QWidget*>{lvBuildings_} << boxes() << cmdSave() << cmdDelete() << cmdClear() << cmdExit());
    setFocusOnOpen(lvBuildings_);

    // Only the mouse chooses: the list takes no Enter, and its arrow keys fill nothing.
    connect(lvBuildings_, &RecordList::chosen, this, &frmUpdateBuilding::lvBuildings_Click);

    SetScreenPointer(Pointer::Default);
    // The list is loaded last, after every widget it fills exists.
    LoadBuildingList();
}

void frmUpdateBuilding::onReload() {
    // Refills the list from the store's buildings, using BuildingRecord's column names. When no
    // row comes back, the notice is shown.
    LoadList(lvBuildings_, [] { return Store().GetBuildings(); }, BuildingRecord::ColumnNames(),
             {.notice = QStringLiteral("No Building Records Were Found! ")});
}

void frmUpdateBuilding::lvBuildings_Click(int row) {
    if (row < 0) return;  // no row to show
    TrapErrors(
        [this, row] {
            SetScreenPointer(Pointer::Hourglass);
            // SharedListItem is set to the row's first cell, the BuildingID column.
            SharedListItem = lvBuildings_->rows()->index(row, 0);
            // lblID is set before the boxes are filled, from the row's key.
            lblID_->setText(lvBuildings_->key(row));
            showRow(*lvBuildings_, row);
            // The focus goes to the first box with its text selected.
            FocusField(txtBox(0), true);
            SetScreenPointer(Pointer::Default);
        },
        &ShowErrorBox);
}

void frmUpdateBuilding::onSave() {
    runSave({.refused = QStringLiteral("Building Record was NOT Updated! "),
             .done = QStringLiteral("Building Record Updated! "),
             .another = QStringLiteral("Do you want to update another Building record? "),
             .reload = true},
            [this] {
                TrimFormTexts(this);
                // With no chosen building, lblID is empty and the save stops with the notice
                // before any check runs.
                if (!RequireChosenRecord(lblID_, QStringLiteral("No Building record selected! "))) return Stored::Stopped;
                if (!ValidateBuilding()) return Stored::Stopped;
                const QStringList boxes = boxTexts();
                // The identifier comes from lblID, so an update takes nothing from the counter.
                // Here the fields are built before the numbers, unlike the add window.
                const QStringList fields = BuildingRecord::MakeBuildingFields(boxes, lblID_->text());
                const BuildingRecord::Numbers numbers = BuildingRecord::MakeNumbers(boxes);
                return Store().UpdateBuilding(fields, numbers.sqFeet, numbers.units) ? Stored::Done : Stored::Refused;
            });
}

void frmUpdateBuilding::onDelete() {
    // runDelete reads the identifier from lblID. FindBuildingWithUnits decides whether the warning
    // is shown instead of the delete, and DeleteBuilding removes the record.
    runDelete({.noChoice = QStringLiteral("No Building Record Selected! "),
               .warningTitle = QStringLiteral("  ** WARNING **  BUILDING WITH UNITS"),
               .warning = QStringLiteral("This Building has Units assigned to it! It can't be deleted until "
                                         "all the Units are deleted. "),
               .refused = QStringLiteral("Building Record was NOT Deleted! "),
               .done = QStringLiteral("Building Record Deleted! "),
               .another = QStringLiteral("Do you want to delete another Building record? ")},
              lblID_, [](const QString& id) { return Store().FindBuildingWithUnits(id); },
              [](const QString& id) { return Store().DeleteBuilding(id); });
}

void frmUpdateBuilding::onClear() {
    clearBoxes();
    // Clearing lblID means a later Save or Delete reports that nothing is selected.
    lblID_->clear();
    PassOver([this] { lvBuildings_->setFocus(Qt::OtherFocusReason); });
}
