#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows of one store result, held in memory and read forward.
// A new recordset stands on its first row; an empty one is at its end and at its
// beginning at once. Fields are found by name without regard to letter case.
class Recordset {
public:
    Recordset();  // closed, without columns or rows
    Recordset(QStringList columns, QList<QVariantList> rows);

    bool isOpen() const { return open_; }
    void close();

    bool eof() const;  // past the last row (or no rows)
    bool bof() const;  // before the first row (or no rows)
    bool isEmpty() const { return eof() && bof(); }
    void moveFirst();
    void moveNext();  // 3021 when already past the end

    int rowCount() const { return int(rows_.size()); }
    const QStringList& columns() const { return columns_; }

    // The current row's value; 3021 without a current row, 3265 for an unknown name.
    QVariant value(const QString& column) const;
    QVariant value(int column) const;
    bool isNull(const QString& column) const { return value(column).isNull(); }
    // The value as text; a null raises 94 (invalid use of null). A 32-bit float gives at most
    // 7 significant digits ("0.0525"); note that QVariant(float).toString() does not.
    QString text(const QString& column) const;

    // Direct access to every row, for list models that hold the result.
    const QList<QVariantList>& rows() const { return rows_; }
    int columnIndex(const QString& column) const;  // -1 when missing

private:
    void requireOpen() const;
    void requireCurrent() const;

    QStringList columns_;
    QList<QVariantList> rows_;
    int position_ = 0;
    bool open_ = false;
};
