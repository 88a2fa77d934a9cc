#pragma once

// The program-wide state and the small routines every window uses.

#include "platform/Recordset.h"
#include "platform/Registry.h"
#include "platform/RunError.h"
#include "store/IRecordStore.h"

#include <QPersistentModelIndex>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// ---- the application ----
inline const QString AppTitle = QStringLiteral("Tenvora");
inline constexpr int AppMajor = 2;
inline constexpr int AppMinor = 1;
// "2.1.0": major, ".", minor, ".0".
QString AppVersionText();

// ---- program-wide variables ----
// The one record store every store call goes to; replaced by each window that loads.
extern std::unique_ptr<IRecordStore> RecordStore;
// Creates a new store into RecordStore (the old one is released); raises 429.
void NewRecordStore();
// Tests: every new store comes from this factory while it is set.
using StoreFactory = std::function<std::unique_ptr<IRecordStore>()>;
void setStoreFactoryForTesting(StoreFactory factory);
// The store, or ErrNo::ObjectNotSet when there is none.
IRecordStore& Store();

// The one shared result: each use stores a store result here and releases it after reading.
extern std::optional<Recordset> SharedRecordset;
// The list row a list window added last or the user chose.
extern QPersistentModelIndex SharedListItem;

struct CompanySettingsFields {
    QString Business;
    QString Owner;
    QString Email;
    QString WebURL;
    float TaxRate = 0.0f;  // a fraction: 0.0525 is 5.25 %
    float LateFee = 0.0f;
    std::int16_t Terms = 0;
};
extern CompanySettingsFields CompanySettings;

// A report's connection object: created when a report opens, never opened or read.
struct ReportConnectionObject {};
extern std::optional<ReportConnectionObject> ReportConnection;

// Named in the start-up error box; nothing sets it.
extern QString CurrentProcedure;

// ---- routines ----
// Closes and clears SharedRecordset; never reports an error.
void ReleaseSharedRecordset();

// Removes leading and trailing blanks (only the space) from every text box and rich text box
// of the window; every other control is left as it is.
void TrimFormTexts(QWidget* window);

// Lets window events run until more than n whole-second boundaries of the clock have passed.
void WaitSeconds(std::int16_t n);

// One registry text value, trimmed of blanks; empty on any failure.
QString GetRegistryString(const QString& keyPath, const QString& valueName, std::int16_t root1,
                          std::int16_t root2, std::int16_t root3, std::int16_t root4, std::int16_t root5,
                          std::int16_t root6, std::int16_t root7, std::int16_t appendBackslash);
// The root chosen by the first flag that is set; None when no flag is set.
Registry::Root RootKeyFromFlags(std::int16_t f1, std::int16_t f2, std::int16_t f3, std::int16_t f4,
                                std::int16_t f5, std::int16_t f6, std::int16_t f7);

// The error boxes of the handlers (OK button, the application title as the title).
void ShowErrorBox(const RunError& error);      // "6 - Overflow"
void ShowSaveErrorBox(const RunError& error);  // "Error: 6 - Overflow"
void ShowPrintErrorBox(const RunError& error); // printer message for 482, else "Error: 6  -  Overflow"

// Opens the help pages at a topic ("buildings.htm"), or at the start page for an empty topic.
// A failure is passed over without a message.
void OpenHelpTopic(const QString& topic = QString());
QString HelpStartPage();  // help/Tenvora Help.htm under the application folder

// Ends the program: releases the shared objects, returns to the application folder and ends the
// process at once. Tests install a hook that observes the end instead of leaving the process;
// callers return right after the call.
void EndProgram(int exitCode = 0);
// The exit code of the last EndProgram call (0 before any): non-zero after a start-up that failed.
int ProgramExitCode();
using EndProgramHook = std::function<void()>;
void setEndProgramHook(EndProgramHook hook);
