#include "shell/frmMain.h"

#include "kit/DataWindow.h"
#include "kit/MessageRoads.h"
#include "reports/ReportsMenu.h"
#include "shell/frmAboutTenvora.h"

#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "store/modGlobal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPainter>
#include <QShortcut>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

namespace {

frmMain* g_mainWindow = nullptr;

// The pictures the window is built with; the files of the application folder replace them.
QIcon builtInIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 128));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(1, 1, 30, 30, 6, 6);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(22);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("T"));
    return QIcon(pm);
}

QPixmap builtInBackground() {
    QPixmap pm(360, 120);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(64);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 150));
    p.drawText(pm.rect(), Qt::AlignCenter, AppTitle);
    return pm;
}

QPixmap loadPicture(const QString& relative) {
    const QString path = Files::AppPath(relative);
    if (!QFileInfo(path).isFile()) throw RunError(ErrNo::FileNotFound);
    QPixmap pm(path);
    if (pm.isNull()) throw RunError(481, QStringLiteral("Invalid picture"));
    return pm;
}

}  // namespace

frmMain* MainWindow() {
    return g_mainWindow;
}

// ---- the workspace ------------------------------------------------------------------------

MainWorkspace::MainWorkspace(QWidget* parent) : QMdiArea(parent) {
    setBackground(palette().brush(QPalette::Dark));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void MainWorkspace::setPicture(const QPixmap& picture) {
    picture_ = picture;
    viewport()->update();
}

void MainWorkspace::paintEvent(QPaintEvent* event) {
    QMdiArea::paintEvent(event);
    if (picture_.isNull()) return;
    QPainter p(viewport());
    QSize size = picture_.size();
    const QSize room = viewport()->size() * 0.8;
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room, Qt::KeepAspectRatio);
    const QRect target(QPoint((viewport()->width() - size.width()) / 2, (viewport()->height() - size.height()) / 2),
                       size);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(target, picture_);
}

// ---- the frame ----------------------------------------------------------------------------

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    g_mainWindow = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(builtInIcon());
    mdiArea_ = new MainWorkspace(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setPicture(builtInBackground());
    setCentralWidget(mdiArea_);
    buildMenus();
    buildStatusBar();
    qApp->installEventFilter(this);
    load();
}

frmMain::~frmMain() {
    qApp->removeEventFilter(this);
    if (g_mainWindow == this) g_mainWindow = nullptr;
}

void frmMain::load() {
    try {
        NewRecordStore();
        SetWindowPointer(this, Pointer::Hourglass);
        setWindowTitle(QStringLiteral("%1  %2   %3").arg(AppTitle, AppVersionText(), CompanySettings.Business));
        setWindowIcon(QIcon(loadPicture(QStringLiteral("images/velmora.ico"))));
        mdiArea_->setPicture(loadPicture(QStringLiteral("images/tenvora.png")));
        SetWindowPointer(this, Pointer::Default);
    } catch (const RunError& e) {
        SetWindowPointer(this, Pointer::Default);
        ShowErrorBox(e);
    }
}

QAction* frmMain::addItem(QMenu* menu, const QString& caption, const QString& name, void (frmMain::*slot)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (slot) connect(action, &QAction::triggered, this, slot);
    return action;
}

void frmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    auto menu = [&](const QString& caption, const QString& name) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(name);
        return m;
    };

    QMenu* file = menu(QStringLiteral("&File"), QStringLiteral("mnuFile"));
    addItem(file, "Add Renter", "mnuFileAddRenter", &frmMain::mnuFileAddRenter_Click);
    file->addSeparator();
    addItem(file, "Add Units", "mnuFileAddUnits", &frmMain::mnuFileAddUnits_Click);
    file->addSeparator();
    addItem(file, "Add Building", "mnuFileAddBuilding", &frmMain::mnuFileAddBuilding_Click);
    file->addSeparator();
    addItem(file, "Add Contractor", "mnuFileAddContractor", &frmMain::mnuFileAddContractor_Click);
    file->addSeparator();
    addItem(file, "Add Password Protection", "mnuFileAddPasswordProtection",
            &frmMain::mnuFileAddPasswordProtection_Click);
    file->addSeparator();
    addItem(file, "eXit", "mnuFileExit", &frmMain::mnuFileExit_Click)->setShortcut(QKeySequence("Ctrl+X"));

    QMenu* utils = menu(QStringLiteral("&Utilities"), QStringLiteral("mnuUtils"));
    addItem(utils, "Update Renter Records", "mnuUtilsUpdateRenter", &frmMain::mnuUtilsUpdateRenter_Click);
    utils->addSeparator();
    addItem(utils, "Update Unit Records", "mnuUtilsUpdateUnitRecords", &frmMain::mnuUtilsUpdateUnitRecords_Click);
    utils->addSeparator();
    addItem(utils, "Update Building Records", "mnuUtilsUpdateBuildingRecords",
            &frmMain::mnuUtilsUpdateBuildingRecords_Click);
    utils->addSeparator();
    addItem(utils, "Update Contractor Records", "mnuUtilsUpdateContractorRecords",
            &frmMain::mnuUtilsUpdateContractorRecords_Click);
    utils->addSeparator();
    addItem(utils, "Close Renter Accounts", "mnuUtilsCloseAccount", &frmMain::mnuUtilsCloseAccount_Click);
    utils->addSeparator();
    addItem(utils, "Update Company Information", "mnuUtilsUpdateCompany", &frmMain::mnuUtilsUpdateCompany_Click);
    utils->addSeparator();
    addItem(utils, "Remove Authorized User", "mnuUtilsRemoveUser", &frmMain::mnuUtilsRemoveUser_Click);
    utils->addSeparator();
    addItem(utils, "Disable Password Protection", "mnuUtilsDisablePassword",
            &frmMain::mnuUtilsDisablePassword_Click);

    QMenu* orders = menu(QStringLiteral("Work &Orders"), QStringLiteral("mnuWorkOrders"));
    addItem(orders, "Add Work Order", "mnuWorkOrdersAdd", &frmMain::mnuWorkOrdersAdd_Click);
    orders->addSeparator();
    addItem(orders, "Issue Change Order", "mnuWorkOrdersChangeOrder", &frmMain::mnuWorkOrdersChangeOrder_Click);
    orders->addSeparator();
    addItem(orders, "Close Work Order", "mnuWorkOrdersClose", &frmMain::mnuWorkOrdersClose_Click);

    QMenu* acctg = menu(QStringLiteral("&Accounting"), QStringLiteral("mnuAccounting"));
    addItem(acctg, "Rent Statements", "mnuAcctgInvoice", &frmMain::mnuAcctgInvoice_Click);
    acctg->addSeparator();
    addItem(acctg, "Rent Payments", "mnuAcctgPayment", &frmMain::mnuAcctgPayment_Click);
    acctg->addSeparator();
    addItem(acctg, "Process Credit Cards", "mnuAcctgCreditCard", &frmMain::mnuAcctgCreditCard_Click);

    // The Reports commands belong to the reports; their items stand here bound by name.
    QMenu* reports = menu(QStringLiteral("&Reports"), QStringLiteral("mnuReports"));
    addItem(reports, "Buildings", "mnuReportsBuildings", nullptr);
    reports->addSeparator();
    QMenu* units = reports->addMenu(QStringLiteral("Units"));
    units->setObjectName(QStringLiteral("mnuReportsUnits"));
    units->menuAction()->setObjectName(QStringLiteral("mnuReportsUnits"));
    addItem(units, "Units By Building", "mnuReportsUnitsByBuilding", nullptr);
    units->addSeparator();
    addItem(units, "Vacant / In Service", "mnuReportsUnitsVacantInService", nullptr);
    units->addSeparator();
    addItem(units, "Vacant / Out Of Service", "mnuReportsUnitsVacantOutOfService", nullptr);
    units->addSeparator();
    addItem(units, "Occupied Units By Building", "mnuReportsUnitsOccupiedByBuilding", nullptr);
    units->addSeparator();
    addItem(units, "Vacant Units By Building", "mnuReportsUnitsVacantByBuilding", nullptr);
    units->addSeparator();
    addItem(units, "Units By Type", "mnuReportsUnitsByType", nullptr);
    reports->addSeparator();
    addItem(reports, "Open Work Orders", "mnuReportsOpenWorkOrders", nullptr);
    reports->addSeparator();
    addItem(reports, "Open Change Orders", "mnuReportsOpenChangeOrders", nullptr);
    reports->addSeparator();
    addItem(reports, "Balance Due Accounts", "mnuReportsBalanceDueAccounts", nullptr);
    reports->addSeparator();
    addItem(reports, "Contractor List", "mnuReportsContractorList", nullptr);
    reports->addSeparator();
    addItem(reports, "Renter List", "mnuReportsRenterList", nullptr);
    BindReportsMenu(this);

    windowsMenu_ = menu(QStringLiteral("&Windows"), QStringLiteral("mnuWindows"));
    addItem(windowsMenu_, "Cascade", "mnuWindowsCascade", &frmMain::mnuWindowsCascade_Click);
    windowsMenu_->addSeparator();
    addItem(windowsMenu_, "Tile Vertically", "mnuWindowsVertical", &frmMain::mnuWindowsVertical_Click);
    windowsMenu_->addSeparator();
    addItem(windowsMenu_, "Tile Horizontally", "mnuWindowsHorizontal", &frmMain::mnuWindowsHorizontal_Click);
    windowsMenu_->addSeparator();
    addItem(windowsMenu_, "Arrange Icons", "mnuWindowsIcons", &frmMain::mnuWindowsIcons_Click);
    connect(windowsMenu_, &QMenu::aboutToShow, this, &frmMain::rebuildWindowList);

    QMenu* help = menu(QStringLiteral("&Help"), QStringLiteral("mnuHelp"));
    addItem(help, "Tenvora Help", "mnuHelpShowhelp", &frmMain::mnuHelpShowhelp_Click)
        ->setShortcut(QKeySequence("Ctrl+H"));
    help->addSeparator();
    addItem(help, "About Tenvora", "mnuHelpAbout", &frmMain::mnuHelpAbout_Click)->setShortcut(QKeySequence("Ctrl+A"));
}

void frmMain::rebuildWindowList() {
    for (QAction* a : windowListActions_) {
        windowsMenu_->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
    if (windows.isEmpty()) return;
    windowListActions_ << windowsMenu_->addSeparator();
    int n = 0;
    for (QMdiSubWindow* w : windows) {
        QAction* a = windowsMenu_->addAction(QStringLiteral("&%1 %2").arg(++n).arg(w->windowTitle()));
        a->setCheckable(true);
        a->setChecked(w == mdiArea_->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, w] { mdiArea_->setActiveSubWindow(w); });
        windowListActions_ << a;
    }
}

void frmMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statBar"));
    bar->setSizeGripEnabled(true);
    const QStringList texts = {QStringLiteral("Tenvora  2.0.0"), QString(), QString(),
                               QStringLiteral("CAPS"), QStringLiteral("NUM"), QStringLiteral("INS"),
                               QStringLiteral("SCRL")};
    const int unit = fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 24;
    for (int i = 0; i < texts.size(); ++i) {
        auto* panel = new QLabel(texts[i], bar);
        panel->setObjectName(QStringLiteral("statBar_%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(Qt::AlignCenter);
        // The first three panels are equally wide, each twice as wide as a key-state panel.
        panel->setMinimumWidth(i < 3 ? 2 * unit : unit);
        bar->addPermanentWidget(panel, i < 3 ? 2 : 1);
        panels_ << panel;
    }
    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, &frmMain::updateStatusBar);
    clock_->start(1000);
    updateStatusBar();
}

QLabel* frmMain::statusPanel(int index) const {
    return panels_.value(index);
}

void frmMain::updateStatusBar() {
    panels_[1]->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    panels_[2]->setText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
    const LockStates locks = ReadLockStates();
    if (locks.known) {
        keys_.caps = locks.caps;
        keys_.num = locks.num;
        keys_.scroll = locks.scroll;
    }
    const bool on[] = {keys_.caps, keys_.num, keys_.insert, keys_.scroll};
    for (int i = 0; i < 4; ++i) panels_[3 + i]->setEnabled(on[i]);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Where the platform does not report the lock indicators, the keys themselves tell.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && static_cast<QWidget*>(watched)->window() == QApplication::activeWindow()) {
            switch (key->key()) {
            case Qt::Key_Insert: keys_.insert = !keys_.insert; break;
            case Qt::Key_CapsLock: keys_.caps = !keys_.caps; break;
            case Qt::Key_NumLock: keys_.num = !keys_.num; break;
            case Qt::Key_ScrollLock: keys_.scroll = !keys_.scroll; break;
            default: return false;
            }
            QTimer::singleShot(0, this, &frmMain::updateStatusBar);
        }
    }
    return false;
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    // F1 that no child window took opens the program's help file at its start page.
    if (event->key() == Qt::Key_F1) {
        OpenHelpTopic();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Closing the frame ends the program; no child window is asked anything.
    try {
        mdiArea_->closeAllSubWindows();
    } catch (...) {
    }
    event->accept();
    EndProgram();
}

// ---- child windows ------------------------------------------------------------------------

QWidget* frmMain::child(const QString& name) const {
    for (QMdiSubWindow* w : mdiArea_->subWindowList())
        if (w->widget() && w->widget()->objectName() == name) return w->widget();
    return nullptr;
}

DataWindow* frmMain::showChild(const QString& name, const std::function<DataWindow*()>& make) {
    DataWindow* window = ShowChildOnce(mdiArea_, name.toLatin1().constData(), make);
    Arrange(0);
    return window;
}

void frmMain::Arrange(std::int16_t code) {
    QList<QMdiSubWindow*> open;
    QList<QMdiSubWindow*> minimized;
    for (QMdiSubWindow* w : mdiArea_->subWindowList()) {
        if (!w->isVisible()) continue;
        (w->isMinimized() ? minimized : open) << w;
    }
    const QRect area = mdiArea_->viewport()->rect();
    switch (code) {
    case 0:
        mdiArea_->cascadeSubWindows();
        break;
    case 1:  // one above another, each as wide as the workspace
    case 2: {  // side by side, each as high as the workspace
        if (open.isEmpty()) break;
        const int n = int(open.size());
        for (int i = 0; i < n; ++i) {
            QRect r;
            if (code == 1) {
                const int h = area.height() / n;
                r = QRect(0, i * h, area.width(), i == n - 1 ? area.height() - i * h : h);
            } else {
                const int w = area.width() / n;
                r = QRect(i * w, 0, i == n - 1 ? area.width() - i * w : w, area.height());
            }
            open[i]->showNormal();
            open[i]->setGeometry(r);
        }
        break;
    }
    case 3: {  // the icons of minimized children in a row along the bottom
        int x = 0;
        for (QMdiSubWindow* w : minimized) {
            const QSize s = w->size();
            w->move(x, area.height() - s.height());
            x += s.width();
        }
        break;
    }
    default:
        break;
    }
}

void frmMain::openWindowCommand(const QList<Check>& checks, const QString& window, bool errorBox) {
    try {
        if (!checks.isEmpty()) SetWindowPointer(this, Pointer::Hourglass);
        for (const Check& check : checks)
            if (!RequireRecordsOfKind(check.code, check.warning, !errorBox, this)) return;
        SetWindowPointer(this, Pointer::Default);
        if (auto make = ChildWindowFactory(window)) showChild(window, make);
    } catch (const RunError& e) {
        SetWindowPointer(this, Pointer::Default);
        if (errorBox) ShowErrorBox(e);
    }
}

void frmMain::mnuFileAddRenter_Click() {
    openWindowCommand(
        {{RecordKind::Buildings,
          "No Building Records Were Found! You must add Buildings and Units before you "
          "can add Renters. Click OK then click Help at the menu bar above for help "
          "with adding Buildings and Units. "},
         {RecordKind::Units, "No Unit Records Were Found! You must add Units before you "
                             "can add Renters. Click OK then click Help at the menu bar above. "}},
        "frmAddRenter", false);
}

void frmMain::mnuFileAddUnits_Click() {
    openWindowCommand({{RecordKind::Buildings,
                        "No Building Records Were Found! You must add Buildings before you "
                        "can add Units. Click OK then click Help at the menu bar above for help "
                        "with adding Buildings and Units. "}},
                      "frmAddUnit", false);
}

void frmMain::mnuFileAddBuilding_Click() {
    openWindowCommand({}, "frmAddBuilding", false);
}

void frmMain::mnuFileAddContractor_Click() {
    openWindowCommand({}, "frmAddContractor", false);
}

// Password protection and credit cards belong to features outside this program.
void frmMain::mnuFileAddPasswordProtection_Click() {}
void frmMain::mnuUtilsDisablePassword_Click() {}
void frmMain::mnuAcctgCreditCard_Click() {}

void frmMain::mnuFileExit_Click() {
    close();
}

void frmMain::mnuUtilsUpdateRenter_Click() {
    openWindowCommand({{RecordKind::ActiveRenters, "No Renter Records Were Found! "}}, "frmUpdateRenter", true);
}

void frmMain::mnuUtilsUpdateUnitRecords_Click() {
    openWindowCommand({{RecordKind::Units, "No Unit Records Were Found! "}}, "frmUpdateUnit", true);
}

void frmMain::mnuUtilsUpdateBuildingRecords_Click() {
    openWindowCommand({{RecordKind::Buildings, "No Building Records Were Found! "}}, "frmUpdateBuilding", true);
}

void frmMain::mnuUtilsUpdateContractorRecords_Click() {
    openWindowCommand({{RecordKind::Contractors, "No Contractor Records Were Found! "}}, "frmUpdateContractor",
                      true);
}

void frmMain::mnuUtilsCloseAccount_Click() {
    openWindowCommand({}, "frmAddCloseOut", true);
}

void frmMain::mnuUtilsUpdateCompany_Click() {
    openWindowCommand({}, "frmUpdateConfig", false);
}

void frmMain::mnuUtilsRemoveUser_Click() {
    // The window checks for users itself before each delete; it opens and cascades as its
    // sister commands do.
    openWindowCommand({}, "frmDeleteUsers", false);
}

void frmMain::mnuWorkOrdersAdd_Click() {
    openWindowCommand(
        {{RecordKind::Buildings, "No Building Records Were Found! You must have at least one "
                                 "Building record and one Unit Record before you can add Work orders. "},
         {RecordKind::Units, "No Unit Records Were Found! You must have at least one "
                             "Unit record before you can add Work orders. "},
         {RecordKind::Contractors, "No Contractor Records Were Found! You must have at least one "
                                   "Contractor record before you can add Work orders. "}},
        "frmAddWorkOrder", true);
}

void frmMain::mnuWorkOrdersChangeOrder_Click() {
    openWindowCommand({{RecordKind::OpenWorkOrders, "No Open Work Orders Were Found! "}}, "frmAddChangeOrder", true);
}

void frmMain::mnuWorkOrdersClose_Click() {
    openWindowCommand({{RecordKind::OpenWorkOrders, "No Open Work Orders Were Found! "}}, "frmCloseWorkOrder", true);
}

void frmMain::mnuAcctgInvoice_Click() {
    openWindowCommand({{RecordKind::ActiveRenters, "No Active Renter Records Were Found! "}}, "frmAddInvoice", false);
}

void frmMain::mnuAcctgPayment_Click() {
    openWindowCommand({{RecordKind::ActiveRenters, "No Active Renter Records Were Found! "}}, "frmAddPayment", false);
}

void frmMain::mnuWindowsCascade_Click() {
    Arrange(0);
}

void frmMain::mnuWindowsHorizontal_Click() {
    Arrange(1);
}

void frmMain::mnuWindowsVertical_Click() {
    Arrange(2);
}

void frmMain::mnuWindowsIcons_Click() {
    Arrange(3);
}

void frmMain::mnuHelpShowhelp_Click() {
    OpenHelpTopic();
}

void frmMain::mnuHelpAbout_Click() {
    // Modal; no arrangement follows. A window that cannot load is not shown.
    try {
        frmAboutTenvora::ShowModal(this);
    } catch (...) {
    }
}
