// Renters and closed renter accounts.
//
// A renter occupies the unit its UnitID names: that unit is not vacant and carries the renter's
// full name in its Renter text. A move, a delete and a close-out give the unit back (vacant, no
// renter). A closed account leaves tblRenters, so the renter lists and reports show only active
// renters; its row is kept whole in tblClosedRenters beside the close-out record.
#include "recordstore/RecordStore.h"

using namespace storeval;

namespace {

constexpr char kRenterFields[] = "RenterFields";
constexpr char kRenterAmounts[] = "RenterAmounts";
constexpr char kDeleteRenterKeys[] = "DeleteRenterKeys";
constexpr char kCloseOutFields[] = "CloseOutFields";

// LName .. Unit (elements 0 to 30), MoveInDate, then Deposit .. OtherFee (amounts 0 to 6).
QVariantList renterValues(const QStringList& f, const QList<float>& a, const QDate& moveIn) {
    QVariantList v;
    for (int i = 0; i <= 30; ++i) v << text(at(f, i, kRenterFields));
    v << date(moveIn);
    for (int i = 0; i <= 6; ++i) v << amount(at(a, i, kRenterAmounts));
    return v;
}

void giveBackUnit(sql::Database& db, const QString& unitId) {
    if (unitId.isEmpty()) return;
    db.exec("UPDATE tblUnits SET Vacant = 'YES', Renter = '' WHERE UnitID = ?", {text(unitId)});
}

void occupyUnit(sql::Database& db, const QString& unitId, const QString& fullName) {
    if (unitId.isEmpty()) return;
    db.exec("UPDATE tblUnits SET Vacant = 'NO', Renter = ? WHERE UnitID = ?", {text(fullName), text(unitId)});
}

}  // namespace

// Element 33 names the unit to let: only a unit that the vacant-unit lists offer (vacant, in
// service, held by no renter). An empty or unknown unit is refused, so no renter is stored
// without the unit it occupies. The building identifier is the unit's own.
bool SqlRecordStore::AddRenter(const Amounts& renterAmounts, const Texts& renterFields, const QDate& date) {
    const QString id = at(renterFields, 31, kRenterFields);
    const QString fullName = at(renterFields, 32, kRenterFields);
    const QString unitId = at(renterFields, 33, kRenterFields);
    const QString mailBox = at(renterFields, 34, kRenterFields);
    (void)at(renterFields, 35, kRenterFields);  // the building identifier sent: the unit's own is stored
    QVariantList values{text(id)};
    values << renterValues(renterFields, renterAmounts, date);
    values << amount(at(renterAmounts, 7, kRenterAmounts)) << amount(at(renterAmounts, 8, kRenterAmounts));
    if (unitId.isEmpty()) return false;

    return addNewRecord(Counter::Renter, id, [&](sql::Database& db, const QString& storedId) {
        values[0] = text(storedId);
        const Recordset unit = lettableUnit(unitId);
        if (unit.isEmpty()) return false;
        const QString buildingId = unit.value(QStringLiteral("BuildingID")).toString();
        values << text(mailBox) << text(unitId) << text(buildingId) << text(fullName);
        // RenterID .. FullName: the accounts' UtilitiesFee, LateFee and LastPayDate stay empty.
        static const QStringList columns = tables::Renters.namesExcept({"UtilitiesFee", "LateFee", "LastPayDate"});
        rows::insert(db, tables::Renters, columns, values);
        occupyUnit(db, unitId, fullName);
        return true;
    });
}

// Element 33 names the renter's unit; an empty or unknown one is refused. The record names
// that unit by the unit's own row (Building, Unit, BuildingID), so a typed unit number is never
// stored beside another unit's identifier. When it differs from the stored unit the renter
// moves there, which must be a unit the vacant-unit lists offer, and the old unit is given
// back. Tax and BalDue are taken only while no statement or payment has been stored for the
// renter: after that the balance is the accounts' and the recomputed move-in total would
// overwrite it.
bool SqlRecordStore::UpdateRenter(const Amounts& renterAmounts, const Texts& renterFields, const QDate& date) {
    const QString id = at(renterFields, 31, kRenterFields);
    const QString fullName = at(renterFields, 32, kRenterFields);
    const QString unitId = at(renterFields, 33, kRenterFields);
    const QString mailBox = at(renterFields, 35, kRenterFields);
    QVariantList values = renterValues(renterFields, renterAmounts, date);
    const float tax = at(renterAmounts, 7, kRenterAmounts);
    const float balance = at(renterAmounts, 8, kRenterAmounts);
    if (unitId.isEmpty()) return false;

    sql::Transaction tx(db());
    const Recordset current = read("SELECT UnitID FROM tblRenters WHERE RenterID = ?", {text(id)});
    if (current.isEmpty()) return false;
    const QString currentUnitId = current.value(0).toString();
    const bool moving = unitId != currentUnitId;
    const Recordset unit = moving ? lettableUnit(unitId) : unitRow(unitId);
    if (unit.isEmpty()) return false;
    if (moving) giveBackUnit(db(), currentUnitId);
    // Building (element 28) and Unit (element 30) as the unit's row names them.
    values[28] = text(unit.value(QStringLiteral("Building")).toString());
    values[30] = text(unit.value(QStringLiteral("Unit")).toString());
    values << text(mailBox) << text(unitId) << text(unit.value(QStringLiteral("BuildingID")).toString())
           << text(fullName);
    // LName .. OtherFee, then MailBox .. FullName: Tax and BalDue follow below.
    static const QStringList columns = tables::Renters.names(1, tables::Renters.at("OtherFee")) +
                                       tables::Renters.names(tables::Renters.at("MailBox"), tables::Renters.at("FullName"));
    rows::update(db(), tables::Renters, columns, values, tables::Renters["RenterID"], text(id));
    const bool hasAccounts =
        !db().scalar("SELECT 1 FROM tblInvoices WHERE RenterID = ?1"
                     " UNION ALL SELECT 1 FROM tblPayments WHERE RenterID = ?1 LIMIT 1",
                     {text(id)})
             .isNull();
    if (!hasAccounts)
        rows::update(db(), tables::Renters, {tables::Renters["Tax"], tables::Renters["BalDue"]},
                     {amount(tax), amount(balance)}, tables::Renters["RenterID"], text(id));
    occupyUnit(db(), unitId, fullName);
    tx.commit();
    return true;
}

// Element 0 names the renter; the renter's own stored unit is given back (element 1 is only
// the unit the window's list stood on).
bool SqlRecordStore::DeleteRenter(const Texts& deleteRenterKeys) {
    const QString id = at(deleteRenterKeys, 0, kDeleteRenterKeys);
    sql::Transaction tx(db());
    const QVariant unitId = db().scalar("SELECT coalesce(UnitID, '') FROM tblRenters WHERE RenterID = ?", {text(id)});
    if (unitId.isNull()) return false;
    db().exec("DELETE FROM tblRenters WHERE RenterID = ?", {text(id)});
    giveBackUnit(db(), unitId.toString());
    tx.commit();
    return true;
}

Recordset SqlRecordStore::GetRenters() {
    static const QByteArray sqlText = tables::selectText(tables::Renters, tables::Renters.names(), " ORDER BY rowid");
    return read(sqlText);
}

// Element 12 names the renter, element 14 the new close-out. The renter's row moves to
// tblClosedRenters and the unit of that row becomes vacant, whatever element 11 says. The
// close-out record keeps the renter's BalDue as it stands at this moment (no value stays no
// value), not the balance the window shows, which a statement or payment saved in another
// window since the list was filled would leave behind.
bool SqlRecordStore::CloseOutRenter(const Texts& closeOutFields, float /*balanceShown*/, const QDate& date) {
    const QString id = at(closeOutFields, 14, kCloseOutFields);
    const QString renterId = at(closeOutFields, 12, kCloseOutFields);
    QVariantList values{text(id), text(renterId)};
    for (int i = 0; i <= 11; ++i) values << text(at(closeOutFields, i, kCloseOutFields));
    values << text(at(closeOutFields, 13, kCloseOutFields)) << QVariant() << storeval::date(date);  // Balance: read at closing

    return addNewRecord(Counter::CloseOut, id, [&](sql::Database& db, const QString& storedId) {
        values[0] = text(storedId);
        const QVariant unitId =
            db.scalar("SELECT coalesce(UnitID, '') FROM tblRenters WHERE RenterID = ?", {text(renterId)});
        if (unitId.isNull()) return false;
        QVariantList row = values;
        row[row.size() - 2] = db.scalar("SELECT BalDue FROM tblRenters WHERE RenterID = ?", {text(renterId)});
        rows::insert(db, tables::CloseOuts, tables::CloseOuts.names(), row);
        db.exec("INSERT INTO tblClosedRenters SELECT ?1, * FROM tblRenters WHERE RenterID = ?2",
                {text(storedId), text(renterId)});
        db.exec("DELETE FROM tblRenters WHERE RenterID = ?", {text(renterId)});
        giveBackUnit(db, unitId.toString());
        return true;
    });
}
