#pragma once

// What the building add and update windows share: the twenty labelled boxes with their
// lengths, and the checks of a save in their order with their messages.

#include "kit/FieldGrid.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class BuildingWindow { Add, Update };

// txtBox(0) .. txtBox(19): boxes 0 to 9 in the left column, 10 to 19 in the right one. The
// update window lets 25 characters into the units box (10 here) and leaves the owner's
// telephone without a limit (25 here).
QList<Field> BuildingFieldTable(BuildingWindow window);

// One check of ValidateBuilding: the box, whether it tests for a number (else for an empty
// box), and the message. A number check also selects the box's text.
struct BuildingCheck {
    int box;
    bool numeric;
    QString message;
};
// The eleven checks in their order. The update window says "must contain numbers! " where the
// add window says "must contain numbers only! ".
const QList<BuildingCheck>& BuildingChecks(BuildingWindow window);

// The trimmed texts of the window's boxes, txtBox(0) first.
QStringList BuildingBoxTexts(const ControlArrays& window);

// ValidateBuilding of either window: the checks in order, stopping at the first failure with
// its message, the focus on its box (the text selected for the number checks). True when all pass.
bool ValidateBuildingBoxes(const ControlArrays& window, BuildingWindow which);
