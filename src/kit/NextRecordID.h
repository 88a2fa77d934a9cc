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

// The same as NextRecordID, for the saves that must not go on without a real number: an error of
// the counter comes back as the store raised it, a result without a row raises 3021, a value that
// is no number 3709 and a successor past 32 bits 6, so the save ends in its error box and stores
// nothing. Never 13 or 94, which several saves let pass. SharedRecordset is released on every path.
QString NextRecordIDOrRaise(const QString& prefix, Recordset (IRecordStore::*counter)(), const QString& field);
