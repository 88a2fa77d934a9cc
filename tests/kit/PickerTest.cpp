// Pickers: the visible names and the hidden identifiers stay in step, whoever chooses.

#include "KitTestWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

}  // namespace

// On opening, the window chose the first building through the same handling a user's choice runs:
// one run at position 0, and that run already saw B-1 in the hidden list.
TEST_F(KitTest, LoadChoseTheFirstBuildingThroughTheChoiceHandling) {
    open();
    EXPECT_EQ(w->buildings->count(), 3);
    EXPECT_EQ(w->cboBox(0)->currentText(), "Alpha");
    EXPECT_EQ(w->cboBox(2)->currentText(), "B-1");
    EXPECT_EQ(w->buildingChoices, QList<int>{0});
    EXPECT_EQ(w->phonesShown, QStringList{"B-1"});
}

// The lists are cleared after opening, so run i of the table must be the (i + 1)th run of the
// handling.
TEST_F(KitTest, CodeChoosingByPositionOrTextKeepsTheHiddenListInStep) {
    open();
    w->buildingChoices.clear();
    w->phonesShown.clear();

    // Each case holds a way to choose, then the position, visible name and hidden identifier
    // expected afterwards.
    struct Case {
        std::function<void()> choose;
        int index;
        const char* name;
        const char* id;
    };
    const QList<Case> cases{
        {[&] { w->buildings->selectIndex(1); }, 1, "Beta", "B-2"},
        {[&] { w->buildings->selectIndex(1); }, 1, "Beta", "B-2"},  // the same entry again still runs
        {[&] { w->buildings->selectText("Gamma"); }, 2, "Gamma", "B-3"},
        {[&] { w->buildings->selectText("alpha"); }, 0, "Alpha", "B-1"},  // letter case ignored
        {[&] { w->buildings->selectIndex(-1); }, -1, "", ""},
    };
    // Every case checks the visible and hidden lists at the same position and the handling's last
    // record; position -1 leaves both empty and the identifier "".
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        cases[i].choose();
        EXPECT_EQ(w->buildings->index(), cases[i].index);
        EXPECT_EQ(w->cboBox(0)->currentText(), cases[i].name);
        EXPECT_EQ(w->cboBox(2)->currentIndex(), cases[i].index);
        EXPECT_EQ(w->buildings->id(), cases[i].id);
        EXPECT_EQ(w->buildingChoices.size(), i + 1) << "the choice handling ran";
        EXPECT_EQ(w->buildingChoices.last(), cases[i].index);
        EXPECT_EQ(w->phonesShown.last(), cases[i].id) << "the handling saw the hidden list in step";
    }
}

// Down moves from Alpha to Beta and runs the handling at 1 with the hidden list on B-2; the letter
// G then jumps to Gamma at 2.
TEST_F(KitTest, UserChoosingRunsTheSameHandling) {
    open();
    w->buildingChoices.clear();
    w->cboBox(0)->setFocus();
    QTest::keyClick(w->cboBox(0), Qt::Key_Down);
    EXPECT_EQ(w->buildingChoices, QList<int>{1});
    EXPECT_EQ(w->cboBox(2)->currentText(), "B-2");
    QTest::keyClick(w->cboBox(0), Qt::Key_G);  // a letter picks the entry it begins
    EXPECT_EQ(w->buildingChoices.last(), 2);
    EXPECT_EQ(w->buildings->id(), "B-3");
}

// Beta is chosen first so the test can see that a failed choice leaves B-2 in place.
TEST_F(KitTest, PositionsOutsideTheListAndTextsNotInAPickOnlyListAreErrors) {
    open();
    w->buildings->selectIndex(1);
    w->buildingChoices.clear();
    // Positions 3 and -2 lie outside the three entries and raise 380; a text not in the list
    // raises 383; none of them runs the handling.
    EXPECT_EQ(RaisedError([&] { w->buildings->selectIndex(3); }), 380);
    EXPECT_EQ(RaisedError([&] { w->buildings->selectIndex(-2); }), 380);
    EXPECT_EQ(RaisedError([&] { w->buildings->selectText("Delta"); }), 383);
    EXPECT_TRUE(w->buildingChoices.isEmpty()) << "nothing was chosen";
    EXPECT_EQ(w->buildings->id(), "B-2");

    // After clear() the list has no entries and no identifier; position 0 is then out of range
    // too, and add() places an entry without choosing it.
    w->buildings->clear();
    EXPECT_EQ(w->buildings->count(), 0);
    EXPECT_EQ(w->buildings->id(), "");
    EXPECT_EQ(RaisedError([&] { w->buildings->selectIndex(0); }), 380) << "the first entry of an empty list";
    w->buildings->add("Omega", "B-9");
    EXPECT_EQ(w->buildings->index(), -1) << "adding chooses nothing";
    EXPECT_EQ(w->buildings->id(), "");
}

// The editable unit-type picker gives a listed text its position (Condo at 1) and any other text
// -1 while still showing it; each call runs the handling.
TEST_F(KitTest, EditableListShowsATextThatIsNoEntryWithoutAPosition) {
    open();
    QList<int> choices;
    w->unitTypes->onChoose([&](int index) { choices << index; });
    w->unitTypes->selectText("Condo");
    EXPECT_EQ(w->unitTypes->index(), 1);
    w->unitTypes->selectText("Penthouse");
    EXPECT_EQ(w->unitTypes->index(), -1);
    EXPECT_EQ(w->cboBox(1)->currentText(), "Penthouse");
    EXPECT_EQ(choices, (QList<int>{1, -1}));

    // Typing runs the handling too, without a position, also when the text is an entry's start.
    w->unitTypes->selectIndex(0);
    w->cboBox(1)->setFocus();
    w->cboBox(1)->lineEdit()->selectAll();
    QTest::keyClicks(w->cboBox(1)->lineEdit(), "Lo");
    EXPECT_EQ(w->cboBox(1)->currentText(), "Lo");
    EXPECT_EQ(w->unitTypes->index(), -1);
    EXPECT_EQ(choices, (QList<int>{1, -1, 0, -1, -1}));
}

// An error thrown by the handling is passed over: RaisedError sees no error (0), the choice of B-3
// stands, and no box is shown.
TEST_F(KitTest, ErrorsOfTheChoiceHandlingArePassedOver) {
    open();
    w->buildings->onChoose([](int) { throw RunError(3021, "No current record"); });
    EXPECT_EQ(RaisedError([&] { w->buildings->selectIndex(2); }), 0);
    EXPECT_EQ(w->buildings->id(), "B-3");
    EXPECT_TRUE(boxes->empty());
}
