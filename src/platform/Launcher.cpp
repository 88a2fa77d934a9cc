/*
 * Starts detached programs and finds the desktop opener. Two function-local statics let tests take
 * over: a hook that replaces every Start, and an opener chosen instead of the PATH lookup.
 */
#include "platform/Launcher.h"

#include <QProcess>
#include <QStandardPaths>

namespace Launcher {

namespace {
Hook& hook() {
    static Hook h;
    return h;
}

std::optional<QString>& chosenOpener() {
    static std::optional<QString> opener;
    return opener;
}
}  // namespace

void setHook(Hook h) {
    hook() = std::move(h);
}

bool Start(const QString& program, const QStringList& arguments) {
    // A set hook receives even an empty program name; only the real start refuses one.
    if (hook()) return hook()(program, arguments);
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, arguments);
}

QStringList SplitCommandLine(const QString& commandLine) {
    return QProcess::splitCommand(commandLine);
}

QString DesktopOpener() {
    // A chosen empty string is still a choice and answers as "no opener"; only nullopt searches
    // the PATH.
    if (chosenOpener()) return *chosenOpener();
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

void setDesktopOpener(std::optional<QString> opener) {
    chosenOpener() = std::move(opener);
}

}  // namespace Launcher
