#pragma once

#include "tenancy/RenterWindow.h"

// The renter update window: every renter in a list; a pick shows the renter in the form, which
// saves the changes (moving the renter to another vacant unit when asked) or deletes the renter.
class frmUpdateRenter : public RenterWindow {
    Q_OBJECT
public:
    // Builds the window and runs its Load: a new record store, the building list with the first
    // building's vacant units, the renter list, every drop-down list on its first entry.
    explicit frmUpdateRenter(QWidget* parent = nullptr);

    // Fills the renter list from the store: "No Renter Records Were Found! " when it has none.
    void LoadRenterList();
    // Shows the highlighted renter in the form (a click or Enter on the list).
    void ShowSelectedRenter();

protected:
    // Save: the picked renter through UpdateRenter, asking first when the unit changed;
    // Delete: the picked renter through DeleteRenter; Clear: no renter picked, an empty form.
    void onSave() override;
    void onDelete() override;
    void onClear() override;
    void onReload() override { LoadRenterList(); }
    // While the building list still stands on the picked renter's own building, the refill
    // keeps the renter's own unit shown, as the pick showed it.
    void unitsRefilledByEnter() override;

private:
    // The move question of a save whose unit changed, titled "UNIT NUMBER HAS CHANGED": true on
    // Yes; No, the default, keeps the renter where it is.
    static bool ConfirmMove(const QString& from, const QString& to);

    // The picked renter's own unit and its building, as the list showed them; empty while none
    // is picked.
    QString ownUnitId_;
    QString ownBuildingId_;
};
