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

// Checks that the opened file holds every table this build declares; raises 3709 naming the
// file and the first missing table.
void checkTables(sql::Database& db, const QString& path);

// Runs PRAGMA quick_check on the opened file (schema `name`, "main" by default); raises 3709
// naming the file as damaged when it finds a fault or cannot read a page.
void checkWhole(sql::Database& db, const QString& path, const char* name = "main");

// Stamps this build's schema version on the attached schema `name` (a backup copy).
void stampVersion(sql::Database& db, const char* name);

// Makes a new database file with the whole schema at `path`, keyed with `key`. The file is
// built under a temporary name beside it and renamed into place only when complete; an
// existing file is never touched (RunError 75).
void createDatabaseFile(const QString& path, const QString& key);

}  // namespace schema
