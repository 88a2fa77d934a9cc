#pragma once

// What the building add and update windows share: the twenty labelled boxes, each showing its
// column of the building record, and the checks of a save in their order with their messages.

#include "kit/DataWindow.h"
#include "kit/FieldCheck.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class BuildingWindow { Add, Update };

// txtBox(0) .. txtBox(19): boxes 0 to 9 in the left column, 10 to 19 in the right one, each
// bound to its column of the building list. The update window lets 25 characters into the
// units box (10 here) and leaves the owner's telephone without a limit (25 here).
QList<Field> BuildingFieldTable(BuildingWindow window);

class BuildingForm : public DataWindow {
    Q_OBJECT
public:
    // The checks of a save, in order; false after the first failure's message. The number
    // checks select the box's text; the update window says "must contain numbers! " where the
    // add window says "must contain numbers only! ".
    bool ValidateBuilding();

protected:
    BuildingForm(const QString& title, BuildingWindow which, QWidget* parent);

    // The twenty boxes and the button row (below what the window placed before), and the Enter
    // chain through the boxes to Save.
    void addBuildingFields(const QList<Button>& buttons);
    // The trimmed texts of the boxes, txtBox(0) first.
    QStringList boxTexts() const;
    // Every box emptied.
    void clearBoxes();
    QList<QWidget*> boxes() const;

private:
    BuildingWindow which_;
    QList<FieldCheck> checks_;
};
