/*
 * Makes, checks and stamps the schema of the SQLCipher record file. createDatabaseFile builds a
 * new file under a ".partial" name with create and renames it into place only when complete.
 * checkVersion, checkTables and checkWhole each test an opened file and raise a RunError naming
 * it. stampVersion writes this build's version on an attached schema such as a backup copy.
 */
#include "recordstore/Schema.h"

#include "platform/RunError.h"
#include "store/Tables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace schema {

namespace {

// PRAGMA takes no bound parameter; the version is a constant of this build.
static_assert(kVersion == 1, "stamp the new version below and add its upgrade step");
constexpr char kStampVersion[] = "PRAGMA user_version = 1";

}  // namespace

void create(sql::Database& db) {
    // Nothing is committed until every table, index, the counter row and the version stamp are
    // written.
    sql::Transaction tx(db);
    for (const tables::Table* table : tables::kAll) {
        db.exec(tables::createText(*table).constData());
        if (table->indexed) db.exec(tables::indexText(*table).constData());
    }
    db.exec("INSERT INTO tblCounters (CounterID) VALUES (1)");
    db.exec(kStampVersion);
    tx.commit();
}

void checkVersion(sql::Database& db, const QString& path) {
    const int version = db.scalar("PRAGMA user_version").toInt();
    if (version == kVersion) return;
    // SQLite reports 0 for a file whose user_version was never set, so any other database file is
    // refused here.
    if (version <= 0)
        throw RunError(ErrNo::DatabaseError,
                       QStringLiteral("The file %1 holds no Tenvora records").arg(path));
    if (version > kVersion)
        throw RunError(ErrNo::DatabaseError,
                       QStringLiteral("The file %1 was made by a later version of Tenvora "
                                      "(schema %2; this version reads %3)")
                           .arg(path)
                           .arg(version)
                           .arg(kVersion));
    // Earlier schemas are upgraded here, one step per version, each in its own transaction.
}

void checkTables(sql::Database& db, const QString& path) {
    for (const tables::Table* table : tables::kAll) {
        if (db.scalar("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1",
                      {QString::fromLatin1(table->name)})
                .isNull())
            throw RunError(ErrNo::DatabaseError, QStringLiteral("The file %1 holds no table %2: it is not a "
                                                                "whole Tenvora database")
                                                     .arg(path, QLatin1String(table->name)));
    }
}

void checkWhole(sql::Database& db, const QString& path, const char* name) {
    QString finding;
    try {
        const QByteArray text = QByteArray("PRAGMA ") + name + ".quick_check(1)";
        finding = db.scalar(text.constData()).toString();
    } catch (const RunError& e) {
        finding = e.description();
    }
    // quick_check(1) answers "ok" or at most one line describing the first fault found.
    if (finding == QLatin1String("ok")) return;
    throw RunError(ErrNo::DatabaseError,
                   QStringLiteral("The database file %1 is damaged (%2). Nothing was written to it. Restore the "
                                  "backup copy DataBackup/zel.mgr with DataBackup/settings.ini, as the help's "
                                  "\"Backing up and restoring your data\" tells.")
                       .arg(path, finding));
}

void stampVersion(sql::Database& db, const char* name) {
    const QByteArray text = QByteArray("PRAGMA ") + name + ".user_version = " + QByteArray::number(kVersion);
    db.exec(text.constData());
}

void createDatabaseFile(const QString& path, const QString& key) {
    const QFileInfo target(path);
    // An existing file is refused before any folder or temporary file is made.
    if (target.exists())
        throw RunError(ErrNo::PathFileAccess, QStringLiteral("The file exists already: %1").arg(path));
    if (!QDir().mkpath(target.absolutePath()))
        throw RunError(ErrNo::PathNotFound,
                       QStringLiteral("Cannot make the folder %1").arg(target.absolutePath()));
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);  // left by an earlier run that did not finish
    QFile::remove(partial + QStringLiteral("-journal"));
    // A leftover that could not be removed stops the build rather than being reused.
    if (QFileInfo::exists(partial))
        throw RunError(ErrNo::PathFileAccess, QStringLiteral("Cannot remove the unfinished file %1").arg(partial));
    try {
        sql::Database db = sql::Database::createNew(partial, key);
        create(db);
        db.close();
    } catch (...) {
        QFile::remove(partial);
        QFile::remove(partial + QStringLiteral("-journal"));
        throw;
    }
    // The finished file is readable and writable by its owner only.
    QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // rename() never replaces an existing file.
    if (!QFile::rename(partial, path)) {
        // A file that appeared at the path since the check stays as it was; the finished copy is
        // discarded.
        QFile::remove(partial);
        throw RunError(ErrNo::PathFileAccess, QStringLiteral("Cannot put the new database at %1").arg(path));
    }
}

}  // namespace schema
