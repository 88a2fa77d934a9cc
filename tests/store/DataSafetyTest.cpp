// Data safety: the backup copy and its password file, a failed backup that keeps the previous
// one, a file the program may not read, and two programs adding records at once.
#include "store/StoreFixture.h"

#include "platform/AppSettings.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace storetest;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QStringList backupFolderFiles(const TempAppFolder& folder) {
    return QDir(folder.file("DataBackup")).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Units with long texts, so that the file has many pages.
void addUnits(IRecordStore& store, int first, int last) {
    for (int n = first; n <= last; ++n) {
        QStringList u = unitFieldsAdd("B-1", QStringLiteral("U-%1").arg(n), QStringLiteral("%1A").arg(n));
        for (int k = 5; k <= 11; ++k) u[k] = QStringLiteral("a telephone note long enough to fill pages %1").arg(n);
        ASSERT_TRUE(store.AddUnit(u, unitAmounts(), unitCounts()));
    }
}

// Runs `child` in a new process (fork) and answers its exit code; the child never returns.
int inChildProcess(const std::function<int()>& child) {
    const pid_t pid = fork();
    if (pid == 0) {
        int rc = 99;
        try {
            rc = child();
        } catch (...) {
        }
        _exit(rc);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

}  // namespace

// A single backup leaves exactly two files in DataBackup: the copy zel.mgr and its password file.
TEST_F(StoreTest, BackupIsACheckedCopyWithItsPasswordFile) {
    addBuildingAndUnit();
    store->BackupDatabase();
    EXPECT_EQ(backupFolderFiles(folder), (QStringList{"settings.ini", "zel.mgr"}));

    // The copy opens with the live file's password, and it holds the unit, the schema version (1)
    // and the unit counter (1 after one unit).
    sql::Database copy = sql::Database::openExisting(folder.file("DataBackup/zel.mgr"), folder.password());
    EXPECT_EQ(copy.scalar("PRAGMA user_version").toInt(), 1);
    EXPECT_EQ(copy.scalar("SELECT Unit FROM tblUnits WHERE UnitID = 'U-1'").toString(), "1A");
    EXPECT_EQ(copy.scalar("SELECT NewUnitID FROM tblCounters").toInt(), 1);

    // The password file must hold exactly this one section and key, with nothing more.
    EXPECT_EQ(readAll(folder.file("DataBackup/settings.ini")), "[Database]\nPassword=" + folder.password().toUtf8() + "\n");
    for (const char* file : {"DataBackup/zel.mgr", "DataBackup/settings.ini"}) {
        SCOPED_TRACE(file);
        // Both files must carry mode 0600, readable and writable by their owner only.
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(folder.file(file)).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

TEST_F(StoreTest, FailedBackupKeepsThePreviousOneAndLeavesNoTemporaryFile) {
    addBuildingAndUnit();
    store->BackupDatabase();
    const QByteArray previous = readAll(folder.file("DataBackup/zel.mgr"));
    const QByteArray previousPassword = readAll(folder.file("DataBackup/settings.ini"));
    // Adding units 2 to 120 makes the live file more than twice the size of the previous backup,
    // so a copy capped at the old size must fail partway.
    addUnits(*store, 2, 120);
    ASSERT_GT(QFileInfo(folder.databasePath()).size(), 2 * previous.size());

    // A disk that fills up half-way through the copy: files may not grow past the old copy's size.
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // SIGXFSZ is ignored so that writing past the limit makes the write fail instead of killing
    // the test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The soft file-size limit becomes the previous backup's size, so the new copy cannot be
    // completed.
    small.rlim_cur = rlim_t(previous.size());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int number = 0;
    QString text;
    try {
        store->BackupDatabase();
    } catch (const RunError& e) {
        number = e.number();
        text = e.description();
    }
    // The limit and the signal handler are restored before any expectation, so a failed check does
    // not leave later writes capped.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(number, ErrNo::PathFileAccess);
    EXPECT_TRUE(text.contains(folder.file("DataBackup/zel.mgr"))) << text.toStdString();
    EXPECT_TRUE(text.contains("The previous backup was kept")) << text.toStdString();
    // The previous copy and password file must be byte-identical afterwards, and no temporary file
    // may be left beside them.
    EXPECT_EQ(readAll(folder.file("DataBackup/zel.mgr")), previous);
    EXPECT_EQ(readAll(folder.file("DataBackup/settings.ini")), previousPassword);
    EXPECT_EQ(backupFolderFiles(folder), (QStringList{"settings.ini", "zel.mgr"}));

    // The next backup, with room, is whole.
    store->BackupDatabase();
    sql::Database copy = sql::Database::openExisting(folder.file("DataBackup/zel.mgr"), folder.password());
    // The total is 120: U-1 from addBuildingAndUnit plus units 2 to 120.
    EXPECT_EQ(copy.scalar("SELECT count(*) FROM tblUnits").toInt(), 120);
}

TEST_F(StoreTest, ADamagedDatabaseIsNeitherOpenedNorBackedUp) {
    addBuildingAndUnit();
    addUnits(*store, 2, 60);
    store->BackupDatabase();
    const QByteArray previous = readAll(folder.file("DataBackup/zel.mgr"));
    // The store is closed first, so nothing it holds is written over the damage.
    store.reset();
    {
        QFile file(folder.databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // It writes 64 bytes just past the middle of the file, into the pages filled by the long
        // unit texts.
        file.seek(file.size() / 2 + 100);
        file.write(QByteArray(64, '\x5a'));
    }
    const QByteArray damaged = readAll(folder.databasePath());
    // Each operation runs on a fresh store. Both must raise DatabaseError, leave the damaged file
    // as it was and keep the earlier backup untouched.
    for (const char* operation : {"OpenDatabase", "BackupDatabase"}) {
        SCOPED_TRACE(operation);
        store = StoreLibrary::Create(folder.path());
        const int error = RaisedError([&] {
            if (QLatin1String(operation) == QLatin1String("OpenDatabase")) store->OpenDatabase();
            else store->BackupDatabase();
        });
        EXPECT_EQ(error, ErrNo::DatabaseError);
        EXPECT_EQ(readAll(folder.databasePath()), damaged);
        EXPECT_EQ(readAll(folder.file("DataBackup/zel.mgr")), previous);
    }
}

// Run as another user than the file's owner (root reads every file): the open error names the
// file and is not "file not found".
TEST(StoreFileAccess, AFileThatMayNotBeReadIsRefusedByName) {
    // Only root may switch the child to another user.
    if (geteuid() != 0) GTEST_SKIP() << "needs to start a process as another user";
    TempAppFolder folder;
    // The folder and rent directories and settings.ini stay readable by others, but the database
    // is left to its owner alone.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.file("rent")).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.file("settings.ini")).constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.databasePath()).constData(), 0600), 0);
    const QByteArray before = readAll(folder.databasePath());
    // The pipe carries the child's error number and text back to the parent, which has no other
    // view of the child's exception.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const int rc = inChildProcess([&] {
        close(fds[0]);
        // The group must change before the user, because once the user is no longer root, setgid
        // is not permitted.
        if (setgid(65534) != 0 || setuid(65534) != 0) return 97;
        std::unique_ptr<IRecordStore> s = StoreLibrary::Create(folder.path());
        try {
            s->OpenDatabase();
        } catch (const RunError& e) {
            const QByteArray out = QByteArray::number(e.number()) + " " + e.description().toUtf8();
            if (write(fds[1], out.constData(), size_t(out.size())) < 0) return 96;
            return 0;
        }
        // An open that succeeds exits with 1, so the parent's check that the code is 0 fails.
        // Codes 96 and 97 mark a failed write or a failed user switch.
        return 1;
    });
    // The parent closes its own write end, so read returns 0 once the child exits instead of
    // blocking.
    close(fds[1]);
    QByteArray said;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
    close(fds[0]);
    ASSERT_EQ(rc, 0) << said.toStdString();
    // The text must begin with this exact error number and wording, followed by the database path.
    EXPECT_TRUE(said.startsWith("75 Cannot open the database ")) << said.toStdString();
    EXPECT_TRUE(said.contains(folder.databasePath().toUtf8())) << said.toStdString();
    EXPECT_EQ(readAll(folder.databasePath()), before);
}

// Two programs add 1,000 units each at the same time, each the way the unit window does: the
// counter is read, its next number sent. Every unit is stored under its own number.
TEST(TwoPrograms, AddingAtOnceStoresEveryRecordUnderItsOwnNumber) {
    constexpr int kEach = 1000;
    TempAppFolder folder;
    {
        // The building is stored and the file closed before the fork, so neither child inherits an
        // open connection.
        std::unique_ptr<IRecordStore> s = StoreLibrary::Create(folder.path());
        ASSERT_TRUE(s->AddBuilding(buildingFields("B-1"), 1, 1));
    }  // the file is closed before the programs start
    auto program = [&]() -> int {
        std::unique_ptr<IRecordStore> s = StoreLibrary::Create(folder.path());
        int refused = 0;
        for (int i = 0; i < kEach; ++i) {
            // Each add reads the counter and sends its next number. The two processes will often
            // send the same number, and the store must keep the later one under a free number.
            const qlonglong counter = s->GetNewUnitID().value("NewUnitID").toLongLong();
            const QString id = QStringLiteral("U-%1").arg(counter + 1);
            // The Unit text, pid-i, is distinct across both processes, which lets the DISTINCT
            // Unit check at the end count every add.
            if (!s->AddUnit(unitFieldsAdd("B-1", id, QStringLiteral("%1-%2").arg(getpid()).arg(i)), unitAmounts(),
                            unitCounts()))
                ++refused;
            else if (s->LastStoredID().isEmpty())
                return 3;
        }
        // Exit codes: 0 means every add stored, 1 means some were refused, and 3 means a stored
        // add named no identifier. 2 (set in start) means the store raised.
        return refused == 0 ? 0 : 1;
    };
    auto start = [&] {
        const pid_t pid = fork();
        if (pid == 0) {
            int rc = 2;  // an error: the store raised
            try {
                rc = program();
            } catch (...) {
            }
            _exit(rc);
        }
        return pid;
    };
    const pid_t first = start();
    const pid_t second = start();
    int status1 = 0, status2 = 0;
    waitpid(first, &status1, 0);
    waitpid(second, &status2, 0);
    EXPECT_TRUE(WIFEXITED(status1) && WEXITSTATUS(status1) == 0) << status1;
    EXPECT_TRUE(WIFEXITED(status2) && WEXITSTATUS(status2) == 0) << status2;

    sql::Database db = folder.openSecondConnection();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblUnits").toInt(), 2 * kEach);
    EXPECT_EQ(db.scalar("SELECT count(DISTINCT UnitID) FROM tblUnits").toInt(), 2 * kEach);
    EXPECT_EQ(db.scalar("SELECT count(DISTINCT Unit) FROM tblUnits").toInt(), 2 * kEach);
    // The counter and the highest stored number must both equal 2000, the total of both programs.
    EXPECT_EQ(db.scalar("SELECT NewUnitID FROM tblCounters").toInt(), 2 * kEach);
    EXPECT_EQ(db.scalar("SELECT max(CAST(substr(UnitID, 3) AS INTEGER)) FROM tblUnits").toInt(), 2 * kEach);
}

TEST_F(StoreTest, ANumberTakenMeanwhileGivesWayOnlyForTheCounterJustRead) {
    addBuildingAndUnit();  // U-1
    // The window read the counter (1) and sends U-2; another program stored U-2 meanwhile.
    ASSERT_EQ(store->GetNewUnitID().value("NewUnitID").toInt(), 1);
    {
        std::unique_ptr<IRecordStore> other = StoreLibrary::Create(folder.path());
        ASSERT_TRUE(other->AddUnit(unitFieldsAdd("B-1", "U-2", "2B"), unitAmounts(), unitCounts()));
    }
    // The same U-2 is sent after the other program stored it. The store keeps this record as U-3
    // because U-2 is the number following the counter it read.
    ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-1", "U-2", "3C"), unitAmounts(), unitCounts()));
    EXPECT_EQ(store->LastStoredID(), "U-3");
    EXPECT_EQ(count("SELECT count(*) FROM tblUnits WHERE UnitID = 'U-3' AND Unit = '3C'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM tblUnits WHERE UnitID = 'U-2' AND Unit = '2B'"), 1);
    // The counter is now 3, covering both records.
    EXPECT_EQ(count("SELECT NewUnitID FROM tblCounters"), 3);
    // The number serves one add: sending a stored identifier again is refused.
    EXPECT_FALSE(store->AddUnit(unitFieldsAdd("B-1", "U-2", "4D"), unitAmounts(), unitCounts()));
    // The refused add stores nothing, so the table still holds U-1, U-2 and U-3.
    EXPECT_EQ(count("SELECT count(*) FROM tblUnits"), 3);
}
