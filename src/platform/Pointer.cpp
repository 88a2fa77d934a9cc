/*
 * Keeps the screen pointer as Qt's application-wide override cursor, clearing the whole override
 * stack before pushing at most one new cursor, and sets one window's pointer on the widget itself.
 */
#include "platform/Pointer.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

void SetScreenPointer(Pointer pointer) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (pointer == Pointer::Hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (pointer == Pointer::Arrow) QApplication::setOverrideCursor(Qt::ArrowCursor);
}

Pointer ScreenPointer() {
    const QCursor* c = QApplication::overrideCursor();
    // No override reads as Default; any override other than the wait cursor reads back as Arrow.
    if (!c) return Pointer::Default;
    return c->shape() == Qt::WaitCursor ? Pointer::Hourglass : Pointer::Arrow;
}

void SetWindowPointer(QWidget* window, Pointer pointer) {
    if (!window) return;
    if (pointer == Pointer::Hourglass) window->setCursor(Qt::WaitCursor);
    else if (pointer == Pointer::Arrow) window->setCursor(Qt::ArrowCursor);
    else window->unsetCursor();
}
