/*
 * Lays out the twenty boxes of the building add and update windows and checks them before a save.
 * BuildingFieldTable gives each box its label, length limit and column, and binds it to a
 * building-list column. addBuildingFields places the boxes and buttons, links Enter and fills
 * checks_, which ValidateBuilding later runs, so addBuildingFields must be called first.
 */
#include "property/BuildingForm.h"

#include "kit/MessageRoads.h"
#include "property/BuildingRecord.h"

#include <QLineEdit>
#include <QPushButton>

QList<Field> BuildingFieldTable(BuildingWindow window) {
    const bool update = window == BuildingWindow::Update;
    QList<Field> table{
        {" Building Name", 0, 40},
        {" Building Owner", 1, 40},
        {" Address", 2, 40},
        {" Address", 3, 40},
        {" City", 4, 40},
        {" State / Prov", 5, 40},
        {" Postal Code", 6, 40},
        {" Country", 7, 40},
        {" Manager / Agent", 8, 40},
        {" Insured By", 9, 40},
        {.label = " Square Feet In Building", .index = 10, .maxLength = 25, .column = 1},
        {.label = " Units In This Bulding", .index = 11, .maxLength = update ? 25 : 10, .column = 1},
        {.label = " Emergency Phone", .index = 12, .maxLength = 25, .column = 1},
        {.label = " Fire Department Phone", .index = 13, .maxLength = 25, .column = 1},
        {.label = " Police Department Phone", .index = 14, .maxLength = 25, .column = 1},
        {.label = " Maintenance Phone", .index = 15, .maxLength = 25, .column = 1},
        {.label = " Manager Office Phone", .index = 16, .maxLength = 25, .column = 1},
        {.label = " Manager Cell Phone", .index = 17, .maxLength = 25, .column = 1},
        {.label = " Manager FAX Phone", .index = 18, .maxLength = 25, .column = 1},
        {.label = " Owner Phone", .index = 19, .maxLength = update ? 0 : 25, .column = 1},
    };
    // Box i shows the list's column i + 1 (column 0 is the BuildingID).
    for (int i = 0; i < BuildingRecord::kBoxCount; ++i) table[i].record = BuildingRecord::ColumnNames()[i + 1];
    return table;
}

BuildingForm::BuildingForm(const QString& title, BuildingWindow which, QWidget* parent)
    : DataWindow(title, parent), which_(which) {}

void BuildingForm::addBuildingFields(const QList<Button>& buttons) {
    addFields(BuildingFieldTable(which_));
    addButtons(buttons);
    // The boxes come first in index order, then Save. boxes() needs the boxes to exist already,
    // which is why addFields runs before this line.
    enterChain().linkInOrder(boxes() << static_cast<QWidget*>(cmdSave()));

    using namespace BuildingRecord;
    const QString numbers = which_ == BuildingWindow::Add ? QStringLiteral("numbers only! ")
                                                          : QStringLiteral("numbers! ");
    // Each number box has its empty check before its number check, so an empty box reports that it
    // is missing instead of failing the number rule. Add2, Country, Insured By and the telephone
    // boxes carry no check and may stay empty.
    checks_ = {
        {txtBox(Building), Rule::NotEmpty, "Building Name is missing! "},
        {txtBox(Owner), Rule::NotEmpty, "Building Owner's Name is missing! "},
        {txtBox(Add1), Rule::NotEmpty, "Building's main address is missing! "},
        {txtBox(City), Rule::NotEmpty, "City Name is missing! "},
        {txtBox(State), Rule::NotEmpty, "State / Province Name is missing! "},
        {txtBox(Zip), Rule::NotEmpty, "Postal Code is missing! "},
        {txtBox(Agent), Rule::NotEmpty, "Manager / Agent Name is missing! "},
        {txtBox(SqFeet), Rule::NotEmpty, "Square Feet is missing! "},
        {txtBox(SqFeet), Rule::NumericOrEmpty, "Square Feet field must contain " + numbers, Select::Text},
        {txtBox(Units), Rule::NotEmpty, "Units in This Building is missing! "},
        {txtBox(Units), Rule::NumericOrEmpty, "Units in This Building field must contain " + numbers, Select::Text},
    };
}

bool BuildingForm::ValidateBuilding() {
    return ValidateInOrder(checks_);
}

QList<QWidget*> BuildingForm::boxes() const {
    return txtBoxRange(0, BuildingRecord::kBoxCount - 1);
}

QStringList BuildingForm::boxTexts() const {
    // mid(1) drops BuildingID, leaving the twenty box columns in box order.
    return fieldTexts(BuildingRecord::ColumnNames().mid(1));
}

void BuildingForm::clearBoxes() {
    for (QLineEdit* box : txtBoxes()) PassOver([box] { box->clear(); });
}
