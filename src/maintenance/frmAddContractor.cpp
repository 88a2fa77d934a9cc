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
    connect(cmdSave(), &QPushButton::clicked, this, &frmAddContractor::cmdSave_Click);
    connect(cmdClear(), &QPushButton::clicked, this, &frmAddContractor::cmdClear_Click);

    // Load: each step that fails is passed over.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);
    PassOver([this] { setSpecialty(Specialties().first()); });
    SetScreenPointer(Pointer::Default);
}

void frmAddContractor::cmdSave_Click() {
    TrapErrors([this] {
        TrimFormTexts(this);
        if (!ValidateContractor()) return;
        // The identifier is asked for only once the record has passed its checks; a counter
        // that cannot be read ends the save here, before anything is stored.
        const QStringList fields = MakeContractorFields(contractorEntry(), Window::Add, MakeContractorID());
        const bool saved = Store().AddContractor(fields);
        RestoreDefaultPointer(this);
        if (!saved) {
            ShowRefusalBox(QStringLiteral("Contractor Record was NOT Saved! "));
            return;
        }
        const bool another = AskAnotherRecord(QStringLiteral("Record Saved Successfully"),
                                              QStringLiteral("Contractor Record Saved! "),
                                              QStringLiteral("Do you want to add another Contractor record? "));
        anotherOrClose(another, [this] { cmdClear_Click(); });
    });
}

void frmAddContractor::cmdClear_Click() {
    clearContractorFields();
    PassOver([this] { FocusField(txtBox(Name)); });
}
