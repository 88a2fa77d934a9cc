// Buildings.
#include "recordstore/RecordStore.h"

using namespace storeval;

namespace {

constexpr char kBuildingFields[] = "BuildingFields";

// Elements 0 to 9 (Building .. InsuranceCo), the two numbers, then 10 to 17 (the telephones).
QVariantList buildingValues(const QStringList& f, std::int32_t sqFeet, std::int32_t units) {
    QVariantList v;
    for (int i = 0; i <= 9; ++i) v << text(at(f, i, kBuildingFields));
    v << whole(sqFeet) << whole(units);
    for (int i = 10; i <= 17; ++i) v << text(at(f, i, kBuildingFields));
    return v;
}

}  // namespace

bool SqlRecordStore::AddBuilding(const Texts& buildingFields, std::int32_t sqFeet, std::int32_t units) {
    const QString id = at(buildingFields, 18, kBuildingFields);
    const auto number = idNumber(id, counterPrefix(Counter::Building));
    if (!number) return false;
    QVariantList values{text(id)};
    values << buildingValues(buildingFields, sqFeet, units);

    sql::Transaction tx(db());
    if (!db().scalar("SELECT 1 FROM tblBuildings WHERE BuildingID = ?", {text(id)}).isNull()) return false;
    db().exec("INSERT INTO tblBuildings (BuildingID, Building, Owner, Add1, Add2, City, State, Zip,"
              " Country, Agent, InsuranceCo, SqFeet, Units, Emergency, FireDept, Police, Maintenance,"
              " Phone1, Phone2, Phone3, Phone4)"
              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              values);
    advanceCounter(db(), Counter::Building, *number);
    tx.commit();
    return true;
}

// Rewrites the building named by element 18; its units and renters take its new name.
bool SqlRecordStore::UpdateBuilding(const Texts& buildingFields, std::int32_t sqFeet, std::int32_t units) {
    const QString id = at(buildingFields, 18, kBuildingFields);
    QVariantList values = buildingValues(buildingFields, sqFeet, units);
    values << text(id);
    const QString name = at(buildingFields, 0, kBuildingFields);

    sql::Transaction tx(db());
    const int changed = db().exec(
        "UPDATE tblBuildings SET Building = ?, Owner = ?, Add1 = ?, Add2 = ?, City = ?, State = ?,"
        " Zip = ?, Country = ?, Agent = ?, InsuranceCo = ?, SqFeet = ?, Units = ?, Emergency = ?,"
        " FireDept = ?, Police = ?, Maintenance = ?, Phone1 = ?, Phone2 = ?, Phone3 = ?, Phone4 = ?"
        " WHERE BuildingID = ?",
        values);
    if (changed != 1) return false;
    db().exec("UPDATE tblUnits SET Building = ? WHERE BuildingID = ?", {text(name), text(id)});
    db().exec("UPDATE tblRenters SET Building = ? WHERE BuildingID = ?", {text(name), text(id)});
    tx.commit();
    return true;
}

// Refuses a building that still has units.
bool SqlRecordStore::DeleteBuilding(const QString& buildingId) {
    sql::Transaction tx(db());
    if (!db().scalar("SELECT 1 FROM tblUnits WHERE BuildingID = ? LIMIT 1", {text(buildingId)}).isNull())
        return false;
    if (db().exec("DELETE FROM tblBuildings WHERE BuildingID = ?", {text(buildingId)}) != 1) return false;
    tx.commit();
    return true;
}

Recordset SqlRecordStore::GetBuildings() {
    return read("SELECT BuildingID, Building, Owner, Add1, Add2, City, State, Zip, Country, Agent,"
                " InsuranceCo, SqFeet, Units, Emergency, FireDept, Police, Maintenance, Phone1, Phone2,"
                " Phone3, Phone4 FROM tblBuildings ORDER BY rowid");
}

Recordset SqlRecordStore::GetBuildingList() {
    return read("SELECT Building, BuildingID FROM tblBuildings ORDER BY rowid");
}

Recordset SqlRecordStore::GetBuildingPhones(const QString& buildingId) {
    return read("SELECT Emergency, FireDept, Police, Maintenance, Phone1, Phone2, Phone3, Phone4"
                " FROM tblBuildings WHERE BuildingID = ?",
                {text(buildingId)});
}

// A row for each unit whose BuildingID names the building.
Recordset SqlRecordStore::FindBuildingWithUnits(const QString& buildingId) {
    return read("SELECT UnitID, Unit FROM tblUnits WHERE BuildingID = ? ORDER BY rowid", {text(buildingId)});
}
