/*
 * Builds record identifiers as a prefix followed by the successor of a counter value. numberAfter
 * does the arithmetic and raises RunError on a non-number or an overflow. The three entry points
 * differ only in how they treat those errors and the store call: RecordIDAfter and NextRecordID
 * fall back to 0, and NextRecordIDOrRaise raises. The two store-reading functions pass the counter
 * result through the global SharedRecordset and release it when done.
 */
#include "kit/NextRecordID.h"

#include "platform/Numbers.h"
#include "platform/RunError.h"
#include "kit/modGlobal.h"

namespace {

// The number after the counter's value; 13 for a value that is no number, 6 when the successor
// does not fit in 32 bits.
std::int32_t numberAfter(const QVariant& value) {
    // No value means the store has no records yet, so numbering starts at 1.
    if (value.isNull()) return 1;
    double v = 0;
    if (value.typeId() == QMetaType::QString) {
        v = Num::ToDouble(value.toString());
    } else {
        bool ok = false;
        v = value.toDouble(&ok);
        if (!ok) throw RunError(ErrNo::TypeMismatch);
    }
    if (v == 0) return 1;
    // A counter of 41 gives 42.
    return Num::RoundToInt32(v + 1.0);
}

}  // namespace

QString RecordIDAfter(const QString& prefix, const QVariant& counterValue) {
    std::int32_t n = 0;
    try {
        n = numberAfter(counterValue);
    } catch (const RunError&) {
    }
    return prefix + QString::number(n);
}

QString NextRecordID(const QString& prefix, Recordset (IRecordStore::*counter)(), const QString& field) {
    std::int32_t n = 0;
    try {
        SharedRecordset = Recordset();
        SharedRecordset = (Store().*counter)();
    } catch (const RunError&) {
    }
    try {
        // A failed store call leaves SharedRecordset empty, so n stays 0 without reading a field.
        if (SharedRecordset) n = numberAfter(SharedRecordset->value(field));
    } catch (const RunError&) {
    }
    ReleaseSharedRecordset();
    return prefix + QString::number(n);
}

QString NextRecordIDOrRaise(const QString& prefix, Recordset (IRecordStore::*counter)(), const QString& field) {
    // The destructor releases SharedRecordset on every exit, including each throw below.
    struct Release {
        ~Release() { ReleaseSharedRecordset(); }
    } release;
    SharedRecordset = Recordset();
    SharedRecordset = (Store().*counter)();
    // A counter query that comes back with no current row cannot give a number, so the save stops
    // here.
    if (!SharedRecordset || SharedRecordset->eof() || SharedRecordset->bof())
        throw RunError(ErrNo::NoCurrentRecord);
    std::int32_t n = 0;
    try {
        n = numberAfter(SharedRecordset->value(field));
    } catch (const RunError& e) {
        // Only a non-number is reported again as a database error; an overflow or any other error
        // goes out unchanged.
        if (e.number() != ErrNo::TypeMismatch) throw;
        throw RunError(ErrNo::DatabaseError, QStringLiteral("The record counter holds no number"));
    }
    return prefix + QString::number(n);
}
