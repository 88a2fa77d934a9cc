/*
 * Builds and runs the contractor form that both contractor windows use. FieldTable describes
 * thirteen text boxes, four check boxes and the editable specialty list. addContractorParts adds
 * them with the caller's buttons and wires the Enter and click focus moves. It must run before
 * contractorTabOrder, which appends the buttons saved there. ValidateContractor stops at the first
 * empty required field. contractorEntry reads the form into what MakeContractorFields turns into
 * store fields. clearContractorFields and setSpecialty reset the form and show a stored specialty.
 */
#include "maintenance/ContractorWindow.h"

#include "kit/FocusChain.h"
#include "kit/MessageRoads.h"
#include "kit/YesCheckBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace ContractorRecord;

namespace {

const QString kPickTip = QStringLiteral(" Select from drop-down list ");

// One required field of a save: the field (-1 the specialty list) and its message when it is empty.
struct Required {
    int box;
    const char* missing;
};

// Checked in this order, and only the first empty field is reported: with both City and Zip empty,
// only the City message shows.
const Required kChecks[] = {
    {Name, "Contractor's name is missing! "},
    {ContractorRecord::Add1, "Contractor's main address is missing! "},
    {City, "City name is missing! "},
    {State, "State / Province name is missing! "},
    {Zip, "Postal Code is missing! "},
    {Country, "Country name is missing! "},
    {ContractorRecord::Phone1, "Telephone number is missing! "},
    {-1, "Contractor Specialty / Type is missing! "},
};

}  // namespace

QList<Field> ContractorWindow::FieldTable() {
    // Sets column 1; the bare brace entries below keep Field's default column.
    const auto right = [](const char* label, int box, int maxLength) {
        return Field{.label = QString::fromLatin1(label), .index = box, .maxLength = maxLength, .column = 1};
    };
    const auto check = [](const char* label, int box) {
        return Field{.label = QString::fromLatin1(label), .index = box, .column = 1, .kind = FieldKind::Check};
    };
    // Entries are in form order; text boxes and check boxes take their index from the Box and
    // Check enums.
    return {
        {" Contractor", Name, 35},
        {" Address", ContractorRecord::Add1, 35},
        {" Address", ContractorRecord::Add2, 35},
        {" City", City, 35},
        {" State / Prov", State, 25},
        {" Postal Code", Zip, 25},
        {" Country", Country, 25},
        {" Telephone", ContractorRecord::Phone1, 25},
        {" Contact Name", Agent, 35},
        right(" Contact Phone", Phone2, 25),
        check(" Licensed", Licensed),
        right(" License Number", LicenseNo, 35),
        check(" Permit", Permit),
        right(" Permit Number", PermitNo, 35),
        check(" Bonded", Bonded),
        check(" Insured", Insured),
        right(" Insurance Company", InsuranceCo, 35),
        {.label = " Specialty / Type", .index = 0, .tooltip = kPickTip, .column = 1,
         .kind = FieldKind::EditList, .items = Specialties()},
    };
}

ContractorWindow::ContractorWindow(const QString& title, QWidget* parent) : DataWindow(title, parent) {}

void ContractorWindow::addContractorParts(const QList<Button>& buttons, bool selectText) {
    buttonOrder_ = buttons;
    addFields(FieldTable());
    addButtons(buttons);

    // Enter walks the text boxes; from a box beside a check box it goes to that box, from the
    // insurer to the specialty (its text not selected) and from the specialty to Save, which
    // it does not press. The check boxes take no Enter.
    AdvanceFocusOnEnter& enter = enterChain();
    // The caller chooses whether arriving at a box selects its text; the insurer-to-specialty link
    // below overrides this with Plain.
    enter.setSelectOnArrival(selectText);
    // Boxes Name through Phone2 (0 to 9) chain one after another.
    enter.linkInOrder(txtBoxRange(Name, Phone2));
    enter.link(txtBox(Phone2), chkBox(Licensed));
    enter.link(txtBox(LicenseNo), chkBox(Permit));
    enter.link(txtBox(PermitNo), chkBox(Bonded));
    enter.link(txtBox(InsuranceCo), specialtyList(), AdvanceFocusOnEnter::Arrival::Plain);
    enter.link(specialtyList(), cmdSave());

    // A click on a check box, checking or unchecking it, passes the focus on.
    PassFocusOnClick(chkBox(Licensed), txtBox(LicenseNo));
    PassFocusOnClick(chkBox(Permit), txtBox(PermitNo));
    PassFocusOnClick(chkBox(Bonded), chkBox(Insured));
    PassFocusOnClick(chkBox(Insured), txtBox(InsuranceCo));
}

QList<QWidget*> ContractorWindow::contractorTabOrder() const {
    QList<QWidget*> order = txtBoxRange(Name, Phone2);
    order << chkBox(Licensed) << txtBox(LicenseNo) << chkBox(Permit) << txtBox(PermitNo) << chkBox(Bonded)
          << chkBox(Insured) << txtBox(InsuranceCo) << specialtyList();
    // Buttons follow the specialty list in the order given to addContractorParts; before that
    // call, buttonOrder_ is empty and no buttons are added.
    for (Button b : buttonOrder_) order << button(b);
    return order;
}

bool ContractorWindow::ValidateContractor() {
    for (const Required& c : kChecks) {
        // The cast gives both branches the common type QWidget* that the conditional operator
        // needs.
        QWidget* field = c.box < 0 ? static_cast<QWidget*>(specialtyList()) : txtBox(c.box);
        const QString text = c.box < 0 ? specialtyList()->currentText() : txtBox(c.box)->text();
        // Returns whatever FailValidation returns, with that field and its message.
        if (text.isEmpty()) return FailValidation(field, QString::fromUtf8(c.missing));
    }
    return true;
}

ContractorEntry ContractorWindow::contractorEntry() const {
    ContractorEntry e;
    // Boxes are read in Box enum order, so boxes[i] matches Box i as MakeContractorFields expects.
    for (int b = 0; b < kBoxCount; ++b) e.boxes << txtBox(b)->text();
    for (int i = 0; i < kCheckCount; ++i) e.checks << chkBox(i)->isChecked();
    e.specialty = specialtyList()->currentText();
    return e;
}

void ContractorWindow::clearContractorFields() {
    // Each control is cleared in its own PassOver, so a failure on one still lets the rest clear.
    for (int b = 0; b < kBoxCount; ++b) PassOver([&] { txtBox(b)->clear(); });
    for (int i = 0; i < kCheckCount; ++i) PassOver([&] { chkBox(i)->setChecked(false); });
    PassOver([&] {
        // The edit text is emptied, then the list is set to its first entry.
        specialtyList()->setEditText(QString());
        specialtyList()->setCurrentIndex(0);
    });
}

void ContractorWindow::setSpecialty(const QString& text) {
    QComboBox* box = specialtyList();
    // Matching is exact and case-sensitive: "Roofing" gives entry 21, while "roofing" or "Masonry"
    // gives -1.
    const int entry = box->findText(text, Qt::MatchExactly);
    box->setCurrentIndex(entry);
    // With no matching entry, the index is -1 and the stored text is still shown as edit text.
    if (entry < 0) box->setEditText(text);
    box->lineEdit()->setCursorPosition(0);  // a long specialty shows from its start
}
