#pragma once

#include "kit/DataWindow.h"

class Picker;

// What the two company information windows share: the fifteen rows, the tax-rate list and its
// rate label, the Enter chain, the validation and the save. The first-run window and the update
// window differ in the store operation, in the texts of its two results and in their tax-rate box.
class CompanyWindow : public DataWindow {
    Q_OBJECT
public:
    QComboBox* cboBox() const { return ControlArrays::cboBox(0); }
    QLabel* lblRate() const { return lblRate_; }

    // The checks in their order; the first failure shows its message and returns false.
    bool ValidateCompany();

protected:
    // editableRate: the update window's tax-rate box also takes typing. saved and refused are
    // the texts of the save's two results.
    CompanyWindow(bool editableRate, const QString& saved, const QString& refused, QWidget* parent = nullptr);

    // The save: the record stored, the new tax rate into CompanySettings, `saved` with the
    // information icon and the window leaves; a refusal shows `refused` and ends the program.
    void onSave() override;
    // Empties the fourteen boxes, selects the first tax rate and puts the focus on the Company box.
    void onClear() override;
    // The store operation of the window: AddCompany or UpdateCompany.
    virtual bool storeCompany(const QStringList& fields, float taxRate, float lateFee, std::int16_t terms) = 0;
    // The rate of the tax-rate box: the chosen entry's own rate, or the typed text read by the
    // locale-aware conversion (RunError 13 when it is no number).
    float chosenRate() const;
    // The rate label shows the box's rate as a percentage; a text that is no number keeps it.
    void showRate();
    void showRate(float rate);

    Picker* rates_ = nullptr;
    QLabel* lblRate_ = nullptr;

private:
    QString saved_;
    QString refused_;
};
