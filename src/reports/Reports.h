#pragma once

// Opening the reports. Both openers rerun the report's command of the data environment and
// show the report's preview window in the main window's workspace, not modal, then cascade the
// child windows; a report keeps the rows it was opened with until it is opened again.
//
// A window that has just saved a record offers to print it (after the another-record question,
// whichever the answer was), with the saved record's identifier:
//
//   OfferReportPrint("Do you want to print this Work Order now? ", "rptWorkOrder", workOrderId, 4);
//   OfferReportPrint("Do you want to print this Renter Record? ", "rptRenterProfile", renterId, 1);
//   OfferReportPrint("Do you want to print this Invoice now? ", "rptInvoice", invoiceId, 4);
//   OfferReportPrint("Do you want to print this Payment Receipt now? ", "rptPayment", payId, 4);
//   OfferReportPrint("Do you want to print this Change Order now? ", "rptChangeOrder", changeOrderId, 4);
//
// The offer shows its own boxes (the question; on failure ShowPrintErrorBox) and never raises.
// A Reports menu command opens its list after its record checks: OpenListReport("rptContractor").

#include <QString>

class ReportWindow;

// Asks the question (Yes/No, Yes the default, question icon, the application title); on Yes:
// hourglass, closes the report's recordset, window and instance when open, lets pending window
// events run eventPasses times, runs the report's command with the identifier, default pointer,
// shows a new instance of the report and cascades. Errors: default pointer, ShowPrintErrorBox.
// Returns true when the report opened.
bool OfferReportPrint(const QString& question, const QString& report, const QString& identifier, int eventPasses);

// Opens a list report ("rptContractor"): default pointer, closes the recordset and unloads the
// report when it is open, runs the command, shows the report and cascades. Errors: default
// pointer and ShowErrorBox. Returns true when the report opened.
bool OpenListReport(const QString& report);

// The open preview window of a report, or null.
ReportWindow* OpenReportWindow(const QString& report);
// True while the report has an instance (made by its first showing, ended by a print offer).
bool ReportInstanceExists(const QString& report);

// Releases every report instance (tests: one program run per test).
void ReleaseAllReports();
