#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QEvent;
class QKeyEvent;
class QMainWindow;
class QMdiArea;
class QWidget;

// The access keys of the frame's keyboard: while a child window is active, the access keys of
// its own buttons act before the menu bar's. Alt+H on a window with a "&Help" button presses
// that button; on a window without one (or with no child open) it opens the Help menu. F10
// opens the menu bar's first menu from anywhere in the frame.
//
//   new ChildAccessKeys(this, mdiArea_);   // in the frame's constructor; lives as its child
//
// A button is pressed as a click on it, after the focus moves to it. When several buttons of
// the window share the letter, each press moves the focus to the next of them instead.
class ChildAccessKeys : public QObject {
public:
    ChildAccessKeys(QMainWindow* frame, QMdiArea* area);
    ~ChildAccessKeys() override;

    // The visible, enabled buttons of `window` whose access key is Alt+`key` (Qt::Key_A ...).
    static QList<QAbstractButton*> buttonsWithAccessKey(QWidget* window, int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The active child's buttons for this key event, empty unless it is Alt+letter or digit
    // typed in the frame while no popup or modal window is open.
    QList<QAbstractButton*> buttonsFor(QObject* watched, const QKeyEvent* key) const;
    bool inFrame(QObject* watched) const;
    void press(const QList<QAbstractButton*>& buttons);
    void openMenuBar();

    QPointer<QMainWindow> frame_;
    QPointer<QMdiArea> area_;
};
