/*
 * Holds the main window's menus as two function-local tables: the menu bar's titles and the
 * command rows. Each row's menu field names either a title or a row whose submenu flag is set.
 * That is how the six Units report rows land in a submenu under Reports. A row acts in at most one
 * of two ways: through opens, a child window's class name reached after its record checks, or
 * through run, a command of the frame. Rows with neither, such as Add Password Protection, Process
 * Credit Cards and the report items, only stand in their menus.
 */
#include "shell/MenuCommands.h"

#include "shell/frmAboutTenvora.h"
#include "shell/frmMain.h"
#include "store/IRecordStore.h"
#include "kit/modGlobal.h"

// Returns the menu bar's titles from left to right. Every row's menu field names one of these or a
// submenu row: mnuReportsUnits is no title but the name of the Units row under Reports.
const QList<MenuTitle>& MainMenuBar() {
    // Built on the first call only and kept until the program ends, since a function-local static
    // is initialised once, safely across threads, as of C++11. Callers may therefore hold the
    // returned reference.
    static const QList<MenuTitle> titles = {
        {"mnuFile", "&File"},
        {"mnuUtils", "&Utilities"},
        {"mnuWorkOrders", "Work &Orders"},
        {"mnuAccounting", "&Accounting"},
        {"mnuReports", "&Reports"},
        {"mnuWindows", "&Windows"},
        {"mnuHelp", "&Help"},
    };
    // The same list object comes back on every call.
    return titles;
}

// Returns every command row. Besides fixing the order of a menu's items, the row order is the
// order the store is asked for its checks. For Add Work Order, with buildings and units present
// but no contractors, the Buildings and Units checks pass. The third check then shows its
// Contractor warning and ends the command before frmAddWorkOrder is opened.
const QList<MenuCommand>& MainMenuCommands() {
    // The rows use C++20 designated initializers, which must follow MenuCommand's declaration
    // order (menu, name, caption, shortcut, checks, opens, errors, run, submenu); a field out of
    // order does not compile. A field left out keeps its default, so a row without errors passes
    // errors over. Each run is a lambda without captures, because only such a lambda converts to
    // the plain function pointer the field holds.
    static const QList<MenuCommand> commands = {
        // ---- File ----
        {.menu = "mnuFile", .name = "mnuFileAddRenter", .caption = "Add Renter",
         .checks = {{RecordKind::Buildings,
                     "No Building Records Were Found! You must add Buildings and Units before you "
                     "can add Renters. Click OK then click Help at the menu bar above for help "
                     "with adding Buildings and Units. "},
                    {RecordKind::Units, "No Unit Records Were Found! You must add Units before you "
                                           "can add Renters. Click OK then click Help at the menu bar above. "}},
         .opens = "frmAddRenter"},
        {.menu = "mnuFile", .name = "mnuFileAddUnits", .caption = "Add Units",
         .checks = {{RecordKind::Buildings,
                     "No Building Records Were Found! You must add Buildings before you "
                     "can add Units. Click OK then click Help at the menu bar above for help "
                     "with adding Buildings and Units. "}},
         .opens = "frmAddUnit"},
        {.menu = "mnuFile", .name = "mnuFileAddBuilding", .caption = "Add Building", .opens = "frmAddBuilding"},
        {.menu = "mnuFile", .name = "mnuFileAddContractor", .caption = "Add Contractor", .opens = "frmAddContractor"},
        // Password protection and credit cards belong to features outside this program: their
        // items stand in the menus and do nothing.
        {.menu = "mnuFile", .name = "mnuFileAddPasswordProtection", .caption = "Add Password Protection"},
        {.menu = "mnuFile", .name = "mnuFileExit", .caption = "eXit", .shortcut = "Ctrl+X",
         .run = [](frmMain& w) { w.close(); }},

        // ---- Utilities ----
        {.menu = "mnuUtils", .name = "mnuUtilsUpdateRenter", .caption = "Update Renter Records",
         .checks = {{RecordKind::ActiveRenters, "No Renter Records Were Found! "}},
         .opens = "frmUpdateRenter", .errors = OnError::ErrorBox},
        {.menu = "mnuUtils", .name = "mnuUtilsUpdateUnitRecords", .caption = "Update Unit Records",
         .checks = {{RecordKind::Units, "No Unit Records Were Found! "}},
         .opens = "frmUpdateUnit", .errors = OnError::ErrorBox},
        {.menu = "mnuUtils", .name = "mnuUtilsUpdateBuildingRecords", .caption = "Update Building Records",
         .checks = {{RecordKind::Buildings, "No Building Records Were Found! "}},
         .opens = "frmUpdateBuilding", .errors = OnError::ErrorBox},
        {.menu = "mnuUtils", .name = "mnuUtilsUpdateContractorRecords", .caption = "Update Contractor Records",
         .checks = {{RecordKind::Contractors, "No Contractor Records Were Found! "}},
         .opens = "frmUpdateContractor", .errors = OnError::ErrorBox},
        {.menu = "mnuUtils", .name = "mnuUtilsCloseAccount", .caption = "Close Renter Accounts",
         .opens = "frmAddCloseOut", .errors = OnError::ErrorBox},
        {.menu = "mnuUtils", .name = "mnuUtilsUpdateCompany", .caption = "Update Company Information",
         .opens = "frmUpdateConfig"},
        // The window checks for users itself before each delete; it opens and cascades as its
        // sister commands do.
        {.menu = "mnuUtils", .name = "mnuUtilsRemoveUser", .caption = "Remove Authorized User",
         .opens = "frmDeleteUsers"},
        {.menu = "mnuUtils", .name = "mnuUtilsDisablePassword", .caption = "Disable Password Protection"},

        // ---- Work Orders ----
        {.menu = "mnuWorkOrders", .name = "mnuWorkOrdersAdd", .caption = "Add Work Order",
         .checks = {{RecordKind::Buildings, "No Building Records Were Found! You must have at least one "
                                               "Building record and one Unit Record before you can add Work orders. "},
                    {RecordKind::Units, "No Unit Records Were Found! You must have at least one "
                                           "Unit record before you can add Work orders. "},
                    {RecordKind::Contractors, "No Contractor Records Were Found! You must have at least one "
                                                 "Contractor record before you can add Work orders. "}},
         .opens = "frmAddWorkOrder", .errors = OnError::ErrorBox},
        {.menu = "mnuWorkOrders", .name = "mnuWorkOrdersChangeOrder", .caption = "Issue Change Order",
         .checks = {{RecordKind::OpenWorkOrders, "No Open Work Orders Were Found! "}},
         .opens = "frmAddChangeOrder", .errors = OnError::ErrorBox},
        {.menu = "mnuWorkOrders", .name = "mnuWorkOrdersClose", .caption = "Close Work Order",
         .checks = {{RecordKind::OpenWorkOrders, "No Open Work Orders Were Found! "}},
         .opens = "frmCloseWorkOrder", .errors = OnError::ErrorBox},

        // ---- Accounting ----
        {.menu = "mnuAccounting", .name = "mnuAcctgInvoice", .caption = "Rent Statements",
         .checks = {{RecordKind::ActiveRenters, "No Active Renter Records Were Found! "}},
         .opens = "frmAddInvoice"},
        {.menu = "mnuAccounting", .name = "mnuAcctgPayment", .caption = "Rent Payments",
         .checks = {{RecordKind::ActiveRenters, "No Active Renter Records Were Found! "}},
         .opens = "frmAddPayment"},
        {.menu = "mnuAccounting", .name = "mnuAcctgCreditCard", .caption = "Process Credit Cards"},

        // ---- Reports: the items do nothing of their own; the reports bind them by name ----
        {.menu = "mnuReports", .name = "mnuReportsBuildings", .caption = "Buildings"},
        {.menu = "mnuReports", .name = "mnuReportsUnits", .caption = "Units", .submenu = true},
        {.menu = "mnuReportsUnits", .name = "mnuReportsUnitsByBuilding", .caption = "Units By Building"},
        {.menu = "mnuReportsUnits", .name = "mnuReportsUnitsVacantInService", .caption = "Vacant / In Service"},
        {.menu = "mnuReportsUnits", .name = "mnuReportsUnitsVacantOutOfService", .caption = "Vacant / Out Of Service"},
        {.menu = "mnuReportsUnits", .name = "mnuReportsUnitsOccupiedByBuilding",
         .caption = "Occupied Units By Building"},
        {.menu = "mnuReportsUnits", .name = "mnuReportsUnitsVacantByBuilding", .caption = "Vacant Units By Building"},
        {.menu = "mnuReportsUnits", .name = "mnuReportsUnitsByType", .caption = "Units By Type"},
        {.menu = "mnuReports", .name = "mnuReportsOpenWorkOrders", .caption = "Open Work Orders"},
        {.menu = "mnuReports", .name = "mnuReportsOpenChangeOrders", .caption = "Open Change Orders"},
        {.menu = "mnuReports", .name = "mnuReportsBalanceDueAccounts", .caption = "Balance Due Accounts"},
        {.menu = "mnuReports", .name = "mnuReportsContractorList", .caption = "Contractor List"},
        {.menu = "mnuReports", .name = "mnuReportsRenterList", .caption = "Renter List"},

        // ---- Windows: below these the open child windows are listed ----
        {.menu = "mnuWindows", .name = "mnuWindowsCascade", .caption = "Cascade",
         .run = [](frmMain& w) { w.Arrange(Arrangement::Cascade); }},
        {.menu = "mnuWindows", .name = "mnuWindowsVertical", .caption = "Tile Vertically",
         .run = [](frmMain& w) { w.Arrange(Arrangement::TileVertically); }},
        {.menu = "mnuWindows", .name = "mnuWindowsHorizontal", .caption = "Tile Horizontally",
         .run = [](frmMain& w) { w.Arrange(Arrangement::TileHorizontally); }},
        {.menu = "mnuWindows", .name = "mnuWindowsIcons", .caption = "Arrange Icons",
         .run = [](frmMain& w) { w.Arrange(Arrangement::ArrangeIcons); }},

        // ---- Help ----
        {.menu = "mnuHelp", .name = "mnuHelpShowhelp", .caption = "Tenvora Help", .shortcut = "Ctrl+H",
         .run = [](frmMain&) { OpenHelpTopic(); }},
        // Modal; no arrangement follows. A window that cannot load is not shown.
        {.menu = "mnuHelp", .name = "mnuHelpAbout", .caption = "About Tenvora", .shortcut = "Ctrl+A",
         .run = [](frmMain& w) { frmAboutTenvora::ShowModal(&w); }},
    };
    // Remove Authorized User carries no record check of its own, because frmDeleteUsers checks for
    // users before each delete. Update Company Information also opens its window without checks.
    return commands;
}
