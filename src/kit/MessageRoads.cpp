/*
 * Shared message-box helpers and two error wrappers. Every helper resets the pointer to the
 * default before its box opens. The helpers that check something return a bool, so a handler can
 * return their result directly. RequireRecordsOfKind goes through the global SharedRecordset and
 * releases it before any box. TrapErrors and PassOver run caller steps and turn a caught error
 * into a false return.
 */
#include "kit/MessageRoads.h"

#include "kit/FocusChain.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QLabel>
#include <QWidget>
#include <exception>

void RestoreDefaultPointer(QWidget* window) {
    SetScreenPointer(Pointer::Default);
    // window() reaches the top-level window of the widget; with no widget only the screen pointer
    // is reset.
    if (window) SetWindowPointer(window->window(), Pointer::Default);
}

bool AskAnotherRecord(const QString& title, const QString& resultLine, const QString& question) {
    RestoreDefaultPointer();
    const Msg::Answer answer = Msg::Box(resultLine + QStringLiteral("\n\n") + question,
                                        Msg::YesNo | Msg::Question | Msg::Default2, title);
    // No, and any other way of closing the box, gives false.
    return answer == Msg::Yes;
}

void ShowRefusalBox(const QString& text) {
    RestoreDefaultPointer();
    Msg::Box(text, Msg::OKOnly | Msg::Critical, AppTitle + QStringLiteral("  ERROR"));
}

bool FailValidation(QWidget* field, const QString& message, bool selectText) {
    RestoreDefaultPointer(field);
    Msg::Box(message, Msg::OKOnly | Msg::Critical, AppTitle);
    // The box is modal, so the focus moves only after the user closes it.
    if (field) FocusField(field, selectText);
    return false;
}

bool RequireChosenRecord(const QLabel* lblID, const QString& message) {
    // A null label counts the same as an empty one: no record chosen.
    if (lblID && !lblID->text().isEmpty()) return true;
    RestoreDefaultPointer();
    Msg::Box(message, Msg::OKOnly | Msg::Critical, AppTitle);
    return false;
}

bool RequireRecordsOfKind(std::uint8_t code, const QString& warning, bool errorsAsEmpty, QWidget* window) {
    bool empty = true;
    try {
        // Any earlier result is dropped first, so a store call that throws leaves SharedRecordset
        // empty rather than stale.
        SharedRecordset = Recordset();
        SharedRecordset = Store().GetRecordsOfKind(code);
        // A result with rows is at neither end, so only eof and bof together mean no records.
        empty = SharedRecordset->eof() && SharedRecordset->bof();
    } catch (const RunError&) {
        if (!errorsAsEmpty) throw;
        empty = true;
    }
    // The recordset is released before the box is shown, whether or not records were found.
    ReleaseSharedRecordset();
    if (!empty) return true;
    RestoreDefaultPointer(window);
    Msg::Box(warning, Msg::OKOnly | Msg::Exclamation, AppTitle);
    return false;
}

void ShowNotice(const QString& text, int icon, const QString& title) {
    RestoreDefaultPointer();
    // Only a null title falls back to AppTitle; an empty but non-null title is used as it is.
    Msg::Box(text, Msg::OKOnly | icon, title.isNull() ? AppTitle : title);
}

bool TrapErrors(const std::function<void()>& steps, ErrorBox box) {
    try {
        steps();
        return true;
    } catch (const RunError& error) {
        // The pointer is reset first so the box does not open under a busy pointer. With no box
        // given, ShowSaveErrorBox shows the error.
        RestoreDefaultPointer();
        (box ? box : &ShowSaveErrorBox)(error);
    }
    return false;
}

bool PassOver(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
    }
    return false;
}
