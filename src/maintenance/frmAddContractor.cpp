#include "maintenance/frmAddContractor.h"

#include "kit/FocusChain.h"
#include "kit/MessageRoads.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace ContractorRecord;

frmAddContractor::frmAddContractor(QWidget* parent) : ContractorWindow(QStringLiteral("Add Contractor"), parent) {
    setClientSizeTwips(13665, 5190);
    addContractorParts({Button::Save, Button::Clear, Button::Exit}, false);
    setTabOrderList(contractorTabOrder());
    setFocusOnOpen(txtBox(Name));

    // Load: each step that fails is passed over.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);
    PassOver([this] { setSpecialty(Specialties().first()); });
    SetScreenPointer(Pointer::Default);
}

void frmAddContractor::onSave() {
    runSave({.refused = QStringLiteral("Contractor Record was NOT Saved! "),
             .done = QStringLiteral("Contractor Record Saved! "),
             .another = QStringLiteral("Do you want to add another Contractor record? ")},
            [this] {
                TrimFormTexts(this);
                if (!ValidateContractor()) return Stored::Stopped;
                // The identifier is asked for only once the record has passed its checks; a
                // counter that cannot be read ends the save here, before anything is stored.
                const QStringList fields = MakeContractorFields(contractorEntry(), Window::Add, MakeContractorID());
                return Store().AddContractor(fields) ? Stored::Done : Stored::Refused;
            });
}

void frmAddContractor::onClear() {
    clearContractorFields();
    PassOver([this] { FocusField(txtBox(Name)); });
}
