// Accounting > Rent Statements and Rent Payments open their windows once, with the list focused.
#include "AccountFixture.h"

#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>

namespace {

// Searches every QAction under the main window for the given object name and returns the first
// match, or nullptr when none has that name.
QAction* item(frmMain& w, const QString& name) {
    for (QAction* a : w.findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

}  // namespace

TEST_F(AccountWindowTest, AccountingCommandsOpenTheirWindows) {
    // One renter is stored first, so each list that opens must show exactly one row.
    addRenter();
    frmMain w;
    w.resize(1400, 1000);
    w.show();
    // The main window is made active before any command runs, because the focus checks below read
    // QApplication::focusWidget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const struct {
        const char* command;
        const char* window;
        const char* title;
    } commands[] = {
        {"mnuAcctgInvoice", "frmAddInvoice", "Tenvora  2.1.0   Add Rent Statement"},
        {"mnuAcctgPayment", "frmAddPayment", "Tenvora  2.1.0   Add Rent Payment"},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        item(w, c.command)->trigger();
        // The window a command opens is looked up by the name in the table and must be an
        // AccountWindow.
        auto* opened = qobject_cast<AccountWindow*>(w.child(c.window));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->windowTitle(), c.title);
        EXPECT_EQ(opened->lvRenters()->rowCount(), 1);
        EXPECT_EQ(QApplication::focusWidget(), opened->lvRenters());
        // A second opening brings the same window forward as it was.
        opened->txtBox(0)->setText("12");
        item(w, c.command)->trigger();
        // The second trigger must return the same object, and the text typed before it must still
        // be there.
        EXPECT_EQ(w.child(c.window), opened);
        EXPECT_EQ(opened->txtBox(0)->text(), "12");
    }
    // Each command runs twice but leaves only one subwindow, so the workspace holds two.
    EXPECT_EQ(w.workspace()->subWindowList().size(), 2);
    // No message box may have shown; if any did, their texts are printed joined on failure.
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
}
