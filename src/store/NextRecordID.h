#pragma once

#include "store/IRecordStore.h"

#include <QString>
#include <QVariant>

// Record identifiers: a prefix and a decimal number, the store's highest number so far plus one,
// or 1 while the store has none ("B-1", "U-42").

// The identifier after the counter's value: 1 for 0 or no value, else the value + 1. A value that
// cannot be read as a number, or whose successor does not fit in 32 bits, leaves the number at 0.
QString RecordIDAfter(const QString& prefix, const QVariant& counterValue);

// Asks the store's counter (GetNewBuildingID ...) through SharedRecordset and makes the next
// identifier; an error while the counter is read is not reported and leaves the number at 0.
QString NextRecordID(const QString& prefix, Recordset (IRecordStore::*counter)(), const QString& field);
