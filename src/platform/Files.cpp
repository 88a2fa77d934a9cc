#include "platform/Files.h"

#include "platform/RunError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Files {

namespace {
QString& testFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString AppFolder() {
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
    if (QFileInfo(path).isDir()) return;
    if (!QDir().mkpath(path)) throw RunError(ErrNo::PathFileAccess);
}

void CopyFileOver(const QString& source, const QString& target) {
    QFile in(source);
    if (!QFileInfo(source).isFile()) throw RunError(ErrNo::FileNotFound);
    if (!in.open(QIODevice::ReadOnly)) throw RunError(ErrNo::PathFileAccess);
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && !targetInfo.isWritable()) throw RunError(ErrNo::PathFileAccess);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) throw RunError(ErrNo::PathFileAccess);
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            out.cancelWriting();
            throw RunError(ErrNo::PathFileAccess);
        }
        if (n == 0) break;
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            throw RunError(ErrNo::PathFileAccess);
        }
    }
    if (!out.commit()) throw RunError(ErrNo::PathFileAccess);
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
