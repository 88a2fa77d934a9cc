/*
 * Builds the SQL statement texts from the table declarations and answers lookups on them.
 * createText and indexText write a table's schema, while insertText, updateText and selectText
 * check every named column with Table::find before joining it, so a name the table lacks raises
 * DatabaseError instead of producing a statement. isDateColumn gathers the date columns of every
 * table in kAll once, on its first call.
 */
#include "store/Tables.h"

#include "platform/RunError.h"

#include <QSet>

namespace tables {

namespace {

[[noreturn]] void noSuchColumn(const Table& table, const QString& column) {
    throw RunError(ErrNo::DatabaseError, QStringLiteral("The table %1 has no column %2")
                                             .arg(QLatin1String(table.name), column));
}

// The names joined by ", ", each checked against the table.
QByteArray columnList(const Table& table, const QStringList& columns) {
    // An empty list gives an empty text; the first unknown name raises before anything is
    // returned.
    QByteArray out;
    for (const QString& c : columns) {
        // The match is exact, letter case included.
        if (table.find(c.toStdString()) < 0) noSuchColumn(table, c);
        if (!out.isEmpty()) out += ", ";
        out += c.toLatin1();
    }
    return out;
}

}  // namespace

QStringList Table::names(int first, int last) const {
    // -1 stands for the last column, so names(1, 3) on Buildings gives Building, Owner, Add1;
    // first and last must lie within the table.
    if (last < 0) last = size() - 1;
    QStringList out;
    out.reserve(last - first + 1);
    for (int i = first; i <= last; ++i) out << QLatin1String(columns[std::size_t(i)].name);
    return out;
}

QStringList Table::namesExcept(std::initializer_list<std::string_view> left) const {
    QStringList out;
    for (const Column& c : columns) {
        bool keep = true;
        // A column is dropped as soon as any listed name equals it; listed names the table lacks
        // have no effect.
        for (std::string_view l : left) keep = keep && std::string_view(c.name) != l;
        if (keep) out << QLatin1String(c.name);
    }
    return out;
}

bool isDateColumn(QStringView column) {
    // Built once, on the first call, with the names in lower case so the lookup ignores case.
    static const QSet<QString> dates = [] {
        QSet<QString> d;
        for (const Table* t : kAll)
            for (const Column& c : t->columns)
                if (c.type == Type::Date) d.insert(QString::fromLatin1(c.name).toLower());
        return d;
    }();
    // "MOVEINDATE" matches Renters' MoveInDate.
    return dates.contains(column.toString().toLower());
}

QByteArray createText(const Table& table) {
    QByteArray out = QByteArray("CREATE TABLE ") + table.name + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const Column& c = table.columns[i];
        if (i) out += ", ";
        out += QByteArray(c.name) + ' ' + sqlType(c.type);
        // Constraints begin with a blank, giving "UserID TEXT PRIMARY KEY NOT NULL".
        if (c.constraint) out += c.constraint;
    }
    return out + ')';
}

QByteArray indexText(const Table& table) {
    if (!table.indexed) return {};
    // Drops the first three characters, which assumes the "tbl" prefix every declared table has.
    QByteArray name = QByteArray(table.name).mid(3);  // "tblUnits" -> "Units"
    QByteArray column(table.indexed);
    if (column.endsWith("ID")) column.chop(2);
    // Units indexed by BuildingID gives "CREATE INDEX idxUnitsBuilding ON tblUnits (BuildingID)".
    return "CREATE INDEX idx" + name + column + " ON " + table.name + " (" + table.indexed + ')';
}

QByteArray insertText(const Table& table, const QStringList& columns) {
    QByteArray params;
    // Three columns give "?1, ?2, ?3", one per name in the same order.
    for (int i = 1; i <= columns.size(); ++i) params += (i > 1 ? ", ?" : "?") + QByteArray::number(i);
    return QByteArray("INSERT INTO ") + table.name + " (" + columnList(table, columns) + ") VALUES (" + params +
           ')';
}

QByteArray updateText(const Table& table, const QStringList& columns, QLatin1String where) {
    // The where column is checked first, then each SET column in turn.
    if (table.find(std::string_view(where.data(), std::size_t(where.size()))) < 0) noSuchColumn(table, where);
    QByteArray set;
    for (int i = 0; i < columns.size(); ++i) {
        if (table.find(columns[i].toStdString()) < 0) noSuchColumn(table, columns[i]);
        if (i) set += ", ";
        set += columns[i].toLatin1() + " = ?" + QByteArray::number(i + 1);
    }
    // Columns {"Unit", "Building"} by UnitID give "UPDATE tblUnits SET Unit = ?1, Building = ?2
    // WHERE UnitID = ?3".
    return QByteArray("UPDATE ") + table.name + " SET " + set + " WHERE " + QByteArray(where.data(), where.size()) +
           " = ?" + QByteArray::number(columns.size() + 1);
}

QByteArray selectText(const Table& table, const QStringList& columns, const char* rest) {
    // rest is appended as it stands, so it must begin with a blank.
    return "SELECT " + columnList(table, columns) + " FROM " + table.name + rest;
}

}  // namespace tables
