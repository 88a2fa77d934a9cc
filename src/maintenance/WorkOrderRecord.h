#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The work order (tblWorkOrders) as the add-work-order window hands it to the store. Everything
// here works without a window.
namespace WorkOrderRecord {

// What the window holds after its save has trimmed the boxes and computed the total.
struct WorkOrderEntry {
    QString building, buildingId;
    QString unit, unitId;
    QString contractor, contractorId;
    QString description;
    QString jobType;
    bool outOfService = false;  // "Show Unit As Out Of Service": YES
    QStringList costs;          // txtBox(0) .. txtBox(5): hours, labor, materials, other, rate, total
    QDate startDate;
};

inline constexpr int kFieldCount = 11;
inline constexpr int kIdElement = 7;

// WorkOrderFields: 0 building, 1 its id, 2 unit, 3 its id, 4 contractor, 5 description,
// 6 job type, 7 the order's id, 8 the contractor's id, 9 the unit's new InService ("NO" for an
// order that shows the unit out of service, else "YES"), 10 empty.
QStringList MakeWorkOrderFields(const WorkOrderEntry& entry, const QString& workOrderId);

// WorkOrderAmounts: hours, hourly rate, labor, materials, other, total, 0. Hours and rate are
// the locale-aware 32-bit floats of their boxes, the four amounts their cents as the store takes
// them; an empty box gives 0, an amount a float does not carry to the cent raises 6.
QList<float> MakeWorkOrderAmounts(const QStringList& costs);

// WorkOrderDates: the start date, the day of issue, and an empty date.
QList<QDate> MakeWorkOrderDates(const QDate& startDate, const QDate& today);

// The next identifier from the store's counter ("WO-" and the highest number + 1). A counter
// that cannot be read raises, so the save ends in its error box and nothing is stored.
QString MakeWorkOrderID();

}  // namespace WorkOrderRecord
