// Buildings.
#include "recordstore/RecordStore.h"

using namespace storeval;

namespace {

// The name at() puts in its out-of-range message when the fields array is too short.
constexpr char kBuildingFields[] = "BuildingFields";

// Elements 0 to 9 (Building .. InsuranceCo), the two numbers, then 10 to 17 (the telephones).
QVariantList buildingValues(const QStringList& f, std::int32_t sqFeet, std::int32_t units) {
    // Twenty values, in the order of the columns that follow the identifier: ten texts, the two
    // numbers, then the eight telephones. A fields array shorter than 18 elements throws here.
    QVariantList v;
    for (int i = 0; i <= 9; ++i) v << text(at(f, i, kBuildingFields));
    v << whole(sqFeet) << whole(units);
    for (int i = 10; i <= 17; ++i) v << text(at(f, i, kBuildingFields));
    return v;
}

}  // namespace

bool SqlRecordStore::AddBuilding(const Texts& buildingFields, std::int32_t sqFeet, std::int32_t units) {
    // Element 18 is the identifier, so the array needs 19 elements; it is put before the twenty
    // values.
    const QString id = at(buildingFields, 18, kBuildingFields);
    QVariantList values{text(id)};
    values << buildingValues(buildingFields, sqFeet, units);
    return addNewRecord(Counter::Building, id, [&](sql::Database& db, const QString& storedId) {
        // The stored identifier can differ from id when addNewRecord renumbers one that is taken,
        // so the first value is set here, inside the add's transaction.
        values[0] = text(storedId);
        rows::insert(db, tables::Buildings, tables::Buildings.names(), values);
        return true;
    });
}

// Rewrites the building named by element 18; its units and renters take its new name.
bool SqlRecordStore::UpdateBuilding(const Texts& buildingFields, std::int32_t sqFeet, std::int32_t units) {
    const QString id = at(buildingFields, 18, kBuildingFields);
    const QVariantList values = buildingValues(buildingFields, sqFeet, units);
    const QString name = at(buildingFields, 0, kBuildingFields);

    sql::Transaction tx(db());
    // names(1) leaves out the first column, the identifier, which matches values that lack it; the
    // identifier selects the row instead.
    const int changed = rows::update(db(), tables::Buildings, tables::Buildings.names(1), values,
                                     tables::Buildings["BuildingID"], text(id));
    // An unknown identifier changes no row and returns false without commit, before the units and
    // renters are touched.
    if (changed != 1) return false;
    // Units and renters keep their own copy of the building's name; these two updates set both
    // copies to the new name.
    db().exec("UPDATE tblUnits SET Building = ? WHERE BuildingID = ?", {text(name), text(id)});
    db().exec("UPDATE tblRenters SET Building = ? WHERE BuildingID = ?", {text(name), text(id)});
    tx.commit();
    return true;
}

// Refuses a building that still has units.
bool SqlRecordStore::DeleteBuilding(const QString& buildingId) {
    sql::Transaction tx(db());
    if (rows::exists(db(), tables::Units, tables::Units["BuildingID"], text(buildingId))) return false;
    // No matching row, for example an unknown identifier, returns false.
    if (db().exec("DELETE FROM tblBuildings WHERE BuildingID = ?", {text(buildingId)}) != 1) return false;
    tx.commit();
    return true;
}

Recordset SqlRecordStore::GetBuildings() {
    // Built once, on the first call; the rows come sorted by rowid.
    static const QByteArray sqlText = tables::selectText(tables::Buildings, tables::Buildings.names(), " ORDER BY rowid");
    return read(sqlText);
}

Recordset SqlRecordStore::GetBuildingList() {
    static const QByteArray sqlText =
        tables::selectText(tables::Buildings, {tables::Buildings["Building"], tables::Buildings["BuildingID"]},
                           " ORDER BY rowid");
    return read(sqlText);
}

// The building's eight telephones, Emergency .. Phone4.
Recordset SqlRecordStore::GetBuildingPhones(const QString& buildingId) {
    // Every column from Emergency through Phone4, in table order.
    static const QByteArray sqlText = tables::selectText(
        tables::Buildings, tables::Buildings.names(tables::Buildings.at("Emergency"), tables::Buildings.at("Phone4")),
        " WHERE BuildingID = ?1");
    return read(sqlText, {text(buildingId)});
}

// A row for each unit whose BuildingID names the building.
Recordset SqlRecordStore::FindBuildingWithUnits(const QString& buildingId) {
    return read("SELECT UnitID, Unit FROM tblUnits WHERE BuildingID = ? ORDER BY rowid", {text(buildingId)});
}
