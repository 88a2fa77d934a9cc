/*
 * Serves a store result held in memory. position_ indexes the current row, and eof and bof compare
 * it with the row list. Each read checks in a fixed order: first that the set is open, then that
 * the column exists, then that a row is current.
 */
#include "platform/Recordset.h"

#include "platform/RunError.h"

Recordset::Recordset() = default;

Recordset::Recordset(QStringList columns, QList<QVariantList> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)), position_(0), open_(true) {}

void Recordset::close() {
    open_ = false;
}

void Recordset::requireOpen() const {
    if (!open_) throw RunError(ErrNo::ObjectClosed);
}

bool Recordset::eof() const {
    requireOpen();
    return rows_.isEmpty() || position_ >= rows_.size();
}

bool Recordset::bof() const {
    requireOpen();
    return rows_.isEmpty() || position_ < 0;
}

void Recordset::moveFirst() {
    requireOpen();
    position_ = 0;
}

void Recordset::moveNext() {
    requireOpen();
    // Moving on from the last row is allowed and lands on eof; only a further move past the end
    // raises 3021.
    if (position_ >= rows_.size()) throw RunError(ErrNo::NoCurrentRecord);
    ++position_;
}

int Recordset::columnIndex(const QString& column) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void Recordset::requireCurrent() const {
    // eof and bof check the open state too, so a closed set raises the closed-object error here
    // rather than 3021.
    if (eof() || bof()) throw RunError(ErrNo::NoCurrentRecord);
}

QVariant Recordset::value(const QString& column) const {
    requireOpen();
    const int index = columnIndex(column);
    // The name is checked before the row, so an unknown column raises 3265 even on an empty set or
    // at eof.
    if (index < 0) throw RunError(ErrNo::ItemNotFound);
    requireCurrent();
    return rows_[position_].value(index);
}

QVariant Recordset::value(int column) const {
    requireOpen();
    if (column < 0 || column >= columns_.size()) throw RunError(ErrNo::ItemNotFound);
    requireCurrent();
    return rows_[position_].value(column);
}

QString Recordset::text(const QString& column) const {
    const QVariant v = value(column);
    if (v.isNull()) throw RunError(ErrNo::InvalidUseOfNull);
    // A 32-bit amount shows its own digits (0.0525), not those of its double (0.0524999983...).
    if (v.typeId() == QMetaType::Float) return QString::number(double(v.toFloat()), 'g', 7);
    return v.toString();
}
