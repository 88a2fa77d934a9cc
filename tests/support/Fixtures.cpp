/*
 * Each test gets its own application folder. TempAppFolder copies the built pictures, help and
 * text folders and links the store library. It copies settings.ini, and the database if asked for,
 * from a template folder that the setup program fills once per test process. It then points the
 * program at the folder and loads the library. The destructor drops the reports, the shared
 * recordset and the RecordStore before it clears the folder. Each of the other fixtures installs
 * one hook in its constructor and removes it in its destructor: message boxes, the clock, the
 * program's end or program launches.
 */
#include "support/Fixtures.h"

#include "platform/AppSettings.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Launcher.h"
#include "store/StoreLibrary.h"
#include "reports/Reports.h"
#include "reports/dataReport.h"
#include "kit/modGlobal.h"
#include "support/TestMachine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <stdexcept>

namespace {

// Copies every file under from into to, keeping relative paths and making folders as needed; empty
// folders are not copied, and QFile::copy does not overwrite a file already at the target.
void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        QDir().mkpath(QFileInfo(to + "/" + rel).path());
        QFile::copy(src, to + "/" + rel);
    }
}

// One new database per test program, copied into each folder: making it is the slow part.
QString templateFolder() {
    // Static, so one template serves every test in the process and is removed only when the
    // process ends.
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        const QString setup = QStringLiteral(TENVORA_BUILD_APP_DIR "/tenvora-setup");
        // A setup program that cannot start or exits non-zero makes this throw; made stays false,
        // so the next folder tries again in the same directory.
        const int rc = QProcess::execute(setup, {dir.path()});
        if (rc != 0) throw std::runtime_error("tenvora-setup failed");
        made = true;
    }
    return dir.path();
}

}  // namespace

TempAppFolder::TempAppFolder(bool withDatabase) {
    const QString build = QStringLiteral(TENVORA_BUILD_APP_DIR);
    for (const char* sub : {"images", "help", "text"}) copyTree(build + "/" + sub, file(sub));
    // The library is linked, not copied, and must be in place before Load at the end reads it from
    // this folder.
    QFile::link(build + "/" + StoreLibrary::kFileName, file(StoreLibrary::kFileName));
    // Made even without a database, so the folder of databasePath() exists.
    QDir().mkpath(file("rent"));
    const QString tmpl = templateFolder();
    // settings.ini is copied in every case, since password() reads the database password from it
    // through AppSettings.
    QFile::copy(tmpl + "/settings.ini", file("settings.ini"));
    if (withDatabase) QFile::copy(tmpl + "/rent/zel.mgr", databasePath());
    // From here on Files reports this folder as the application folder.
    Files::setAppFolderForTesting(path());
    StoreLibrary::Load(file(StoreLibrary::kFileName));
}

TempAppFolder::~TempAppFolder() {
    // The reports and their connection belong to this folder's database.
    ReleaseAllReports();
    dataReport.reset();
    ReleaseSharedRecordset();
    RecordStore.reset();
    // Cleared last, after everything that could still use the folder is gone.
    Files::setAppFolderForTesting(QString());
}

QString TempAppFolder::password() const {
    return AppSettings::databasePassword(path());
}

sql::Database TempAppFolder::openSecondConnection() const {
    // Opens the same database file with the folder's password, apart from the program's own
    // connection.
    return sql::Database::openExisting(databasePath(), password());
}

void TempAppFolder::newStore() const {
    NewRecordStore();
}

MsgRecorder::MsgRecorder() {
    // Each shown box is recorded and then answered by the oldest scripted answer, or by its
    // default once the script is used up.
    Msg::setResponder([this](const Msg::Shown& s) {
        shown_ << s;
        if (answers_.empty()) return s.defaultAnswer();
        const Msg::Answer a = answers_.front();
        answers_.pop_front();
        return a;
    });
}

MsgRecorder::~MsgRecorder() {
    // An empty responder takes the recorder out again.
    Msg::setResponder({});
}

QStringList MsgRecorder::texts() const {
    QStringList out;
    for (const auto& s : shown_) out << s.text;
    return out;
}

FakeClock::FakeClock(QDateTime start, int stepMs) : now_(std::move(start)), stepMs_(stepMs) {
    // Each read returns the current time and then moves it on by the step: a start T with step 50
    // gives T, T+50 ms, T+100 ms, and now() shows the time the next read will return.
    Clock::setSource([this] {
        ++reads_;
        const QDateTime t = now_;
        now_ = now_.addMSecs(stepMs_);
        return t;
    });
}

FakeClock::~FakeClock() {
    Clock::setSource({});
}

EndProgramObserver::EndProgramObserver() {
    // Counts each call of the end-program hook instead of ending the process.
    setEndProgramHook([this] { ++calls_; });
}

EndProgramObserver::~EndProgramObserver() {
    // Does not merely clear the hook: TestMachine puts back the handling in which a program end
    // fails the test.
    TestMachine::UseNoProgramEnd();
}

LaunchRecorder::LaunchRecorder(bool succeed) {
    // Records each launch with its arguments and hands the fixed succeed value back to the caller
    // without starting anything.
    Launcher::setHook([this, succeed](const QString& program, const QStringList& args) {
        launches_ << Launch{program, args};
        return succeed;
    });
}

LaunchRecorder::~LaunchRecorder() {
    Launcher::setHook({});
}
