#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

// The unit record (tblUnits) as the unit windows hand it to the store and read it back from
// the unit list. Everything here works without a window.
namespace UnitRecord {

// ---- columns ----
// The 44 columns of GetUnitList, in order: UnitID .. Deposit, the 24 flags, BuildingID.
const QStringList& ColumnNames();
inline constexpr int kColumnCount = 44;
inline constexpr int kFirstFlagColumn = 19;
inline constexpr int kBuildingIdColumn = 43;

// ---- the window's text boxes, txtBox(0) .. txtBox(15), named after what they hold ----
enum Box {
    Unit, SqFeet, Rooms, BR, Baths, Levels, ParkingSpaces,
    Emergency, FireDept, Police, Maintenance, Phone1, Phone2, Phone3,
    RentRate, Deposit,
};
inline constexpr int kBoxCount = 16;
inline constexpr int kFirstPhoneBox = Emergency;  // the seven telephones copied from the building
inline constexpr int kLastPhoneBox = Phone3;
// The column of the unit list that a box shows (Unit is column 3, Deposit column 18).
int ColumnOfBox(int box);
// The seven telephone columns of the building, in box order (the building's Phone4 is not one).
const QStringList& PhoneColumns();

// ---- amenities, vacancy and service ----
struct AmenityFlag {
    QString column;  // "CHA"
    QString label;   // " Central Heat / Air", leading blank included
};
inline constexpr int kFlagCount = 24;
inline constexpr int kFirstFlagElement = 12;
inline constexpr int kVacantFlag = 22;
inline constexpr int kInServiceFlag = 23;
// Check box i is UnitFields element 12 + i and unit-list column 19 + i.
const QList<AmenityFlag>& AmenityFlags();

// A YesNoFlag: "YES" exactly when checked; a box shows checked exactly when the text is "YES".
QString FlagText(bool checked);

// ---- the arrays handed to AddUnit and UpdateUnit ----
// What a unit window holds after its save has trimmed the text boxes.
struct UnitEntry {
    QString building;        // the building list's text
    QString unitType;        // the unit-type box's text (not trimmed)
    QStringList boxes;       // txtBox(0) .. txtBox(15)
    QList<bool> checks;      // chkBox(0) .. chkBox(23)
};

struct UnitArrays {
    QStringList fields;              // UnitFields: 39 texts, element 38 always empty
    QList<float> amounts;            // UnitAmounts: RentRate, Deposit, Baths, 0
    QList<std::int32_t> counts;      // UnitCounts: SqFeet, Rooms, BR, 0
};
inline constexpr int kFieldCount = 39;
inline constexpr int kKeyElement36 = 36;
inline constexpr int kKeyElement37 = 37;

// How a conversion that finds no number (RunError 13) is met: the add window leaves the count
// or amount at 0 and goes on; the update window ends its save. Any other error (6: a number
// beyond the 32-bit range) is raised in both.
enum class Mismatch { LeaveZero, Raise };

// Elements 0 to 35, the counts and the amounts, in this order: the counts from square feet,
// rooms and bed rooms (locale-aware, a half to the even neighbour), then the amounts from the
// rental rate, the deposit and the baths (locale-aware 32-bit floats). The unit number is
// upper-cased. Elements 36 and 37 stay empty for the layout to fill.
UnitArrays MakeUnitArrays(const UnitEntry& entry, Mismatch mismatch);

// The add layout: 36 the building's identifier, 37 the new unit's.
void SetAddKeys(UnitArrays& arrays, const QString& buildingId, const QString& newUnitId);
// The update layout: 36 the unit's own identifier, 37 its building's.
void SetUpdateKeys(UnitArrays& arrays, const QString& unitId, const QString& buildingId);

// ---- identifiers ----
// A new identifier from the store's counter (GetNewUnitID through SharedRecordset). Errors are
// not reported: a counter that cannot be read leaves the number at 0.
QString MakeUnitID();

// The list's cells show stored values as ValueText writes them (kit/RecordList.h); the rate and
// deposit boxes show their cells through Money::MoneyText (platform/Money.h).

}  // namespace UnitRecord
