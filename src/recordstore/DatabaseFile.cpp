// The database file as a whole: the check at start-up and the backup copy.
#include "recordstore/RecordStore.h"

#include "platform/AppSettings.h"
#include "platform/RunError.h"
#include "recordstore/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

namespace {

// Removes the files an unfinished backup leaves: the copy under its temporary name, the
// copy's journal, and the settings copy's temporary file.
struct PartialFiles {
    QStringList paths;
    void removeAll() const {
        for (const QString& p : paths) QFile::remove(p);
    }
    ~PartialFiles() { removeAll(); }
};

[[noreturn]] void backupFailed(const QString& backup, const QString& why) {
    const bool kept = QFileInfo::exists(backup);
    throw RunError(ErrNo::PathFileAccess,
                   QStringLiteral("The backup copy %1 could not be made: %2. %3")
                       .arg(backup, why,
                            kept ? QStringLiteral("The previous backup was kept as it was.")
                                 : QStringLiteral("No earlier backup exists.")));
}

// rename() replaces the target in one step: a reader sees the old file or the new one.
bool replaceFile(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// 0 when this process may write the path (W_OK, with mode as well), else the reason (errno).
int writeDenied(const QString& path, int mode = W_OK) {
    return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

// Every save writes the file and makes its journal beside it: a file that can be read but not
// written, or a folder that takes no new file, would let start-up pass and fail every save.
void checkWritable(sql::Database& db, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    const int file = writeDenied(path);
    const int beside = writeDenied(folder, W_OK | X_OK);
    QString why;
    if (file == EROFS || beside == EROFS) why = QStringLiteral("it is on a read-only disk");
    else if (file || sqlite3_db_readonly(db.handle(), "main") == 1) why = QStringLiteral("the file is read-only");
    else if (beside) why = QStringLiteral("its folder %1 is read-only").arg(folder);
    if (!why.isEmpty())
        throw RunError(ErrNo::PathFileAccess, QStringLiteral("The database file %1 cannot be written: %2").arg(path, why));
}

}  // namespace

// Every window makes a new store and opens the file again: the whole file is read through
// (quick_check) here, at start-up, and before each backup, not at each of those opens.
void SqlRecordStore::OpenDatabase() {
    schema::checkWhole(db(), databasePath_);
    checkWritable(db(), databasePath_);
}

QString SqlRecordStore::LastStoredID() {
    return lastStoredId_;
}

void SqlRecordStore::BackupDatabase() {
    const QString folder = QDir(appFolder_).filePath(QStringLiteral("DataBackup"));
    const QString backup = QDir(folder).filePath(QStringLiteral("zel.mgr"));
    const QString settingsCopy = QDir(folder).filePath(QStringLiteral("settings.ini"));
    const QString partial = backup + QStringLiteral(".partial");
    const QString settingsPartial = settingsCopy + QStringLiteral(".partial");
    const QString key = AppSettings::databasePassword(appFolder_);

    // The database is checked as start-up checks it: a damaged file never replaces a backup.
    sql::Database& source = db();
    schema::checkWhole(source, databasePath_);

    if (!QDir().mkpath(folder)) backupFailed(backup, QStringLiteral("the folder %1 cannot be made").arg(folder));
    const PartialFiles leftovers{{partial, partial + QStringLiteral("-journal"), settingsPartial}};
    leftovers.removeAll();  // left by a run that did not finish
    for (const QString& p : leftovers.paths)
        if (QFileInfo::exists(p)) backupFailed(backup, QStringLiteral("%1 is in the way").arg(p));

    // The copy is SQLCipher's own export, keyed with the same password, stamped with the schema
    // version (the export does not carry it). It starts as an empty file of the owner's only:
    // the attached connection may open files but not create them.
    {
        QFile empty(partial);
        if (!empty.open(QIODevice::WriteOnly))
            backupFailed(backup, QStringLiteral("%1 cannot be written (%2)").arg(partial, empty.errorString()));
        empty.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    try {
        source.exec("ATTACH DATABASE ?1 AS backup KEY ?2", {partial, key});
        struct Detach {
            sql::Database& db;
            ~Detach() {
                try {
                    db.exec("DETACH DATABASE backup");
                } catch (const RunError&) {  // the copy is removed either way
                }
            }
        } detach{source};
        source.scalar("SELECT sqlcipher_export('backup')");
        schema::stampVersion(source, "backup");
    } catch (const RunError& e) {
        backupFailed(backup, e.description());
    }

    // The copy must open with the password and pass every check of start-up.
    QString finding;
    try {
        sql::Database check = sql::Database::openExisting(partial, key);
        schema::checkVersion(check, partial);
        schema::checkTables(check, partial);
        finding = check.scalar("PRAGMA integrity_check(1)").toString();
    } catch (const RunError& e) {
        finding = e.description();
    }
    if (finding != QLatin1String("ok")) backupFailed(backup, QStringLiteral("the copy did not pass its check (%1)").arg(finding));

    // The password goes with the copy: without it a reinstalled program could not open it.
    {
        QSaveFile file(settingsPartial);
        file.setDirectWriteFallback(false);
        if (!file.open(QIODevice::WriteOnly))
            backupFailed(backup, QStringLiteral("%1 cannot be written (%2)").arg(settingsPartial, file.errorString()));
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write("[Database]\nPassword=" + key.toUtf8() + "\n");
        if (!file.commit())
            backupFailed(backup, QStringLiteral("%1 cannot be written (%2)").arg(settingsPartial, file.errorString()));
        QFile::setPermissions(settingsPartial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    if (!replaceFile(partial, backup))
        backupFailed(backup, QStringLiteral("%1 cannot be put in place of the previous copy").arg(partial));
    if (!replaceFile(settingsPartial, settingsCopy))
        throw RunError(ErrNo::PathFileAccess,
                       QStringLiteral("The backup copy %1 was made, but its password file %2 could not be put in "
                                      "place; the password is in %3")
                           .arg(backup, settingsCopy, AppSettings::fileName(appFolder_)));
}
