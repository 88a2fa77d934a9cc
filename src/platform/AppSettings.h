#pragma once

#include <QString>

// The settings file of the application folder (settings.ini): the database password and the
// publisher's web address. Written once by the install step, readable by its owner only.
namespace AppSettings {

QString fileName(const QString& appFolder);  // <appFolder>/settings.ini

// The database password; empty when the file or the key is missing.
QString databasePassword(const QString& appFolder);
QString publisherWebAddress(const QString& appFolder);

// Writes a new settings file with a random password when none exists (owner read/write only).
// Returns false when the file existed already; throws RunError(75) when it cannot be written.
bool createIfMissing(const QString& appFolder, const QString& webAddress);

// A new random password: 32 bytes from the system's random source, as hex.
QString newRandomPassword();

}  // namespace AppSettings
