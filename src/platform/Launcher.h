#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Starting another program: always a program and an argument list, never a shell string.
namespace Launcher {

// Starts the program without waiting for it; false when it could not be started.
bool Start(const QString& program, const QStringList& arguments);

// Splits a stored command line ("/usr/bin/xdg-open", or "\"C:/x y/b.exe\" -nohome") into the
// program and its arguments; quotes group, nothing is expanded or run by a shell.
QStringList SplitCommandLine(const QString& commandLine);

// The desktop's opener for files and web addresses (xdg-open on the PATH), or empty when there
// is none.
QString DesktopOpener();
// Tests choose the opener they see ("" for none); std::nullopt looks it up on the PATH again.
void setDesktopOpener(std::optional<QString> opener);

// Tests see every start instead of running it; the returned value answers Start.
using Hook = std::function<bool(const QString& program, const QStringList& arguments)>;
void setHook(Hook hook);

}  // namespace Launcher
