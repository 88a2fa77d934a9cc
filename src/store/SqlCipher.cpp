/*
 * Wraps SQLCipher behind small owning types: Database holds one keyed connection, Statement
 * prepares SQL on it, binds QVariant parameters by position and reads columns back as QVariants,
 * and Transaction holds a write transaction that rolls back unless committed. Every open path goes
 * through openKeyed, which keys the connection before any read, refuses a library without the
 * cipher and installs the lock wait. Failures are raised as RunError through Database::raise,
 * which tells a lock held by another program apart from other errors.
 */
#include "store/SqlCipher.h"

#include "platform/RunError.h"

#include <QFile>
#include <QFileInfo>
#include <sqlcipher/sqlite3.h>
#include <chrono>
#include <thread>

namespace sql {

namespace {
// Compared with its terminating zero, so the 16 bytes checked match the whole 16-byte header of a
// plaintext SQLite file.
constexpr char kPlainHeader[] = "SQLite format 3";

// While another program holds the file locked, a statement waits up to five seconds, looking
// again every millisecond: another program that saves record after record leaves the lock for
// moments only, and a longer sleep would miss them time after time.
constexpr int kLockWaitMs = 5000;
// SQLite calls this with the count of earlier tries for the same lock; after 5000 one-millisecond
// sleeps it returns 0, and the statement then fails with SQLITE_BUSY.
int waitForTheLock(void*, int tries) {
    if (tries >= kLockWaitMs) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}
}  // namespace

bool isPlaintextSqlite(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(16);
    return head.startsWith(QByteArray(kPlainHeader, sizeof kPlainHeader));
}

Database::Database(Database&& other) noexcept : db_(other.db_) {
    other.db_ = nullptr;
}

// The connection held so far is closed before the other's is taken over, so it is not left open
// without an owner.
Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        db_ = other.db_;
        other.db_ = nullptr;
    }
    return *this;
}

Database::~Database() {
    close();
}

void Database::close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// The mask keeps the primary result code, so an extended busy code is also reported as
// CurrentlyLocked; that case needs an open connection to name the file.
void Database::raise(int rc, const char* what) const {
    QString message = QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    // The lock wait ran out: the file is fine, another program holds it; trying again later works.
    if ((rc & 0xff) == SQLITE_BUSY && db_)
        throw RunError(ErrNo::CurrentlyLocked,
                       QStringLiteral("Another program is using the database file %1 (%2: %3)")
                           .arg(QString::fromUtf8(sqlite3_db_filename(db_, "main")), QString::fromUtf8(what), message));
    throw RunError(ErrNo::DatabaseError,
                   QStringLiteral("%1: %2").arg(QString::fromUtf8(what), message));
}

Database Database::openKeyed(const QString& path, const QString& key, int flags) {
    if (key.isEmpty())
        throw RunError(ErrNo::DatabaseError, QStringLiteral("No database password is set"));
    sqlite3* raw = nullptr;
    const QByteArray file = QFile::encodeName(path);
    int rc = sqlite3_open_v2(file.constData(), &raw, flags, nullptr);
    // The handle is owned at once, so a handle SQLite returns together with a failed open is
    // closed when the RunError below unwinds.
    Database db(raw);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        throw RunError(ErrNo::PathFileAccess,
                       QStringLiteral("Cannot open the database %1: %2").arg(path, message));
    }
    const QByteArray k = key.toUtf8();
    // The key is applied before any other statement runs; a read made before it would treat the
    // file as unencrypted.
    if (sqlite3_key(raw, k.constData(), int(k.size())) != SQLITE_OK) db.raise(rc, "Keying the database");
    // A library without the cipher accepts the key silently: refuse to go on with it.
    if (db.scalar("PRAGMA cipher_version").toString().isEmpty())
        throw RunError(ErrNo::DatabaseError,
                       QStringLiteral("The database library has no encryption (SQLCipher is required)"));
    // Installed only after keying succeeded; openReadOnly replaces it with a timeout of its own.
    sqlite3_busy_handler(raw, waitForTheLock, nullptr);
    return db;
}

Database Database::openExisting(const QString& path, const QString& key) {
    if (!QFileInfo(path).isFile())
        throw RunError(ErrNo::FileNotFound, QStringLiteral("Database file not found: %1").arg(path));
    // A plaintext file is caught here by its header; keyed, it would only fail the schema read and
    // be reported as a wrong password.
    if (isPlaintextSqlite(path))
        throw RunError(ErrNo::DatabaseError,
                       QStringLiteral("The database file %1 is not encrypted").arg(path));
    Database db = openKeyed(path, key, SQLITE_OPEN_READWRITE);
    // Reading the schema is the first read that needs the right key; a file that another
    // program holds locked is told apart from a wrong key.
    const int rc = sqlite3_exec(db.handle(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        throw RunError(ErrNo::CurrentlyLocked,
                       QStringLiteral("The database file %1 is locked by another program").arg(path));
    if (rc != SQLITE_OK)
        throw RunError(ErrNo::DatabaseError,
                       QStringLiteral("The database password is wrong or the file is damaged: %1").arg(path));
    // These settings hold for this connection only, so every open path sets them again; foreign
    // keys stay off unless turned on.
    db.exec("PRAGMA journal_mode = DELETE");
    db.exec("PRAGMA synchronous = FULL");
    db.exec("PRAGMA foreign_keys = ON");
    return db;
}

Database Database::openReadOnly(const QString& path, const QString& key, int busyMs) {
    if (!QFileInfo(path).isFile())
        throw RunError(ErrNo::FileNotFound, QStringLiteral("Database file not found: %1").arg(path));
    if (isPlaintextSqlite(path))
        throw RunError(ErrNo::DatabaseError,
                       QStringLiteral("The database file %1 is not encrypted").arg(path));
    Database db = openKeyed(path, key, SQLITE_OPEN_READONLY);
    // Setting the timeout replaces the handler openKeyed installed, so readers wait busyMs rather
    // than five seconds.
    sqlite3_busy_timeout(db.handle(), busyMs);
    const int rc = sqlite3_exec(db.handle(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        throw RunError(ErrNo::CurrentlyLocked,
                       QStringLiteral("The database file %1 is locked by another program").arg(path));
    if (rc != SQLITE_OK)
        throw RunError(ErrNo::DatabaseError,
                       QStringLiteral("The database password is wrong or the file is damaged: %1").arg(path));
    return db;
}

Database Database::createNew(const QString& path, const QString& key) {
    // Checked first because the flags below would otherwise open an existing file instead of
    // failing.
    if (QFileInfo::exists(path))
        throw RunError(ErrNo::PathFileAccess, QStringLiteral("The file exists already: %1").arg(path));
    Database db = openKeyed(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    db.exec("PRAGMA journal_mode = DELETE");
    db.exec("PRAGMA synchronous = FULL");
    db.exec("PRAGMA foreign_keys = ON");
    return db;
}

int Database::exec(const char* sql, const QVariantList& params) {
    Statement st(*this, sql);
    st.bindAll(params);
    // Stepped to the end so that every row of the statement is run; rows it yields are dropped.
    while (st.step()) {
    }
    // Counts the rows of the last completed INSERT, UPDATE or DELETE on this connection, so a
    // statement of another kind returns the count of an earlier one.
    return sqlite3_changes(db_);
}

Recordset Database::query(const char* sql, const QVariantList& params) {
    Statement st(*this, sql);
    st.bindAll(params);
    QStringList names;
    // Names are read before stepping, and each row gets one value per name.
    for (int i = 0; i < st.columnCount(); ++i) names << st.columnName(i);
    QList<QVariantList> rows;
    while (st.step()) {
        QVariantList row;
        row.reserve(names.size());
        for (int i = 0; i < names.size(); ++i) row << st.column(i);
        rows << std::move(row);
    }
    return Recordset(names, std::move(rows));
}

QVariant Database::scalar(const char* sql, const QVariantList& params) {
    Statement st(*this, sql);
    st.bindAll(params);
    // Only the first row is stepped; the statement is finalized on return whatever rows remain.
    return st.step() ? st.column(0) : QVariant();
}

Statement::Statement(Database& db, const char* sql) : db_(db) {
    const int rc = sqlite3_prepare_v2(db.handle(), sql, -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) db_.raise(rc, "Preparing a statement");
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        // Integer types, Bool included, go in as 64-bit integers (true as 1), Float and Double as
        // doubles, QByteArray as a blob and every other type as its text.
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
        case QMetaType::SChar:
            rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
            break;
        case QMetaType::Float:
        case QMetaType::Double:
            rc = sqlite3_bind_double(stmt_, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since the local array is freed before
            // the statement runs.
            rc = sqlite3_bind_blob(stmt_, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QString text = value.toString();
            // Half of a character pair has no UTF-8 form: it would be stored as "?", changed.
            if (!text.isValidUtf16())
                throw RunError(ErrNo::DatabaseError,
                               QStringLiteral("A text holds half of a character pair (a broken paste) and cannot be "
                                              "stored as typed"));
            const QByteArray t = text.toUtf8();
            rc = sqlite3_bind_text(stmt_, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK) db_.raise(rc, "Binding a parameter");
}

void Statement::bindAll(const QVariantList& params) {
    // SQLite counts parameters from 1: a list {a, b} binds a to ?1 and b to ?2.
    for (int i = 0; i < params.size(); ++i) bind(i + 1, params[i]);
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Any code other than a row or done, such as a constraint failure, raises here.
    db_.raise(rc, "Running a statement");
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int i) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, i));
}

QVariant Statement::column(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt_, i));
    // The blob pointer is taken before the byte count; an empty blob yields an empty array.
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, i)),
                                   sqlite3_column_bytes(stmt_, i)));
    case SQLITE_NULL: return QVariant();
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                                          sqlite3_column_bytes(stmt_, i)));
    }
}

QByteArrayView Statement::columnText(int i) const {
    // A number or a blob is not converted to text here; the caller gets a null view.
    if (sqlite3_column_type(stmt_, i) != SQLITE_TEXT) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    // An empty text may come back as a null pointer, so "" keeps the view from pointing at
    // nothing.
    return QByteArrayView(text ? text : "", sqlite3_column_bytes(stmt_, i));
}

namespace {

// The rollback of a transaction left uncommitted, from a destructor that must not raise. Its
// error is dropped: mostly no transaction is left to undo (SQLite rolled it back itself on the
// error that ended the work), and a destructor has no caller to tell.
void rollBackQuietly(Database& db) noexcept {
    try {
        db.exec("ROLLBACK");
    } catch (const std::exception&) {
        // nothing more to undo
    }
}

}  // namespace

Transaction::Transaction(Database& db) : db_(db) {
    // IMMEDIATE takes the write lock at once, so a lock held by another program makes the
    // constructor wait or raise before any write of the transaction runs.
    db_.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!done_) rollBackQuietly(db_);
}

void Transaction::commit() {
    // done_ is set only after COMMIT succeeds; a failed COMMIT leaves the rollback to the
    // destructor.
    db_.exec("COMMIT");
    done_ = true;
}

}  // namespace sql
