/*
 * Builds and tears down the state a window test runs in. SetUp makes the folder, names the
 * business, saves the default locale before switching to United States formats, and starts the
 * message recorder; TearDown undoes these steps in reverse after settle. MainWindowFixture adds a
 * main window that is made lazily on first use and destroyed before the base TearDown runs.
 */
#include "support/WindowFixture.h"

#include "kit/DataWindow.h"
#include "kit/modGlobal.h"
#include "platform/Pointer.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QTest>

void WindowFixture::SetUp() {
    folder = std::make_unique<TempAppFolder>(withDatabase_);
    CompanySettings.Business = business_;
    savedLocale_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    boxes = std::make_unique<MsgRecorder>();
}

void WindowFixture::TearDown() {
    // settle runs first so that windows already closed are deleted, and their last events handled,
    // while the recorder and folder still exist.
    settle();
    boxes.reset();
    folder.reset();
    CompanySettings = {};
    SetScreenPointer(Pointer::Default);
    QLocale::setDefault(savedLocale_);
}

void WindowFixture::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

MainWindowFixture::MainWindowFixture(QString business) : WindowFixture(std::move(business)) {}
MainWindowFixture::~MainWindowFixture() = default;

void MainWindowFixture::TearDown() {
    // The main window goes before the base tear-down resets the recorder and folder.
    main.reset();
    WindowFixture::TearDown();
}

frmMain& MainWindowFixture::mainWindow() {
    if (!main) {
        main = std::make_unique<frmMain>();
        main->resize(1400, 1000);
        main->show();
        QApplication::setActiveWindow(main.get());
        // An activation that times out fails the test, but the window is still made and returned.
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    return *main;
}

DataWindow* MainWindowFixture::openByMenu(const QString& action, const QString& window) {
    QAction* command = mainWindow().findChild<QAction*>(action);
    EXPECT_NE(command, nullptr) << action.toStdString();
    if (!command) return nullptr;
    command->trigger();
    // Lets the events the command caused run, so that the window it opens exists before the lookup
    // by name.
    QApplication::processEvents();
    return qobject_cast<DataWindow*>(child(window));
}

QWidget* MainWindowFixture::child(const QString& window) const {
    return main ? main->child(window) : nullptr;
}

QList<QVariantMap> MainWindowFixture::storedRows(const char* sqlText) const {
    Recordset rows = folder->openSecondConnection().query(sqlText);
    QList<QVariantMap> out;
    for (const QVariantList& row : rows.rows()) {
        QVariantMap m;
        // Each value is keyed by its column's name; QList::value gives an invalid QVariant where a
        // row is shorter than the column list.
        for (int c = 0; c < rows.columns().size(); ++c) m.insert(rows.columns()[c], row.value(c));
        out << m;
    }
    return out;
}
