// The keyboard of the main window with child windows open: the active child's buttons take
// their access keys before the menu bar; the menus stay reachable by the other letters and F10.
#include "kit/DataWindow.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"
#include "support/Fixtures.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class AccessKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        main = std::make_unique<frmMain>();
        main->resize(1000, 800);
        main->show();
        QApplication::setActiveWindow(main.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    void TearDown() override {
        closeMenus();
        main.reset();
        CompanySettings = {};
    }

    // A child window with one button per caption; a click on one is written to `pressed`.
    DataWindow* openChild(const QString& name, const QStringList& captions) {
        return main->showChild(name, [this, captions] {
            auto* window = new DataWindow("Keys");
            window->addFields({{" Name", 0, 40}});
            auto* row = new QWidget(window);
            auto* layout = new QHBoxLayout(row);
            for (const QString& caption : captions) {
                auto* button = new QPushButton(caption, row);
                layout->addWidget(button);
                QObject::connect(button, &QPushButton::clicked, [this, caption] { pressed << caption; });
            }
            window->body()->addWidget(row);
            window->setFocusOnOpen(window->txtBox(0));
            return window;
        });
    }

    // Types the key where the focus is, as a user would.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main.get();
        QTest::keyClick(target, key, modifiers);
    }

    // The menu that is open, by name; empty when none is.
    static QString openMenu() {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup->objectName() : QString();
    }
    static bool menuOpens(const QString& name) {
        return QTest::qWaitFor([&] { return openMenu() == name; }, 1000);
    }
    // Closes the open menus; the frame is the active window again.
    void closeMenus() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        if (!main) return;
        QApplication::setActiveWindow(main.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }

    QAction* item(const QString& name) const {
        for (QAction* a : main->findChildren<QAction*>())
            if (a->objectName() == name) return a;
        return nullptr;
    }

    TempAppFolder folder;
    MsgRecorder boxes;
    std::unique_ptr<frmMain> main;
    QStringList pressed;
};

struct KeyCase {
    const char* name;
    QStringList behind;   // the buttons of a child opened first, behind the active one
    QStringList buttons;  // the active child's buttons; no child when both lists are empty
    QString disabled;     // a caption of `buttons` whose button is disabled
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString wantPressed;  // the button the key presses, or empty
    QString wantMenu;     // the menu it opens, or empty
};

const KeyCase kKeyCases[] = {
    {"HelpButtonBeforeHelpMenu", {}, {"&Save", "&Help", "e&Xit"}, {}, Qt::Key_H, Qt::AltModifier, "&Help", {}},
    {"CloseOutBeforeWorkOrders", {}, {"Close &Out Account", "e&Xit"}, {}, Qt::Key_O, Qt::AltModifier,
     "Close &Out Account", {}},
    {"AmountDueBeforeAccounting", {}, {"&Amount Due"}, {}, Qt::Key_A, Qt::AltModifier, "&Amount Due", {}},
    {"AccountBalanceBeforeAccounting", {}, {"Click For &Account Balance"}, {}, Qt::Key_A, Qt::AltModifier,
     "Click For &Account Balance", {}},
    {"LowerCaseLetterInTheCaption", {}, {"e&Xit"}, {}, Qt::Key_X, Qt::AltModifier, "e&Xit", {}},
    {"MenuForALetterNoButtonHas", {}, {"&Save", "&Help"}, {}, Qt::Key_U, Qt::AltModifier, {}, "mnuUtils"},
    {"MenuWhenTheButtonIsDisabled", {}, {"&Save", "&Help"}, "&Help", Qt::Key_H, Qt::AltModifier, {}, "mnuHelp"},
    {"MenuWithoutAChildWindow", {}, {}, {}, Qt::Key_H, Qt::AltModifier, {}, "mnuHelp"},
    {"WindowBehindDoesNotTakeTheKey", {"&Help"}, {"&Save"}, {}, Qt::Key_H, Qt::AltModifier, {}, "mnuHelp"},
    {"AmpersandPairIsNoAccessKey", {}, {"Save && &Close"}, {}, Qt::Key_S, Qt::AltModifier, {}, {}},
    {"F10OpensTheFileMenu", {}, {"&Save", "&Help"}, {}, Qt::Key_F10, Qt::NoModifier, {}, "mnuFile"},
    {"F10WithoutAChildWindow", {}, {}, {}, Qt::Key_F10, Qt::NoModifier, {}, "mnuFile"},
};

TEST_F(AccessKeysTest, ActiveChildsButtonsBeforeTheMenuBar) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        if (!c.behind.isEmpty()) openChild("frmBehind", c.behind);
        if (!c.buttons.isEmpty()) {
            DataWindow* child = openChild("frmKeys", c.buttons);
            for (QPushButton* b : child->findChildren<QPushButton*>())
                b->setEnabled(b->text() != c.disabled);
            ASSERT_EQ(QApplication::focusWidget(), child->txtBox(0));
        }
        pressed.clear();
        type(c.key, c.modifiers);
        if (!c.wantMenu.isEmpty()) {
            EXPECT_TRUE(menuOpens(c.wantMenu)) << "open: " << openMenu().toStdString();
        } else {
            QTest::qWait(50);
            EXPECT_EQ(openMenu(), QString());
        }
        EXPECT_EQ(pressed, c.wantPressed.isEmpty() ? QStringList{} : QStringList{c.wantPressed});
        closeMenus();
        main->workspace()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AccessKeysTest, ButtonsSharingALetterTakeTheFocusInTurn) {
    DataWindow* child = openChild("frmKeys", {"&Amount Due", "&Apply", "&Help"});
    const QList<QPushButton*> buttons = child->findChildren<QPushButton*>();
    type(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), buttons[0]);
    type(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), buttons[1]);
    type(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), buttons[0]);
    EXPECT_TRUE(pressed.isEmpty());
    EXPECT_EQ(openMenu(), QString());
}

// The real building window, opened by its menu command.
TEST_F(AccessKeysTest, AddBuildingHelpButtonTakesAltH) {
    LaunchRecorder launches;
    item("mnuFileAddBuilding")->trigger();
    QWidget* building = main->child("frmAddBuilding");
    ASSERT_NE(building, nullptr);
    auto* name = building->findChild<QLineEdit*>();
    ASSERT_EQ(QApplication::focusWidget(), name);

    type(Qt::Key_H, Qt::AltModifier);
    ASSERT_EQ(launches.launches().size(), 1);
    EXPECT_EQ(launches.launches()[0].arguments, QStringList{folder.file("help/buildings.htm")});
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cmdHelp");
    QTest::qWait(50);
    EXPECT_EQ(openMenu(), QString()) << "the Help menu stays closed";

    // Clear by its key; Utilities, which the window has no button for, opens its menu.
    name->setFocus();
    name->setText("Elm Court");
    type(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(name->text(), QString());
    type(Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(menuOpens("mnuUtils"));
    closeMenus();
    EXPECT_EQ(main->workspace()->subWindowList().size(), 1);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
