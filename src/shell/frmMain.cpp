/*
 * Builds the program's multiple-document frame: a workspace that paints a centred picture behind
 * the child windows, menus built from command tables, and a status bar with a date, a clock and
 * four key-state panels. The constructor registers the frame as the global main window and the
 * child host, builds menus and status bar, installs an application-wide event filter, and then
 * runs load, which replaces the built-in icon and background with files from the application
 * folder. Menu actions go through runCommand: the frame's own commands run with their errors
 * passed over, while window commands check records first and then open or raise a child through
 * showChild, which cascades afterwards. A one-second timer and the key filter keep the status
 * panels current.
 */
#include "shell/frmMain.h"

#include "kit/DataWindow.h"
#include "kit/MessageRoads.h"
#include "shell/ChildAccessKeys.h"
#include "shell/MenuCommands.h"
#include "reports/ReportsMenu.h"

#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QHash>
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

// Set by the constructor and cleared by the destructor only while it still points at that frame,
// so MainWindow() returns null outside a frame's lifetime.
frmMain* g_mainWindow = nullptr;

// The pictures the window is built with; the files of the application folder replace them.
QIcon builtInIcon() {
    // A 32 by 32 rounded square with a letter drawn in; it stays as the icon whenever load cannot
    // read the icon file.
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
    // A half-transparent white title on a transparent 360 by 120 pixmap, so the workspace colour
    // shows through around the letters.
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
    // Throws instead of returning a null pixmap so that load's single catch shows one error box:
    // FileNotFound when the path is not a regular file, InvalidPicture when the file is there but
    // cannot be decoded.
    const QString path = Files::AppPath(relative);
    if (!QFileInfo(path).isFile()) throw RunError(ErrNo::FileNotFound);
    QPixmap pm(path);
    if (pm.isNull()) throw RunError(ErrNo::InvalidPicture);
    return pm;
}

}  // namespace

frmMain* MainWindow() {
    return g_mainWindow;
}

// ---- the workspace ------------------------------------------------------------------------

MainWorkspace::MainWorkspace(QWidget* parent) : QMdiArea(parent) {
    // The palette's dark brush is the workspace colour that shows around the picture.
    setBackground(palette().brush(QPalette::Dark));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void MainWorkspace::setPicture(const QPixmap& picture) {
    picture_ = picture;
    viewport()->update();
}

void MainWorkspace::paintEvent(QPaintEvent* event) {
    // The picture is drawn after the base class, on the viewport, so it lies over the background
    // and under the sub-windows. It keeps its natural size unless a side exceeds 80% of the
    // viewport: a 1000 by 400 picture in an 800 by 600 viewport has room 640 by 480, scales to 640
    // by 256 and is placed at (80, 172).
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
    SetChildHost(this);
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(builtInIcon());
    mdiArea_ = new MainWorkspace(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setPicture(builtInBackground());
    setCentralWidget(mdiArea_);
    buildMenus();
    // The Reports items have no command of their own here: the reports bind them by name.
    BindReportsMenu(this);
    buildStatusBar();
    // An application-wide filter, not one on the frame, so lock and Insert key presses in any
    // widget reach eventFilter; the destructor removes it.
    qApp->installEventFilter(this);
    // The active child window's buttons take their access keys before the menu bar.
    new ChildAccessKeys(this, mdiArea_);
    // Runs last because it replaces the icon and background set above and needs mdiArea_ to exist.
    load();
}

frmMain::~frmMain() {
    qApp->removeEventFilter(this);
    // Each global is cleared only while it still names this frame, so a frame that registered
    // itself later is left in place.
    if (g_mainWindow == this) g_mainWindow = nullptr;
    if (CurrentChildHost() == this) SetChildHost(nullptr);
}

void frmMain::load() {
    // The first RunError ends the remaining steps: a missing icon file keeps both the built-in
    // icon and the built-in background, because the background is loaded after it. The pointer is
    // reset on both paths.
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

void frmMain::buildMenus() {
    // The menus by name: the bar's titles, then each submenu where its row stands.
    QHash<QString, QMenu*> menus;
    for (const MenuTitle& title : MainMenuBar()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(title.caption));
        menu->setObjectName(QString::fromLatin1(title.name));
        menus.insert(menu->objectName(), menu);
    }
    // A command whose menu name is not registered yet is skipped, so a submenu's row must come
    // before the rows placed in it.
    for (const MenuCommand& command : MainMenuCommands()) {
        QMenu* menu = menus.value(QString::fromLatin1(command.menu));
        if (!menu) continue;
        // Every item after the first in a menu gets a separator before it.
        if (!menu->isEmpty()) menu->addSeparator();
        const QString name = QString::fromLatin1(command.name);
        // A submenu row only adds and registers the menu under its name; it has no action or
        // command of its own.
        if (command.submenu) {
            QMenu* sub = menu->addMenu(command.caption);
            sub->setObjectName(name);
            sub->menuAction()->setObjectName(name);
            menus.insert(name, sub);
            continue;
        }
        QAction* action = menu->addAction(command.caption);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
        connect(action, &QAction::triggered, this, [this, &command] { runCommand(command); });
    }
    windowsMenu_ = menus.value(QStringLiteral("mnuWindows"));
    // The window list is rebuilt every time the menu named mnuWindows is about to show.
    connect(windowsMenu_, &QMenu::aboutToShow, this, &frmMain::rebuildWindowList);
}

void frmMain::rebuildWindowList() {
    // The actions added last time, the separator included, are removed first so the list never
    // doubles; with no sub-windows nothing is added back, not even the separator.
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
        // Items are numbered from 1 with an access key, e.g. "&1 Title", "&2 Title", and the
        // active sub-window's item is checked.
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
    // The width of "SCRL" plus 24 pixels; the first three panels get twice this as minimum width
    // and stretch factor 2 against 1 for the key panels.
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
    // The clock refreshes the panels once a second; the direct call fills date and time before the
    // first tick.
    clock_->start(1000);
    updateStatusBar();
}

QLabel* frmMain::statusPanel(int index) const {
    return panels_.value(index);
}

void frmMain::updateStatusBar() {
    panels_[1]->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    panels_[2]->setText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
    // When the platform reports the lock states they replace the toggled ones; Insert is only ever
    // known from the key filter.
    const LockStates locks = ReadLockStates();
    if (locks.known) {
        keys_.caps = locks.caps;
        keys_.num = locks.num;
        keys_.scroll = locks.scroll;
    }
    const bool on[] = {keys_.caps, keys_.num, keys_.insert, keys_.scroll};
    // Panels 3 to 6 follow caps, num, insert and scroll, and a panel is enabled while its key is
    // on, so an off key shows greyed.
    for (int i = 0; i < 4; ++i) panels_[3 + i]->setEnabled(on[i]);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Where the platform does not report the lock indicators, the keys themselves tell.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only non-repeated presses in the active window toggle a state; other keys return at once
        // without a refresh.
        if (!key->isAutoRepeat() && static_cast<QWidget*>(watched)->window() == QApplication::activeWindow()) {
            switch (key->key()) {
            case Qt::Key_Insert: keys_.insert = !keys_.insert; break;
            case Qt::Key_CapsLock: keys_.caps = !keys_.caps; break;
            case Qt::Key_NumLock: keys_.num = !keys_.num; break;
            case Qt::Key_ScrollLock: keys_.scroll = !keys_.scroll; break;
            default: return false;
            }
            // The refresh is queued with a zero delay so it runs after the key event is handled;
            // the filter returns false in every case, so the key still reaches its widget.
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
    PassOver([this] { mdiArea_->closeAllSubWindows(); });
    event->accept();
    EndProgram();
}

// ---- child windows ------------------------------------------------------------------------

QWidget* frmMain::child(const QString& name) const {
    // Matches the child widget's object name, not the sub-window's, and returns the first match.
    for (QMdiSubWindow* w : mdiArea_->subWindowList())
        if (w->widget() && w->widget()->objectName() == name) return w->widget();
    return nullptr;
}

DataWindow* frmMain::showChild(const QString& name, const std::function<DataWindow*()>& make) {
    // The name reaches ShowChildOnce as Latin-1 bytes; the cascade runs every time, also when the
    // child was already open.
    DataWindow* window = ShowChildOnce(mdiArea_, name.toLatin1().constData(), make);
    Arrange(Arrangement::Cascade);
    return window;
}

void frmMain::Arrange(Arrangement how) {
    QList<QMdiSubWindow*> open;
    QList<QMdiSubWindow*> minimized;
    // Hidden sub-windows take part in no arrangement; minimized ones are only placed by
    // ArrangeIcons and never tiled.
    for (QMdiSubWindow* w : mdiArea_->subWindowList()) {
        if (!w->isVisible()) continue;
        (w->isMinimized() ? minimized : open) << w;
    }
    const QRect area = mdiArea_->viewport()->rect();
    switch (how) {
    case Arrangement::Cascade:
        mdiArea_->cascadeSubWindows();
        break;
    case Arrangement::TileHorizontally:
    case Arrangement::TileVertically: {
        // The last window takes what the division leaves: three open windows in a 500-pixel-high
        // viewport get heights 166, 166 and 168. With none open the loop does not run, so there is
        // no division by zero.
        const int n = int(open.size());
        for (int i = 0; i < n; ++i) {
            QRect r;
            if (how == Arrangement::TileHorizontally) {
                const int h = area.height() / n;
                r = QRect(0, i * h, area.width(), i == n - 1 ? area.height() - i * h : h);
            } else {
                const int w = area.width() / n;
                r = QRect(i * w, 0, i == n - 1 ? area.width() - i * w : w, area.height());
            }
            // Restored first so that a maximized window takes its tile geometry.
            open[i]->showNormal();
            open[i]->setGeometry(r);
        }
        break;
    }
    case Arrangement::ArrangeIcons: {
        // Minimized windows go left to right along the bottom edge, each at its own width, in the
        // workspace's window-list order.
        int x = 0;
        for (QMdiSubWindow* w : minimized) {
            const QSize s = w->size();
            w->move(x, area.height() - s.height());
            x += s.width();
        }
        break;
    }
    }
}

void frmMain::runCommand(const MenuCommand& command) {
    // The frame's own commands pass over their errors (eXit, Help, About, Windows).
    if (command.run) PassOver([&] { command.run(*this); });
    else if (command.opens) openWindowCommand(command);
}

void frmMain::openWindowCommand(const MenuCommand& command) {
    // The command's error mode decides both whether a caught RunError is shown and the flag passed
    // to each record check.
    const bool errorBox = command.errors == OnError::ErrorBox;
    try {
        if (!command.checks.isEmpty()) SetWindowPointer(this, Pointer::Hourglass);
        for (const RecordCheck& check : command.checks)
            if (!RequireRecordsOfKind(check.kind, check.warning, !errorBox, this)) return;
        SetWindowPointer(this, Pointer::Default);
        const QString window = QString::fromLatin1(command.opens);
        // A window without a factory opens nothing, after its checks have passed.
        if (auto make = ChildWindowFactory(window)) showChild(window, make);
    } catch (const RunError& e) {
        // Without ErrorBox the error is dropped after the pointer is reset.
        SetWindowPointer(this, Pointer::Default);
        if (errorBox) ShowErrorBox(e);
    }
}
