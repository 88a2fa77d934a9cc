// Contractors, work orders and change orders.
#include "recordstore/RecordStore.h"

using namespace storeval;

namespace {

constexpr char kContractorFields[] = "ContractorFields";
constexpr char kWorkOrderFields[] = "WorkOrderFields";
constexpr char kWorkOrderAmounts[] = "WorkOrderAmounts";
constexpr char kWorkOrderDates[] = "WorkOrderDates";
constexpr char kChangeOrderFields[] = "ChangeOrderFields";
constexpr char kChangeOrderDates[] = "ChangeOrderDates";

// Hours, HrRate, Labor, Materials, Other, WOTotal: elements 0 to 5.
void appendCosts(QVariantList& v, const QList<float>& a) {
    for (int i = 0; i <= 5; ++i) v << amount(at(a, i, kWorkOrderAmounts));
}

// The type of the unit, NULL when no unit has that identifier.
QVariant unitType(sql::Database& db, const QString& unitId) {
    static const QByteArray sqlText =
        tables::selectText(tables::Units, {tables::Units["UnitType"]}, " WHERE UnitID = ?1");
    return db.scalar(sqlText.constData(), {text(unitId)});
}

}  // namespace

// ---- contractors -----------------------------------------------------------------------

bool SqlRecordStore::AddContractor(const Texts& contractorFields) {
    const QString id = at(contractorFields, 18, kContractorFields);
    QVariantList values{text(id)};
    for (int i = 0; i <= 17; ++i) values << text(at(contractorFields, i, kContractorFields));
    return addNewRecord(Counter::Contractor, id, [&](sql::Database& db, const QString& storedId) {
        values[0] = text(storedId);
        rows::insert(db, tables::Contractors, tables::Contractors.names(), values);
        return true;
    });
}

bool SqlRecordStore::UpdateContractor(const Texts& contractorFields) {
    QVariantList values;
    for (int i = 0; i <= 17; ++i) values << text(at(contractorFields, i, kContractorFields));
    const QString id = at(contractorFields, 18, kContractorFields);
    sql::Transaction tx(db());
    const int changed = rows::update(db(), tables::Contractors, tables::Contractors.names(1), values,
                                     tables::Contractors["ContractorID"], text(id));
    if (changed != 1) return false;
    tx.commit();
    return true;
}

// A contractor that an open work order or an open change order still names stays: those orders
// would otherwise name nobody, and a change order could no longer be issued to them.
bool SqlRecordStore::DeleteContractor(const QString& contractorId) {
    sql::Transaction tx(db());
    if (!db().scalar("SELECT 1 FROM tblWorkOrders WHERE ContractorID = ? AND IsOpenOrder = 'YES'"
                     " UNION ALL SELECT 1 FROM tblChangeOrders WHERE ContractorID = ? AND IsOpenOrder = 'YES'",
                     {text(contractorId), text(contractorId)})
             .isNull())
        return false;
    if (db().exec("DELETE FROM tblContractors WHERE ContractorID = ?", {text(contractorId)}) != 1) return false;
    tx.commit();
    return true;
}

Recordset SqlRecordStore::GetContractors() {
    static const QByteArray sqlText =
        tables::selectText(tables::Contractors, tables::Contractors.names(), " ORDER BY rowid");
    return read(sqlText);
}

// ---- work orders -----------------------------------------------------------------------

// Stored open, with the unit's type; element 9 ("YES"/"NO") becomes the unit's InService.
bool SqlRecordStore::AddWorkOrder(const Texts& workOrderFields, const Amounts& workOrderAmounts,
                                  const Dates& workOrderDates) {
    const QString id = at(workOrderFields, 7, kWorkOrderFields);
    const QString unitId = at(workOrderFields, 3, kWorkOrderFields);
    const QString inService = at(workOrderFields, 9, kWorkOrderFields);
    QVariantList values{text(id),
                        text(at(workOrderFields, 0, kWorkOrderFields)),
                        text(at(workOrderFields, 1, kWorkOrderFields)),
                        text(at(workOrderFields, 2, kWorkOrderFields)),
                        text(unitId),
                        QVariant(),  // the unit's type, looked up
                        text(at(workOrderFields, 4, kWorkOrderFields)),
                        text(at(workOrderFields, 8, kWorkOrderFields)),
                        text(at(workOrderFields, 5, kWorkOrderFields)),
                        text(at(workOrderFields, 6, kWorkOrderFields)),
                        date(at(workOrderDates, 0, kWorkOrderDates)),
                        date(at(workOrderDates, 1, kWorkOrderDates))};
    appendCosts(values, workOrderAmounts);

    values << text(QStringLiteral("YES"));  // stored open

    // An order names a unit of its building and a stored contractor, and sets the unit's
    // service to "YES" or "NO"; any other is refused and nothing is stored.
    if (unitId.isEmpty() || (inService != QLatin1String("YES") && inService != QLatin1String("NO"))) return false;
    const QString buildingId = at(workOrderFields, 1, kWorkOrderFields);
    const QString contractorId = at(workOrderFields, 8, kWorkOrderFields);

    return addNewRecord(Counter::WorkOrder, id, [&](sql::Database& db, const QString& storedId) {
        values[0] = text(storedId);
        if (db.scalar("SELECT 1 FROM tblUnits WHERE UnitID = ? AND BuildingID = ?", {text(unitId), text(buildingId)})
                .isNull())
            return false;
        if (db.scalar("SELECT 1 FROM tblContractors WHERE ContractorID = ?", {text(contractorId)}).isNull()) return false;
        values[5] = unitType(db, unitId);
        static const QStringList columns = tables::WorkOrders.namesExcept({"CloseDate"});
        rows::insert(db, tables::WorkOrders, columns, values);
        rows::update(db, tables::Units, {tables::Units["InService"]}, {text(inService)}, tables::Units["UnitID"],
                     text(unitId));
        return true;
    });
}

// Closes an open work order with its open change orders.
bool SqlRecordStore::CloseWorkOrder(const QString& workOrderId, const QDate& date) {
    sql::Transaction tx(db());
    const int changed = db().exec("UPDATE tblWorkOrders SET IsOpenOrder = 'NO', CloseDate = ?"
                                  " WHERE WorkOrderID = ? AND IsOpenOrder = 'YES'",
                                  {storeval::date(date), text(workOrderId)});
    if (changed != 1) return false;
    db().exec("UPDATE tblChangeOrders SET IsOpenOrder = 'NO' WHERE WorkOrderID = ? AND IsOpenOrder = 'YES'",
              {text(workOrderId)});
    tx.commit();
    return true;
}

Recordset SqlRecordStore::GetOpenWorkOrders() {
    return read("SELECT WorkOrderID, Building, Unit, Contractor, JobType, Description, WODate, StartDate,"
                " Hours, HrRate, Labor, Materials, Other, WOTotal, BuildingID, UnitID, ContractorID, UnitType"
                " FROM tblWorkOrders WHERE IsOpenOrder = 'YES' ORDER BY rowid");
}

// ---- change orders ---------------------------------------------------------------------

// Stored open against an open work order. WODate keeps the day the change order was issued
// (dates element 1), OrigWODate the work order's own date (element 2).
bool SqlRecordStore::AddChangeOrder(const Texts& changeOrderFields, const Amounts& workOrderAmounts,
                                    const Dates& changeOrderDates) {
    const QString id = at(changeOrderFields, 8, kChangeOrderFields);
    const QString workOrderId = at(changeOrderFields, 7, kChangeOrderFields);
    const QString unitId = at(changeOrderFields, 3, kChangeOrderFields);
    QVariantList values{text(id),
                        text(workOrderId),
                        text(at(changeOrderFields, 0, kChangeOrderFields)),
                        text(at(changeOrderFields, 1, kChangeOrderFields)),
                        text(at(changeOrderFields, 2, kChangeOrderFields)),
                        text(unitId),
                        QVariant(),  // the unit's type, looked up
                        text(at(changeOrderFields, 4, kChangeOrderFields)),
                        text(at(changeOrderFields, 9, kChangeOrderFields)),
                        text(at(changeOrderFields, 5, kChangeOrderFields)),
                        text(at(changeOrderFields, 6, kChangeOrderFields)),
                        date(at(changeOrderDates, 0, kChangeOrderDates)),
                        date(at(changeOrderDates, 1, kChangeOrderDates)),
                        date(at(changeOrderDates, 2, kChangeOrderDates))};
    appendCosts(values, workOrderAmounts);

    values << text(QStringLiteral("YES"));  // stored open

    // A change order, like its work order, names a unit of its building and a stored contractor.
    if (unitId.isEmpty()) return false;
    const QString buildingId = at(changeOrderFields, 1, kChangeOrderFields);
    const QString contractorId = at(changeOrderFields, 9, kChangeOrderFields);

    return addNewRecord(Counter::ChangeOrder, id, [&](sql::Database& db, const QString& storedId) {
        values[0] = text(storedId);
        if (db.scalar("SELECT 1 FROM tblWorkOrders WHERE WorkOrderID = ? AND IsOpenOrder = 'YES'", {text(workOrderId)})
                .isNull())
            return false;
        if (db.scalar("SELECT 1 FROM tblUnits WHERE UnitID = ? AND BuildingID = ?", {text(unitId), text(buildingId)})
                .isNull())
            return false;
        if (db.scalar("SELECT 1 FROM tblContractors WHERE ContractorID = ?", {text(contractorId)}).isNull()) return false;
        values[6] = unitType(db, unitId);
        rows::insert(db, tables::ChangeOrders, tables::ChangeOrders.names(), values);
        return true;
    });
}

// Removes the latest open change order of the work order; False when it has none.
bool SqlRecordStore::DeleteChangeOrder(const QString& workOrderId) {
    sql::Transaction tx(db());
    const int changed = db().exec(
        "DELETE FROM tblChangeOrders WHERE rowid = (SELECT max(rowid) FROM tblChangeOrders"
        " WHERE WorkOrderID = ? AND IsOpenOrder = 'YES')",
        {text(workOrderId)});
    if (changed != 1) return false;
    tx.commit();
    return true;
}
