// The database file: made by the install tool, opened on first use, encrypted, refused when
// missing, plaintext, wrongly keyed or of a later schema.
#include "store/StoreFixture.h"

#include "platform/AppSettings.h"
#include "platform/RunError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace storetest;

namespace {

// The thirteen tables in name order, matching both the sorted sqlite_master query and the sorted
// command line output.
const QStringList kTables = {
    "tblBuildings", "tblChangeOrders", "tblCloseOuts", "tblClosedRenters", "tblConfig",
    "tblContractors", "tblCounters", "tblInvoices", "tblPayments", "tblRenters",
    "tblUnits", "tblUsers", "tblWorkOrders",
};

// Replaces the fixture's settings file with the given text. A failed open ends only this helper,
// not the calling test.
void writeSettings(const TempAppFolder& folder, const QByteArray& text) {
    QFile::remove(AppSettings::fileName(folder.path()));
    QFile file(AppSettings::fileName(folder.path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Runs one read as the store's first use, which opens the file. Returns the error number raised,
// or 0 when the read succeeds.
int errorOfFirstUse(IRecordStore& store) {
    try {
        store.GetBuildings();
    } catch (const RunError& e) {
        return e.number();
    }
    return 0;
}

// Runs the sqlcipher command line on the file; the key goes in on standard input, never as
// an argument.
QString runCli(const QString& program, const QString& database, const QString& password, const QString& sqlText) {
    QProcess cli;
    cli.start(program, {QStringLiteral("-batch"), database});
    if (!cli.waitForStarted(10000)) return QStringLiteral("<not started>");
    QString script = QStringLiteral("PRAGMA key = '%1';\n").arg(QString(password).replace("'", "''"));
    script += sqlText + QStringLiteral("\n");
    cli.write(script.toUtf8());
    cli.closeWriteChannel();
    cli.waitForFinished(60000);
    // Standard output and standard error are joined, so a caller can look for a result or an error
    // message in one string.
    return QString::fromUtf8(cli.readAllStandardOutput()) + QString::fromUtf8(cli.readAllStandardError());
}

}  // namespace

// Without a database file, Create still returns a store. Only the first use fails, with
// FileNotFound, and the missing file is not made.
TEST(StoreFile, CreatingTheStoreNeedsNoFileAndOpeningNeverCreatesOne) {
    TempAppFolder folder(/*withDatabase=*/false);
    std::unique_ptr<IRecordStore> store = StoreLibrary::Create(folder.path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(errorOfFirstUse(*store), ErrNo::FileNotFound);
    EXPECT_FALSE(QFileInfo::exists(folder.databasePath()));
}

TEST(StoreFile, WrongOrMissingPasswordIsRefused) {
    struct Case {
        const char* name;
        QByteArray settings;
    };
    const Case cases[] = {
        {"wrong password", "[Database]\nPassword=0123456789abcdef\n"},
        {"empty password", "[Database]\nPassword=\n"},
        {"no password key", "[Publisher]\nWebAddress=https://example.org\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempAppFolder folder;
        writeSettings(folder, c.settings);
        std::unique_ptr<IRecordStore> store = StoreLibrary::Create(folder.path());
        EXPECT_EQ(errorOfFirstUse(*store), ErrNo::DatabaseError);
    }
    // The last case removes the settings file altogether.
    TempAppFolder folder;
    QFile::remove(AppSettings::fileName(folder.path()));
    std::unique_ptr<IRecordStore> store = StoreLibrary::Create(folder.path());
    EXPECT_EQ(errorOfFirstUse(*store), ErrNo::DatabaseError) << "settings file missing";
}

TEST(StoreFile, PlaintextDatabaseIsRefused) {
    TempAppFolder folder;
    QFile::remove(folder.databasePath());
    QFile plain(folder.databasePath());
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // A 16-byte plain SQLite header padded with zeros to 4096 bytes, so the file reads as an
    // unencrypted database.
    plain.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0'));
    plain.close();
    std::unique_ptr<IRecordStore> store = StoreLibrary::Create(folder.path());
    try {
        store->GetUnitList();
        FAIL() << "a plaintext file was opened";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number(), ErrNo::DatabaseError);
        EXPECT_TRUE(e.description().contains("not encrypted")) << e.description().toStdString();
    }
}

TEST(StoreFile, LaterSchemaVersionIsRefused) {
    TempAppFolder folder;
    // Sets the schema version to 2 through a second connection. A new store file carries version
    // 1, as the schema test below checks, so 2 counts as later.
    folder.openSecondConnection().exec("PRAGMA user_version = 2");
    std::unique_ptr<IRecordStore> store = StoreLibrary::Create(folder.path());
    try {
        store->GetBuildings();
        FAIL() << "a file of a later version was opened";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number(), ErrNo::DatabaseError);
        EXPECT_TRUE(e.description().contains("later version")) << e.description().toStdString();
    }
}

TEST_F(StoreTest, NewDatabaseHasEveryTableAndTheSchemaVersion) {
    sql::Database db = second();
    EXPECT_EQ(db.scalar("PRAGMA user_version").toInt(), 1);
    QStringList tables;
    const Recordset r = db.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    for (const QVariantList& row : r.rows()) tables << row[0].toString();
    EXPECT_EQ(tables, kTables);
    // tblCounters holds exactly one row from the start.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblCounters").toInt(), 1);
}

TEST_F(StoreTest, FileOnDiskIsNotPlaintextAndNoJournalIsLeft) {
    // A distinctive string, so finding its bytes in the file would mean the record was written as
    // plaintext.
    const QString marker = QStringLiteral("PlainTextMarkerQ7Z");
    ASSERT_TRUE(store->AddBuilding(buildingFields(QStringLiteral("B-1"), marker), 100, 2));
    QFile file(folder.databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains(marker.toUtf8()));
    // Table names are absent too, so the schema is not readable either.
    EXPECT_FALSE(bytes.contains("tblBuildings"));
    // Committed before answering: no rollback journal or write-ahead log stays behind.
    EXPECT_FALSE(QFileInfo::exists(folder.databasePath() + "-journal"));
    EXPECT_FALSE(QFileInfo::exists(folder.databasePath() + "-wal"));
    // And another connection sees the record at once.
    EXPECT_EQ(count("SELECT count(*) FROM tblBuildings WHERE Building = ?", {marker}), 1);
}

TEST_F(StoreTest, SqlcipherCommandLineOpensTheFileWithTheSettingsPassword) {
    const QString cli = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    // The test is skipped, not failed, when the command line tool is not installed.
    if (cli.isEmpty()) GTEST_SKIP() << "sqlcipher is not on PATH";
    addBuildingAndUnit();
    const QString tables = runCli(cli, folder.databasePath(), folder.password(),
                                  "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;");
    EXPECT_EQ(tables.trimmed().split('\n'), kTables) << tables.toStdString();
    const QString unit = runCli(cli, folder.databasePath(), folder.password(),
                                "SELECT UnitID, Unit, RentRate, Baths, BuildingID FROM tblUnits;");
    EXPECT_EQ(unit.trimmed(), QStringLiteral("U-1|1A|650.0|1.5|B-1"));
    const QString refused = runCli(cli, folder.databasePath(), QStringLiteral("not-the-password"),
                                   "SELECT count(*) FROM tblUnits;");
    // With a wrong key, the tool cannot read the file and reports it as not a database.
    EXPECT_TRUE(refused.contains("not a database")) << refused.toStdString();
}

TEST(StoreFile, InstallToolMakesTheFilesOnceAndNeverOverwrites) {
    QTemporaryDir dir;
    const QString setup = QStringLiteral(TENVORA_BUILD_APP_DIR "/tenvora-setup");
    const QString database = dir.filePath("rent/zel.mgr");
    // The tool takes the folder as its only argument and exits with 0 on success.
    ASSERT_EQ(QProcess::execute(setup, {dir.path()}), 0);
    ASSERT_TRUE(QFileInfo::exists(database));
    // Neither the database nor the settings file may be readable by group or others.
    EXPECT_EQ(QFileInfo(database).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    EXPECT_EQ(QFileInfo(AppSettings::fileName(dir.path())).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    const QString password = AppSettings::databasePassword(dir.path());
    EXPECT_EQ(password.size(), 64);
    // This row is written directly so that the second run can show the database was kept.
    sql::Database::openExisting(database, password).exec("INSERT INTO tblUsers VALUES ('u1', 'Kept')");

    // A second run changes neither file.
    ASSERT_EQ(QProcess::execute(setup, {dir.path()}), 0);
    EXPECT_EQ(AppSettings::databasePassword(dir.path()), password);
    EXPECT_EQ(sql::Database::openExisting(database, password).scalar("SELECT UserName FROM tblUsers").toString(), "Kept");

    // A database without its settings file is left alone: a new password would lock it away.
    QFile::remove(AppSettings::fileName(dir.path()));
    // Without the settings file, the tool exits with an error. It makes no new settings, keeps the
    // database and leaves no partial file.
    EXPECT_NE(QProcess::execute(setup, {dir.path()}), 0);
    EXPECT_FALSE(QFileInfo::exists(AppSettings::fileName(dir.path())));
    EXPECT_TRUE(QFileInfo::exists(database));
    EXPECT_FALSE(QFileInfo::exists(database + ".partial"));
}

TEST(StoreFile, InstallToolFailsWhenAFileItMakesIsAFolder) {
    // Each path is made a folder in turn, first the database path and then the settings file.
    for (const char* folderAt : {"rent/zel.mgr", "settings.ini"}) {
        SCOPED_TRACE(folderAt);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir().mkpath(dir.filePath(folderAt)));
        QProcess setup;
        setup.start(QStringLiteral(TENVORA_BUILD_APP_DIR "/tenvora-setup"), {dir.path()});
        ASSERT_TRUE(setup.waitForFinished(60000));
        EXPECT_NE(setup.exitCode(), 0);
        const QString said = QString::fromLocal8Bit(setup.readAllStandardError());
        // The error output names the path that is a folder.
        EXPECT_TRUE(said.contains(dir.filePath(folderAt) + " is a folder")) << said.toStdString();
        EXPECT_TRUE(QFileInfo(dir.filePath(folderAt)).isDir());
        // Nothing else was made: no settings file, no database.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
    }
}

TEST_F(StoreTest, LockedFileRaisesAnErrorAndTheStoreGoesOnAfterwards) {
    {
        sql::Database other = second();
        // An exclusive transaction on a second connection holds the lock while the store tries to
        // read.
        other.exec("BEGIN EXCLUSIVE");
        try {
            store->GetBuildings();  // the first use opens the file
            FAIL() << "no error while the file is locked";
        } catch (const RunError& e) {
            EXPECT_EQ(e.number(), ErrNo::CurrentlyLocked);
            EXPECT_TRUE(e.description().contains("locked")) << e.description().toStdString();
        }
        // The rollback releases the lock before the store is used again.
        other.exec("ROLLBACK");
    }
    // The store recovers: the failed first open does not stop this later use.
    ASSERT_TRUE(store->GetBuildings().isEmpty());
    {
        sql::Database other = second();
        other.exec("BEGIN EXCLUSIVE");
        try {
            store->AddBuilding(buildingFields("B-1"), 1, 1);
            FAIL() << "no error while the file is locked";
        } catch (const RunError& e) {
            EXPECT_EQ(e.number(), ErrNo::CurrentlyLocked);
            // The message names the database file being used.
            EXPECT_TRUE(e.description().contains("Another program is using the database file " + folder.databasePath()))
                << e.description().toStdString();
        }
    }
    // Once the locking block has ended, the add goes through and exactly one row is stored.
    EXPECT_TRUE(store->AddBuilding(buildingFields("B-1"), 1, 1));
    EXPECT_EQ(count("SELECT count(*) FROM tblBuildings"), 1);
}
