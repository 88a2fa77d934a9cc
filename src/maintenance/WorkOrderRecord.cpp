#include "maintenance/WorkOrderRecord.h"

#include "platform/Money.h"
#include "platform/Numbers.h"
#include "platform/RunError.h"
#include "kit/NextRecordID.h"

namespace WorkOrderRecord {

QStringList MakeWorkOrderFields(const WorkOrderEntry& e, const QString& workOrderId) {
    QStringList f(kFieldCount, QString());
    f[0] = e.building;
    f[1] = e.buildingId;
    f[2] = e.unit;
    f[3] = e.unitId;
    f[4] = e.contractor;
    f[5] = e.description;
    f[6] = e.jobType;
    f[kIdElement] = workOrderId;
    f[8] = e.contractorId;
    f[9] = e.outOfService ? QStringLiteral("NO") : QStringLiteral("YES");
    return f;
}

QList<float> MakeWorkOrderAmounts(const QStringList& costs) {
    // Element order: hours (box 0), rate (box 4), then the money: labor (1), materials (2),
    // other (3), total (5).
    const int boxOf[] = {0, 4, 1, 2, 3, 5};
    QList<float> amounts(7, 0.0f);
    for (int k = 0; k < 6; ++k) {
        const QString text = costs.value(boxOf[k]);
        try {
            amounts[k] = k < 2 ? Num::ToFloat(text) : Money::ToStore(Money::ToCents(text));
        } catch (const RunError& e) {
            // An empty box is no number: its amount stays 0. Any other error ends the save.
            if (e.number() != ErrNo::TypeMismatch) throw;
        }
    }
    return amounts;
}

QList<QDate> MakeWorkOrderDates(const QDate& startDate, const QDate& today) {
    return {startDate, today, QDate()};
}

QString MakeWorkOrderID() {
    return NextRecordIDOrRaise(QStringLiteral("WO-"), &IRecordStore::GetNewWorkOrderID, QStringLiteral("NewWorkOrderID"));
}

}  // namespace WorkOrderRecord
