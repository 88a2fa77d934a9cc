/*
 * Resolves paths against the application folder, which a test may override through a
 * function-local static. It also wraps folder and file-pattern checks, reporting failures as
 * RunError.
 */
#include "platform/Files.h"

#include "platform/RunError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Files {

namespace {
QString& testFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString AppFolder() {
    // A non-empty test folder wins; setAppFolderForTesting stores it already made absolute and
    // cleaned.
    if (!testFolder().isEmpty()) return testFolder();
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

void setAppFolderForTesting(const QString& folder) {
    testFolder() = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString AppPath(const QString& relative) {
    return AppFolder() + QLatin1Char('/') + relative;
}

bool FileMatches(const QString& pathPattern) {
    const QFileInfo info(pathPattern);
    QDir dir = info.dir();
    if (!dir.exists()) return false;
    const QStringList found =
        dir.entryList({info.fileName()}, QDir::Files | QDir::NoDotAndDotDot);  // hidden files excluded
    return !found.isEmpty();
}

void MakeFolder(const QString& path) {
    // An existing folder returns at once; mkpath also creates any missing parents.
    if (QFileInfo(path).isDir()) return;
    if (!QDir().mkpath(path)) throw RunError(ErrNo::PathFileAccess);
}

QString CurrentFolder() {
    return QDir::cleanPath(QDir::currentPath());
}

void SetCurrentFolder(const QString& folder) {
    if (!QDir::setCurrent(folder)) throw RunError(ErrNo::PathNotFound);
}

void PumpEvents() {
    QCoreApplication::processEvents();
}

}  // namespace Files
