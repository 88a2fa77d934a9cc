#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

// The building record (tblBuildings) as the building windows hand it to the store. The windows
// hold a building in twenty text boxes; this is everything about it that needs no window.
namespace BuildingRecord {

// The window's boxes, txtBox(0) .. txtBox(19), named after the columns they hold.
enum Box {
    Building, Owner, Add1, Add2, City, State, Zip, Country, Agent, InsuranceCo,
    SqFeet, Units,
    Emergency, FireDept, Police, Maintenance, Phone1, Phone2, Phone3, Phone4,
};
inline constexpr int kBoxCount = 20;

// The columns GetBuildings returns, in order: BuildingID, then the column of each box.
const QStringList& ColumnNames();

// BuildingFields: 20 texts. Elements 0 to 9 from boxes 0 to 9 (State, Zip and Country
// upper-cased), 10 to 17 from boxes 12 to 19, 18 the identifier, 19 empty. The two number
// boxes are not in the array.
QStringList MakeBuildingFields(const QStringList& boxTexts, const QString& buildingId);

// The two numbers handed to the store beside the array, each by the locale-aware conversion
// to a 32-bit integer (a half to the even neighbour). The square feet are converted first;
// a text beyond the 32-bit range raises RunError 6, one that is no number 13.
struct Numbers {
    std::int32_t sqFeet = 0;
    std::int32_t units = 0;
};
Numbers MakeNumbers(const QStringList& boxTexts);

// A new identifier from the store's counter (GetNewBuildingID through SharedRecordset).
// Errors are not reported: a counter that cannot be read leaves the number at 0.
QString MakeBuildingID();

}  // namespace BuildingRecord
