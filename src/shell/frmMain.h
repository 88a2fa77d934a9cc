#pragma once

#include "kit/ChildHost.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <functional>

class DataWindow;
struct MenuCommand;
class QLabel;
class QMdiSubWindow;
class QMenu;
class QTimer;

// The client area of the main window: the workspace colour with the program's picture
// centred behind the child windows.
class MainWorkspace : public QMdiArea {
    Q_OBJECT
public:
    explicit MainWorkspace(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// How the frame arranges its child windows: cascaded; tiled one above another, each as wide as
// the workspace; tiled side by side, each as high as the workspace; the icons of the minimized
// children in a row along the bottom.
enum class Arrangement { Cascade, TileHorizontally, TileVertically, ArrangeIcons };

// The multiple-document frame: its menus open every window and report of the program, and it
// is the child-window host of the reports.
class frmMain : public QMainWindow, public ChildHost {
    Q_OBJECT
public:
    // Runs the window's Load: a new record store, the caption, the icon and the background.
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    MainWorkspace* workspace() const { return mdiArea_; }

    // The frame's child-window arrangement (what the Windows menu and every opening call).
    void Arrange(Arrangement how);

    QWidget* hostWindow() override { return this; }
    QMdiArea* childArea() override { return mdiArea_; }
    void cascadeChildren() override { Arrange(Arrangement::Cascade); }

    // Shows the child window named `name` (its class name), creating it with `make` when it is not
    // open; an open one is brought to the front as it was. Then the children are cascaded.
    DataWindow* showChild(const QString& name, const std::function<DataWindow*()>& make);
    // The open child window of that name, or null.
    QWidget* child(const QString& name) const;

    // The key-state panels read the keyboard's lock indicators when the platform tells them.
    struct KeyStates {
        bool caps = false, num = false, insert = false, scroll = false;
    };
    KeyStates keyStates() const { return keys_; }
    QLabel* statusPanel(int index) const;  // 0 .. 6

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void buildMenus();
    void buildStatusBar();
    void updateStatusBar();
    void rebuildWindowList();

    // Every menu command: its record checks and its window, or the frame's own step.
    void runCommand(const MenuCommand& command);
    // Checks the record kinds in order, then opens the child window of that class name.
    void openWindowCommand(const MenuCommand& command);

    MainWorkspace* mdiArea_ = nullptr;
    QMenu* windowsMenu_ = nullptr;
    QList<QAction*> windowListActions_;
    QList<QLabel*> panels_;
    QTimer* clock_ = nullptr;
    KeyStates keys_;
};

// The program's main window while it exists (set by its constructor, cleared by its destructor).
frmMain* MainWindow();

// The child windows the main window's commands open, by class name. A window that is not part
// of this build has no factory, and its command opens nothing after its record checks.
std::function<DataWindow*()> ChildWindowFactory(const QString& name);
