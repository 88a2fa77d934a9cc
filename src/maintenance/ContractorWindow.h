#pragma once

// What the contractor add window and the contractor update window share: the thirteen text
// boxes, the four check boxes and the specialty list in two columns, the Enter and click chains
// through them, the checks of a save and the emptying of the fields.

#include "kit/DataWindow.h"
#include "maintenance/ContractorRecord.h"

class ContractorWindow : public DataWindow {
    Q_OBJECT
public:
    // The field table of both windows: txtBox(0) .. txtBox(8) on the left; Contact Phone, the
    // four check boxes between the numbers and the insurer, and the specialty list on the right.
    static QList<Field> FieldTable();

    // The specialty list (cboBox(0)).
    QComboBox* specialtyList() const { return cboBox(0); }

    // The eight checks of a save, in order; the first empty field shows its message, takes the
    // focus and the result is false. The specialty is not trimmed, so blanks pass.
    bool ValidateContractor();

    // The window's texts, check boxes and specialty as the array is made from them.
    ContractorRecord::ContractorEntry contractorEntry() const;

protected:
    explicit ContractorWindow(const QString& title, QWidget* parent = nullptr);

    // Places the fields and the button row below what the window placed before, and links
    // Enter and the check boxes' clicks through the fields. The update window selects the text
    // of a text box that Enter reaches (selectText).
    void addContractorParts(const QList<Button>& buttons, bool selectText);
    // The tab order from the first text box to the last button.
    QList<QWidget*> contractorTabOrder() const;

    // Clear's steps shared by both windows: every box emptied and unchecked, the specialty
    // emptied and then set to its first entry. Each step that fails is passed over.
    void clearContractorFields();
    // The specialty shown as the text (an entry of the list or any other text).
    void setSpecialty(const QString& text);

private:
    QList<Button> buttonOrder_;
};
