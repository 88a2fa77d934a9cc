#pragma once

// What the work-order window and the change-order window share: the building, unit and
// contractor pickers with their hidden identifier lists, the estimated job costs with their two
// buttons, the start date, the job type and the work description.
//
//   cboBox(0) building   cboBox(3) its identifiers      txtBox(0) hours    txtBox(4) hourly rate
//   cboBox(1) unit       cboBox(4) its identifiers      txtBox(1) labor    cmdLaborCharge
//   cboBox(2) contractor cboBox(6) its identifiers      txtBox(2) materials
//   cboBox(5) job type   datBox(0) start date           txtBox(3) other    cmdTotal
//   rtBox     description                               txtBox(5) total (locked)

#include "kit/DataWindow.h"

#include <functional>

class Picker;
class QPushButton;
class QTextEdit;

class OrderWindow : public DataWindow {
    Q_OBJECT
public:
    // The 27 job types, in order; the first is what an empty window shows.
    static const QStringList& JobTypes();
    // The longest description the box takes.
    static constexpr int kDescriptionLength = 254;

    enum CostBox { Hours = 0, Labor = 1, Materials = 2, Other = 3, Rate = 4, Total = 5 };

    Picker* buildingPicker() const { return buildings_; }
    Picker* unitPicker() const { return units_; }
    Picker* contractorPicker() const { return contractors_; }
    QComboBox* jobType() const { return cboBox(5); }
    QDateEdit* startDate() const { return datBox(0); }
    QTextEdit* rtBox() const { return rtBox_; }
    QPushButton* cmdLaborCharge() const { return cmdLaborCharge_; }
    QPushButton* cmdTotal() const { return cmdTotal_; }

    // ---- the pickers ----
    // Every building into the building lists; none: "No Building Records Were Found! ".
    void LoadBuildingCombo();
    // The unit lists emptied and filled with every unit; none raises 3021 into the error box.
    void LoadUnitCombo();
    // The unit lists emptied and filled with the building's units; none: "No Units Were Found
    // For This Building! ".
    void LoadBuildingUnitCombo(const QString& buildingId);
    // Every contractor into the contractor lists; none raises 3021 into the error box.
    void LoadContractorCombo();

    // ---- the costs ----
    // The labor button: hours times rate when both are numbers; a box that is no number is named.
    void cmdLaborCharge_Click();
    // The total button: the labor again when it can be computed, the three charges rewritten in
    // the money format and their sum in the total box. Errors are passed over.
    void cmdTotal_Click();

protected:
    explicit OrderWindow(const QString& title, QWidget* parent = nullptr);

    // Places the pickers and the costs on the left, the start date, the job type, `extra` (the
    // work order's service option) and the description on the right, a rule, and the button row;
    // links the Enter chain and the pickers' choice handling. descriptionHeightTwips is the
    // description box's height.
    void addOrderParts(const QString& startDateLabel, const QString& laborCaption, const QList<Field>& extra,
                       int descriptionHeightTwips, const QList<Button>& buttons);
    // The tab order from the building list to the last button, then the total box; `extra`
    // comes after the job type.
    QList<QWidget*> orderTabOrder(const QList<QWidget*>& extra) const;

    // Load's and Clear's selection: position 0 of cboBox(0) up to cboBox(last), in order. Each
    // selection that fails is passed over.
    void selectFirstEntries(int last);
    // The pickers filled at Load: buildings, every unit, contractors.
    void loadPickers();

    // The total computation inside a save: the same steps, but an error ends the save.
    void computeTotal();

    // The checks of a save in order: each cost box empty or a number, `checkStartDate`, the job
    // type, the description, a unit and a contractor to name, then the labor, materials, other
    // charges and total as amounts the store keeps. The first failure shows its message, takes
    // the focus and the result is false.
    bool validateOrder(const std::function<bool()>& checkStartDate);
    // txtBox(0) .. txtBox(5) as they stand.
    QStringList costTexts() const;

    // The save road's print offer of the stored order: the question, then the report of the
    // identifier the store kept.
    static PrintOffer orderPrint(const QString& question, const QString& report);

private:
    bool validateAmounts();
    void computeTotalSteps(bool raise);
    void chooseBuilding(int index);

    Picker* buildings_ = nullptr;
    Picker* units_ = nullptr;
    Picker* contractors_ = nullptr;
    QTextEdit* rtBox_ = nullptr;
    QPushButton* cmdLaborCharge_ = nullptr;
    QPushButton* cmdTotal_ = nullptr;
    QList<Button> buttonOrder_;
};
