#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Starting another program: always a program and an argument list, never a shell string.
namespace Launcher {

// Starts the program without waiting for it; false when it could not be started.
bool Start(const QString& program, const QStringList& arguments);

// Splits a stored command line ("/usr/bin/xdg-open", or "\"C:/x y/b.exe\" -nohome") into the
// program and its arguments; quotes group, nothing is expanded or run by a shell.
QStringList SplitCommandLine(const QString& commandLine);

// The desktop's opener for files and web addresses (xdg-open), or empty when there is none.
QString DesktopOpener();

// Tests see every start instead of running it; the returned value answers Start.
using Hook = std::function<bool(const QString& program, const QStringList& arguments)>;
void setHook(Hook hook);

}  // namespace Launcher
