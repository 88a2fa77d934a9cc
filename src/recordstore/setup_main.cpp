// The install tool: makes a ready application folder's settings file (with a new random
// database password) and its new empty database rent/zel.mgr, each only when it is missing.
// An existing settings file or database is never overwritten.
#include "platform/AppSettings.h"
#include "platform/RunError.h"
#include "recordstore/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "tenvora-setup: %s\n", message.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tenvora-setup APPLICATION_FOLDER\n");
        return 2;
    }
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString database = QDir(folder).filePath(QStringLiteral("rent/zel.mgr"));
    try {
        if (!QDir().mkpath(folder)) return fail(QStringLiteral("cannot make the folder %1").arg(folder));
        const bool hasSettings = QFileInfo::exists(AppSettings::fileName(folder));
        const bool hasDatabase = QFileInfo::exists(database);
        for (const QString& path : {AppSettings::fileName(folder), database})
            if (QFileInfo::exists(path) && !QFileInfo(path).isFile())
                return fail(QStringLiteral("%1 is a folder, not a file; move it away, nothing was changed").arg(path));
        // A new password would lock the existing database away for good.
        if (hasDatabase && !hasSettings)
            return fail(QStringLiteral("%1 exists but its settings file %2 is missing; "
                                       "restore the settings file, nothing was changed")
                            .arg(database, AppSettings::fileName(folder)));
        AppSettings::createIfMissing(folder, QStringLiteral("https://www.velmora.example"));
        if (!hasDatabase) {
            const QString password = AppSettings::databasePassword(folder);
            if (password.isEmpty())
                return fail(QStringLiteral("the settings file %1 holds no database password")
                                .arg(AppSettings::fileName(folder)));
            schema::createDatabaseFile(database, password);
        }
    } catch (const RunError& e) {
        return fail(e.description());
    }
    return 0;
}
