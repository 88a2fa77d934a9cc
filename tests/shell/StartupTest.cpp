// Start-up: the library and database checks, the backup, the company settings, the end.
#include "platform/Files.h"
#include "platform/Pointer.h"
#include "store/StoreLibrary.h"
#include "reports/dataReport.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"
#include "kit/modGlobal.h"
#include "support/Fixtures.h"
#include "support/ForwardingStore.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <sqlcipher/sqlite3.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The company row that seedCompany stores: the first element becomes the title's business name,
// the tenth is read back as Email and the eleventh as WebURL.
const QStringList kCompany = {"Harbor Lane Rentals", "Dana Reyes", "1 Pier Rd", "", "Portside", "ME",
                              "04101", "USA", "555-0100", "office@harbor.example", "harbor.example", "", ""};

// Each start-up test begins in the system's temporary folder, so StartProgram has to find the
// application folder by itself. The FromAnotherFolder test checks that the current path ends up
// there.
class Startup : public ::testing::Test {
protected:
    void SetUp() override { QDir::setCurrent(QDir::tempPath()); }
    // Resets what a start-up leaves behind: the main window, the first-run and splash hooks, and
    // CompanySettings. The next test then starts with no window, no hooks and default settings.
    void TearDown() override {
        CloseMainWindowForTesting();
        setFirstRunWindow({});
        setSplashWindow({});
        CompanySettings = {};
    }
    // The backup test reads reads() before and after StartProgram to prove that the wait happened.
    FakeClock clock_;  // the splash display and the backup wait on it
    // Writes the company row through a fresh store, then resets RecordStore. StartProgram or the
    // test then opens the database again and reads the row from the file.
    void seedCompany(const TempAppFolder& folder) {
        folder.newStore();
        ASSERT_TRUE(Store().AddCompany(kCompany, 0.0525f, 25.0f, 10));
        RecordStore.reset();
    }
    // A file that is no library in place of the record-store library.
    static void putJunkLibrary(const TempAppFolder& folder) {
        QFile::remove(folder.file("Tenvora.so"));
        QFile junk(folder.file("Tenvora.so"));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a library");
    }
    // A file that cannot be opened reads as an empty array, which then fails the byte comparisons
    // that use this helper.
    static QByteArray readAll(const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

// Unload is called as well as the file being removed, so a library loaded by an earlier test in
// the same process cannot satisfy the check. Start-up shows one critical box and ends once, before
// any store or main window exists.
TEST_F(Startup, MissingLibraryShowsOnlyItsBoxAndEnds) {
    TempAppFolder folder;
    QFile::remove(folder.file("Tenvora.so"));
    StoreLibrary::Unload();
    MsgRecorder boxes;
    EndProgramObserver end;
    StartProgram();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "A Dynamic Link Library is missing! ");
    EXPECT_EQ(boxes.last().icon, Msg::Critical);
    EXPECT_EQ(boxes.last().title, "Tenvora");
    EXPECT_EQ(end.calls(), 1);
    EXPECT_EQ(RecordStore, nullptr);
    EXPECT_EQ(MainWindow(), nullptr);
}

// A file that exists but is no library gets past the missing-file check and fails at loading. That
// failure goes to the general start-up error box, not the missing-library box.
TEST_F(Startup, LibraryThatCannotBeLoadedEndsInTheStartupErrorBox) {
    TempAppFolder folder;
    putJunkLibrary(folder);
    MsgRecorder boxes;
    EndProgramObserver end;
    StartProgram();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "ERROR #429\n\nActiveX component can't create object\nIn the: ModMain code module");
    EXPECT_EQ(boxes.last().icon, Msg::Critical);
    EXPECT_EQ(boxes.last().title, "Tenvora");
    EXPECT_EQ(end.calls(), 1);
    EXPECT_EQ(MainWindow(), nullptr);
}

TEST_F(Startup, TheStartupErrorBoxHasAProcedureLineOnlyForANamedProcedure) {
    // One run leaves CurrentProcedure empty and one names a procedure. It is cleared right after
    // StartProgram so the next iteration and the next test begin without one.
    for (const char* procedure : {"", "StartProgram"}) {
        SCOPED_TRACE(procedure);
        TempAppFolder folder;
        putJunkLibrary(folder);
        CurrentProcedure = QString::fromLatin1(procedure);
        MsgRecorder boxes;
        EndProgramObserver end;
        StartProgram();
        CurrentProcedure.clear();
        ASSERT_EQ(boxes.count(), 1);
        // For "" the first character is zero and nothing is added. For "StartProgram" the box text
        // ends in "\nProcedure: StartProgram".
        const QString line = *procedure ? QString("\nProcedure: ") + procedure : QString();
        EXPECT_EQ(boxes.last().text, "ERROR #429\n\nActiveX component can't create object\nIn the: ModMain code module" + line);
    }
}

TEST_F(Startup, MissingDatabaseShowsItsBoxWithoutTheBackupQuestion) {
    // No file at all, and a folder in the file's place: the box names the folder.
    for (const bool folderInPlace : {false, true}) {
        SCOPED_TRACE(folderInPlace ? "a folder" : "nothing");
        // The false argument leaves nothing at the database path. In the second case a directory
        // is then made there.
        TempAppFolder folder(false);
        if (folderInPlace) {
            ASSERT_TRUE(QDir().mkpath(folder.databasePath()));
        }
        MsgRecorder boxes;
        EndProgramObserver end;
        StartProgram();
        ASSERT_EQ(boxes.count(), 1);
        const QString first = folderInPlace
                                  ? QString("The database %1 is a folder, not a file.").arg(folder.databasePath())
                                  : QString("Database Not Found.");
        EXPECT_EQ(boxes.last().text, first +
                                         "\n\nThe database cannot be renamed or altered and must reside in the "
                                         "folder where it was originally installed.");
        EXPECT_EQ(boxes.last().title, " ERROR - DATABASE NOT FOUND");
        EXPECT_EQ(boxes.last().icon, Msg::Critical);
        EXPECT_EQ(end.calls(), 1);
        // The backup question is never asked, so no DataBackup folder appears. The rent folder
        // stays without files, so the database check creates none.
        EXPECT_FALSE(QDir(folder.file("DataBackup")).exists());
        EXPECT_TRUE(QDir(folder.file("rent")).entryList(QDir::Files).isEmpty()) << "no file is made";
    }
}

// Start-up moves into the application folder and asks the backup question. It shows the splash
// while the main window is loaded but hidden, then shows the window maximized, with the company
// row copied into CompanySettings.
TEST_F(Startup, FromAnotherFolderFindsTheDatabaseAndShowsTheMainWindow) {
    TempAppFolder folder;
    seedCompany(folder);
    int splashShown = 0;
    setSplashWindow([&] {
        ++splashShown;
        EXPECT_FALSE(MainWindow()->isVisible()) << "the main window is loaded hidden during the splash";
    });
    MsgRecorder boxes;
    // Answering No skips the copy, so the question is the only box and no DataBackup folder is
    // made.
    boxes.answer(Msg::No);
    EndProgramObserver end;
    StartProgram();
    EXPECT_EQ(QDir::currentPath(), folder.path());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Do you want to make a backup copy of your current database before you begin?");
    EXPECT_EQ(boxes.last().buttons, Msg::YesNo);
    EXPECT_EQ(boxes.last().icon, Msg::Question);
    // The question's default button is Yes, even though the test answers No.
    EXPECT_EQ(boxes.last().defaultAnswer(), Msg::Yes);
    EXPECT_FALSE(QDir(folder.file("DataBackup")).exists()) << "No makes no folder";
    EXPECT_EQ(splashShown, 1);
    ASSERT_NE(MainWindow(), nullptr);
    EXPECT_TRUE(MainWindow()->isVisible());
    EXPECT_TRUE(MainWindow()->isMaximized());
    // Full size also where no window manager maximizes it.
    EXPECT_EQ(MainWindow()->normalGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
    // The title is the program name, two spaces, the version, three spaces and the business name.
    // With no name read, it ends in those three spaces.
    EXPECT_EQ(MainWindow()->windowTitle(), "Tenvora  2.1.0   Harbor Lane Rentals");
    EXPECT_EQ(end.calls(), 0);
    EXPECT_EQ(CompanySettings.Business, "Harbor Lane Rentals");
    EXPECT_FLOAT_EQ(CompanySettings.TaxRate, 0.0525f);
    EXPECT_EQ(CompanySettings.Terms, 10);
    EXPECT_FLOAT_EQ(CompanySettings.LateFee, 25.0f);
    EXPECT_EQ(CompanySettings.Email, "office@harbor.example");
}

// The first run has no backup yet. The second run finds a stale file, which must be replaced
// whole: the copy opens with the folder's password, passes SQLite's integrity check and still
// holds the company row.
TEST_F(Startup, BackupOnAFirstStartAndOverAnExistingBackupOpensWithThePassword) {
    TempAppFolder folder;
    seedCompany(folder);
    for (int run = 0; run < 2; ++run) {
        if (run == 1) {  // a stale copy from an earlier day is replaced whole
            QFile stale(folder.file("DataBackup/zel.mgr"));
            ASSERT_TRUE(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
            stale.write("stale");
        }
        // Reads add up across both runs, so each run's count is measured from its own start.
        const int readsBefore = clock_.reads();
        setSplashWindow([] {});
        MsgRecorder boxes;
        boxes.answer(Msg::Yes);
        EndProgramObserver end;
        StartProgram();
        // Closing the window between runs lets the second StartProgram build a new one.
        CloseMainWindowForTesting();
        ASSERT_EQ(boxes.count(), 2) << run;
        EXPECT_EQ(boxes.shown()[1].text,
                  "A copy of your database has been placed in the " + folder.path() +
                      "/DataBackup folder \n\nRefer to the help file for instructions on restoring this "
                      "database in case your current database is lost or damaged. ");
        EXPECT_EQ(boxes.shown()[1].icon, Msg::Information);
        EXPECT_GT(clock_.reads() - readsBefore, 1) << "waited for the clock's second to change";
        sql::Database backup = sql::Database::openExisting(folder.file("DataBackup/zel.mgr"), folder.password());
        EXPECT_EQ(backup.scalar("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(backup.scalar("SELECT Business FROM tblConfig").toString(), "Harbor Lane Rentals");
    }
}

// Checks that start-up empties the clipboard and sets the screen pointer for each step: an arrow
// while the backup question is up, then the default pointer for the confirmation, the splash and
// afterwards.
TEST_F(Startup, EmptiesTheClipboardAndSetsThePointerOfEachStepBeforeItsBoxes) {
    TempAppFolder folder;
    seedCompany(folder);
    QGuiApplication::clipboard()->setText("left from another program");
    Pointer atSplash = Pointer::Default;
    setSplashWindow([&] { atSplash = ScreenPointer(); });
    QList<QPair<QString, Pointer>> seen;  // each box's first words and the pointer while it is up
    Msg::setResponder([&](const Msg::Shown& shown) {
        // section(' ', 0, 3) keeps the first four words, for example "Do you want to".
        seen << qMakePair(shown.text.section(' ', 0, 3), ScreenPointer());
        // Yes for the question, so the backup runs and its confirmation box appears; OK for any
        // other box.
        return shown.buttons == Msg::YesNo ? Msg::Yes : Msg::OK;
    });
    EndProgramObserver end;
    StartProgram();
    Msg::setResponder({});
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    const QList<QPair<QString, Pointer>> expected = {
        {"Do you want to", Pointer::Arrow},  // as the database test left it
        {"A copy of your", Pointer::Default},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(atSplash, Pointer::Default) << "the company settings were read";
    EXPECT_EQ(ScreenPointer(), Pointer::Default);
    EXPECT_EQ(end.calls(), 0);
}

// A DataBackup folder that holds other files but no copy still gets one. OfferStartupBackup is
// called alone here, without the rest of start-up.
TEST_F(Startup, BackupFolderWithoutACopyGetsOne) {
    TempAppFolder folder;
    seedCompany(folder);
    QDir().mkpath(folder.file("DataBackup"));
    QFile(folder.file("DataBackup/readme.txt")).open(QIODevice::WriteOnly);
    folder.newStore();  // the backup is the store's, as start-up has made it
    MsgRecorder boxes;
    boxes.answer(Msg::Yes);
    EndProgramObserver end;
    OfferStartupBackup();
    EXPECT_TRUE(QFile::exists(folder.file("DataBackup/zel.mgr")));
    EXPECT_EQ(boxes.last().icon, Msg::Information);
}

// The database file is overwritten with 4096 'x' bytes so the store cannot read it. Answering Yes
// then gives a second box starting "Error: " with no icon, and the earlier backup's bytes stay as
// they were.
TEST_F(Startup, ACopyThatFailsShowsTheSaveErrorBoxAndKeepsThePreviousBackup) {
    TempAppFolder folder;
    seedCompany(folder);
    QDir().mkpath(folder.file("DataBackup"));
    {
        QFile old(folder.file("DataBackup/zel.mgr"));
        old.open(QIODevice::WriteOnly);
        old.write("previous backup");
    }
    // The database cannot be read (a damaged file), so no whole copy can be made of it.
    QFile::remove(folder.databasePath());
    {
        QFile damaged(folder.databasePath());
        damaged.open(QIODevice::WriteOnly);
        damaged.write(QByteArray(4096, 'x'));
    }
    folder.newStore();
    MsgRecorder boxes;
    boxes.answer(Msg::Yes);
    OfferStartupBackup();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.startsWith("Error: ")) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().icon, Msg::NoIcon);
    EXPECT_EQ(boxes.last().title, "Tenvora");
    EXPECT_EQ(readAll(folder.file("DataBackup/zel.mgr")), "previous backup");
}

// A copy written whole that fails its own check never takes the previous backup's place: the
// database holds an index on the store's own upper-case function, which the store's connection
// knows and the export computes, but which no other connection knows, so the copy's integrity
// check cannot read it.
TEST_F(Startup, ACopyThatFailsItsOwnCheckKeepsThePreviousBackupAndItsPasswordFile) {
    TempAppFolder folder;
    seedCompany(folder);
    const QByteArray previousCopy = "previous backup";
    // A password file sits in DataBackup beside the old copy; the test checks that both keep their
    // bytes.
    const QByteArray previousPassword = "[Database]\nPassword=previous\n";
    QDir().mkpath(folder.file("DataBackup"));
    for (const auto& [file, bytes] : {std::pair{"DataBackup/zel.mgr", previousCopy},
                                      std::pair{"DataBackup/settings.ini", previousPassword}}) {
        QFile previous(folder.file(file));
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write(bytes);
    }
    {
        sql::Database db = folder.openSecondConnection();
        // The function returns its argument unchanged, which is all the index needs to be built.
        // It exists only on this second connection.
        const auto same = [](sqlite3_context* context, int, sqlite3_value** args) {
            sqlite3_result_value(context, args[0]);
        };
        ASSERT_EQ(sqlite3_create_function(db.handle(), "tenvora_upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                          nullptr, same, nullptr, nullptr),
                  SQLITE_OK);
        db.exec("CREATE INDEX ixBusinessUpper ON tblConfig (tenvora_upper(Business))");
    }
    // A new store is made after the index is created, so it opens the changed file.
    folder.newStore();
    MsgRecorder boxes;
    boxes.answer(Msg::Yes);
    OfferStartupBackup();
    ASSERT_EQ(boxes.count(), 2);
    const QString text = boxes.last().text;
    // Only the prefix and the suffix are fixed. The check's own message in between may vary.
    EXPECT_TRUE(text.startsWith("Error: 75 - The backup copy " + folder.file("DataBackup/zel.mgr") +
                                " could not be made: the copy did not pass its check ("))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("). The previous backup was kept as it was.")) << text.toStdString();
    EXPECT_EQ(boxes.last().icon, Msg::NoIcon);
    EXPECT_EQ(boxes.last().title, "Tenvora");
    EXPECT_EQ(readAll(folder.file("DataBackup/zel.mgr")), previousCopy);
    EXPECT_EQ(readAll(folder.file("DataBackup/settings.ini")), previousPassword);
    // Hidden files are listed too, so a leftover temporary copy with a dot name would show up.
    EXPECT_EQ(QDir(folder.file("DataBackup")).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"settings.ini", "zel.mgr"}))
        << "no temporary file is left";
}

// The database has no company row. Start-up clears the leftover CompanySettings before the
// first-run window, which runs while no main window exists. The window that follows has a title
// with no business name.
TEST_F(Startup, NoCompanyRecordRunsTheFirstRunWindowBeforeTheMainWindow) {
    TempAppFolder folder;
    CompanySettings.Business = "left over";
    CompanySettings.TaxRate = 0.07f;
    int shown = 0;
    setFirstRunWindow([&] {
        ++shown;
        EXPECT_EQ(MainWindow(), nullptr);
        EXPECT_EQ(CompanySettings.Business, "");
        EXPECT_EQ(CompanySettings.TaxRate, 0.0f);
    });
    MsgRecorder boxes;
    boxes.answer(Msg::No);
    EndProgramObserver end;
    StartProgram();
    EXPECT_EQ(shown, 1);
    ASSERT_NE(MainWindow(), nullptr);
    EXPECT_EQ(MainWindow()->windowTitle(), "Tenvora  2.1.0   ");
}

// NULL Terms and LateFee keep the values CompanySettings already held (3 and 1.5), while every
// other column is still read. newStore makes the store read the second connection's update.
TEST_F(Startup, ACompanyFieldWithoutValueKeepsItsSetting) {
    TempAppFolder folder;
    seedCompany(folder);
    folder.openSecondConnection().exec("UPDATE tblConfig SET Terms = NULL, LateFee = NULL");
    CompanySettings.Terms = 3;
    CompanySettings.LateFee = 1.5f;
    folder.newStore();
    LoadCompanySettings();
    EXPECT_EQ(CompanySettings.Terms, 3);
    EXPECT_FLOAT_EQ(CompanySettings.LateFee, 1.5f);
    EXPECT_EQ(CompanySettings.Business, "Harbor Lane Rentals");
    EXPECT_FLOAT_EQ(CompanySettings.TaxRate, 0.0525f);
    EXPECT_EQ(CompanySettings.WebURL, "harbor.example");
}

// A settings.ini with another password makes the database fail to open. Start-up treats this as an
// error box starting "ERROR #3709" that names the database path, not as a first run, and the
// program ends.
TEST_F(Startup, AWronglyKeyedDatabaseIsNotAFirstRun) {
    TempAppFolder folder;
    QFile settings(folder.file("settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("[Database]\nPassword=not-the-password\n");
    settings.close();
    int shown = 0;
    setFirstRunWindow([&] { ++shown; });
    MsgRecorder boxes;
    boxes.answer(Msg::No);
    EndProgramObserver end;
    StartProgram();
    EXPECT_EQ(shown, 0);
    // The file is opened before the backup is offered: the error box is the only box.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("ERROR #3709")) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(folder.databasePath())) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.endsWith("\nIn the: ModMain code module")) << boxes.last().text.toStdString();
    EXPECT_EQ(end.calls(), 1);
    EXPECT_EQ(MainWindow(), nullptr);
}

// The error number FailingCompanyStore throws, set for each case before the store is replaced.
int g_companyError = 0;
// Forwards every call to the real store except GetCompany, which throws RunError with
// g_companyError.
struct FailingCompanyStore : ForwardingStore {
    using ForwardingStore::ForwardingStore;
    Recordset GetCompany() override { throw RunError(g_companyError); }
};

// With 53 or 75, start-up goes on to a main window whose title has no business name. With 5 it
// ends in the error box built from RunError(5).description(). In no case does the first-run window
// run.
TEST_F(Startup, FileErrorsArePassedOverAndAnyOtherEndsStartUpInItsErrorBox) {
    struct Case {
        int error;
        bool goesOn;
    };
    for (const Case c : {Case{53, true}, Case{75, true}, Case{5, false}}) {
        SCOPED_TRACE(c.error);
        TempAppFolder folder;
        seedCompany(folder);
        g_companyError = c.error;
        // The override comes after seedCompany, so seeding used the real store.
        StoreOverride<FailingCompanyStore> store;
        int firstRun = 0;
        setFirstRunWindow([&] { ++firstRun; });
        setSplashWindow([] {});
        MsgRecorder boxes;
        boxes.answer(Msg::No);
        EndProgramObserver end;
        StartProgram();
        EXPECT_EQ(firstRun, 0) << "a store error is no first run";
        if (c.goesOn) {
            EXPECT_EQ(boxes.count(), 1) << "only the backup question";
            ASSERT_NE(MainWindow(), nullptr);
            EXPECT_TRUE(MainWindow()->isVisible());
            EXPECT_EQ(MainWindow()->windowTitle(), "Tenvora  2.1.0   ");
            EXPECT_EQ(end.calls(), 0);
        } else {
            ASSERT_EQ(boxes.count(), 2);
            EXPECT_EQ(boxes.last().text, QString("ERROR #5\n\n%1\nIn the: ModMain code module")
                                             .arg(RunError(5).description()));
            EXPECT_EQ(boxes.last().icon, Msg::Critical);
            EXPECT_EQ(boxes.last().buttons, Msg::OKOnly);
            EXPECT_EQ(boxes.last().title, "Tenvora");
            EXPECT_EQ(MainWindow(), nullptr);
            EXPECT_EQ(end.calls(), 1);
        }
        // Cleanup runs inside the loop because TearDown runs only once, after all three cases.
        CloseMainWindowForTesting();
        CompanySettings = {};
    }
}

// EndProgram releases RecordStore, ReportConnection, the report environment and SharedRecordset.
// It also changes back from the temporary folder to the application folder.
TEST_F(Startup, EndProgramReleasesTheSharedObjectsAndReturnsToTheApplicationFolder) {
    TempAppFolder folder;
    folder.newStore();
    ReportConnection.emplace();
    DataReport();  // the reports' environment, made on first use
    ASSERT_NE(dataReport, nullptr);
    EXPECT_EQ(dataReport->connectionCount(), 1);
    SharedRecordset = Recordset({"A"}, {});
    QDir::setCurrent(QDir::tempPath());
    EndProgramObserver end;
    EndProgram();
    EXPECT_EQ(end.calls(), 1);
    EXPECT_EQ(RecordStore, nullptr);
    EXPECT_FALSE(ReportConnection.has_value());
    EXPECT_EQ(dataReport, nullptr);
    EXPECT_FALSE(SharedRecordset.has_value());
    EXPECT_EQ(QDir::currentPath(), folder.path());
}

// In a test program the program's end fails the test that does not observe it, and the test goes
// on to its own result instead of the process ending with it.
TEST_F(Startup, AnUnobservedProgramEndFailsTheTestAndNamesItsExitCode) {
    // EXPECT_NONFATAL_FAILURE passes when the failure message contains this text, exit code
    // included.
    EXPECT_NONFATAL_FAILURE(EndProgram(3), "the program ended (EndProgram(3)) in a test that does not observe its end");
    {
        EndProgramObserver end;
        // While an observer is in scope, the end is counted instead of failing the test.
        EndProgram(1);
        EXPECT_EQ(end.calls(), 1);
    }
    // Once the observer is gone, the end fails the test again.
    EXPECT_NONFATAL_FAILURE(EndProgram(0), "EndProgram(0)");
}

}  // namespace
