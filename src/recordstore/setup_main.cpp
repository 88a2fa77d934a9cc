// Makes a ready application folder's settings file when it is missing.
#include "platform/AppSettings.h"
#include "platform/RunError.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tenvora-setup APPLICATION_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    try {
        AppSettings::createIfMissing(folder, QStringLiteral("https://www.velmora.example"));
    } catch (const RunError& e) {
        std::fprintf(stderr, "tenvora-setup: %s\n", e.what());
        return 1;
    }
    return 0;
}
