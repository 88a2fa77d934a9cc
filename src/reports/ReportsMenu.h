#pragma once

#include <QString>

class QWidget;

// The Reports menu: one row per command, all run by one handler. Each command checks its
// record kinds in order (the first empty one shows its warning and nothing opens), then opens
// its list report.

// The handler of every row: hourglass on the main window, the checks, then OpenListReport;
// any error ends in ShowErrorBox with the default pointer.
void RunReportsMenuCommand(const QString& item);

// Binds the main window's Reports items (found by their names) to the handler.
void BindReportsMenu(QWidget* mainWindow);
