#pragma once

// The boxes every save, update and delete shares, and the two ways the handlers treat errors.

#include "platform/RunError.h"

#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class QWidget;

// The question after a successful save: Yes/No, question icon, No the default, titled for the
// window ("Record Saved Successfully"), the text resultLine, a blank line and the question:
//   AskAnotherRecord("Record Saved Successfully", "Building Record Saved! ",
//                    "Do you want to add another Building record? ")
// True when the user answers Yes.
bool AskAnotherRecord(const QString& title, const QString& resultLine, const QString& question);

// The store refused the record: "Building Record was NOT Saved! ", critical icon, OK, titled
// with the application title followed by "  ERROR".
void ShowRefusalBox(const QString& text);

// A field failed its check: default pointer, the message with the critical icon and OK under
// the application title, then the focus on the field, its whole text selected when asked.
// Returns false, so a check reads: return FailValidation(txtBox(0), "Building Name is missing! ");
bool FailValidation(QWidget* field, const QString& message, bool selectText = false);

// Save and Delete of an update window act only on a chosen record: true when the hidden
// label (lblID) holds an identifier; otherwise default pointer, the message ("No Building
// record selected! ") with the critical icon and OK under the application title, and false.
bool RequireChosenRecord(const QLabel* lblID, const QString& message);

// The record check a command makes before it opens a window or deletes: asks the store for the
// records of one kind; when there are none, default pointer (on the screen and the window) and
// the warning with the exclamation icon, OK and the application title, and false. With
// errorsAsEmpty an error of the store call counts as an empty result; otherwise it is raised.
bool RequireRecordsOfKind(std::uint8_t code, const QString& warning, bool errorsAsEmpty = true,
                          QWidget* window = nullptr);

// A box that only informs (a warning, a no-records message): default pointer first, then the
// box titled with the application title. icon is Msg::Exclamation, Msg::Critical, ...
void ShowNotice(const QString& text, int icon, const QString& title = QString());

// The handler's one error trap: runs the steps; a RunError ends them, restores the default
// pointer and shows the error box (ShowSaveErrorBox unless another is given, e.g. ShowErrorBox).
// Returns false when an error was trapped.
using ErrorBox = void (*)(const RunError&);
bool TrapErrors(const std::function<void()>& steps, ErrorBox box = nullptr);

// "A step that fails is passed over": runs one step and drops any error it raises.
// Returns false when the step failed.
bool PassOver(const std::function<void()>& step);

// Default pointer on the screen and on the window (before any message box).
void RestoreDefaultPointer(QWidget* window = nullptr);
