// The message roads every save shares, with their exact boxes.

#include "KitTestWindow.h"

#include "kit/MessageRoads.h"
#include "kit/YesCheckBox.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "support/ForwardingStore.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Values that pass the thing's checks: the name carries blanks that the save trims and the square
// feet is a number.
void fillValid(KitTestWindow* w) {
    w->txtBox(0)->setText("  Shed ");
    w->txtBox(1)->setText("120");
    w->txtBox(3)->setText("dry");
    w->chkBox(0)->setChecked(true);
}

// A store that kept the last added record under `kept`, whatever number the window sent.
struct KeepingStore : ForwardingStore {
    using ForwardingStore::ForwardingStore;
    // Static so a test can set it before the window saves through a store it never sees directly.
    static inline QString kept;
    // Answers whatever was set in kept, so a case controls which identifier the save hands on.
    QString LastStoredID() override { return kept; }
};

}  // namespace

// The success text and the question are joined by a blank line; Yes gives true and No gives false.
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
    // The third call is expected to give false as well, which the message puts down to No being
    // the default button.
    EXPECT_FALSE(AskAnotherRecord("t", "a", "b")) << "the default button is No";
}

// With Yes, the window stays open and is cleared: empty boxes, check box unchecked, the hidden
// building list back on its first entry, focus on the first box and the default pointer.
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

// No answer is queued, so the question takes its default No and the window closes; the name was
// trimmed before it closed.
TEST_F(KitTest, SuccessfulSaveAnsweredNoClosesTheWindow) {
    open();
    fillValid(w.get());
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);  // the default answer, No
    EXPECT_EQ(boxes->count(), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->txtBox(0)->text(), "Shed") << "trimmed, then closed as it was";
}

// A refusal shows one OK-only critical box whose title ends in ERROR, and keeps everything typed.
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

// The print offer receives the store's identifier after an add, or lblID after an update, and only
// once the question has been answered.
TEST_F(KitTest, PrintOfferIsHandedTheIdentifierTheStoreKept) {
    struct Case {
        const char* name;
        bool update;          // the road names the record by lblID
        const char* kept;     // what the store says it kept the record under
        Msg::Answer another;  // the answer to the question
        const char* offered;  // nullptr: no offer
    };
    const Case cases[] = {
        {"an add answered No", false, "T-8", Msg::No, "T-8"},
        {"an add answered Yes", false, "T-8", Msg::Yes, "T-8"},
        {"an update, whose Yes clears lblID", true, "T-8", Msg::Yes, "T-2"},
        {"an add the store cannot name", false, "", Msg::No, nullptr},
    };
    // Declared before the loop, so one override covers every case.
    StoreOverride<KeepingStore> store;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a fresh window, so no state carries over from the case before it.
        open();
        KeepingStore::kept = c.kept;
        QStringList offered;
        bool openAtOffer = false;
        // At the offer, one box (the question) has been shown and the window is still open, so the
        // offer falls between the answer and any close.
        int boxesAtOffer = 0;
        w->road.print = {.offer =
                             [&](const QString& id) {
                                 offered << id;
                                 openAtOffer = w->isVisible();
                                 boxesAtOffer = boxes->count();
                             },
                         .updated = c.update ? w->lblID : nullptr};
        w->lblID->setText("T-2");
        fillValid(w.get());
        boxes->clear();
        boxes->answer(c.another);
        QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
        ASSERT_EQ(boxes->count(), 1);
        // The update case offers "T-2", the lblID set before saving, although its Yes then clears
        // lblID; an empty kept identifier means no offer.
        EXPECT_EQ(offered, c.offered ? QStringList{c.offered} : QStringList{});
        if (c.offered) {
            EXPECT_EQ(boxesAtOffer, 1) << "the offer comes after the question";
            EXPECT_TRUE(openAtOffer) << "and before No closes the window";
        }
        EXPECT_EQ(w->isVisible(), c.another == Msg::Yes);
    }
}

// reload loads the list again only after a stored save and reloadOnRefusal only after a refusal;
// each of the four cases sets one option and the opposite result once.
TEST_F(KitTest, ReloadOptionsLoadTheListAgainAfterTheirResult) {
    struct Case {
        bool reload, reloadOnRefusal, stored;
        int reloads;
    };
    const Case cases[] = {
        {true, false, true, 1},
        {true, false, false, 0},
        {false, true, false, 1},
        {false, true, true, 0},
    };
    for (const Case& c : cases) {
        // The trace prints the three flags run together, e.g. "100" for reload, no
        // reloadOnRefusal, refused.
        SCOPED_TRACE(testing::Message() << c.reload << c.reloadOnRefusal << c.stored);
        open();
        w->road.reload = c.reload;
        w->road.reloadOnRefusal = c.reloadOnRefusal;
        w->store = [&] { return c.stored; };
        fillValid(w.get());
        boxes->clear();
        boxes->answer(Msg::Yes);
        QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
        EXPECT_EQ(boxes->count(), 1);
        EXPECT_EQ(w->reloads, c.reloads);
    }
}

// The reason gives different text before and after a reload, so seeing the changed-list text
// proves it is asked after the list is loaded again.
TEST_F(KitTest, ARefusalsReasonIsAskedOnceTheListIsLoadedAgain) {
    open();
    fillValid(w.get());
    w->store = [] { return false; };
    w->road.reloadOnRefusal = true;
    w->road.refusalReason = [&] { return w->reloads == 1 ? QString("The list has changed. ") : QString("early"); };
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    // A non-empty reason follows the refusal after a blank line.
    EXPECT_EQ(boxes->last().text, "Thing Record was NOT Saved! \n\nThe list has changed. ");
    EXPECT_EQ(boxes->last().title, "Tenvora  ERROR");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);

    w->road.refusalReason = [] { return QString(); };
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 2);
    // An empty reason leaves the refusal text alone.
    EXPECT_EQ(boxes->last().text, "Thing Record was NOT Saved! ") << "no reason, no blank line";
}

// With the Inform end there is one OK-only box and no question; a stored save closes the window,
// and a refusal calls the program's end once.
TEST_F(KitTest, InformingSaveClosesAndItsRefusalEndsTheProgram) {
    EndProgramObserver end;
    for (bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "stored" : "refused");
        open();
        w->road.end = SaveEnd::Inform;
        w->road.refusalEndsProgram = true;
        w->store = [stored] { return stored; };
        fillValid(w.get());
        boxes->clear();
        QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
        ASSERT_EQ(boxes->count(), 1) << "no question";
        EXPECT_EQ(boxes->last().text, stored ? "Thing Record Saved! " : "Thing Record was NOT Saved! ");
        EXPECT_EQ(boxes->last().title, "Tenvora");
        EXPECT_EQ(boxes->last().icon, stored ? Msg::Information : Msg::Critical);
        EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
        EXPECT_EQ(end.calls(), stored ? 0 : 1);
        if (stored) {
            EXPECT_FALSE(w->isVisible());
        }
    }
}

// The store sets the hourglass, then throws; the save shows "Error: number - text" without an icon
// after putting the pointer back to default.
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
    // This responder answers OK and notes the pointer at the moment the box is shown.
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
    // The error came before the count was raised, and the window stays open.
    EXPECT_EQ(w->saves, 0);
    EXPECT_TRUE(w->isVisible());
}

// Each failure shows one critical box naming the field, resets the pointer from the hourglass and
// moves the focus to the field.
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
        // A non-empty field's whole text is selected for the square feet cases; an empty field has
        // nothing to select.
        EXPECT_EQ(w->txtBox(c.field)->hasSelectedText(), c.selected && !w->txtBox(c.field)->text().isEmpty());
        if (c.selected) {
            EXPECT_EQ(w->txtBox(c.field)->selectedText(), w->txtBox(c.field)->text());
        }
    }
    // All three failures stopped before the store.
    EXPECT_EQ(w->saves, 0) << "nothing went to the store";
}

// With no lblID the delete only says so and the list keeps its row; once lblID holds T-1, the
// delete shows no box and removes the row.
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

// PassOver gives false when the step throws and true when it finishes.
TEST(PassOver, DropsTheErrorOfOneStep) {
    int after = 0;
    EXPECT_FALSE(PassOver([] { throw RunError(53, "File not found"); }));
    EXPECT_TRUE(PassOver([&] { ++after; }));
    EXPECT_EQ(after, 1);
}

// ShowNotice uses the application title unless one is given, with OK only.
TEST(ShowNotice, UsesTheApplicationTitleUnlessGivenOne) {
    MsgRecorder boxes;
    ShowNotice("No Building Records Were Found! ", Msg::Exclamation);
    EXPECT_EQ(boxes.last().title, "Tenvora");
    EXPECT_EQ(boxes.last().icon, Msg::Exclamation);
    ShowNotice("Alpha has no vacant units available! ", Msg::Exclamation, "NO VACANCY");
    EXPECT_EQ(boxes.last().title, "NO VACANCY");
    EXPECT_EQ(boxes.last().buttons, Msg::OKOnly);
}
