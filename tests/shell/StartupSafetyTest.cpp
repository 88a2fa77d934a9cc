// Start-up with a database that is there but cannot be used, and a backup that restores: the
// error box names the file and nothing is written; the restored copy starts with its records.
#include "platform/AppSettings.h"
#include "platform/RunError.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"
#include "store/StoreLibrary.h"
#include "kit/modGlobal.h"
#include "support/Fixtures.h"
#include "support/ForwardingStore.h"
#include "support/NamedCase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <functional>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/mount.h>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QStringList kCompany = {"Harbor Lane Rentals", "Dana Reyes", "1 Pier Rd", "", "Portside", "ME",
                              "04101", "USA", "555-0100", "office@harbor.example", "harbor.example", "", ""};

QStringList buildingFields(const QString& id, const QString& name) {
    QStringList f;
    for (int k = 0; k < 20; ++k) f << QStringLiteral("b%1").arg(k);
    f[0] = name;
    f[18] = id;
    f[19] = QString();
    return f;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void copyOver(const QString& from, const QString& to) {
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
}

class StartupSafety : public ::testing::Test {
protected:
    void SetUp() override { QDir::setCurrent(QDir::tempPath()); }
    void TearDown() override {
        CloseMainWindowForTesting();
        setFirstRunWindow({});
        setSplashWindow({});
        CompanySettings = {};
    }
    // The company and one building "Maple Court".
    void seed(const TempAppFolder& folder) {
        folder.newStore();
        ASSERT_TRUE(Store().AddCompany(kCompany, 0.0525f, 25.0f, 10));
        ASSERT_TRUE(Store().AddBuilding(buildingFields("B-1", "Maple Court"), 12000, 24));
        RecordStore.reset();
    }
    // Starts the program, answering the backup question; the names of the stored buildings.
    QStringList startAndListBuildings(Msg::Answer backup, MsgRecorder& boxes) {
        setSplashWindow([] {});
        boxes.answer(backup);
        StartProgram();
        if (!MainWindow()) return {QStringLiteral("<no main window>")};
        QStringList names;
        for (Recordset r = Store().GetBuildings(); !r.eof(); r.moveNext()) names << r.text("Building");
        CloseMainWindowForTesting();
        return names;
    }
    FakeClock clock_;
};

TEST_F(StartupSafety, BackupRestoreAndStartShowTheRecords) {
    TempAppFolder folder;
    seed(folder);
    MsgRecorder boxes;
    EndProgramObserver end;
    EXPECT_EQ(startAndListBuildings(Msg::Yes, boxes), QStringList{"Maple Court"});
    ASSERT_TRUE(QFile::exists(folder.file("DataBackup/zel.mgr")));
    // Entered after the backup: lost by the restore.
    ASSERT_TRUE(Store().AddBuilding(buildingFields("B-2", "Birch Court"), 1, 1));
    RecordStore.reset();

    copyOver(folder.file("DataBackup/zel.mgr"), folder.databasePath());
    boxes.clear();
    EXPECT_EQ(startAndListBuildings(Msg::No, boxes), QStringList{"Maple Court"});
    EXPECT_EQ(boxes.count(), 1) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(end.calls(), 0);
}

TEST_F(StartupSafety, AReinstalledProgramOpensTheBackupWithItsPasswordFile) {
    TempAppFolder folder;
    seed(folder);
    MsgRecorder boxes;
    EndProgramObserver end;
    startAndListBuildings(Msg::Yes, boxes);
    RecordStore.reset();
    ASSERT_TRUE(QFile::exists(folder.file("DataBackup/settings.ini")));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.file("DataBackup/settings.ini")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const QString oldPassword = AppSettings::databasePassword(folder.path());

    // A reinstall: a new settings file with a new password and a new empty database.
    ASSERT_TRUE(QFile::remove(folder.file("settings.ini")));
    ASSERT_TRUE(QFile::remove(folder.databasePath()));
    ASSERT_EQ(QProcess::execute(QStringLiteral(TENVORA_BUILD_APP_DIR "/tenvora-setup"), {folder.path()}), 0);
    ASSERT_NE(AppSettings::databasePassword(folder.path()), oldPassword);

    // The help's two files.
    copyOver(folder.file("DataBackup/zel.mgr"), folder.databasePath());
    copyOver(folder.file("DataBackup/settings.ini"), folder.file("settings.ini"));
    boxes.clear();
    EXPECT_EQ(startAndListBuildings(Msg::No, boxes), QStringList{"Maple Court"});
    EXPECT_EQ(end.calls(), 0);
}

// A file system layer for a child process that ends it (SIGKILL) as its commit is about to delete
// the journal: the file has been written and only the journal's removal is left, so the crash
// leaves a hot journal beside the file.
sqlite3_vfs* g_realFiles = nullptr;
sqlite3_vfs g_killingFiles{};
int deleteOrDie(sqlite3_vfs*, const char* name, int syncDir) {
    if (QByteArray(name).endsWith("-journal")) ::kill(::getpid(), SIGKILL);
    return g_realFiles->xDelete(g_realFiles, name, syncDir);
}
void dieInTheNextCommit() {
    g_realFiles = sqlite3_vfs_find(nullptr);
    g_killingFiles = *g_realFiles;
    g_killingFiles.zName = "die-in-commit";
    g_killingFiles.xDelete = deleteOrDie;
    sqlite3_vfs_register(&g_killingFiles, 1);
}

TEST_F(StartupSafety, RestoringAfterACrashInASaveStartsWithTheBackupsRecords) {
    TempAppFolder folder;
    seed(folder);
    MsgRecorder boxes;
    EndProgramObserver end;
    ASSERT_EQ(startAndListBuildings(Msg::Yes, boxes), QStringList{"Maple Court"});
    ASSERT_TRUE(Store().AddBuilding(buildingFields("B-2", "Birch Court"), 1, 1));
    RecordStore.reset();

    // Another save, and the program is killed inside its commit.
    const pid_t pid = fork();
    if (pid == 0) {
        dieInTheNextCommit();
        try {
            StoreLibrary::Create(folder.path())->AddBuilding(buildingFields("B-3", "Cedar Court"), 1, 1);
        } catch (...) {
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const QString rent = folder.file("rent");
    ASSERT_TRUE(QFile::exists(rent + "/zel.mgr-journal"));

    // The help's steps: the file aside with its journal files, the copy and its password in place.
    for (const QString& name : QDir(rent).entryList({"zel.mgr", "zel.mgr-*"}, QDir::Files)) {
        const QString aside = QString(name).replace("zel.mgr", "zel-damaged.mgr");
        ASSERT_TRUE(QFile::rename(rent + "/" + name, rent + "/" + aside)) << name.toStdString();
    }
    copyOver(folder.file("DataBackup/zel.mgr"), folder.databasePath());
    copyOver(folder.file("DataBackup/settings.ini"), folder.file("settings.ini"));

    boxes.clear();
    EXPECT_EQ(startAndListBuildings(Msg::No, boxes), QStringList{"Maple Court"});
    EXPECT_EQ(boxes.count(), 1) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(end.calls(), 0);
    RecordStore.reset();
    EXPECT_EQ(folder.openSecondConnection().scalar("PRAGMA integrity_check").toString(), "ok");

    // The file kept aside goes back to its last finished save with the journal it kept.
    sql::Database aside = sql::Database::openExisting(rent + "/zel-damaged.mgr", folder.password());
    EXPECT_EQ(aside.scalar("PRAGMA integrity_check").toString(), "ok");
    QStringList kept;
    for (Recordset r = aside.query("SELECT Building FROM tblBuildings ORDER BY BuildingID"); !r.eof(); r.moveNext())
        kept << r.text("Building");
    EXPECT_EQ(kept, (QStringList{"Maple Court", "Birch Court"}));
}

// What each case does to the database file before the program starts.
struct UnusableCase : NamedCase {
    std::function<void(const TempAppFolder&)> spoil;
    const char* says;  // a part of the start-up error box
    int number = ErrNo::DatabaseError;
};

// What a case leaves to undo once the program has started (a lock, a mode, a mount, the user),
// last made first undone.
std::function<void()> g_undo;
void alsoUndo(std::function<void()> step) {
    g_undo = [step = std::move(step), before = std::move(g_undo)] {
        step();
        if (before) before();
    };
}
void undoTheCase() {
    if (g_undo) std::exchange(g_undo, {})();
}

// Root writes any file whatever its mode: the folder is handed to another user, whom the
// process acts as until the case is undone.
constexpr uid_t kOtherUser = 65534;
void actAsTheFolderOwner(const TempAppFolder& f) {
    if (geteuid() != 0) return;
    ASSERT_EQ(::chown(QFile::encodeName(f.path()).constData(), kOtherUser, kOtherUser), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QFile::encodeName(f.path()).toStdString()))
        ASSERT_EQ(::lchown(entry.path().c_str(), kOtherUser, kOtherUser), 0) << entry.path();
    ASSERT_EQ(::seteuid(kOtherUser), 0);
    alsoUndo([] { (void)::seteuid(0); });
}

// The file the open error names.
QString g_path;

struct OpenErrorStore : ForwardingStore {
    using ForwardingStore::ForwardingStore;
    void OpenDatabase() override {
        throw RunError(ErrNo::PathFileAccess,
                       QStringLiteral("Cannot open the database %1: unable to open database file").arg(g_path));
    }
};

const UnusableCase kUnusable[] = {
    {"Damaged",
     [](const TempAppFolder& f) {
         QFile file(f.databasePath());
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_GT(file.size(), 8 * 4096);
         file.seek(file.size() / 2 + 100);  // a page in the middle
         file.write(QByteArray(64, '\x5a'));
     },
     "is damaged"},
    {"Locked",
     [](const TempAppFolder& f) {
         static sql::Database db;
         db = f.openSecondConnection();
         db.exec("BEGIN EXCLUSIVE");
         db.exec("UPDATE tblCounters SET NewUnitID = NewUnitID");
         alsoUndo([] {
             db.exec("ROLLBACK");
             db.close();
         });
     },
     "is locked by another program", ErrNo::CurrentlyLocked},
    {"WrongPassword",
     [](const TempAppFolder& f) {
         QFile settings(f.file("settings.ini"));
         ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
         settings.write("[Database]\nPassword=not-the-password\n");
     },
     "password is wrong or the file is damaged"},
    {"NoPassword",
     [](const TempAppFolder& f) {
         QFile settings(f.file("settings.ini"));
         ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
         settings.write("[Publisher]\nWebAddress=x\n");
     },
     "No database password is set in "},
    // Readable, but no save could write it.
    {"ReadOnlyFile",
     [](const TempAppFolder& f) {
         actAsTheFolderOwner(f);
         ASSERT_EQ(::chmod(QFile::encodeName(f.databasePath()).constData(), 0444), 0);
     },
     "cannot be written: the file is read-only", ErrNo::PathFileAccess},
    {"ReadOnlyFolder",
     [](const TempAppFolder& f) {
         actAsTheFolderOwner(f);
         static QByteArray rent;
         rent = QFile::encodeName(f.file("rent"));
         ASSERT_EQ(::chmod(rent.constData(), 0555), 0);
         alsoUndo([] { ::chmod(rent.constData(), 0755); });
     },
     "cannot be written: its folder ", ErrNo::PathFileAccess},
    {"ReadOnlyMount",
     [](const TempAppFolder& f) {
         static QByteArray rent;
         rent = QFile::encodeName(f.file("rent"));
         if (::mount(rent.constData(), rent.constData(), nullptr, MS_BIND, nullptr) != 0)
             GTEST_SKIP() << "no mount can be made here: " << std::strerror(errno);
         alsoUndo([] { ::umount2(rent.constData(), MNT_DETACH); });
         if (::mount(nullptr, rent.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
             GTEST_SKIP() << "no read-only mount can be made here: " << std::strerror(errno);
     },
     "cannot be written: it is on a read-only disk", ErrNo::PathFileAccess},
};

class UnusableDatabase : public StartupSafety, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableDatabase, EndsInTheStartupBoxNamingTheFileAndWritesNothing) {
    const UnusableCase& c = GetParam();
    TempAppFolder folder;
    seed(folder);
    // Enough units that the file has pages in the middle to damage.
    folder.newStore();
    for (int n = 1; n <= 40; ++n) {
        QStringList u;
        u << "Maple Court" << "Apartment" << QStringLiteral("%1A").arg(n) << "" << "";
        for (int k = 5; k <= 35; ++k) u << QStringLiteral("a long text to fill the unit's pages %1").arg(k);
        u << "B-1" << QStringLiteral("U-%1").arg(n) << QString();
        ASSERT_TRUE(Store().AddUnit(u, {1, 2, 3, 0}, {1, 2, 3, 0}));
    }
    RecordStore.reset();
    struct Undo {
        ~Undo() { undoTheCase(); }
    } undo;
    c.spoil(folder);
    if (IsSkipped() || HasFatalFailure()) return;
    const QByteArray before = readAll(folder.databasePath());

    int firstRun = 0;
    setFirstRunWindow([&] { ++firstRun; });
    setSplashWindow([] {});
    MsgRecorder boxes;
    boxes.answer(Msg::Yes);  // would make a backup, were it asked
    EndProgramObserver end;
    StartProgram();
    undoTheCase();
    ASSERT_EQ(boxes.count(), 1) << boxes.texts().join(" | ").toStdString();
    const QString text = boxes.last().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("ERROR #%1\n\n").arg(c.number))) << text.toStdString();
    EXPECT_TRUE(text.contains(c.says)) << text.toStdString();
    const QString named = QString(c.name) == QLatin1String("NoPassword") ? folder.file("settings.ini")
                                                                          : folder.databasePath();
    EXPECT_TRUE(text.contains(named)) << text.toStdString();
    EXPECT_EQ(boxes.last().icon, Msg::Critical);
    EXPECT_EQ(end.calls(), 1);
    EXPECT_NE(ProgramExitCode(), 0);
    EXPECT_EQ(firstRun, 0);
    EXPECT_EQ(MainWindow(), nullptr);
    EXPECT_EQ(readAll(folder.databasePath()), before);
    EXPECT_FALSE(QFile::exists(folder.file("DataBackup/zel.mgr")));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableDatabase, ::testing::ValuesIn(kUnusable),
                         [](const ::testing::TestParamInfo<UnusableCase>& info) { return std::string(info.param.name); });

// A file the program may not read: the open error (75, which start-up passes over elsewhere)
// ends start-up here.
TEST_F(StartupSafety, AFileThatCannotBeOpenedIsNoFirstRun) {
    TempAppFolder folder;
    seed(folder);
    g_path = folder.databasePath();
    const QByteArray before = readAll(folder.databasePath());
    StoreOverride<OpenErrorStore> store;
    int firstRun = 0;
    setFirstRunWindow([&] { ++firstRun; });
    setSplashWindow([] {});
    MsgRecorder boxes;
    EndProgramObserver end;
    StartProgram();
    ASSERT_EQ(boxes.count(), 1) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(boxes.last().text, QStringLiteral("ERROR #75\n\nCannot open the database %1: unable to open database "
                                                "file\nIn the: ModMain code module")
                                     .arg(folder.databasePath()));
    EXPECT_EQ(end.calls(), 1);
    EXPECT_NE(ProgramExitCode(), 0);
    EXPECT_EQ(firstRun, 0);
    EXPECT_EQ(MainWindow(), nullptr);
    EXPECT_EQ(readAll(folder.databasePath()), before);
}

TEST_F(StartupSafety, AMissingDatabaseEndsWithAFailureCode) {
    TempAppFolder folder(/*withDatabase=*/false);
    MsgRecorder boxes;
    EndProgramObserver end;
    StartProgram();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, " ERROR - DATABASE NOT FOUND");
    EXPECT_EQ(end.calls(), 1);
    EXPECT_NE(ProgramExitCode(), 0);
}

}  // namespace

namespace {

// The restore steps of the help page and of the README name the two files the backup writes,
// and the journal files that go aside with the database file.
TEST(BackupHelp, TheRestoreStepsNameBothBackupFilesAndTheJournals) {
    struct Steps {
        const char* file;
        const char* from;
        const char* to;
    };
    for (const Steps doc : {Steps{"/app/help/Tenvora Help.htm", "id=\"restore\"", "</ol>"},
                            Steps{"/README.md", "To restore:", "\n## "}}) {
        SCOPED_TRACE(doc.file);
        const QString page = QString::fromUtf8(readAll(QStringLiteral(TENVORA_SOURCE_DIR) + doc.file));
        const qsizetype from = page.indexOf(QLatin1String(doc.from));
        ASSERT_GE(from, 0);
        const QString steps = page.mid(from, page.indexOf(QLatin1String(doc.to), from) - from);
        for (const char* name : {"DataBackup/zel.mgr", "DataBackup/settings.ini", "rent/zel.mgr", "zel.mgr-journal",
                                 "zel.mgr-wal", "zel.mgr-shm"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(steps.contains(QLatin1String(name)));
        }
    }
}

}  // namespace
