/*
 * Moves the focus through a data window on Enter and on check box clicks. AdvanceFocusOnEnter
 * filters key events on each linked field and on every QLineEdit inside it, mapping those
 * receivers back to the field. On a plain Enter it looks up the field's Link and either runs its
 * action or focuses its target through FocusField. Links are keyed by the outer field, so a later
 * link or onEnter for the same field replaces the earlier one.
 */
#include "kit/FocusChain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <exception>

void FocusField(QWidget* field, bool selectText) {
    if (!field) return;
    field->setFocus(Qt::OtherFocusReason);
    if (!selectText) return;
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    if (!edit)
        if (auto* combo = qobject_cast<QComboBox*>(field)) edit = combo->lineEdit();
    if (edit) {
        // Home without selection, then End with selection, marks the whole text and leaves the
        // cursor at its end.
        edit->home(false);
        edit->end(true);
    }
}

AdvanceFocusOnEnter::AdvanceFocusOnEnter(QObject* parent) : QObject(parent) {}

void AdvanceFocusOnEnter::watch(QWidget* from) {
    // A field is hooked only once, so relinking it replaces its Link without installing a second
    // filter.
    if (receivers_.contains(from)) return;
    // Key presses reach the field itself or, in drop-down lists and date pickers, the editor
    // inside it; both are watched.
    QList<QWidget*> receivers{from};
    for (QLineEdit* inner : from->findChildren<QLineEdit*>()) receivers << inner;
    for (QWidget* receiver : receivers) {
        receivers_.insert(receiver, from);
        receiver->installEventFilter(this);
        // A destroyed field or inner editor drops its own entries. Links that point to it remain,
        // but their QPointer target becomes null, and FocusField ignores null.
        connect(receiver, &QObject::destroyed, this, [this](QObject* gone) {
            receivers_.remove(gone);
            links_.remove(static_cast<QWidget*>(gone));
        });
    }
}

void AdvanceFocusOnEnter::link(QWidget* from, QWidget* to, Arrival arrival) {
    if (!from) return;
    watch(from);
    links_.insert(from, Link{to, arrival, {}});
}

void AdvanceFocusOnEnter::linkInOrder(const QList<QWidget*>& order) {
    for (qsizetype i = 0; i + 1 < order.size(); ++i) link(order[i], order[i + 1]);
}

void AdvanceFocusOnEnter::onEnter(QWidget* from, std::function<void()> action) {
    if (!from) return;
    watch(from);
    links_.insert(from, Link{nullptr, Arrival::Chain, std::move(action)});
}

QWidget* AdvanceFocusOnEnter::target(QWidget* from) const {
    const auto it = links_.constFind(from);
    return it == links_.cend() ? nullptr : it->to.data();
}

void AdvanceFocusOnEnter::advance(QWidget* from) {
    const Link link = links_.value(from);
    try {
        if (link.action) {
            link.action();
            return;
        }
        const bool select = link.arrival == Arrival::Select ||
                            (link.arrival == Arrival::Chain && selectOnArrival_);
        // Selection is passed only when the target is a QLineEdit, so an editable drop-down list
        // entered through the chain never has its text selected.
        FocusField(link.to, select && qobject_cast<QLineEdit*>(link.to.data()));
    } catch (const std::exception&) {
        // A move that fails is passed over.
    }
}

bool AdvanceFocusOnEnter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Keypad Enter carries KeypadModifier, which is masked out; Enter with Shift or Ctrl still
    // reaches the control.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    QWidget* from = receivers_.value(watched);
    if (!from || !links_.contains(from)) return false;
    advance(from);
    return true;  // swallowed
}

void PassFocusOnClick(QAbstractButton* box, QWidget* to) {
    if (!box) return;
    QPointer<QWidget> target(to);
    // Through the QPointer, a deleted target is simply skipped. toggled fires on every change of
    // the checked state.
    QObject::connect(box, &QAbstractButton::toggled, box, [target] { FocusField(target); });
}
