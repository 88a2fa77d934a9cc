#include "shell/modMain.h"

#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "platform/StoreLibrary.h"
#include "reports/dataReport.h"
#include "shell/frmAddConfig.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "store/SqlCipher.h"
#include "store/modGlobal.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

EndProgramHook& endHook() {
    static EndProgramHook hook;
    return hook;
}
FirstRunWindow& firstRunWindow() {
    static FirstRunWindow show;
    return show;
}
SplashWindow& splashWindow() {
    static SplashWindow show;
    return show;
}
std::unique_ptr<frmMain>& mainWindow() {
    static std::unique_ptr<frmMain> window;
    return window;
}

// The help file of the program's windows (F1 and the Help buttons open the help pages).
QString g_helpFile;

void ShowStartupErrorBox(const RunError& e) {
    Msg::Box(QStringLiteral("ERROR #%1\n\n%2\nIn the: ModMain code module\nProcedure: %3")
                 .arg(e.number())
                 .arg(e.description(), CurrentProcedure),
             Msg::OKOnly | Msg::Critical, AppTitle);
}

// The backup is not a byte copy of a file the store holds open: it is SQLCipher's own export of
// the database, encrypted with the same key, written beside the target, checked to open with the
// password and to be whole, and only then put in the target's place. A copy that fails half-way
// leaves the old backup as it was.
void ExportDatabase(const QString& source, const QString& target) {
    const QString key = AppSettings::databasePassword(Files::AppFolder());
    const QString temporary = target + QStringLiteral(".partial");
    QFile::remove(temporary);
    try {
        // Opening the database first rolls back what a crash may have left half-written.
        sql::Database db = sql::Database::openExisting(source, key);
        // The copy starts as an empty file: the connection may open files but not create them.
        {
            QFile empty(temporary);
            if (!empty.open(QIODevice::WriteOnly)) throw RunError(ErrNo::PathFileAccess);
            empty.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        db.exec("ATTACH DATABASE ?1 AS backup KEY ?2", {temporary, key});
        db.scalar("SELECT sqlcipher_export('backup')");
        db.exec("DETACH DATABASE backup");
        db.close();
        // The copy must open with the password and be whole before it replaces the old one.
        sql::Database check = sql::Database::openExisting(temporary, key);
        if (check.scalar("PRAGMA integrity_check").toString() != QLatin1String("ok"))
            throw RunError(ErrNo::PathFileAccess, QStringLiteral("The backup copy is damaged"));
        check.close();
        std::error_code ec;
        std::filesystem::rename(QFile::encodeName(temporary).toStdString(),
                                QFile::encodeName(target).toStdString(), ec);
        if (ec) throw RunError(ErrNo::PathFileAccess);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}

}  // namespace

void setFirstRunWindow(FirstRunWindow show) {
    firstRunWindow() = std::move(show);
}

void setSplashWindow(SplashWindow show) {
    splashWindow() = std::move(show);
}

void setEndProgramHook(EndProgramHook hook) {
    endHook() = std::move(hook);
}

void EndProgram() {
    // Every step is passed over when it fails; the process ends at the last one.
    try {
        std::fflush(nullptr);
    } catch (...) {
    }
    try {
        if (dataReport && dataReport->connectionCount() > 0) dataReport.reset();
    } catch (...) {
    }
    try {
        ReleaseSharedRecordset();
        RecordStore.reset();  // closes the database cleanly
    } catch (...) {
    }
    try {
        ReportConnection.reset();
    } catch (...) {
    }
    try {
        QDir::setCurrent(Files::AppFolder());
    } catch (...) {
    }
    try {
        SetScreenPointer(Pointer::Default);
    } catch (...) {
    }
    if (endHook()) {
        endHook()();
        return;
    }
    std::fflush(nullptr);
    _exit(0);
}

bool DatabaseExists() {
    try {
        SetScreenPointer(Pointer::Hourglass);
    } catch (...) {
    }
    try {
        // The reports find the database by its relative path: the application folder must be current.
        if (Files::CurrentFolder() != Files::AppFolder()) Files::SetCurrentFolder(Files::AppFolder());
    } catch (...) {
    }
    bool found = true;
    try {
        found = Files::FileMatches(Files::AppPath(QStringLiteral("rent/zel.mgr")));
    } catch (...) {
        found = true;
    }
    try {
        SetScreenPointer(Pointer::Arrow);
    } catch (...) {
    }
    return found;
}

bool CopyDatabaseToBackup() {
    try {
        Files::PumpEvents();
        Files::PumpEvents();
        ExportDatabase(Files::AppPath(QStringLiteral("rent/zel.mgr")), Files::AppPath(QStringLiteral("DataBackup/zel.mgr")));
        Files::PumpEvents();
        return true;
    } catch (const RunError& e) {
        SetScreenPointer(Pointer::Default);
        ShowSaveErrorBox(e);
        return false;
    }
}

void OfferStartupBackup() {
    try {
        const Msg::Answer answer =
            Msg::Box(QStringLiteral("Do you want to make a backup copy of your current database before you begin?"),
                     Msg::YesNo | Msg::Question | Msg::Default1, AppTitle);
        if (answer != Msg::Yes) return;
        SetScreenPointer(Pointer::Hourglass);
        if (Files::FileMatches(Files::AppPath(QStringLiteral("DataBackup/*.mgr")))) {
            if (!CopyDatabaseToBackup()) return;
        } else {
            Files::MakeFolder(Files::AppPath(QStringLiteral("DataBackup")));
            Files::PumpEvents();
            Files::PumpEvents();
            ExportDatabase(Files::AppPath(QStringLiteral("rent/zel.mgr")),
                           Files::AppPath(QStringLiteral("DataBackup/zel.mgr")));
            Files::PumpEvents();
        }
        WaitSeconds(0);
        SetScreenPointer(Pointer::Default);
        // The folder is named with this system's separator: ".../DataBackup folder ".
        Msg::Box(QStringLiteral("A copy of your database has been placed in the ") + Files::AppFolder() +
                     QStringLiteral("/DataBackup folder ") + QStringLiteral("\n\n") +
                     QStringLiteral("Refer to the help file for instructions on restoring this ") +
                     QStringLiteral("database in case your current database is lost or damaged. "),
                 Msg::OKOnly | Msg::Information, AppTitle);
    } catch (const RunError& e) {
        SetScreenPointer(Pointer::Default);
        ShowSaveErrorBox(e);
    }
}

void LoadCompanySettings() {
    // A store that cannot answer is not a first run: its error goes to start-up.
    SharedRecordset = Recordset();
    SharedRecordset = Store().GetCompany();
    bool firstRun = true;
    try {
        firstRun = SharedRecordset->eof() && SharedRecordset->bof();
    } catch (...) {
        firstRun = true;
    }
    if (firstRun) {
        CompanySettings.TaxRate = 0.0f;
        CompanySettings.LateFee = 0.0f;
        CompanySettings.Terms = 0;
        CompanySettings.Business.clear();
        if (firstRunWindow()) firstRunWindow()();
        else frmAddConfig::ShowFirstRun();
        ReleaseSharedRecordset();
        return;
    }
    const Recordset& rs = *SharedRecordset;
    auto read = [&](auto&& assign) {
        try {
            assign();
        } catch (...) {  // a field that cannot be read keeps its setting
        }
    };
    auto number = [&](const char* column) {
        const QVariant v = rs.value(QString::fromLatin1(column));
        if (v.isNull()) throw RunError(ErrNo::InvalidUseOfNull);
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok) throw RunError(ErrNo::TypeMismatch);
        return d;
    };
    read([&] { CompanySettings.Business = rs.text("Business"); });
    read([&] { CompanySettings.Owner = rs.text("Owner"); });
    read([&] { CompanySettings.TaxRate = float(number("TaxRate")); });
    read([&] {
        const double terms = number("Terms");
        if (terms < -32768.5 || terms >= 32767.5) throw RunError(ErrNo::Overflow);
        CompanySettings.Terms = std::int16_t(std::nearbyint(terms));
    });
    read([&] { CompanySettings.LateFee = float(number("LateFee")); });
    read([&] { CompanySettings.Email = rs.text("Email"); });
    read([&] { CompanySettings.WebURL = rs.text("WebURL"); });
    ReleaseSharedRecordset();
    SetScreenPointer(Pointer::Default);
}

void StartProgram() {
    // Until the store is created, a failing step is passed over.
    try {
        SetScreenPointer(Pointer::Hourglass);
    } catch (...) {
    }
    try {
        QGuiApplication::clipboard()->clear();
    } catch (...) {
    }
    const QString library = Files::AppPath(QString::fromLatin1(StoreLibrary::kFileName));
    if (!QFileInfo(library).isFile()) {
        SetScreenPointer(Pointer::Default);
        Msg::Box(QStringLiteral("A Dynamic Link Library is missing! "), Msg::OKOnly | Msg::Critical, AppTitle);
        EndProgram();
        return;
    }
    try {
        StoreLibrary::Load(library);  // a library that cannot be loaded fails at the store's creation
    } catch (...) {
    }
    try {
        g_helpFile = HelpStartPage();
    } catch (...) {
    }

    // From here on: errors 53 and 75 are passed over, any other ends start-up in its error box.
    auto step = [&](auto&& run) -> bool {
        try {
            run();
            return true;
        } catch (const RunError& e) {
            SetScreenPointer(Pointer::Default);
            if (e.number() == ErrNo::FileNotFound || e.number() == ErrNo::PathFileAccess) return true;
            ShowStartupErrorBox(e);
            // Nothing of the program is left to run in: end it.
            EndProgram();
            return false;
        }
    };

    if (!step([] { NewRecordStore(); })) return;
    bool exists = true;
    if (!step([&] { exists = DatabaseExists(); })) return;
    if (!exists) {
        SetScreenPointer(Pointer::Default);
        Msg::Box(QStringLiteral("Database Not Found.") + QStringLiteral("\n\n") +
                     QStringLiteral("The database cannot be renamed or altered and must reside ") +
                     QStringLiteral("in the folder where it was originally installed."),
                 Msg::OKOnly | Msg::Critical, QStringLiteral(" ERROR - DATABASE NOT FOUND"));
        EndProgram();
        return;
    }
    if (!step([] { OfferStartupBackup(); })) return;
    if (!step([] { LoadCompanySettings(); })) return;
    if (!step([] { mainWindow() = std::make_unique<frmMain>(); })) return;
    if (!step([] {
            if (splashWindow()) splashWindow()();
            else ShowSplash();
        }))
        return;
    if (!step([] {
            // The window first takes the whole screen, so that it opens full size also where no
            // window manager maximizes it.
            if (QScreen* screen = QGuiApplication::primaryScreen())
                mainWindow()->setGeometry(screen->availableGeometry());
            mainWindow()->showMaximized();
        }))
        return;
    SetScreenPointer(Pointer::Default);
}

void CloseMainWindowForTesting() {
    mainWindow().reset();
}
