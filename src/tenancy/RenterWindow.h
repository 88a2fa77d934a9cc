#pragma once

// What the renter add window and the renter update window share: the renter form (one field
// table, two variants), its Enter walk and tab order, the building and vacant-unit pickers,
// and the checks of a save.

#include "kit/DataWindow.h"
#include "kit/RecordList.h"
#include "tenancy/RenterRecord.h"

#include <functional>

class MaskedDateBox;
class Picker;
class QLabel;

class RenterWindow : public DataWindow {
    Q_OBJECT
public:
    enum class Variant { Add, Update };

    // The entries of the pet-type list, in order.
    static const QStringList& PetTypes();
    // The 44 columns of the update window's renter list (headers, widths, alignments).
    static const QList<ListColumn>& RenterListColumns();

    // Builds the form of the variant: every field, the pickers, the Enter walk and the tab
    // order. The windows' own Load follows in frmAddRenter and frmUpdateRenter.
    RenterWindow(Variant variant, const QString& title, QWidget* parent = nullptr);

    bool isUpdate() const { return variant_ == Variant::Update; }

    MaskedDateBox* mskBox() const { return mskBox_; }      // add only; nullptr on update
    QWidget* dateOfBirthField() const;                     // mskBox, or txtBox(30) on update
    QLineEdit* mailBox() const;                            // txtBox(30) on add, txtBox(31) on update
    QDateEdit* moveInDate() const { return datBox(0); }
    QLabel* lblTax() const { return lblTax_; }
    QLabel* lblTotal() const { return lblTotal_; }
    QPushButton* cmdTotal() const { return cmdTotal_; }
    QLabel* lblUnit() const { return lblUnit_; }           // update only
    QLabel* lblID() const { return lblID_; }               // update only
    QLabel* lblUID() const { return lblUID_; }             // update only
    RecordList* lvRenters() const { return lvRenters_; }   // update only
    Picker* buildingPicker() const { return buildings_; }
    Picker* unitPicker() const { return units_; }

    // ---- the pickers ----
    // Appends every building to the building list and its identifiers. An empty result is a
    // missing row (3021); errors show the error box and end the routine. On the update window
    // the hidden list then stands on the first building, whose vacant units are loaded.
    void LoadBuildingCombo();
    // Add window: the vacant units of every building, then every list on its first entry in
    // order (the building choice fetching the first building's units again). Errors, an empty
    // result among them, show the error box and end the routine; a full first building ends it
    // after its "NO VACANCY" warning alone.
    void LoadAllVacantUnits();
    // The vacant units of one building into the unit lists, none chosen. An empty result is
    // no failure; other errors show the error box.
    void LoadVacantUnitCombo(const QString& buildingId);
    // Puts cboBox(index) on its first entry, its choice running; 380 on a list without entries.
    void putOnFirstEntry(int index);

    // The checks of a save, in order; the first failure shows its message, puts the focus on
    // the field (a charge, and the update window's invalid date of birth, with the text
    // selected) and returns false. After the unit type, a vacant unit must be chosen; after the
    // charges' own checks, every charge, the tax and the total must be amounts the store keeps.
    bool ValidateRenter();

    // The window's fields as the arrays are made from them.
    RenterRecord::RenterEntry renterEntry() const;
    // The texts of the seven charge boxes, Deposit to Other Charges.
    QStringList chargeTexts() const;
    // What a save hands the store before its keys: the move-in charges computed (cmdTotal),
    // then the field array, the move-in date and the amounts, in that order.
    struct SaveArrays {
        QStringList fields;
        QDate moveIn;
        QList<float> amounts;
    };
    SaveArrays saveArrays();

    // After a save: "Do you want to print this Renter Record? "; Yes shows the renter profile
    // of that renter in its preview (errors in the printer box). Never raises.
    static void OfferRenterPrint(const QString& renterId);
    // The save road's print offer: the renter the store kept after an add, the chosen renter
    // (lblID) after an update.
    PrintOffer renterPrint() const;

    // cmdTotal: the move-in charges, the sum of the seven charge boxes (a box that is no number adds
    // nothing), the tax on it at the company's rate, the total; lblTax and lblTotal in
    // "####0.#0". The boxes keep what was typed; nothing is shown.
    void cmdTotal_Click();

protected:
    // The building choice: the hidden list follows, the building's vacant units are fetched
    // and the first chosen; "NO VACANCY" when it has none. Errors pass.
    void chooseBuilding(int index);
    // The unit choice: the hidden list follows (and lblUID on the update window).
    void chooseUnit(int index);
    // Enter on the building list has just refilled the vacant units (none chosen).
    virtual void unitsRefilledByEnter() {}
    // Shows a text in an editable list: its entry when it has one, else the text alone.
    static void setListText(QComboBox* box, const QString& text);
    // A Load's steps in order: 380 (a list without entries put on its first entry) shows
    // "One Building has no vacant units available to rent! " and the next step runs; any other
    // error shows the error box and ends the Load.
    static void RunLoadSteps(const QList<std::function<void()>>& steps);

private:
    bool validateAmounts();
    void buildForm();
    void linkEnterWalk();
    void setTabOrders();

    Variant variant_;
    MaskedDateBox* mskBox_ = nullptr;
    QLabel* lblTax_ = nullptr;
    QLabel* lblTotal_ = nullptr;
    QPushButton* cmdTotal_ = nullptr;
    QLabel* lblUnit_ = nullptr;
    QLabel* lblID_ = nullptr;
    QLabel* lblUID_ = nullptr;
    RecordList* lvRenters_ = nullptr;
    Picker* buildings_ = nullptr;
    Picker* units_ = nullptr;
};
