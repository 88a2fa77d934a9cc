/*
 * Maps the unit window's sixteen boxes and twenty-four check boxes onto the unit list's columns
 * and onto the three arrays that AddUnit and UpdateUnit take. MakeUnitArrays fills everything
 * except elements 36 and 37. SetAddKeys or SetUpdateKeys then fills those two in its own order.
 * The fixed tables here give the column names, flag labels and telephone columns the windows use.
 */
#include "property/UnitRecord.h"

#include "platform/Numbers.h"
#include "platform/RunError.h"
#include "kit/NextRecordID.h"
#include "store/Tables.h"
#include "kit/modGlobal.h"

namespace UnitRecord {

const QList<AmenityFlag>& AmenityFlags() {
    // The order matters: entry i is check box i, so Vacant at 22 and In Service at 23 must stay
    // there to match kVacantFlag and kInServiceFlag.
    static const QList<AmenityFlag> flags{
        {"CHA", " Central Heat / Air"},    {"Appliances", " Appliances"},
        {"Furnished", " Furnished"},       {"Spa", " Spa / Gym / Fitness"},
        {"ParkingCovered", " Covered Parking"}, {"Cable", " Cable Ready"},
        {"Deck", " Deck / Patio"},         {"FP", " Fire Place"},
        {"Fenced", " Privacy Fence"},      {"Club", " Club House"},
        {"Pool", " Pool"},                 {"Tennis", " Tennis Court"},
        {"Golf", " Golf Course"},          {"Gated", " Gated Access"},
        {"WD", " Washer / Dryer"},         {"CF", " Ceiling Fans"},
        {"PG", " Play Ground"},            {"IA", " Internet Access"},
        {"AlarmSys", " Alarm System"},     {"Pets", " Pets Allowed"},
        {"BC", " Business Center"},        {"Patrol", " Security On Site"},
        {"Vacant", " Vacant"},             {"InService", " In Service"},
    };
    return flags;
}

const QStringList& ColumnNames() {
    // Every column of the unit but the occupying renter's name, which the list does not show.
    static const QStringList names = tables::Units.namesExcept({"Renter"});
    return names;
}

int ColumnOfBox(int box) {
    // Three columns come before the boxes, so box 0 (Unit) is column 3 and box 15 (Deposit) is
    // column 18.
    return box + 3;
}

const QStringList& PhoneColumns() {
    static const QStringList names{"Emergency", "FireDept", "Police", "Maintenance", "Phone1", "Phone2", "Phone3"};
    return names;
}

QString FlagText(bool checked) {
    return checked ? QStringLiteral("YES") : QStringLiteral("NO");
}

namespace {

template <class T, class Convert>
T convert(const QString& text, Mismatch mismatch, Convert to) {
    // Only a type mismatch under LeaveZero becomes 0. Under Raise, and for any other number such
    // as overflow, the error is rethrown unchanged.
    try {
        return to(text);
    } catch (const RunError& e) {
        if (e.number() == ErrNo::TypeMismatch && mismatch == Mismatch::LeaveZero) return T(0);
        throw;
    }
}

}  // namespace

UnitArrays MakeUnitArrays(const UnitEntry& entry, Mismatch mismatch) {
    UnitArrays a;
    a.fields = QStringList(kFieldCount, QString());
    a.amounts = QList<float>(4, 0.0f);
    a.counts = QList<std::int32_t>(4, 0);

    const auto box = [&](int i) { return entry.boxes.value(i); };
    a.fields[0] = entry.building;
    a.fields[1] = entry.unitType;
    a.fields[2] = box(Unit).toUpper();
    a.fields[3] = box(Levels);
    a.fields[4] = box(ParkingSpaces);
    // Boxes 7 to 13, the seven telephones, fill elements 5 to 11.
    for (int i = 0; i < 7; ++i) a.fields[5 + i] = box(kFirstPhoneBox + i);
    // A missing check reads as false, so its flag is "NO". The 24 flags fill elements 12 to 35.
    for (int i = 0; i < kFlagCount; ++i) a.fields[kFirstFlagElement + i] = FlagText(entry.checks.value(i, false));

    const auto toCount = [&](int i) { return convert<std::int32_t>(box(i), mismatch, Num::ToInt32); };
    const auto toAmount = [&](int i) { return convert<float>(box(i), mismatch, Num::ToFloat); };
    // Counts convert before amounts, so when SqFeet raises, no later box is read. counts[3] and
    // amounts[3] always stay 0.
    a.counts[0] = toCount(SqFeet);
    a.counts[1] = toCount(Rooms);
    a.counts[2] = toCount(BR);
    a.amounts[0] = toAmount(RentRate);
    a.amounts[1] = toAmount(Deposit);
    a.amounts[2] = toAmount(Baths);
    return a;
}

void SetAddKeys(UnitArrays& arrays, const QString& buildingId, const QString& newUnitId) {
    arrays.fields[kKeyElement36] = buildingId;
    arrays.fields[kKeyElement37] = newUnitId;
}

void SetUpdateKeys(UnitArrays& arrays, const QString& unitId, const QString& buildingId) {
    arrays.fields[kKeyElement36] = unitId;
    arrays.fields[kKeyElement37] = buildingId;
}

QString MakeUnitID() {
    return NextRecordID(QStringLiteral("U-"), &IRecordStore::GetNewUnitID, QStringLiteral("NewUnitID"));
}

}  // namespace UnitRecord
