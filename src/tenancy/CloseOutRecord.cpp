/*
 * Turns what the close-out window shows into the store's inputs for closing an account: the 16
 * field texts, the balance as a float and a new "CR-" identifier.
 */
#include "tenancy/CloseOutRecord.h"

#include "platform/Money.h"
#include "kit/NextRecordID.h"

namespace CloseOutRecord {

const QStringList& ListColumnNames() {
    static const QStringList names{"RenterID", "LName", "FName",   "MName",     "Building",
                                   "Unit",     "BalDue", "UnitID", "BuildingID"};
    return names;
}

QStringList CloseOutFields(const CloseOutEntry& entry, const QString& newCloseOutId) {
    QStringList fields;
    fields.reserve(kFieldCount);
    // value() yields an empty text for a missing entry, so short lists still fill all five places.
    for (int i = 0; i < 5; ++i) fields << entry.names.value(i);
    fields << (entry.paidInFull ? QStringLiteral("YES") : QStringLiteral("NO"));
    for (int i = 0; i < 5; ++i) fields << entry.boxes.value(i);
    // The last four places are unit, renter, building, new identifier, then the empty sixteenth.
    fields << entry.unitId << entry.renterId << entry.buildingId << newCloseOutId << QString();
    return fields;
}

float BalanceOf(const QString& caption) {
    return Money::ToStore(Money::ToCents(caption));
}

QString MakeCloseOutID() {
    return NextRecordIDOrRaise(QStringLiteral("CR-"), &IRecordStore::GetNewCloseOutID,
                               QStringLiteral("NewCloseOutID"));
}

}  // namespace CloseOutRecord
