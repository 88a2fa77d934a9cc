#pragma once

// A picker: a visible drop-down list of names kept position for position with a hidden list of
// identifiers. A choice runs the window's choice handling the same way whoever makes it: the
// user with the mouse or the keys, typing into an editable list, or the window's own code by
// position or by text. The hidden list is put on the same position before the handling runs.
// Without a hidden list it is the same for a plain drop-down list (unit type, pet type).

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QComboBox;
class Recordset;

class Picker : public QObject {
    Q_OBJECT
public:
    explicit Picker(QComboBox* names, QComboBox* ids = nullptr);

    // The window's choice handling, given the position chosen (-1: none, e.g. a typed text that
    // is no entry). It runs on every choice, also of the entry already chosen. An error it
    // raises is passed over.
    void onChoose(std::function<void(int index)> handler) { handler_ = std::move(handler); }

    // Both lists emptied, their texts too, no position; the handling does not run.
    void clear();
    void add(const QString& name, const QString& id = QString());
    // Appends one entry per record, read forward from the result's first row. Errors are raised.
    int fill(Recordset& result, const QString& nameField, const QString& idField);

    // The window's own choices. By position: -1 leaves no entry chosen; any other position
    // outside the list raises ErrNo::InvalidPropertyValue. By text: the entry of that
    // text (letter case ignored); a text that is no entry is shown with no position chosen in an
    // editable list and raises ErrNo::PropertyReadOnly in a list that takes no typing.
    void selectIndex(int index);
    void selectText(const QString& text);

    int index() const;
    int count() const;
    QString name() const;  // the visible text
    QString id() const;    // the hidden list's text at its position; empty without a position

    QComboBox* ids() const { return ids_; }

private:
    void choose(int index);
    void typed(const QString& text);

    QPointer<QComboBox> names_;
    QPointer<QComboBox> ids_;
    std::function<void(int)> handler_;
};
