/*
 * Turns the building window's box texts into the text array, the two numbers and the new
 * identifier that the store takes.
 */
#include "property/BuildingRecord.h"

#include "platform/Numbers.h"
#include "platform/RunError.h"
#include "kit/NextRecordID.h"
#include "store/Tables.h"
#include "kit/modGlobal.h"

namespace BuildingRecord {

const QStringList& ColumnNames() {
    // Built once, on the first call, from the Buildings table description.
    static const QStringList names = tables::Buildings.names();
    return names;
}

QStringList MakeBuildingFields(const QStringList& boxTexts, const QString& buildingId) {
    QStringList fields;
    fields.reserve(20);
    for (int box = Building; box <= InsuranceCo; ++box) {
        // value() yields an empty text for a missing box, so a short list gives empty fields
        // instead of reading past its end.
        const QString text = boxTexts.value(box);
        fields << ((box == State || box == Zip || box == Country) ? text.toUpper() : text);
    }
    // Boxes 12 to 19 fill elements 10 to 17. SqFeet and Units (boxes 10 and 11) are skipped here
    // and go through MakeNumbers.
    for (int box = Emergency; box <= Phone4; ++box) fields << boxTexts.value(box);
    fields << buildingId;  // element 18
    fields << QString();   // element 19 stays empty
    return fields;
}

Numbers MakeNumbers(const QStringList& boxTexts) {
    Numbers numbers;
    numbers.sqFeet = Num::ToInt32(boxTexts.value(SqFeet));
    numbers.units = Num::ToInt32(boxTexts.value(Units));
    return numbers;
}

QString MakeBuildingID() {
    return NextRecordID(QStringLiteral("B-"), &IRecordStore::GetNewBuildingID, QStringLiteral("NewBuildingID"));
}

}  // namespace BuildingRecord
