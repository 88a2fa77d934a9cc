#include "property/frmAddBuilding.h"

#include "kit/MessageRoads.h"
#include "platform/Pointer.h"
#include "property/BuildingForm.h"
#include "property/BuildingRecord.h"
#include "store/modGlobal.h"

#include <QLineEdit>
#include <QPushButton>

frmAddBuilding::frmAddBuilding(QWidget* parent) : DataWindow(QStringLiteral("Add Building"), parent) {
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);

    addFields(BuildingFieldTable(BuildingWindow::Add));
    addButtons({Button::Save, Button::Help, Button::Clear, Button::Exit});
    setHelpTopic(QStringLiteral("buildings.htm"));

    const QList<QWidget*> boxes = txtBoxRange(0, BuildingRecord::kBoxCount - 1);
    enterChain().linkInOrder(QList<QWidget*>(boxes) << cmdSave());
    setTabOrderList(QList<QWidget*>(boxes) << cmdSave() << cmdHelp() << cmdClear() << cmdExit());
    setFocusOnOpen(txtBox(0));

    connect(cmdSave(), &QPushButton::clicked, this, &frmAddBuilding::cmdSave_Click);
    connect(cmdClear(), &QPushButton::clicked, this, &frmAddBuilding::cmdClear_Click);

    SetScreenPointer(Pointer::Arrow);
}

bool frmAddBuilding::ValidateBuilding() {
    return ValidateBuildingBoxes(*this, BuildingWindow::Add);
}

QString frmAddBuilding::MakeBuildingID() {
    return BuildingRecord::MakeBuildingID();
}

void frmAddBuilding::cmdSave_Click() {
    TrapErrors([this] {
        TrimFormTexts(this);
        if (!ValidateBuilding()) return;
        const QStringList boxes = BuildingBoxTexts(*this);
        // The numbers first: one out of range ends the save before the counter is asked.
        const BuildingRecord::Numbers numbers = BuildingRecord::MakeNumbers(boxes);
        const QStringList fields = BuildingRecord::MakeBuildingFields(boxes, MakeBuildingID());
        const bool saved = Store().AddBuilding(fields, numbers.sqFeet, numbers.units);
        RestoreDefaultPointer(this);
        if (!saved) {
            ShowRefusalBox(QStringLiteral("Building Record was NOT Saved! "));
            return;
        }
        const bool another = AskAnotherRecord(QStringLiteral("Record Saved Successfully"),
                                              QStringLiteral("Building Record Saved! "),
                                              QStringLiteral("Do you want to add another Building record? "));
        anotherOrClose(another, [this] { cmdClear_Click(); });
    });
}

void frmAddBuilding::cmdClear_Click() {
    for (QLineEdit* box : txtBoxes()) PassOver([box] { box->clear(); });
    PassOver([this] { txtBox(0)->setFocus(Qt::OtherFocusReason); });
}
