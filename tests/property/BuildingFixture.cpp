/*
 * Supplies the building tests with a valid building's twenty box texts and the ordered list of
 * validation cases. It can also type a building that fails at one chosen check while every later
 * check would fail too. Rows are seeded and read back through a second database connection, apart
 * from the window. Tests type with type(), seed with seedBuilding and seedUnit, and read results
 * with storedBuildings.
 */
#include "BuildingFixture.h"

#include "property/BuildingRecord.h"
#include "kit/modGlobal.h"

#include <QLineEdit>
#include <QTest>

// The twenty texts are in box order, the same order seedBuilding binds to the columns from
// Building to Phone4. Boxes 3, 7 and 9 have no validation case.
QStringList ValidBuildingBoxes() {
    return {"Elm Court",  "Dana Smith", "12 Elm St",  "Rear Lot",  "Springfield", "IL",       "62704",
            "USA",        "Pat Agent",  "Acme Mutual", "12000",    "14",          "555-0100", "555-0101",
            "555-0102",   "555-0103",   "555-0104",   "555-0105",  "555-0106",    "555-0107"};
}

// The cases are listed in check order, which TypedToFail relies on. The add and update messages
// differ only for the number checks.
const QList<ValidationCase> kValidationCases{
    {0, "   ", "Building Name is missing! ", "Building Name is missing! ", false},
    {1, "", "Building Owner's Name is missing! ", "Building Owner's Name is missing! ", false},
    {2, "  ", "Building's main address is missing! ", "Building's main address is missing! ", false},
    {4, "", "City Name is missing! ", "City Name is missing! ", false},
    {5, " ", "State / Province Name is missing! ", "State / Province Name is missing! ", false},
    {6, "", "Postal Code is missing! ", "Postal Code is missing! ", false},
    {8, "    ", "Manager / Agent Name is missing! ", "Manager / Agent Name is missing! ", false},
    {10, " ", "Square Feet is missing! ", "Square Feet is missing! ", false},
    {10, "abc", "Square Feet field must contain numbers only! ", "Square Feet field must contain numbers! ", true},
    {11, "", "Units in This Building is missing! ", "Units in This Building is missing! ", false},
    {11, "12 units", "Units in This Building field must contain numbers only! ",
     "Units in This Building field must contain numbers! ", true},
};

// The case's position is found by box and typed text, compared with qstrcmp. Each later case on
// another box writes its failing text, and the case's own text goes in last. For {10, " "}, both
// box-11 cases follow, so box 11 ends as "12 units". An unknown case leaves at as the list size
// and changes no later box.
QStringList TypedToFail(const ValidationCase& c) {
    QStringList typed = ValidBuildingBoxes();
    qsizetype at = 0;
    while (at < kValidationCases.size() &&
           (kValidationCases[at].box != c.box || qstrcmp(kValidationCases[at].typed, c.typed) != 0))
        ++at;
    for (qsizetype later = at + 1; later < kValidationCases.size(); ++later)
        if (kValidationCases[later].box != c.box) typed[kValidationCases[later].box] = kValidationCases[later].typed;
    typed[c.box] = c.typed;
    return typed;
}

QList<QVariantMap> BuildingFixture::storedBuildings() const {
    // rowid order is the order the rows were inserted.
    return storedRows("SELECT * FROM tblBuildings ORDER BY rowid");
}

void BuildingFixture::seedBuilding(const QString& id, const QStringList& b) const {
    sql::Database db = folder->openSecondConnection();
    // The identifier is bound first, then the texts in column order.
    QVariantList values{id};
    for (const QString& text : b) values << text;
    db.exec("INSERT INTO tblBuildings (BuildingID, Building, Owner, Add1, Add2, City, State, Zip, Country, Agent,"
            " InsuranceCo, SqFeet, Units, Emergency, FireDept, Police, Maintenance, Phone1, Phone2, Phone3, Phone4)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            values);
}

void BuildingFixture::seedUnit(const QString& unitId, const QString& buildingId) const {
    sql::Database db = folder->openSecondConnection();
    // Each seeded unit is named "101" in Elm Court, whatever its building.
    db.exec("INSERT INTO tblUnits (UnitID, Building, Unit, BuildingID) VALUES (?, ?, ?, ?)",
            {unitId, QStringLiteral("Elm Court"), QStringLiteral("101"), buildingId});
}

void BuildingFixture::setBuildingCounter(qint64 value) const {
    sql::Database db = folder->openSecondConnection();
    // The counter is set in every row of tblCounters.
    db.exec("UPDATE tblCounters SET NewBuildingID = ?", {value});
}

void BuildingFixture::type(DataWindow* w, const QStringList& texts) {
    // QStringList::value returns an empty string past the end, so a shorter list clears the
    // remaining boxes.
    for (int i = 0; i < BuildingRecord::kBoxCount; ++i) w->txtBox(i)->setText(texts.value(i));
}

void BuildingFixture::press(QWidget* w, Qt::Key key) {
    QTest::keyClick(w, key);
}
