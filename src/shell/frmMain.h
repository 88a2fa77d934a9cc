#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <functional>

class DataWindow;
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

// The multiple-document frame: its menus open every window and report of the program.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // Runs the window's Load: a new record store, the caption, the icon and the background.
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    MainWorkspace* workspace() const { return mdiArea_; }

    // The frame's child-window arrangement: 0 cascade, 1 tile horizontally (one above another),
    // 2 tile vertically (side by side), 3 arrange the icons of minimized children.
    void Arrange(std::int16_t code);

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
    QAction* addItem(QMenu* menu, const QString& caption, const QString& name, void (frmMain::*slot)());

    // Menu commands.
    void mnuFileAddRenter_Click();
    void mnuFileAddUnits_Click();
    void mnuFileAddBuilding_Click();
    void mnuFileAddContractor_Click();
    void mnuFileAddPasswordProtection_Click();
    void mnuFileExit_Click();
    void mnuUtilsUpdateRenter_Click();
    void mnuUtilsUpdateUnitRecords_Click();
    void mnuUtilsUpdateBuildingRecords_Click();
    void mnuUtilsUpdateContractorRecords_Click();
    void mnuUtilsCloseAccount_Click();
    void mnuUtilsUpdateCompany_Click();
    void mnuUtilsRemoveUser_Click();
    void mnuUtilsDisablePassword_Click();
    void mnuWorkOrdersAdd_Click();
    void mnuWorkOrdersChangeOrder_Click();
    void mnuWorkOrdersClose_Click();
    void mnuAcctgInvoice_Click();
    void mnuAcctgPayment_Click();
    void mnuAcctgCreditCard_Click();
    void mnuWindowsCascade_Click();
    void mnuWindowsVertical_Click();
    void mnuWindowsHorizontal_Click();
    void mnuWindowsIcons_Click();
    void mnuHelpShowhelp_Click();
    void mnuHelpAbout_Click();

    struct Check {
        std::uint8_t code;
        QString warning;
    };
    // A command that checks its record kinds in order and then opens its child window.
    // errorBox: a run-time error ends the command in the error box; otherwise errors are passed over.
    void openWindowCommand(const QList<Check>& checks, const QString& window, bool errorBox);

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
