/*
 * Builds the add-renter window on RenterWindow and drives it. The constructor runs the Load steps
 * in order. onClear resets each control in its own PassOver step. onSave gives runSave its
 * messages and a save step that returns Stored::Stopped, Done or Refused, and runSave uses that
 * result to choose what follows.
 */
#include "tenancy/frmAddRenter.h"

#include "kit/FocusChain.h"
#include "kit/MaskedDateBox.h"
#include "kit/MessageRoads.h"
#include "platform/Clock.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace RenterRecord;

frmAddRenter::frmAddRenter(QWidget* parent) : RenterWindow(Variant::Add, QStringLiteral("Add Renter"), parent) {
    setClientSizeTwips(14505, 9915);
    setHelpTopic(QStringLiteral("renters.htm"));
    setFocusOnOpen(txtBox(LName));

    // The building list is loaded before the vacant units. After that, drop-down lists 0, 2 and 4
    // are put on their first entries.
    RunLoadSteps({
        [] { NewRecordStore(); },
        [] { SetScreenPointer(Pointer::Hourglass); },
        [this] { moveInDate()->setDate(Clock::Now().date()); },
        [] { SetScreenPointer(Pointer::Default); },
        [this] { LoadBuildingCombo(); },
        [this] { LoadAllVacantUnits(); },
        [this] { putOnFirstEntry(0); },
        [this] { putOnFirstEntry(2); },
        [this] { putOnFirstEntry(4); },
    });
}

void frmAddRenter::onClear() {
    PassOver([this] { mskBox()->clearDate(); });
    // Text boxes 0 through kAddMailBox are cleared, bounds included, and so are check boxes 0 to
    // 2.
    for (int b = 0; b <= kAddMailBox; ++b) PassOver([&] { txtBox(b)->clear(); });
    for (int i = 0; i <= 2; ++i) PassOver([&] { chkBox(i)->setChecked(false); });
    PassOver([this] { moveInDate()->setDate(Clock::Now().date()); });
    // All six drop-down lists, 0 to 5, go back to their first entries. The move-in date goes back
    // to today.
    for (int i = 0; i <= 5; ++i) PassOver([&] { putOnFirstEntry(i); });
    PassOver([this] { lblTotal()->clear(); });
    PassOver([this] { lblTax()->clear(); });
    PassOver([this] { FocusField(txtBox(LName)); });
}

void frmAddRenter::onSave() {
    runSave({.refused = QStringLiteral("Renter Record was NOT Saved! "),
             .done = QStringLiteral("Renter Record Saved! "),
             .another = QStringLiteral("Do you want to add another Renter record? "),
             .print = renterPrint()},
            [this] {
                TrimFormTexts(this);
                // A failed validation stops the save here, before the arrays are built and before
                // a RenterID is drawn.
                if (!ValidateRenter()) return Stored::Stopped;
                SaveArrays save = saveArrays();
                QStringList& fields = save.fields;
                // The number is drawn only now, so a save that its checks stop draws none.
                SetAddKeys(fields, MakeRenterID(), cboBox(5)->currentText(), mailBox()->text(),
                           cboBox(4)->currentText());
                // AddRenter's boolean decides between Done and Refused. The amounts, the fields
                // and the move-in date all come from the same saveArrays result.
                return Store().AddRenter(save.amounts, fields, save.moveIn) ? Stored::Done : Stored::Refused;
            },
            &ShowErrorBox);
}
