/*
 * Reads and writes the INI settings file in the application folder. Reads go through QSettings and
 * give an empty text when either the file or the key is missing. createIfMissing writes the whole
 * file at once through QSaveFile, with a password it generates itself, and only when no file
 * exists yet.
 */
#include "platform/AppSettings.h"

#include "platform/RunError.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>

namespace AppSettings {

QString fileName(const QString& appFolder) {
    return QDir(appFolder).filePath(QStringLiteral("settings.ini"));
}

static QString read(const QString& appFolder, const QString& key) {
    // A missing file answers the same way a missing key does: with an empty text.
    if (!QFile::exists(fileName(appFolder))) return {};
    QSettings settings(fileName(appFolder), QSettings::IniFormat);
    return settings.value(key).toString();
}

QString databasePassword(const QString& appFolder) {
    return read(appFolder, QStringLiteral("Database/Password"));
}

QString publisherWebAddress(const QString& appFolder) {
    return read(appFolder, QStringLiteral("Publisher/WebAddress"));
}

QString newRandomPassword() {
    // Each of the 32 bytes is drawn from 0..255 (bounded excludes 256), and toHex turns them into
    // 64 hex characters.
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator* rng = QRandomGenerator::system();
    for (char& b : bytes) b = char(rng->bounded(256));
    return QString::fromLatin1(bytes.toHex());
}

bool createIfMissing(const QString& appFolder, const QString& webAddress) {
    const QString path = fileName(appFolder);
    // An existing file is never rewritten, so a second install keeps the first password.
    if (QFile::exists(path)) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw RunError(ErrNo::PathFileAccess, file.errorString());
    // Owner-only permissions are set before the password is written and again on the final path
    // after commit.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray text = "[Database]\nPassword=" + newRandomPassword().toLatin1() +
                            "\n\n[Publisher]\nWebAddress=" + webAddress.toUtf8() + "\n";
    file.write(text);
    // commit puts the text at path only when every write succeeded; otherwise RunError is thrown.
    if (!file.commit()) throw RunError(ErrNo::PathFileAccess, file.errorString());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

}  // namespace AppSettings
