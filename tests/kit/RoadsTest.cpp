// The message roads every save shares, with their exact boxes.

#include "KitTestWindow.h"

#include "kit/MessageRoads.h"
#include "kit/YesCheckBox.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

void fillValid(KitTestWindow* w) {
    w->txtBox(0)->setText("  Shed ");
    w->txtBox(1)->setText("120");
    w->txtBox(3)->setText("dry");
    w->chkBox(0)->setChecked(true);
}

}  // namespace

TEST(AskAnotherRecord, IsAYesNoQuestionWithNoAsDefault) {
    MsgRecorder boxes;
    boxes.answer(Msg::Yes);
    EXPECT_TRUE(AskAnotherRecord("Record Saved Successfully", "Building Record Saved! ",
                                 "Do you want to add another Building record? "));
    const Msg::Shown box = boxes.last();
    EXPECT_EQ(box.text, "Building Record Saved! \n\nDo you want to add another Building record? ");
    EXPECT_EQ(box.title, "Record Saved Successfully");
    EXPECT_EQ(box.buttons, Msg::YesNo);
    EXPECT_EQ(box.icon, Msg::Question);
    EXPECT_EQ(box.defaultAnswer(), Msg::No);
    boxes.answer(Msg::No);
    EXPECT_FALSE(AskAnotherRecord("Record Removed Successfully", "Unit Record Deleted! ",
                                  "Do you want to delete another Unit record? "));
    EXPECT_FALSE(AskAnotherRecord("t", "a", "b")) << "the default button is No";
}

TEST_F(KitTest, SuccessfulSaveAsksAndYesClearsForAnotherRecord) {
    open();
    fillValid(w.get());
    w->buildings->selectIndex(2);
    w->chkBox(0)->setFocus();  // the caption turns blue, then black: Clear leaves that
    boxes->answer(Msg::Yes);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Thing Record Saved! \n\nDo you want to add another Thing record? ");
    EXPECT_EQ(boxes->last().title, "Record Saved Successfully");
    EXPECT_EQ(boxes->last().icon, Msg::Question);
    EXPECT_EQ(boxes->last().defaultAnswer(), Msg::No);
    EXPECT_TRUE(w->isVisible());
    for (QLineEdit* box : w->txtBoxes()) EXPECT_EQ(box->text(), "");
    EXPECT_FALSE(w->chkBox(0)->isChecked());
    EXPECT_EQ(w->cboBox(2)->currentText(), "B-1") << "Clear put the picker on its first entry";
    EXPECT_EQ(QApplication::focusWidget(), w->txtBox(0));
    EXPECT_EQ(ScreenPointer(), Pointer::Default);
}

TEST_F(KitTest, SuccessfulSaveAnsweredNoClosesTheWindow) {
    open();
    fillValid(w.get());
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);  // the default answer, No
    EXPECT_EQ(boxes->count(), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->txtBox(0)->text(), "Shed") << "trimmed, then closed as it was";
}

TEST_F(KitTest, RefusedSaveShowsTheRefusalAndKeepsTheContents) {
    open();
    fillValid(w.get());
    w->store = [] { return false; };
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Thing Record was NOT Saved! ");
    EXPECT_EQ(boxes->last().title, "Tenvora  ERROR");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtBox(3)->text(), "dry");
    EXPECT_TRUE(w->chkBox(0)->isChecked());
}

TEST_F(KitTest, ErrorInTheSaveShowsTheSaveErrorBoxWithTheDefaultPointer) {
    open();
    fillValid(w.get());
    w->store = []() -> bool {
        SetScreenPointer(Pointer::Hourglass);
        throw RunError(6, "Overflow");
    };
    // A box of our own that also notes the pointer while the box is up.
    QList<Msg::Shown> seen;
    Pointer pointerAtBox = Pointer::Hourglass;
    Msg::setResponder([&](const Msg::Shown& shown) {
        seen << shown;
        pointerAtBox = ScreenPointer();
        return Msg::OK;
    });
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.last().text, "Error: 6 - Overflow");
    EXPECT_EQ(seen.last().title, "Tenvora");
    EXPECT_EQ(seen.last().icon, Msg::NoIcon);
    EXPECT_EQ(seen.last().buttons, Msg::OKOnly);
    EXPECT_EQ(pointerAtBox, Pointer::Default);
    EXPECT_EQ(ScreenPointer(), Pointer::Default);
    EXPECT_EQ(w->saves, 0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(KitTest, ValidationFailureNamesTheFieldAndPutsTheFocusThere) {
    open();
    struct Case {
        const char* name;
        const char* square;
        const char* message;
        int field;
        bool selected;
    };
    const Case cases[] = {
        {"   ", "12", "Name is missing! ", 0, false},  // blanks only: empty after trimming
        {"Shed", "abc", "Square Feet field must contain numbers only! ", 1, true},
        {"Shed", "", "Square Feet field must contain numbers only! ", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        boxes->clear();
        w->txtBox(0)->setText(c.name);
        w->txtBox(1)->setText(c.square);
        SetScreenPointer(Pointer::Hourglass);
        QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().text, c.message);
        EXPECT_EQ(boxes->last().title, "Tenvora");
        EXPECT_EQ(boxes->last().icon, Msg::Critical);
        EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
        EXPECT_EQ(ScreenPointer(), Pointer::Default);
        EXPECT_EQ(QApplication::focusWidget(), w->txtBox(c.field));
        EXPECT_EQ(w->txtBox(c.field)->hasSelectedText(), c.selected && !w->txtBox(c.field)->text().isEmpty());
        if (c.selected) {
            EXPECT_EQ(w->txtBox(c.field)->selectedText(), w->txtBox(c.field)->text());
        }
    }
    EXPECT_EQ(w->saves, 0) << "nothing went to the store";
}

TEST_F(KitTest, DeleteWithoutAChosenRecordSaysSo) {
    open();
    w->LoadList({{"T-1", "Shed", "90", "650"}});
    w->txtBox(0)->setText("typed");
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "No Thing Record Selected! ");
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(w->lvThings->rowCount(), 1);

    w->lblID->setText("T-1");
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    EXPECT_EQ(boxes->count(), 1);
    EXPECT_EQ(w->lvThings->rowCount(), 0);
}

TEST(PassOver, DropsTheErrorOfOneStep) {
    int after = 0;
    EXPECT_FALSE(PassOver([] { throw RunError(53, "File not found"); }));
    EXPECT_TRUE(PassOver([&] { ++after; }));
    EXPECT_EQ(after, 1);
}

TEST(ShowNotice, UsesTheApplicationTitleUnlessGivenOne) {
    MsgRecorder boxes;
    ShowNotice("No Building Records Were Found! ", Msg::Exclamation);
    EXPECT_EQ(boxes.last().title, "Tenvora");
    EXPECT_EQ(boxes.last().icon, Msg::Exclamation);
    ShowNotice("Alpha has no vacant units available! ", Msg::Exclamation, "NO VACANCY");
    EXPECT_EQ(boxes.last().title, "NO VACANCY");
    EXPECT_EQ(boxes.last().buttons, Msg::OKOnly);
}
