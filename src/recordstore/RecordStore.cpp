/*
 * Shared helpers and the core of the record store. The storeval functions turn the caller's arrays
 * into bound values, with range checks. The rows functions build the exists, insert and update
 * statements. db() opens and checks the encrypted database the first time it is needed, and read()
 * turns a statement into a Recordset. Each GetNew*ID reads a counter and remembers the number it
 * gave out; the next addNewRecord of that kind uses it once to renumber an identifier that is
 * already taken, stores the row through its callback, advances the counter and commits. The C
 * factory gives callers outside C++ a new store.
 */
#include "recordstore/RecordStore.h"

#include "platform/AppSettings.h"
#include "platform/RunError.h"
#include "recordstore/Schema.h"

#include <QDir>
#include <QFileInfo>
#include <charconv>
#include <sqlcipher/sqlite3.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {

constexpr int kSubscriptOutOfRange = 9;
constexpr int kInvalidProcedureCall = 5;

// Builds the message from the array's name and the index it lacked, e.g. index 18 of an 18-element
// BuildingFields gives "Subscript out of range (BuildingFields has no element 18)".
[[noreturn]] void outOfRange(const char* arrayName, int index) {
    throw RunError(kSubscriptOutOfRange,
                   QStringLiteral("Subscript out of range (%1 has no element %2)")
                       .arg(QString::fromLatin1(arrayName))
                       .arg(index));
}

// The prefix is matched and prepended by addNewRecord; the table is where it looks for an
// identifier that is already taken.
struct CounterKind {
    const char* prefix;
    const tables::Table& table;
};

// In the order of Counter; the kind's column of tblCounters is the one after CounterID.
const CounterKind kCounterKinds[] = {
    {"R-", tables::Renters},     {"B-", tables::Buildings},    {"CR-", tables::CloseOuts},
    {"U-", tables::Units},       {"WO-", tables::WorkOrders},  {"CO-", tables::ChangeOrders},
    {"C-", tables::Contractors}, {"S-", tables::Invoices},     {"P-", tables::Payments},
};
// tblCounters holds CounterID plus one column per kind, so adding a kind without its column, or
// the reverse, stops the build.
static_assert(std::size(kCounterKinds) + 1 == tables::Counters.columns.size());

// The column after CounterID for each kind: the first entry of kCounterKinds reads column 1, the
// second column 2.
const char* counterColumn(Counter kind) {
    return tables::Counters.columns[std::size_t(kind) + 1].name;
}

// The statement texts of each counter: its read and its advance.
struct CounterSql {
    QByteArray select;
    QByteArray advance;
};

const CounterSql& counterSql(Counter kind) {
    // Built once, on the first call, with one entry per kind in Counter order. The advance takes
    // max(), so the counter never moves back: a counter at 12 advanced with 10 stays at 12.
    static const QList<CounterSql> texts = [] {
        QList<CounterSql> t;
        for (std::size_t i = 0; i < std::size(kCounterKinds); ++i) {
            const QByteArray column = counterColumn(Counter(i));
            t.append({tables::selectText(tables::Counters, {QString::fromLatin1(column)}),
                      "UPDATE tblCounters SET " + column + " = max(" + column + ", ?1)"});
        }
        return t;
    }();
    // kind must be one of the nine kinds; anything else indexes past the list.
    return texts[int(kind)];
}

// tenvora_upper(text): the text in upper case by Unicode rules, as the windows upper-case it
// (SQLite's own upper() knows only ASCII letters).
void upperFunction(sqlite3_context* context, int, sqlite3_value** args) {
    // NULL in gives NULL out, as SQLite's upper() does.
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    // sqlite3_value_bytes is called after sqlite3_value_text, so it counts the UTF-8 bytes just
    // fetched.
    const QByteArray upper = QString::fromUtf8(bytes, sqlite3_value_bytes(args[0])).toUpper().toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes before upper is freed on return.
    sqlite3_result_text(context, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

}  // namespace

// ---- values ----------------------------------------------------------------------------

namespace storeval {

// Each overload of at() throws for a negative index or one past the end, so a short array from a
// caller fails with its name rather than reading out of bounds.
QString at(const QStringList& array, int index, const char* arrayName) {
    if (index < 0 || index >= array.size()) outOfRange(arrayName, index);
    return array.at(index);
}

float at(const QList<float>& array, int index, const char* arrayName) {
    if (index < 0 || index >= array.size()) outOfRange(arrayName, index);
    return array.at(index);
}

std::int32_t at(const QList<std::int32_t>& array, int index, const char* arrayName) {
    if (index < 0 || index >= array.size()) outOfRange(arrayName, index);
    return array.at(index);
}

QDate at(const QList<QDate>& array, int index, const char* arrayName) {
    if (index < 0 || index >= array.size()) outOfRange(arrayName, index);
    return array.at(index);
}

QVariant text(const QString& value) {
    // A null QString is stored as empty text, so these columns get '' rather than NULL.
    return QVariant(value.isNull() ? QString(QLatin1String("")) : value);
}

QVariant amount(float value) {
    // NaN and infinity are stored as NULL.
    if (!std::isfinite(value)) return QVariant();
    // The shortest text that reads back as this float, read as a double: 0.0525f is kept
    // as 0.0525, so that the reports and the command line see the amount the user typed.
    char buffer[32];
    // Widening the float straight to a double would carry its binary error into the stored double.
    // Going through the shortest text gives the decimal the user typed; if from_chars fails, exact
    // keeps the widened value.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double exact = double(value);
    std::from_chars(buffer, written.ptr, exact);
    return QVariant(exact);
}

QVariant whole(qint64 value) {
    return QVariant(qlonglong(value));
}

QVariant date(const QDate& value) {
    // A valid date is stored as ISO text (yyyy-MM-dd), which read() turns back into a QDate; an
    // invalid date is stored as NULL.
    return value.isValid() ? QVariant(value.toString(Qt::ISODate)) : QVariant();
}

// Takes the number out of an identifier: "B-42" with "B-" gives 42. It refuses a wrong prefix, no
// digits, more than 10 digits (which could not fit 32 bits anyway), "B-042", "B-0", and anything
// above the 32-bit maximum.
std::optional<qint64> idNumber(const QString& id, const char* prefix) {
    const QLatin1String p(prefix);
    if (!id.startsWith(p)) return std::nullopt;
    const QStringView digits = QStringView(id).mid(p.size());
    if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
    if (digits.size() > 1 && digits.front() == u'0') return std::nullopt;  // one spelling per number
    qint64 n = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    if (n == 0 || n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;  // no record is numbered 0
    return n;
}

}  // namespace storeval

const char* counterPrefix(Counter kind) {
    return kCounterKinds[int(kind)].prefix;
}

const tables::Table& counterTable(Counter kind) {
    return kCounterKinds[int(kind)].table;
}

// Moves the counter to n only when n is larger, because of max() in the advance text.
void advanceCounter(sql::Database& db, Counter kind, qint64 n) {
    db.exec(counterSql(kind).advance.constData(), {storeval::whole(n)});
}

// ---- rows ------------------------------------------------------------------------------

namespace rows {

// Looks the value up in the table's key column.
bool exists(sql::Database& db, const tables::Table& table, const QVariant& value) {
    return exists(db, table, QLatin1String(table.key().name), value);
}

// A row is found when the selected value is not NULL; LIMIT 1 stops at the first match.
bool exists(sql::Database& db, const tables::Table& table, QLatin1String column, const QVariant& value) {
    const QByteArray text = tables::selectText(table, {QString(column)}) + " WHERE " +
                            QByteArray(column.data(), column.size()) + " = ?1 LIMIT 1";
    return !db.scalar(text.constData(), {value}).isNull();
}

void insert(sql::Database& db, const tables::Table& table, const QStringList& columns, const QVariantList& values) {
    // A list miscounted by a caller throws here, before any SQL runs.
    if (columns.size() != values.size())
        throw RunError(ErrNo::DatabaseError, QStringLiteral("%1 values for the %2 columns of %3")
                                                 .arg(values.size())
                                                 .arg(columns.size())
                                                 .arg(QLatin1String(table.name)));
    db.exec(tables::insertText(table, columns).constData(), values);
}

int update(sql::Database& db, const tables::Table& table, const QStringList& columns, const QVariantList& values,
           QLatin1String where, const QVariant& key) {
    if (columns.size() != values.size())
        throw RunError(ErrNo::DatabaseError, QStringLiteral("%1 values for the %2 columns of %3")
                                                 .arg(values.size())
                                                 .arg(columns.size())
                                                 .arg(QLatin1String(table.name)));
    // The key is bound after the set values, so it fills the placeholder of the WHERE clause; the
    // count of changed rows is returned.
    QVariantList params = values;
    params << key;
    return db.exec(tables::updateText(table, columns, where).constData(), params);
}

}  // namespace rows

// ---- the store -------------------------------------------------------------------------

SqlRecordStore::SqlRecordStore(const QString& appFolder)
    : databasePath_(QDir(QFileInfo(appFolder).absoluteFilePath()).filePath(QStringLiteral("rent/zel.mgr"))),
      appFolder_(QFileInfo(appFolder).absoluteFilePath()) {}

SqlRecordStore::~SqlRecordStore() = default;

// Opens the database on first use with the password from the settings file; an empty password
// throws. Version and tables are checked on every open, the whole file only in OpenDatabase and
// BackupDatabase. A function registered with SQLite belongs to one connection, so tenvora_upper is
// registered on each new one.
sql::Database& SqlRecordStore::db() {
    if (!db_.isOpen()) {
        const QString key = AppSettings::databasePassword(appFolder_);
        if (key.isEmpty())
            throw RunError(ErrNo::DatabaseError,
                           QStringLiteral("No database password is set in %1 (the Password of its [Database] group)")
                               .arg(AppSettings::fileName(appFolder_)));
        sql::Database opened = sql::Database::openExisting(databasePath_, key);
        schema::checkVersion(opened, databasePath_);
        schema::checkTables(opened, databasePath_);
        const int rc = sqlite3_create_function(opened.handle(), "tenvora_upper", 1,
                                               SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, upperFunction,
                                               nullptr, nullptr);
        if (rc != SQLITE_OK) opened.raise(rc, "Registering tenvora_upper");
        // db_ is set only after every check has passed, so a failed open leaves it closed and the
        // next call tries again.
        db_ = std::move(opened);
    }
    return db_;
}

Recordset SqlRecordStore::read(const char* sqlText, const QVariantList& params) {
    sql::Statement st(db(), sqlText);
    st.bindAll(params);
    QStringList names;
    QList<bool> dateColumn;
    for (int i = 0; i < st.columnCount(); ++i) {
        names << st.columnName(i);
        // Date columns are known by their names and skip the text sharing, so that they can become
        // QDate.
        dateColumn << tables::isDateColumn(names.last());
    }
    // A text equal to the one above it in its column shares that one's string: flags, building
    // names and telephones repeat from row to row, and a long list then costs far fewer strings.
    struct LastText {
        QByteArray bytes;
        QVariant value;
    };
    QList<LastText> last(names.size());
    QList<QVariantList> rows;
    while (st.step()) {
        QVariantList row;
        row.reserve(names.size());
        for (int i = 0; i < names.size(); ++i) {
            const QByteArrayView utf8 = st.columnText(i);
            if (!utf8.isNull() && !dateColumn[i]) {
                LastText& seen = last[i];
                // When this text equals the previous row's text in the same column, the same
                // QVariant is reused. For example, "YES", "YES", "NO" makes two strings, not
                // three.
                if (seen.value.isNull() || utf8 != QByteArrayView(seen.bytes)) {
                    seen.bytes.resize(utf8.size());  // the buffer of the last text is reused
                    std::memcpy(seen.bytes.data(), utf8.data(), std::size_t(utf8.size()));
                    seen.value = QVariant(QString::fromUtf8(utf8));
                }
                row << seen.value;
                continue;
            }
            QVariant v = st.column(i);
            if (v.typeId() == QMetaType::Double) {
                // Doubles come back as floats, the type the store's amounts take.
                v = QVariant(float(v.toDouble()));
            } else if (dateColumn[i] && v.typeId() == QMetaType::QString) {
                const QDate d = QDate::fromString(v.toString(), Qt::ISODate);
                // Date text that does not parse as ISO becomes NULL rather than an invalid QDate.
                v = d.isValid() ? QVariant(d) : QVariant();
            }
            row << std::move(v);
        }
        rows << std::move(row);
    }
    return Recordset(names, std::move(rows));
}

// ---- counters --------------------------------------------------------------------------

Recordset SqlRecordStore::readCounter(Counter kind) {
    Recordset r = read(counterSql(kind).select);
    // Remembers the counter value it read, or nothing when the counter row is missing; the next
    // addNewRecord of this kind takes it.
    handedOut_[std::size_t(kind)] = r.isEmpty() ? std::nullopt : std::optional<qint64>(r.value(0).toLongLong());
    return r;
}

Recordset SqlRecordStore::GetNewRenterID() { return readCounter(Counter::Renter); }
Recordset SqlRecordStore::GetNewBuildingID() { return readCounter(Counter::Building); }
Recordset SqlRecordStore::GetNewCloseOutID() { return readCounter(Counter::CloseOut); }
Recordset SqlRecordStore::GetNewUnitID() { return readCounter(Counter::Unit); }
Recordset SqlRecordStore::GetNewWorkOrderID() { return readCounter(Counter::WorkOrder); }
Recordset SqlRecordStore::GetNewChangeOrderID() { return readCounter(Counter::ChangeOrder); }
Recordset SqlRecordStore::GetNewContractorID() { return readCounter(Counter::Contractor); }
Recordset SqlRecordStore::GetNewInvoiceID() { return readCounter(Counter::Invoice); }
Recordset SqlRecordStore::GetNewPaymentID() { return readCounter(Counter::Payment); }

// ---- new records -----------------------------------------------------------------------

bool SqlRecordStore::addNewRecord(Counter kind, const QString& id, const StoreNew& store) {
    // An identifier without the kind's prefix, or not accepted by idNumber, is refused before any
    // transaction starts.
    const auto number = storeval::idNumber(id, counterPrefix(kind));
    if (!number) return false;
    sql::Transaction tx(db());
    const tables::Table& table = counterTable(kind);
    qint64 n = *number;
    QString storedId = id;
    // The number this store gave out for this add, if it did; it serves one add.
    const std::optional<qint64> handedOut = std::exchange(handedOut_[std::size_t(kind)], std::nullopt);
    // Example: GetNewBuildingID read 6 and the caller sent B-7, but another program stored B-7 and
    // advanced the counter to 7. Because 7 is 6+1 and the counter moved past 6, n counts up from
    // 7; B-8 is free, so the row is stored as B-8 and the counter is advanced to 8.
    if (rows::exists(db(), table, storeval::text(id))) {
        // Only the number made from this store's last counter read gives way: any other
        // identifier stored already is refused, as before.
        if (!handedOut || n != *handedOut + 1) return false;
        n = db().scalar(counterSql(kind).select.constData()).toLongLong();
        // The counter still at the number handed out means B-7 was not stored by an add that
        // advanced the counter, so no renumbering is done.
        if (n <= *handedOut) return false;  // no other program stored a record of the kind since
        do {
            if (++n > std::numeric_limits<std::int32_t>::max()) return false;
            storedId = QString::fromLatin1(counterPrefix(kind)) + QString::number(n);
        } while (rows::exists(db(), table, storeval::text(storedId)));
    }
    // A callback that returns false ends the add with no counter advance and no commit.
    if (!store(db(), storedId)) return false;
    // The counter is advanced to the stored number, so an identifier the caller chose below the
    // counter leaves it as it was.
    advanceCounter(db(), kind, n);
    tx.commit();
    // Kept for LastStoredID, from which the caller learns a renumbered identifier.
    lastStoredId_ = storedId;
    return true;
}

// ---- record kinds ----------------------------------------------------------------------

// One row per record of the kind: the same rows as the matching report selects.
Recordset SqlRecordStore::GetRecordsOfKind(std::uint8_t recordKind) {
    switch (recordKind) {
    case RecordKind::Buildings: return read("SELECT BuildingID FROM tblBuildings");
    case RecordKind::Units: return read("SELECT UnitID FROM tblUnits");
    case RecordKind::ActiveRenters: return read("SELECT RenterID FROM tblRenters");
    case RecordKind::Contractors: return read("SELECT ContractorID FROM tblContractors");
    case RecordKind::VacantInService:
        return read("SELECT UnitID FROM tblUnits WHERE Vacant = 'YES' AND InService = 'YES'");
    case RecordKind::VacantOutOfService:
        return read("SELECT UnitID FROM tblUnits WHERE Vacant = 'YES' AND InService = 'NO'");
    case RecordKind::OpenWorkOrders:
        return read("SELECT WorkOrderID FROM tblWorkOrders WHERE IsOpenOrder = 'YES'");
    case RecordKind::AuthorizedUsers: return read("SELECT UserID FROM tblUsers");
    case RecordKind::BalanceDue: return read("SELECT RenterID FROM tblRenters WHERE BalDue > 0.00");
    case RecordKind::OccupiedUnits:
        return read("SELECT UnitID FROM tblUnits WHERE Vacant = 'NO' AND InService = 'YES'");
    case RecordKind::OpenChangeOrders:
        return read("SELECT ChangeOrderID FROM tblChangeOrders WHERE IsOpenOrder = 'YES'");
    default:
        // Any record kind not listed above throws rather than returning an empty set.
        throw RunError(kInvalidProcedureCall,
                       QStringLiteral("Invalid procedure call or argument (record kind %1)").arg(recordKind));
    }
}

// ---- the factory -----------------------------------------------------------------------

extern "C" __attribute__((visibility("default"))) IRecordStore* TenvoraCreateRecordStore(
    const char* appFolderUtf8) {
    // A null or empty folder gives no store.
    if (!appFolderUtf8 || !*appFolderUtf8) return nullptr;
    try {
        // The caller owns the new store; any exception from the constructor becomes nullptr.
        return new SqlRecordStore(QString::fromUtf8(appFolderUtf8));
    } catch (...) {
        return nullptr;  // nothing may cross the C boundary
    }
}
