#pragma once

// The application folder a bench runs on: made by the install tool, filled through a direct
// connection, and the program's state pointed at it with every message box refused (a box would
// mean the code under measure met an error).

#include "kit/modGlobal.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "store/SqlCipher.h"
#include "store/StoreLibrary.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <stdexcept>

// The settings file and a new empty database in `path`, as the install makes them.
inline void MakeBenchFolder(const QString& path) {
    if (QProcess::execute(QStringLiteral(TENVORA_BUILD_APP_DIR "/tenvora-setup"), {path}) != 0)
        throw std::runtime_error("tenvora-setup failed");
}

// A new folder's database, open for filling.
inline sql::Database NewBenchDatabase(const QTemporaryDir& dir) {
    MakeBenchFolder(dir.path());
    return sql::Database::openExisting(dir.filePath("rent/zel.mgr"), AppSettings::databasePassword(dir.path()));
}

// The program's state for the folder: the folder, the business name, no message box; with
// `withStore` also the store library and a new record store.
inline void UseBenchFolder(const QString& path, bool withStore = true) {
    if (withStore && !StoreLibrary::Load(QStringLiteral(TENVORA_BUILD_APP_DIR "/") + StoreLibrary::kFileName))
        throw std::runtime_error("the store library did not load");
    Files::setAppFolderForTesting(path);
    Msg::setResponder([](const Msg::Shown& shown) -> Msg::Answer {
        throw std::runtime_error("unexpected box: " + shown.text.toStdString());
    });
    CompanySettings.Business = QStringLiteral("Elm Court Rentals");
    if (withStore) NewRecordStore();
}
