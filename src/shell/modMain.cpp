#include "shell/modMain.h"

#include "kit/MessageRoads.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "store/StoreLibrary.h"
#include "reports/dataReport.h"
#include "shell/frmAddConfig.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "kit/modGlobal.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <functional>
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
    QString text = QStringLiteral("ERROR #%1\n\n%2\nIn the: ModMain code module").arg(e.number()).arg(e.description());
    // The procedure's line only when one is named: an empty "Procedure: " says nothing.
    if (!CurrentProcedure.isEmpty()) text += QStringLiteral("\nProcedure: ") + CurrentProcedure;
    Msg::Box(text, Msg::OKOnly | Msg::Critical, AppTitle);
}

// The code the process ends with: 0, or the failure of start-up.
int g_exitCode = 0;
constexpr int kStartupFailed = 1;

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

int ProgramExitCode() {
    return g_exitCode;
}

void EndProgram(int exitCode) {
    g_exitCode = exitCode;
    // Every step is passed over when it fails; the process ends at the last one.
    PassOver([] { std::fflush(nullptr); });
    PassOver([] {
        if (dataReport && dataReport->connectionCount() > 0) dataReport.reset();
    });
    PassOver([] {
        ReleaseSharedRecordset();
        RecordStore.reset();  // closes the database cleanly
    });
    PassOver([] { ReportConnection.reset(); });
    PassOver([] { QDir::setCurrent(Files::AppFolder()); });
    PassOver([] { SetScreenPointer(Pointer::Default); });
    if (endHook()) {
        endHook()();
        return;
    }
    std::fflush(nullptr);
    _exit(exitCode);
}

bool DatabaseExists() {
    PassOver([] { SetScreenPointer(Pointer::Hourglass); });
    // The reports find the database by its relative path: the application folder must be current.
    PassOver([] {
        if (Files::CurrentFolder() != Files::AppFolder()) Files::SetCurrentFolder(Files::AppFolder());
    });
    bool found = true;  // a search that fails goes on as if the file were there
    PassOver([&] { found = Files::FileMatches(Files::AppPath(QStringLiteral("rent/zel.mgr"))); });
    PassOver([] { SetScreenPointer(Pointer::Arrow); });
    return found;
}

bool CopyDatabaseToBackup() {
    return TrapErrors([] {
        Files::PumpEvents();
        Files::PumpEvents();
        Store().BackupDatabase();
        Files::PumpEvents();
    });
}

void OfferStartupBackup() {
    TrapErrors([] {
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
            Store().BackupDatabase();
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
    });
}

void LoadCompanySettings() {
    // A store that cannot answer is not a first run: its error goes to start-up.
    SharedRecordset = Recordset();
    SharedRecordset = Store().GetCompany();
    bool firstRun = true;  // a test that fails counts as a first run
    PassOver([&] { firstRun = SharedRecordset->eof() && SharedRecordset->bof(); });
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
    // A field that cannot be read keeps its setting.
    auto read = [](const std::function<void()>& assign) { PassOver(assign); };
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
    PassOver([] { SetScreenPointer(Pointer::Hourglass); });
    PassOver([] { QGuiApplication::clipboard()->clear(); });
    const QString library = Files::AppPath(QString::fromLatin1(StoreLibrary::kFileName));
    if (!QFileInfo(library).isFile()) {
        SetScreenPointer(Pointer::Default);
        Msg::Box(QStringLiteral("A Dynamic Link Library is missing! "), Msg::OKOnly | Msg::Critical, AppTitle);
        EndProgram(kStartupFailed);
        return;
    }
    // A library that cannot be loaded fails at the store's creation.
    PassOver([&] { StoreLibrary::Load(library); });
    PassOver([] { g_helpFile = HelpStartPage(); });

    // Any error of a fatal step ends start-up in its error box; nothing of the program is left
    // to run in, so the program ends.
    auto fatal = [](const RunError& e) {
        SetScreenPointer(Pointer::Default);
        ShowStartupErrorBox(e);
        EndProgram(kStartupFailed);
    };
    auto required = [&](const std::function<void()>& run) -> bool {
        try {
            run();
            return true;
        } catch (const RunError& e) {
            fatal(e);
            return false;
        }
    };
    // From here on: errors 53 and 75 are passed over, any other is fatal.
    auto step = [&](const std::function<void()>& run) -> bool {
        try {
            run();
            return true;
        } catch (const RunError& e) {
            SetScreenPointer(Pointer::Default);
            if (e.number() == ErrNo::FileNotFound || e.number() == ErrNo::PathFileAccess) return true;
            fatal(e);
            return false;
        }
    };

    if (!step([] { NewRecordStore(); })) return;
    bool exists = true;
    if (!step([&] { exists = DatabaseExists(); })) return;
    if (!exists) {
        SetScreenPointer(Pointer::Default);
        // A folder standing in the file's place is named: "not found" would send the user looking
        // for a file that seems to be there.
        const QString path = Files::AppPath(QStringLiteral("rent/zel.mgr"));
        const QString first = QFileInfo(path).isDir()
                                  ? QStringLiteral("The database %1 is a folder, not a file.").arg(path)
                                  : QStringLiteral("Database Not Found.");
        Msg::Box(first + QStringLiteral("\n\n") +
                     QStringLiteral("The database cannot be renamed or altered and must reside ") +
                     QStringLiteral("in the folder where it was originally installed."),
                 Msg::OKOnly | Msg::Critical, QStringLiteral(" ERROR - DATABASE NOT FOUND"));
        EndProgram(kStartupFailed);
        return;
    }
    // A file that is there but cannot be used (unreadable, locked, wrongly keyed, damaged) ends
    // start-up here, before the backup could replace a good copy and before anything is written.
    if (!required([] { Store().OpenDatabase(); })) return;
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
