/*
 * Window for adding a building. The constructor creates a record store, then builds the twenty
 * boxes and buttons, the help topic, the tab order and the first focus. onSave trims the texts,
 * checks them, converts the numbers, takes a new identifier and adds the record. onClear empties
 * the boxes and returns the focus to the first one.
 */
#include "property/frmAddBuilding.h"

#include "platform/Pointer.h"
#include "property/BuildingRecord.h"
#include "kit/modGlobal.h"

#include <QLineEdit>
#include <QPushButton>

frmAddBuilding::frmAddBuilding(QWidget* parent)
    : BuildingForm(QStringLiteral("Add Building"), BuildingWindow::Add, parent) {
    // PassOver lets the window open even if a new store cannot be made.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);

    addBuildingFields({Button::Save, Button::Help, Button::Clear, Button::Exit});
    setHelpTopic(QStringLiteral("buildings.htm"));
    // The tab order is the boxes in layout order, then the buttons in the order they were added.
    setTabOrderList(boxes() << static_cast<QWidget*>(cmdSave()) << cmdHelp() << cmdClear() << cmdExit());
    setFocusOnOpen(txtBox(0));

    SetScreenPointer(Pointer::Arrow);
}

QString frmAddBuilding::MakeBuildingID() {
    // Declared virtual, so a derived window can supply the identifier in place of
    // BuildingRecord's.
    return BuildingRecord::MakeBuildingID();
}

void frmAddBuilding::onSave() {
    runSave({.refused = QStringLiteral("Building Record was NOT Saved! "),
             .done = QStringLiteral("Building Record Saved! "),
             .another = QStringLiteral("Do you want to add another Building record? ")},
            [this] {
                TrimFormTexts(this);
                if (!ValidateBuilding()) return Stored::Stopped;
                const QStringList boxes = boxTexts();
                // The numbers first: one out of range ends the save before the counter is asked.
                const BuildingRecord::Numbers numbers = BuildingRecord::MakeNumbers(boxes);
                const QStringList fields = BuildingRecord::MakeBuildingFields(boxes, MakeBuildingID());
                // The store's answer picks between the Done and Refused outcomes of runSave.
                return Store().AddBuilding(fields, numbers.sqFeet, numbers.units) ? Stored::Done : Stored::Refused;
            });
}

void frmAddBuilding::onClear() {
    clearBoxes();
    // The focus goes back to the first box so the next building can be typed at once.
    PassOver([this] { txtBox(0)->setFocus(Qt::OtherFocusReason); });
}
