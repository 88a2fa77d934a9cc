#pragma once

// The main window's menus as two tables: the menu bar's titles, and one row per menu item
// with everything its command does. The main window builds its menus from them and runs every
// command through one handler, so a new command is one row:
//
//   {.menu = "mnuUtils", .name = "mnuUtilsUpdateUnitRecords", .caption = "Update Unit Records",
//    .checks = {{RecordKind::Units, "No Unit Records Were Found! "}},
//    .opens = "frmUpdateUnit", .errors = OnError::ErrorBox},
//
// A row that names a window opens it by class name through ChildWindowFactory (ChildWindows.cpp:
// one factory line per window, wherever its class lives); a window without a factory is not
// part of the build, and its command opens nothing after its record checks. The items of a menu
// stand in the order of their rows with a separator line between each two.

#include <QList>
#include <QString>
#include <cstdint>

class frmMain;

// A title of the menu bar: "&File" (`mnuFile`); the letter after "&" is its access key.
struct MenuTitle {
    const char* name;
    const char* caption;
};

// What a run-time error does to a command: passed over (the command goes on, and a failing
// record check counts as "no records"), or the error box, which ends the command.
enum class OnError { PassOver, ErrorBox };

// One record check: the kind asked of the store and the warning shown when it has none.
struct RecordCheck {
    std::uint8_t kind;
    QString warning;
};

struct MenuCommand {
    const char* menu;                    // the menu it stands in: "mnuFile", "mnuReportsUnits"
    const char* name;                    // the item: "mnuFileAddRenter"
    QString caption;                     // "Add Renter"; an "&" before a letter makes it the access key
    const char* shortcut = "";           // "Ctrl+X"
    QList<RecordCheck> checks = {};      // in order; the first kind without records ends the command
    const char* opens = nullptr;         // the child window's class name: "frmAddRenter"
    OnError errors = OnError::PassOver;
    void (*run)(frmMain&) = nullptr;     // a command of the frame itself (eXit, Help, Windows)
    bool submenu = false;                // the item opens the menu named `name` (its rows follow)
};

const QList<MenuTitle>& MainMenuBar();
const QList<MenuCommand>& MainMenuCommands();
