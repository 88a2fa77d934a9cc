/*
 * Couples a visible combo box with an optional hidden combo of identifiers at the same positions.
 * Every way of choosing (activation, typing, selectIndex, selectText) ends in choose(), which
 * moves the hidden list to the same position and then runs the window's handler, dropping
 * std::exception errors. The code's own changes run with the visible list's signals blocked, so
 * each choice reaches the handler only through choose(). add and clear change entries without
 * choosing anything.
 */
#include "kit/Picker.h"

#include "platform/Recordset.h"
#include "platform/RunError.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <exception>

// The picker is a child of the names combo, so Qt deletes it together with that combo.
Picker::Picker(QComboBox* names, QComboBox* ids) : QObject(names), names_(names), ids_(ids) {
    if (ids_) ids_->setVisible(false);
    connect(names_, &QComboBox::activated, this, &Picker::choose);
    // Only an editable combo has a line edit, so typing is followed only there.
    if (QLineEdit* edit = names_->lineEdit()) connect(edit, &QLineEdit::textEdited, this, &Picker::typed);
}

void Picker::clear() {
    const QSignalBlocker block(names_);
    names_->clear();
    // An editable list keeps a text that was no entry through clear(): it goes with the entries.
    if (names_->isEditable()) names_->clearEditText();
    if (ids_) ids_->clear();
}

void Picker::add(const QString& name, const QString& id) {
    const QSignalBlocker block(names_);
    const int keep = names_->currentIndex();
    names_->addItem(name);
    // Adding the first entry to an empty combo makes Qt select it; a kept -1 is put back so
    // nothing is chosen.
    if (names_->currentIndex() != keep) names_->setCurrentIndex(keep);  // adding chooses nothing
    if (ids_) {
        ids_->addItem(id);
        // The hidden list is given the visible list's kept position, so the two stay in step.
        if (ids_->currentIndex() != keep) ids_->setCurrentIndex(keep);
    }
}

int Picker::fill(Recordset& result, const QString& nameField, const QString& idField) {
    int added = 0;
    // The rows are always read from the first one; an empty result skips moveFirst and adds
    // nothing.
    if (!result.isEmpty()) result.moveFirst();
    while (!result.eof()) {
        // The id field is read only when there is a hidden list, so without one idField need not
        // exist in the result.
        add(result.value(nameField).toString(), ids_ ? result.value(idField).toString() : QString());
        ++added;
        result.moveNext();
    }
    return added;
}

void Picker::selectIndex(int index) {
    if (index < -1 || index >= names_->count())
        throw RunError(ErrNo::InvalidPropertyValue, RunError::standardDescription(ErrNo::InvalidPropertyValue));
    {
        const QSignalBlocker block(names_);
        // Signals are blocked while the index changes, and choose is called directly, so the
        // handler runs once, even when the index does not change.
        names_->setCurrentIndex(index);
    }
    choose(index);
}

void Picker::selectText(const QString& text) {
    // MatchFixedString ignores letter case unless a case-sensitive flag is added.
    const int found = names_->findText(text, Qt::MatchFixedString);
    if (found >= 0) {
        selectIndex(found);
        return;
    }
    // A list that takes no typing cannot show a text that is not one of its entries.
    if (!names_->isEditable()) throw RunError(ErrNo::PropertyReadOnly, QStringLiteral("'Text' property is read-only"));
    {
        const QSignalBlocker block(names_);
        names_->setCurrentIndex(-1);
        names_->setEditText(text);
    }
    choose(-1);
}

void Picker::typed(const QString& text) {
    // Typing leaves the list without a chosen entry, whatever the text.
    QLineEdit* edit = names_->lineEdit();
    // setEditText replaces the whole line; the saved cursor position puts the caret back where the
    // user was typing.
    const int cursor = edit->cursorPosition();
    {
        const QSignalBlocker block(names_);
        names_->setCurrentIndex(-1);
        names_->setEditText(text);
    }
    edit->setCursorPosition(cursor);
    choose(-1);
}

void Picker::choose(int index) {
    // A position the hidden list does not have, such as -1 or one past its end, leaves it with no
    // position.
    if (ids_) ids_->setCurrentIndex(index >= 0 && index < ids_->count() ? index : -1);
    if (!handler_) return;
    try {
        handler_(index);
    } catch (const std::exception&) {
        // The choice steps pass over their errors.
    }
}

int Picker::index() const {
    return names_->currentIndex();
}

int Picker::count() const {
    return names_->count();
}

QString Picker::name() const {
    return names_->currentText();
}

QString Picker::id() const {
    // Without a hidden list there is no identifier, so the result is an empty string.
    return ids_ ? ids_->currentText() : QString();
}
