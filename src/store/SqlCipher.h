#pragma once

#include "platform/Recordset.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// One owner per SQLCipher resource: a keyed connection, prepared statements that bind their
// parameters by index, and a transaction that rolls back unless committed. Every failure is
// raised as a RunError carrying the SQLite message; a lock of another program that outlasts the
// wait is ErrNo::CurrentlyLocked, naming the file.
namespace sql {

class Database {
public:
    // Opens an existing encrypted database file with its key. The file is never created here:
    // a missing file, a plaintext SQLite file, a build without the cipher or a wrong key raise.
    static Database openExisting(const QString& path, const QString& key);
    // Creates a new encrypted database file; raises when the file exists already.
    static Database createNew(const QString& path, const QString& key);
    // Opens an existing encrypted database file for reading only (never creating it), keyed
    // with its key, waiting up to busyMs for a writer's lock. Raises as openExisting does.
    static Database openReadOnly(const QString& path, const QString& key, int busyMs = 30000);

    Database() = default;
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    bool isOpen() const { return db_ != nullptr; }
    void close();
    sqlite3* handle() const { return db_; }

    // Runs one statement with bound parameters; returns the number of changed rows.
    int exec(const char* sql, const QVariantList& params = {});
    // Runs one query with bound parameters; the rows are read into a recordset.
    Recordset query(const char* sql, const QVariantList& params = {});
    // The first column of the first row, or a null value when there is none.
    QVariant scalar(const char* sql, const QVariantList& params = {});

    [[noreturn]] void raise(int rc, const char* what) const;

private:
    explicit Database(sqlite3* db) : db_(db) {}
    static Database openKeyed(const QString& path, const QString& key, int flags);
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(Database& db, const char* sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    void bind(int index, const QVariant& value);  // 1-based, as SQLite counts
    void bindAll(const QVariantList& params);
    bool step();  // true while a row is available
    int columnCount() const;
    QString columnName(int i) const;
    QVariant column(int i) const;
    // The value of a text column as UTF-8 bytes, valid until the next step; null when the
    // value is not a text.
    QByteArrayView columnText(int i) const;

private:
    Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class Transaction {
public:
    explicit Transaction(Database& db);  // BEGIN IMMEDIATE
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();  // rolls back unless committed
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

// True when the file starts with the plaintext SQLite header.
bool isPlaintextSqlite(const QString& path);

}  // namespace sql
