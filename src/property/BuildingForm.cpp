#include "property/BuildingForm.h"

#include "kit/MessageRoads.h"
#include "platform/Numbers.h"
#include "property/BuildingRecord.h"

#include <QLineEdit>

QList<Field> BuildingFieldTable(BuildingWindow window) {
    const bool update = window == BuildingWindow::Update;
    return {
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
}

namespace {

QList<BuildingCheck> checks(const QString& numbersEnd) {
    using namespace BuildingRecord;
    return {
        {Building, false, "Building Name is missing! "},
        {Owner, false, "Building Owner's Name is missing! "},
        {Add1, false, "Building's main address is missing! "},
        {City, false, "City Name is missing! "},
        {State, false, "State / Province Name is missing! "},
        {Zip, false, "Postal Code is missing! "},
        {Agent, false, "Manager / Agent Name is missing! "},
        {SqFeet, false, "Square Feet is missing! "},
        {SqFeet, true, "Square Feet field must contain " + numbersEnd},
        {Units, false, "Units in This Building is missing! "},
        {Units, true, "Units in This Building field must contain " + numbersEnd},
    };
}

}  // namespace

const QList<BuildingCheck>& BuildingChecks(BuildingWindow window) {
    static const QList<BuildingCheck> add = checks("numbers only! ");
    static const QList<BuildingCheck> update = checks("numbers! ");
    return window == BuildingWindow::Add ? add : update;
}

QStringList BuildingBoxTexts(const ControlArrays& window) {
    QStringList texts;
    for (int i = 0; i < BuildingRecord::kBoxCount; ++i) texts << window.txtBox(i)->text();
    return texts;
}

bool ValidateBuildingBoxes(const ControlArrays& window, BuildingWindow which) {
    for (const BuildingCheck& check : BuildingChecks(which)) {
        QLineEdit* box = window.txtBox(check.box);
        const QString text = box->text();
        const bool fails = check.numeric ? !text.isEmpty() && !Num::IsNumeric(text) : text.isEmpty();
        if (fails) return FailValidation(box, check.message, check.numeric);
    }
    return true;
}
