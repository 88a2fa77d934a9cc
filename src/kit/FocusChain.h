#pragma once

// How the focus walks through a data window: Enter in a field (AdvanceFocusOnEnter) and a
// click on a check box (PassFocusOnClick) move it along the window's fixed order.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QWidget;

// Puts the focus on a field; with selectText the whole text of a text box (or of an editable
// drop-down list) is selected, as Home then Shift+End would. Other controls only take the focus.
void FocusField(QWidget* field, bool selectText = false);

// The Enter chain. Enter (Return or the keypad's Enter) in a linked field is swallowed and the
// focus moves to the link's target; every other key, and Enter in a field without a link,
// reaches the control unchanged. Works for text boxes, drop-down lists (editable or not),
// date pickers and check boxes. A target may be a button: it takes the focus, it is not pressed.
//
//   enterChain.linkInOrder({txtBox(0), txtBox(1), txtBox(2), cmdSave()});
//   enterChain.setSelectOnArrival(true);            // update windows select the next field's text
//   enterChain.link(datBox(0), txtBox(23), AdvanceFocusOnEnter::Arrival::Plain);
//   enterChain.onEnter(cboBox(1), [this] { LoadVacantUnitCombo(); FocusField(cboBox(2)); });
class AdvanceFocusOnEnter : public QObject {
    Q_OBJECT
public:
    // How the receiving field is entered: as the chain says (setSelectOnArrival), always with
    // its text selected, or never selected.
    enum class Arrival { Chain, Select, Plain };

    explicit AdvanceFocusOnEnter(QObject* parent = nullptr);

    // Select the whole text of a text box that receives the focus by Enter (default: off).
    void setSelectOnArrival(bool on) { selectOnArrival_ = on; }

    void link(QWidget* from, QWidget* to, Arrival arrival = Arrival::Chain);
    // Links each field to the next one; the last one is only a target.
    void linkInOrder(const QList<QWidget*>& order);
    // Enter in the field is swallowed and runs the action instead (which moves the focus).
    void onEnter(QWidget* from, std::function<void()> action);

    // The field that Enter in `from` moves to, or nullptr.
    QWidget* target(QWidget* from) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Link {
        QPointer<QWidget> to;
        Arrival arrival = Arrival::Chain;
        std::function<void()> action;
    };
    void watch(QWidget* from);
    void advance(QWidget* from);

    QHash<QObject*, QWidget*> receivers_;  // the field or one of its inner editors -> the field
    QHash<QWidget*, Link> links_;
    bool selectOnArrival_ = false;
};

// A click on the box (by mouse, by the space bar, or a change of its value by the window's own
// code) passes the focus to `to`, whether the box is now checked or not.
void PassFocusOnClick(QAbstractButton* box, QWidget* to);
