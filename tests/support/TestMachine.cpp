/*
 * Sets the environment every test process runs in, then installs the printing, desktop-opener and
 * program-end hooks. A test that replaces one of these hooks gets the shared state back by calling
 * the matching Use function. Choose sets the variables first and ends with the same three Use
 * calls.
 */
#include "support/TestMachine.h"

#include "kit/modGlobal.h"
#include "platform/Launcher.h"
#include "reports/ReportWindow.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <ctime>
#include <gtest/gtest.h>

namespace TestMachine {

void Choose() {
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qputenv("TZ", "UTC");
    // tzset makes the C library read the TZ just set, so local times in this process follow UTC.
    tzset();
    // Lives as long as the test program.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tenvora-test-home-XXXXXX"));
    const QByteArray path = QFile::encodeName(home.path());
    // HOME and every XDG folder point into the temporary folder, so settings and caches that Qt or
    // a started program writes land there.
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_RUNTIME_DIR", path);  // the folder is its owner's alone, as the runtime folder must be
    UseNoPrinter();
    UseTheDesktopOpener();
    UseNoProgramEnd();
}

void UseNoPrinter() {
    ReportWindow::setPrinting({.printer = [] { return std::unique_ptr<QPrinter>(); },
                               .choose = [](QPrinter&, const ReportWindow::PrintOffer&, QWidget*) {
                                   ADD_FAILURE() << "a print dialog was opened that the test does not answer";
                                   return false;
                               }});
}

void UseTheDesktopOpener() {
    Launcher::setDesktopOpener(QString::fromLatin1(kDesktopOpener));
}

void UseNoProgramEnd() {
    setEndProgramHook([] {
        ADD_FAILURE() << "the program ended (EndProgram(" << ProgramExitCode()
                      << ")) in a test that does not observe its end (EndProgramObserver)";
    });
}

}  // namespace TestMachine
