// The remove-authorized-user window: its list of users, Delete, Clear and Exit.
#include "kit/Picker.h"
#include "kit/StatusPanels.h"
#include "shell/frmDeleteUsers.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"
#include "support/Fixtures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Item texts in row order, so a whole list can be compared with a single QStringList.
QStringList entries(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
    return list;
}

// Each test gets an application folder, sets the global company settings, and gets a main window
// and a message recorder from open(). TearDown may run more than once, because resetting an empty
// pointer does nothing and the settings simply return to their defaults.
class DeleteUsersTest : public ::testing::Test {
protected:
    void SetUp() override { CompanySettings.Business = "Elm Court"; }
    void TearDown() override {
        main.reset();
        boxes.reset();
        CompanySettings = {};
    }

    // Users as the store's own table holds them, in the order given, with the ids U-1, U-2 ...
    // following those already stored.
    void seed(const QStringList& names) {
        sql::Database db = folder.openSecondConnection();
        // Ids continue from the row count. With Ann and Bob stored as U-1 and U-2, seeding Late
        // gives it U-3.
        const int stored = db.scalar("SELECT COUNT(*) FROM tblUsers").toInt();
        for (int i = 0; i < names.size(); ++i)
            db.exec("INSERT INTO tblUsers (UserID, UserName) VALUES (?, ?)",
                    {QString("U-%1").arg(stored + i + 1), names[i]});
    }
    // "U-1 Ann" for each stored user, read back through a second connection.
    QStringList storedUsers() const {
        sql::Database db = folder.openSecondConnection();
        // Ordered by id, so the expected lists follow the order the users were seeded in.
        Recordset rows = db.query("SELECT UserID, UserName FROM tblUsers ORDER BY UserID");
        QStringList list;
        for (const QVariantList& row : rows.rows()) list << row[0].toString() + " " + row[1].toString();
        return list;
    }

    QAction* menuItem() const {
        // Looked up by object name. Callers trigger the result without a check, so the item must
        // exist.
        for (QAction* a : main->findChildren<QAction*>())
            if (a->objectName() == "mnuUtilsRemoveUser") return a;
        return nullptr;
    }
    // Null when no child of that name exists or when it is not a frmDeleteUsers.
    frmDeleteUsers* window() const { return qobject_cast<frmDeleteUsers*>(main->child("frmDeleteUsers")); }
    bool windowGone() const {
        // Pending deferred deletes run first, so a window that closed through deleteLater is gone
        // from the lookup. Without this, a just-closed window would still be found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return main->child("frmDeleteUsers") == nullptr;
    }

    // The main window, active, with the window opened from its menu.
    frmDeleteUsers* open() {
        main = std::make_unique<frmMain>();
        main->resize(900, 700);
        main->show();
        main->activateWindow();
        // The window must be active before the keyboard tests send keys to its children. EXPECT is
        // used here and below instead of ASSERT, because gtest's fatal assertions work only in
        // functions that return void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
        // Made after the main window is built, so each test's box counts start at the menu
        // command.
        boxes = std::make_unique<MsgRecorder>();
        menuItem()->trigger();
        frmDeleteUsers* w = window();
        EXPECT_NE(w, nullptr);
        return w;
    }

    // Both lists must point at the same row: list 0 shows names and the hidden list 1 shows the
    // matching ids. Empty lists give index -1 and empty texts.
    void expectChosen(frmDeleteUsers* w, int index, const QString& name, const QString& id) {
        EXPECT_EQ(w->cboBox(0)->currentIndex(), index);
        EXPECT_EQ(w->cboBox(1)->currentIndex(), index);
        EXPECT_EQ(w->cboBox(0)->currentText(), name);
        EXPECT_EQ(w->cboBox(1)->currentText(), id);
    }

    TempAppFolder folder;
    std::unique_ptr<MsgRecorder> boxes;
    std::unique_ptr<frmMain> main;
};

// Besides the captions and texts, this checks that Save and Help are absent, the id list and its
// label are hidden, and the name list is not editable.
TEST_F(DeleteUsersTest, OpensFromTheMenuOnceWithItsOwnCaptionHeaderAndNote) {
    seed({"Ann", "Bob"});
    frmDeleteUsers* w = open();
    EXPECT_EQ(w->windowTitle(), "Tenvora  -  2.1.0   User LogIn");
    EXPECT_EQ(w->parentWidget()->windowTitle(), "Tenvora  -  2.1.0   User LogIn");
    EXPECT_FALSE(w->windowIcon().isNull());
    EXPECT_EQ(w->lblHeader()->text(), "Remove Authorized Users");
    EXPECT_FALSE(w->statusPanels()->isVisible());
    EXPECT_EQ(w->labelOf(w->cboBox(0))->text(), " Select User To Delete");
    EXPECT_EQ(w->lblNote()->text(),
              "If you wish to remove password protection from Tenvora you must delete ALL users including "
              "yourself.  If a user forgets their password that user must be deleted then added again at the "
              "Add Authorized User screen.  For security purposes any time a user is no longer an employee "
              "they should be removed from the database immediately.");
    EXPECT_EQ(w->cmdDelete()->text(), "&Delete");
    EXPECT_EQ(w->cmdClear()->text(), "&Clear");
    EXPECT_EQ(w->cmdExit()->text(), "e&Xit");
    EXPECT_EQ(w->cmdSave(), nullptr);
    EXPECT_EQ(w->cmdHelp(), nullptr);
    EXPECT_TRUE(w->cboBox(0)->isVisible());
    EXPECT_FALSE(w->cboBox(1)->isVisible());
    EXPECT_FALSE(w->lblID()->isVisible());
    EXPECT_FALSE(w->cboBox(0)->isEditable());
    EXPECT_EQ(entries(w->cboBox(0)), (QStringList{"Ann", "Bob"}));
    EXPECT_EQ(entries(w->cboBox(1)), (QStringList{"U-1", "U-2"}));
    expectChosen(w, 0, "Ann", "U-1");
    // Loading the lists leaves no shared result held.
    EXPECT_FALSE(SharedRecordset.has_value());

    // Opened again it comes to the front as it was; its Load does not run again.
    QTest::keyClick(w->cboBox(0), Qt::Key_Down);
    // Late is stored after the window opened. Late never appears and Bob stays chosen, which shows
    // the second trigger only raised the existing window.
    seed({"Late"});
    menuItem()->trigger();
    EXPECT_EQ(main->workspace()->subWindowList().size(), 1);
    EXPECT_EQ(window(), w);
    EXPECT_EQ(entries(w->cboBox(0)), (QStringList{"Ann", "Bob"}));
    expectChosen(w, 1, "Bob", "U-2");
    EXPECT_TRUE(boxes->empty());
}

TEST_F(DeleteUsersTest, WithoutUsersTheListsAreEmptyAndDeleteSaysSo) {
    frmDeleteUsers* w = open();
    EXPECT_EQ(w->cboBox(0)->count(), 0);
    EXPECT_EQ(w->cboBox(1)->count(), 0);
    // With empty lists nothing is chosen.
    expectChosen(w, -1, "", "");
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "No User Records were found to delete! ");
    EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
    EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_FALSE(windowGone());
    EXPECT_FALSE(SharedRecordset.has_value());
}

TEST_F(DeleteUsersTest, DeletingTheOnlyUserThenYesLeavesTheWindowOpenWithEmptyLists) {
    seed({"Ann"});
    frmDeleteUsers* w = open();
    // The answer given to the next question box.
    boxes->answer(Msg::Yes);
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Ann's User Record Deleted! \n\nDo you want to delete another User record? ");
    EXPECT_EQ(boxes->last().title, "Record Removed Successfully");
    EXPECT_EQ(boxes->last().icon, Msg::Question);
    EXPECT_EQ(boxes->last().buttons, Msg::YesNo);
    EXPECT_EQ(boxes->last().defaultButton, Msg::Default2);
    // The store is now empty, yet the window stays open with its lists refilled from the store.
    EXPECT_TRUE(storedUsers().isEmpty());
    EXPECT_FALSE(windowGone());
    EXPECT_EQ(w->cboBox(0)->count(), 0);
    EXPECT_EQ(w->cboBox(1)->count(), 0);

    // Nobody is left to delete.
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 2);
    EXPECT_EQ(boxes->last().text, "No User Records were found to delete! ");
}

TEST_F(DeleteUsersTest, NoAfterADeleteClosesTheWindowAndTheListHadBeenRefilled) {
    seed({"Ann", "Bob", "Cy"});
    frmDeleteUsers* w = open();
    // No closes the window. Only the start of the text is checked, because the rest is the
    // question.
    boxes->answer(Msg::No);
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().text.startsWith("Ann's User Record Deleted! "));
    EXPECT_EQ(storedUsers(), (QStringList{"U-2 Bob", "U-3 Cy"}));
    EXPECT_TRUE(windowGone());
}

TEST_F(DeleteUsersTest, ChoosingByKeyboardKeepsTheIdInStepAndDeletesThatUser) {
    seed({"Ann", "Bob", "Cy", "Dee"});
    frmDeleteUsers* w = open();
    // Each key and the row, name and id it must leave chosen. B jumps to Bob, the name starting
    // with that letter.
    struct Step {
        Qt::Key key;
        int index;
        const char* name;
        const char* id;
    };
    const Step steps[] = {
        {Qt::Key_Down, 1, "Bob", "U-2"}, {Qt::Key_Down, 2, "Cy", "U-3"}, {Qt::Key_End, 3, "Dee", "U-4"},
        {Qt::Key_Up, 2, "Cy", "U-3"},    {Qt::Key_Home, 0, "Ann", "U-1"}, {Qt::Key_B, 1, "Bob", "U-2"},
        {Qt::Key_Return, 1, "Bob", "U-2"},  // Enter does nothing of its own
    };
    for (const Step& s : steps) {
        // Names the failing step in the test output.
        SCOPED_TRACE(s.name);
        QTest::keyClick(w->cboBox(0), s.key);
        expectChosen(w, s.index, s.name, s.id);
    }
    EXPECT_TRUE(boxes->empty());

    boxes->answer(Msg::Yes);
    // Delete acts on the chosen row, Bob, not on the first row.
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().text.startsWith("Bob's User Record Deleted! "));
    EXPECT_EQ(storedUsers(), (QStringList{"U-1 Ann", "U-3 Cy", "U-4 Dee"}));
    // After Yes the lists are reloaded from the store and the first row is chosen again.
    EXPECT_EQ(entries(w->cboBox(0)), (QStringList{"Ann", "Cy", "Dee"}));
    EXPECT_EQ(entries(w->cboBox(1)), (QStringList{"U-1", "U-3", "U-4"}));
    expectChosen(w, 0, "Ann", "U-1");
}

TEST_F(DeleteUsersTest, ClearAfterChoosingTheThirdUserChoosesTheFirstInBothLists) {
    seed({"Ann", "Bob", "Cy"});
    frmDeleteUsers* w = open();
    QTest::keyClick(w->cboBox(0), Qt::Key_Down);
    QTest::keyClick(w->cboBox(0), Qt::Key_Down);
    expectChosen(w, 2, "Cy", "U-3");
    // Clear only moves both lists back to row 0.
    QTest::mouseClick(w->cmdClear(), Qt::LeftButton);
    expectChosen(w, 0, "Ann", "U-1");
    EXPECT_EQ(w->cboBox(0)->count(), 3) << "nothing is emptied";
    EXPECT_TRUE(boxes->empty());
}

// The store refuses after the name was chosen: the refusal names the user shown; an error of
// the store is named instead. The lists stay as they were.
TEST_F(DeleteUsersTest, ARefusalOrAStoreErrorInTheDeleteKeepsTheLists) {
    // Each case changes the store through a second connection after O'Brien is chosen and before
    // Delete is pressed.
    struct Case {
        const char* what;
        const char* sqlBeforeDelete;  // run through the second connection
        const char* text;
        int icon;
    };
    // The first case removes the chosen row, so the delete finds nothing. The second adds a
    // trigger that aborts every delete with the text kept, which then appears inside the error
    // box. The apostrophe in O'Brien appears unchanged in the refusal.
    const Case cases[] = {
        {"the user was removed meanwhile", "DELETE FROM tblUsers WHERE UserID = 'U-2'",
         "O'Brien's User Record was NOT Deleted! ", Msg::Exclamation},
        {"the delete raises an error",
         "CREATE TRIGGER keepUsers BEFORE DELETE ON tblUsers BEGIN SELECT RAISE(ABORT, 'kept'); END",
         "Error: 3709 - Running a statement: kept\n\nNothing was deleted.", Msg::NoIcon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case closes the previous case's window. The folder and its store last for the whole
        // test.
        TearDown();
        {
            // Users and the trigger left by the previous case are cleared, so seeding numbers the
            // three users U-1 to U-3 again and O'Brien is U-2. The braces close this connection
            // before the window opens.
            sql::Database db = folder.openSecondConnection();
            db.exec("DELETE FROM tblUsers");
            db.exec("DROP TRIGGER IF EXISTS keepUsers");
        }
        seed({"Ann", "O'Brien", "Cy"});
        frmDeleteUsers* w = open();
        // O'Brien is chosen before the store changes.
        QTest::keyClick(w->cboBox(0), Qt::Key_Down);
        folder.openSecondConnection().exec(c.sqlBeforeDelete);
        QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().text, c.text);
        EXPECT_EQ(boxes->last().icon, c.icon);
        EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
        EXPECT_EQ(boxes->last().title, "Tenvora");
        // Even when O'Brien is no longer stored, the lists are not reloaded after a failed delete.
        EXPECT_EQ(entries(w->cboBox(0)), (QStringList{"Ann", "O'Brien", "Cy"}));
        expectChosen(w, 1, "O'Brien", "U-2");
        EXPECT_FALSE(windowGone());
    }
}

TEST_F(DeleteUsersTest, AStoreThatCannotAnswerLeavesTheListsEmptyAndDeleteFindsNoUsers) {
    seed({"Ann"});
    // Removed before the window opens, so its Load meets the failure too.
    QFile::remove(folder.databasePath());  // every store call now fails
    frmDeleteUsers* w = open();
    // The failed load leaves both lists empty and shows no box, since the count below is still one
    // after Delete.
    EXPECT_EQ(w->cboBox(0)->count(), 0);
    EXPECT_EQ(w->cboBox(1)->count(), 0);
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "No User Records were found to delete! ");
    QTest::mouseClick(w->cmdClear(), Qt::LeftButton);
    // Clear on empty lists raises nothing.
    EXPECT_EQ(boxes->count(), 1);
    EXPECT_FALSE(windowGone());
}

TEST_F(DeleteUsersTest, ExitReleasesTheSharedResultAndClosesTheWindow) {
    seed({"Ann"});
    frmDeleteUsers* w = open();
    // The test sets this shared result itself, to see whether Exit releases it.
    SharedRecordset = Recordset({"X"}, {{1}});
    QTest::mouseClick(w->cmdExit(), Qt::LeftButton);
    EXPECT_FALSE(SharedRecordset.has_value());
    EXPECT_TRUE(windowGone());
    // Exit deletes nobody.
    EXPECT_EQ(storedUsers(), QStringList{"U-1 Ann"});
    EXPECT_TRUE(boxes->empty());
}

}  // namespace
