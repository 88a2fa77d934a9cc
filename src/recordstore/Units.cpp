// Rental units.
#include "recordstore/RecordStore.h"

using namespace storeval;

namespace {

constexpr char kUnitFields[] = "UnitFields";
constexpr char kUnitAmounts[] = "UnitAmounts";
constexpr char kUnitCounts[] = "UnitCounts";

// Columns 1 to 42 of the unit list from the arrays (the same in the add and update layouts).
QVariantList unitValues(const QStringList& f, const QList<float>& a, const QList<std::int32_t>& c) {
    QVariantList v;
    v << text(at(f, 0, kUnitFields)) << text(at(f, 1, kUnitFields)) << text(at(f, 2, kUnitFields));
    v << whole(at(c, 0, kUnitCounts)) << whole(at(c, 1, kUnitCounts)) << whole(at(c, 2, kUnitCounts));
    v << amount(at(a, 2, kUnitAmounts));
    for (int i = 3; i <= 11; ++i) v << text(at(f, i, kUnitFields));  // Levels .. Phone3
    v << amount(at(a, 0, kUnitAmounts)) << amount(at(a, 1, kUnitAmounts));
    for (int i = 12; i <= 35; ++i) v << text(at(f, i, kUnitFields));  // CHA .. InService
    return v;
}

// The 44 columns of the unit list, in order: every column but the occupying renter's name.
const QStringList& unitListColumns() {
    static const QStringList names = tables::Units.namesExcept({"Renter"});
    return names;
}

// Units that can be let: vacant, in service and held by no renter. The vacant-unit lists and
// the renter saves share this one rule, so a renter gets only a unit the lists would offer.
#define LETTABLE_UNIT                                                                            \
    " Vacant = 'YES' AND InService = 'YES' AND Renter = ''"                                       \
    " AND NOT EXISTS (SELECT 1 FROM tblRenters r WHERE r.UnitID = u.UnitID)"
#define VACANT_UNITS "SELECT Unit, UnitID, Building, BuildingID FROM tblUnits u WHERE" LETTABLE_UNIT

}  // namespace

bool SqlRecordStore::unitIsOccupied(const QString& unitId) {
    return !db().scalar("SELECT 1 FROM tblUnits WHERE UnitID = ?1 AND Renter <> ''"
                        " UNION ALL SELECT 1 FROM tblRenters WHERE UnitID = ?1 AND UnitID <> '' LIMIT 1",
                        {text(unitId)})
                .isNull();
}

Recordset SqlRecordStore::lettableUnit(const QString& unitId) {
    return read(VACANT_UNITS " AND u.UnitID = ?", {text(unitId)});
}

Recordset SqlRecordStore::unitRow(const QString& unitId) {
    return read("SELECT Unit, UnitID, Building, BuildingID FROM tblUnits WHERE UnitID = ?", {text(unitId)});
}

// Element 36 names the unit's building, element 37 the new unit; the building must exist.
bool SqlRecordStore::AddUnit(const Texts& unitFields, const Amounts& unitAmounts, const Counts& unitCounts) {
    const QString buildingId = at(unitFields, 36, kUnitFields);
    const QString unitId = at(unitFields, 37, kUnitFields);
    QVariantList values{text(unitId)};
    values << unitValues(unitFields, unitAmounts, unitCounts) << text(buildingId);
    return addNewRecord(Counter::Unit, unitId, [&](sql::Database& db, const QString& storedId) {
        values[0] = text(storedId);
        if (!rows::exists(db, tables::Buildings, text(buildingId))) return false;
        rows::insert(db, tables::Units, unitListColumns(), values);
        return true;
    });
}

// Element 36 names the unit, element 37 its (possibly new) building, which must exist. The
// renter occupying the unit follows its new building and number.
bool SqlRecordStore::UpdateUnit(const Texts& unitFields, const Amounts& unitAmounts, const Counts& unitCounts) {
    const QString unitId = at(unitFields, 36, kUnitFields);
    const QString buildingId = at(unitFields, 37, kUnitFields);
    QVariantList values = unitValues(unitFields, unitAmounts, unitCounts);
    values << text(buildingId);

    sql::Transaction tx(db());
    if (!rows::exists(db(), tables::Buildings, text(buildingId))) return false;
    static const QStringList columns = unitListColumns().mid(1);  // Building .. BuildingID
    const int changed = rows::update(db(), tables::Units, columns, values, tables::Units["UnitID"], text(unitId));
    if (changed != 1) return false;
    db().exec("UPDATE tblRenters SET Building = ?, Unit = ?, BuildingID = ? WHERE UnitID = ?",
              {text(at(unitFields, 0, kUnitFields)), text(at(unitFields, 2, kUnitFields)), text(buildingId),
               text(unitId)});
    tx.commit();
    return true;
}

// Refuses a unit that a renter occupies.
bool SqlRecordStore::DeleteUnit(const QString& unitId) {
    sql::Transaction tx(db());
    if (unitIsOccupied(unitId)) return false;
    if (db().exec("DELETE FROM tblUnits WHERE UnitID = ?", {text(unitId)}) != 1) return false;
    tx.commit();
    return true;
}

Recordset SqlRecordStore::GetUnitList() {
    static const QByteArray sqlText = tables::selectText(tables::Units, unitListColumns(), " ORDER BY rowid");
    return read(sqlText);
}

Recordset SqlRecordStore::GetUnitListOfBuilding(const QString& buildingId) {
    static const QByteArray sqlText =
        tables::selectText(tables::Units, unitListColumns(), " WHERE BuildingID = ?1 ORDER BY rowid");
    return read(sqlText, {text(buildingId)});
}

Recordset SqlRecordStore::GetVacantUnits() {
    return read(VACANT_UNITS " ORDER BY u.rowid");
}

Recordset SqlRecordStore::GetVacantUnitsByBuilding(const QString& buildingId) {
    return read(VACANT_UNITS " AND u.BuildingID = ? ORDER BY u.rowid", {text(buildingId)});
}

// The same units as for a new renter: the renter's own unit is shown by the window itself.
Recordset SqlRecordStore::GetVacantUnitsForUpdate(const QString& buildingId) {
    return read(VACANT_UNITS " AND u.BuildingID = ? ORDER BY u.rowid", {text(buildingId)});
}

// A row while a renter refers to the unit or its Renter text is not empty.
Recordset SqlRecordStore::FindOccupiedUnit(const QString& unitId) {
    return read("SELECT UnitID, Renter FROM tblUnits WHERE UnitID = ?1 AND Renter <> ''"
                " UNION ALL SELECT UnitID, FullName FROM tblRenters WHERE UnitID = ?1 AND UnitID <> ''",
                {text(unitId)});
}

// Unit numbers are compared in upper case, as the windows store them.
Recordset SqlRecordStore::FindUnitInBuilding(const QString& unitNumber, const QString& buildingId) {
    return read("SELECT UnitID, Unit FROM tblUnits WHERE BuildingID = ?1"
                " AND tenvora_upper(Unit) = ?2 ORDER BY rowid",
                {text(buildingId), text(unitNumber.toUpper())});
}
