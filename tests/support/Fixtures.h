#pragma once

// Shared test fixtures: a temporary application folder with a new database, scripted answers
// to message boxes, a driven clock, and an observer of the program's end.

#include "platform/MsgBox.h"
#include "support/RaisedError.h"
#include "store/SqlCipher.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>

// A new application folder: the record-store library, settings.ini with a new password,
// rent/zel.mgr (a new empty database) and the folder's pictures, help pages and texts.
// While it lives it is the program's application folder and the store library is loaded.
class TempAppFolder {
public:
    explicit TempAppFolder(bool withDatabase = true);
    ~TempAppFolder();
    TempAppFolder(const TempAppFolder&) = delete;
    TempAppFolder& operator=(const TempAppFolder&) = delete;

    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.path() + "/" + relative; }
    QString databasePath() const { return file("rent/zel.mgr"); }
    QString password() const;
    // A second connection to the database, to read back what the program stored.
    sql::Database openSecondConnection() const;
    // Creates a new RecordStore in the program-wide variable.
    void newStore() const;

private:
    QTemporaryDir dir_;
};

// Answers every message box from a script and records what each showed. Without a scripted
// answer a box is answered with its default button.
class MsgRecorder {
public:
    MsgRecorder();
    ~MsgRecorder();
    void answer(Msg::Answer a) { answers_.push_back(a); }
    const QList<Msg::Shown>& shown() const { return shown_; }
    bool empty() const { return shown_.isEmpty(); }
    int count() const { return int(shown_.size()); }
    Msg::Shown last() const { return shown_.isEmpty() ? Msg::Shown{} : shown_.last(); }
    QStringList texts() const;
    void clear() { shown_.clear(); }

private:
    QList<Msg::Shown> shown_;
    std::deque<Msg::Answer> answers_;
};

// A clock that moves on by a fixed step each time it is read.
class FakeClock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 30, 0, 400)), int stepMs = 50);
    ~FakeClock();
    QDateTime now() const { return now_; }
    int reads() const { return reads_; }

private:
    QDateTime now_;
    int stepMs_;
    int reads_ = 0;
};

// Observes EndProgram instead of leaving the test process; once it is gone, a program end fails
// the test again (TestMachine).
class EndProgramObserver {
public:
    EndProgramObserver();
    ~EndProgramObserver();
    int calls() const { return calls_; }

private:
    int calls_ = 0;
};

// Records every program start (Launcher) instead of running it.
class LaunchRecorder {
public:
    struct Launch {
        QString program;
        QStringList arguments;
    };
    explicit LaunchRecorder(bool succeed = true);
    ~LaunchRecorder();
    const QList<Launch>& launches() const { return launches_; }

private:
    QList<Launch> launches_;
};
