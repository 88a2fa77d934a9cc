/*
 * Reads a store result into SharedRecordset, hands it to a fill step and releases it on every
 * path. LoadFromStore handles the pointer, empty results and errors. LoadList and LoadPicker empty
 * their control first, then pass a fill step that writes the rows into it.
 */
#include "kit/StoreLoad.h"

#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "kit/RecordList.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QComboBox>

bool LoadFromStore(const std::function<Recordset()>& read, const std::function<void(Recordset&)>& fill,
                   const NoRows& noRows) {
    try {
        SetScreenPointer(Pointer::Hourglass);
        // Drops any earlier result before the read starts.
        SharedRecordset = Recordset();
        SharedRecordset = read();
        if (SharedRecordset->isEmpty()) {
            // The throw is caught below, so this case releases the result, shows the error box and
            // returns false.
            if (noRows.missingRow) throw RunError(ErrNo::NoCurrentRecord);
            ReleaseSharedRecordset();
            if (noRows.notice.isEmpty()) SetScreenPointer(Pointer::Default);
            else ShowNotice(noRows.notice, Msg::Exclamation);
            return false;
        }
        fill(*SharedRecordset);
        ReleaseSharedRecordset();
        SetScreenPointer(Pointer::Default);
        return true;
    } catch (const RunError& error) {
        ReleaseSharedRecordset();
        RestoreDefaultPointer();
        ShowErrorBox(error);
    }
    return false;
}

bool LoadList(RecordList* list, const std::function<Recordset()>& read, const QStringList& fields,
              const NoRows& noRows) {
    list->clear();
    // The fill step captures list and fields by reference; it runs before this call returns.
    return LoadFromStore(read, [&](Recordset& rows) { list->fill(rows, fields); }, noRows);
}

bool LoadPicker(Picker* picker, const std::function<Recordset()>& read, const QString& nameField,
                const QString& idField, const NoRows& noRows) {
    picker->clear();
    return LoadFromStore(read, [&](Recordset& rows) { picker->fill(rows, nameField, idField); }, noRows);
}
