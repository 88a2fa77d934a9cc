#include "property/BuildingRecord.h"

#include "platform/Numbers.h"
#include "platform/RunError.h"
#include "store/modGlobal.h"

namespace BuildingRecord {

const QStringList& ColumnNames() {
    static const QStringList names{
        "BuildingID", "Building",  "Owner",    "Add1",   "Add2",        "City",   "State",
        "Zip",        "Country",   "Agent",    "InsuranceCo", "SqFeet", "Units",  "Emergency",
        "FireDept",   "Police",    "Maintenance", "Phone1", "Phone2",   "Phone3", "Phone4"};
    return names;
}

QStringList MakeBuildingFields(const QStringList& boxTexts, const QString& buildingId) {
    QStringList fields;
    fields.reserve(20);
    for (int box = Building; box <= InsuranceCo; ++box) {
        const QString text = boxTexts.value(box);
        fields << ((box == State || box == Zip || box == Country) ? text.toUpper() : text);
    }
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

namespace {

// The number of the next identifier; raises 13 for a value that is no number and 6 when the
// successor does not fit in 32 bits.
std::int32_t numberAfter(const QVariant& value) {
    if (value.isNull()) return 1;
    double v = 0;
    if (value.typeId() == QMetaType::QString) {
        v = Num::ToDouble(value.toString());
    } else {
        bool ok = false;
        v = value.toDouble(&ok);
        if (!ok) throw RunError(ErrNo::TypeMismatch);
    }
    if (v == 0) return 1;
    return Num::RoundToInt32(v + 1.0);
}

QString idText(std::int32_t n) {
    return QStringLiteral("B-") + QString::number(n);
}

}  // namespace

QString BuildingIDAfter(const QVariant& counterValue) {
    std::int32_t n = 0;
    try {
        n = numberAfter(counterValue);
    } catch (const RunError&) {
    }
    return idText(n);
}

QString MakeBuildingID() {
    std::int32_t n = 0;
    try {
        SharedRecordset = Recordset();
        SharedRecordset = Store().GetNewBuildingID();
    } catch (const RunError&) {
    }
    try {
        n = numberAfter(SharedRecordset->value(QStringLiteral("NewBuildingID")));
    } catch (const RunError&) {
    }
    ReleaseSharedRecordset();
    return idText(n);
}

}  // namespace BuildingRecord
