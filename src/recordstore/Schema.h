#pragma once

#include "store/SqlCipher.h"

#include <QString>

// The tables of the database file and its schema version (PRAGMA user_version).
namespace schema {

// The version this build writes and reads; a file of a later version is refused.
inline constexpr int kVersion = 1;

// Makes every table, index and the counter row in an empty database, in one transaction,
// and stamps the schema version.
void create(sql::Database& db);

// Checks the schema version of an opened file: refuses a file without the schema (0) or of a
// later version, and upgrades an earlier one in place.
void checkVersion(sql::Database& db, const QString& path);

// Makes a new database file with the whole schema at `path`, keyed with `key`. The file is
// built under a temporary name beside it and renamed into place only when complete; an
// existing file is never touched (RunError 75).
void createDatabaseFile(const QString& path, const QString& key);

}  // namespace schema
