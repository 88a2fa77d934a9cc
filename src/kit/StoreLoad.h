#pragma once

// One way to read from the store into a window at its Load or after a save, with the same
// rule on every path:
//
//   LoadList(lvBuildings_, [] { return Store().GetBuildings(); }, BuildingColumns,
//            {.notice = "No Building Records Were Found! "});
//   LoadPicker(buildingPicker(), [] { return Store().GetBuildingList(); }, "Building", "BuildingID",
//              {.missingRow = true});
//
// The hourglass while the store is read; the result is held in SharedRecordset while the
// window fills from it and released afterwards, whether it had rows, had none or failed; then
// the default pointer. An error of the read or the filling shows the error box ("3021 - ...").

#include <QString>
#include <QStringList>
#include <functional>

class Picker;
class RecordList;
class Recordset;

// What a read without rows says: a notice (exclamation icon, the application title), or the
// missing current row error (for a read the window takes to have a row), or nothing.
struct NoRows {
    QString notice = {};
    bool missingRow = false;
};

// True when the result had rows and the window was filled from them.
bool LoadFromStore(const std::function<Recordset()>& read, const std::function<void(Recordset&)>& fill,
                   const NoRows& noRows = {});
// Empties the list, then fills it with one row per record (RecordList::fill of the fields).
bool LoadList(RecordList* list, const std::function<Recordset()>& read, const QStringList& fields,
              const NoRows& noRows = {});
// Empties the picker, then adds one entry per record (Picker::fill).
bool LoadPicker(Picker* picker, const std::function<Recordset()>& read, const QString& nameField,
                const QString& idField, const NoRows& noRows = {});
