/*
 * Installs an application-wide event filter, removed again in the destructor; the object is
 * parented to the frame window. Only key events aimed at widgets of the frame count, and only
 * while no popup or modal window is open. F10 with no modifier opens the first visible, enabled
 * menu of the menu bar. Alt with a letter or digit collects the active MDI child's buttons with
 * that mnemonic. Both the ShortcutOverride and the KeyPress are claimed, so the menu bar's own
 * shortcut never sees the key. The button is pressed on the KeyPress.
 */
#include "shell/ChildAccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

ChildAccessKeys::ChildAccessKeys(QMainWindow* frame, QMdiArea* area)
    : QObject(frame), frame_(frame), area_(area) {
    qApp->installEventFilter(this);
}

ChildAccessKeys::~ChildAccessKeys() {
    qApp->removeEventFilter(this);
}

// Compares QKeySequence::mnemonic of each button text with Alt+key. A "&Help" button matches
// Qt::Key_H; hidden or disabled buttons and a null window yield nothing.
QList<QAbstractButton*> ChildAccessKeys::buttonsWithAccessKey(QWidget* window, int key) {
    QList<QAbstractButton*> found;
    if (!window) return found;
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled()) continue;
        if (QKeySequence::mnemonic(button->text()) == wanted) found << button;
    }
    return found;
}

bool ChildAccessKeys::inFrame(QObject* watched) const {
    // frame_ is a QPointer, so it reads null once the frame is gone and nothing is handled.
    if (!frame_ || !watched->isWidgetType()) return false;
    // Leaves dialogs and popups their own keys.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
    return static_cast<QWidget*>(watched)->window() == frame_;
}

QList<QAbstractButton*> ChildAccessKeys::buttonsFor(QObject* watched, const QKeyEvent* key) const {
    // The modifiers must be exactly Alt, so Alt+Shift+H is left alone.
    if (key->modifiers() != Qt::AltModifier || !area_ || !inFrame(watched)) return {};
    const int k = key->key();
    if (!((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))) return {};
    QMdiSubWindow* active = area_->activeSubWindow();
    return active ? buttonsWithAccessKey(active->widget(), k) : QList<QAbstractButton*>{};
}

bool ChildAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Every other event type passes on untouched.
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);

    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && inFrame(watched)) {
        // Claimed as a key of its own before any shortcut, then opens the first menu.
        event->accept();
        // On the ShortcutOverride only the claim is made; the menu opens on the KeyPress that
        // follows.
        if (type == QEvent::KeyPress) openMenuBar();
        return true;
    }

    const QList<QAbstractButton*> buttons = buttonsFor(watched, key);
    if (buttons.isEmpty()) return false;
    // The override keeps the menu bar's shortcut from taking the key; the key press that
    // follows presses the button.
    event->accept();
    // An auto-repeated press is still claimed but presses nothing, so holding the key does not
    // click again and again.
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) press(buttons);
    return true;
}

void ChildAccessKeys::press(const QList<QAbstractButton*>& buttons) {
    if (buttons.size() == 1) {
        QAbstractButton* button = buttons.first();
        // Buttons that take no focus are clicked without moving the focus.
        if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return;
    }
    // Several buttons share the letter: the focus goes to the next of them.
    const qsizetype at = buttons.indexOf(qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
    buttons.at((at + 1) % buttons.size())->setFocus(Qt::ShortcutFocusReason);
}

void ChildAccessKeys::openMenuBar() {
    // Skips hidden or disabled titles and activates the first remaining one; nothing opens if none
    // qualifies.
    for (QAction* title : frame_->menuBar()->actions()) {
        if (!title->isVisible() || !title->isEnabled()) continue;
        frame_->menuBar()->setActiveAction(title);
        return;
    }
}
