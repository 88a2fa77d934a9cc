/*
 * Ties each Reports menu item to a check-then-open command held in a fixed table. BindReportsMenu
 * connects every main-window QAction whose object name matches a table row to
 * RunReportsMenuCommand, which receives that row's item name. The handler finds the row and shows
 * an hourglass on the host window. It then runs the row's record-kind checks in order and stops at
 * the first that fails; otherwise it restores the pointer and opens the row's list report.
 * Anything thrown inside goes through TrapErrors to ShowErrorBox.
 */
#include "reports/ReportsMenu.h"

#include "kit/ChildHost.h"
#include "kit/MessageRoads.h"
#include "platform/Pointer.h"
#include "reports/Reports.h"
#include "store/IRecordStore.h"
#include "kit/modGlobal.h"

#include <QAction>
#include <QList>
#include <QWidget>
#include <cstdint>

namespace {

// One menu row: the QAction object name it answers to, the record checks run before opening, and
// the list report to open.
struct ReportsMenuCommand {
    struct Check {
        std::uint8_t kind;
        QString warning;
    };
    QString item;    // "mnuReportsContractorList"
    QList<Check> checks;
    QString report;  // "rptContractor"
};

// Shared by the six unit rows, whose first check is always RecordKind::Units.
const QString kNoUnits = QStringLiteral("No Unit records were found! ");

// In menu order; each row's checks run in order, and the first empty one ends the command.
const QList<ReportsMenuCommand> kCommands = {
    {"mnuReportsBuildings", {{RecordKind::Buildings, "No Building records were found! "}}, "rptBuildings"},
    {"mnuReportsUnitsByBuilding", {{RecordKind::Units, kNoUnits}}, "rptUnitsByBuilding"},
    {"mnuReportsUnitsVacantInService",
     {{RecordKind::Units, kNoUnits},
      {RecordKind::VacantInService, "No Vacant In Service Unit records were found! "}},
     "rptVacantInService"},
    {"mnuReportsUnitsVacantOutOfService",
     {{RecordKind::Units, kNoUnits},
      {RecordKind::VacantOutOfService, "No Vacant Out Of Service Unit records were found! "}},
     "rptVacantOutOfService"},
    {"mnuReportsUnitsOccupiedByBuilding",
     {{RecordKind::Units, kNoUnits}, {RecordKind::OccupiedUnits, "No Occupied Unit records were found! "}},
     "rptOccupiedUnitsByBuilding"},
    {"mnuReportsUnitsVacantByBuilding", {{RecordKind::Units, kNoUnits}}, "rptVacantUnitsByBuilding"},
    {"mnuReportsUnitsByType", {{RecordKind::Units, kNoUnits}}, "rptUnitsByType"},
    {"mnuReportsOpenWorkOrders", {{RecordKind::OpenWorkOrders, "No Open Work Orders were found! "}},
     "rptOpenWorkOrder"},
    {"mnuReportsOpenChangeOrders", {{RecordKind::OpenChangeOrders, "No Open Change Orders were found! "}},
     "rptOpenChangeOrders"},
    {"mnuReportsBalanceDueAccounts", {{RecordKind::BalanceDue, "No Accounts with a Balance Due were found! "}},
     "rptBalanceDue"},
    {"mnuReportsContractorList", {{RecordKind::Contractors, "No Contractor records were found! "}}, "rptContractor"},
    {"mnuReportsRenterList", {{RecordKind::ActiveRenters, "No Renter records were found! "}}, "rptRenters"},
};

}  // namespace

// The handler does nothing for a name that has no row, and only the first row with that name runs.
void RunReportsMenuCommand(const QString& item) {
    ChildHost* host = CurrentChildHost();
    // With no current child host, main stays null: the hourglass is skipped and the checks still
    // run with a null window.
    QWidget* main = host ? host->hostWindow() : nullptr;
    TrapErrors(
        [&] {
            for (const ReportsMenuCommand& command : kCommands) {
                if (command.item != item) continue;
                if (main) SetWindowPointer(main, Pointer::Hourglass);
                for (const ReportsMenuCommand::Check& check : command.checks)
                    if (!RequireRecordsOfKind(check.kind, check.warning, false, main)) return;
                // Reached only once every check of the row has passed.
                RestoreDefaultPointer(main);
                OpenListReport(command.report);
                return;
            }
        },
        &ShowErrorBox);
}

// Each action is compared with every row, so an action gets one connection for each row whose item
// equals its object name.
void BindReportsMenu(QWidget* mainWindow) {
    for (QAction* action : mainWindow->findChildren<QAction*>()) {
        for (const ReportsMenuCommand& command : kCommands) {
            if (action->objectName() != command.item) continue;
            // The lambda keeps its own copy of the name. Using mainWindow as the context object
            // ends the connection when the window is destroyed.
            const QString item = command.item;
            QObject::connect(action, &QAction::triggered, mainWindow, [item] { RunReportsMenuCommand(item); });
        }
    }
}
