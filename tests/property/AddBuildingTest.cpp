// The building add window: its look, the checks, the save road and its boxes, Clear, Enter.
#include "BuildingFixture.h"

#include "kit/StatusPanels.h"
#include "property/frmAddBuilding.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

// open() reaches the window through the File menu item as a user would and keeps it in w, and
// save() clicks the Save button.
class AddBuilding : public BuildingFixture {
protected:
    frmAddBuilding* open() {
        // qobject_cast yields null if the child is some other window, which the EXPECT_NE reports.
        w = qobject_cast<frmAddBuilding*>(openByMenu("mnuFileAddBuilding", "frmAddBuilding"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    void save() { QTest::mouseClick(w->cmdSave(), Qt::LeftButton); }
    frmAddBuilding* w = nullptr;
};

// An add window that counts how often the save asks for a new identifier.
class CountingAddWindow : public frmAddBuilding {
public:
    int idsAsked = 0;
    // Counts each identifier request, so a test can show whether the save got that far before
    // failing.
    QString MakeBuildingID() override {
        ++idsAsked;
        return frmAddBuilding::MakeBuildingID();
    }
};

}  // namespace

TEST_F(AddBuilding, OpensFromTheFileMenuWithCaptionHeaderBoxesButtonsAndStatusBar) {
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), "Tenvora  2.1.0   Add Building");
    EXPECT_EQ(w->lblHeader()->text(), kBusiness);
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(frame, nullptr);
    // The frame must offer no maximize button.
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "a fixed-size window";
    // Expected label text and maxLength for each of the 20 boxes in index order, each label
    // starting with a space.
    const QList<QPair<QString, int>> want{
        {" Building Name", 40},        {" Building Owner", 40},         {" Address", 40},
        {" Address", 40},              {" City", 40},                   {" State / Prov", 40},
        {" Postal Code", 40},          {" Country", 40},                {" Manager / Agent", 40},
        {" Insured By", 40},           {" Square Feet In Building", 25}, {" Units In This Bulding", 10},
        {" Emergency Phone", 25},      {" Fire Department Phone", 25},  {" Police Department Phone", 25},
        {" Maintenance Phone", 25},    {" Manager Office Phone", 25},   {" Manager Cell Phone", 25},
        {" Manager FAX Phone", 25},    {" Owner Phone", 25}};
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        QLineEdit* box = w->txtBox(i);
        ASSERT_NE(w->labelOf(box), nullptr);
        EXPECT_EQ(w->labelOf(box)->text(), want[i].first);
        EXPECT_EQ(box->maxLength(), want[i].second);
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        // Boxes 0 to 9 on the left, 10 to 19 on the right, each below the one before.
        const QPoint at = box->mapTo(w, QPoint(0, 0));
        // i % 10 gives the left column twin, so box 13 must sit on the same row as box 3 and
        // further right.
        const QPoint leftTwin = w->txtBox(i % 10)->mapTo(w, QPoint(0, 0));
        if (i >= 10) {
            EXPECT_GT(at.x(), leftTwin.x());
            EXPECT_EQ(at.y(), leftTwin.y());
        }
        if (i % 10) {
            EXPECT_GT(at.y(), w->txtBox(i - 1)->mapTo(w, QPoint(0, 0)).y());
        }
    }
    QStringList buttons;
    int lastX = -1;
    // The buttons must run left to right in this order, and the window has no Delete button at
    // all.
    for (QPushButton* b : {w->cmdSave(), w->cmdHelp(), w->cmdClear(), w->cmdExit()}) {
        ASSERT_NE(b, nullptr);
        buttons << b->text();
        EXPECT_GT(b->mapTo(w, QPoint(0, 0)).x(), lastX);
        lastX = b->mapTo(w, QPoint(0, 0)).x();
    }
    EXPECT_EQ(buttons, (QStringList{"&Save", "&Help", "&Clear", "e&Xit"}));
    EXPECT_EQ(w->cmdDelete(), nullptr);
    EXPECT_EQ(w->statusPanels()->helpPanel()->text(), "Press F-1 For Help");
    // The first box holds the focus as soon as the window opens.
    EXPECT_TRUE(w->txtBox(0)->hasFocus());
}

class AddBuildingChecks : public AddBuilding, public testing::WithParamInterface<ValidationCase> {};

// Only the first failing check may speak: one Critical box with the case's message, focus on the
// offending box, and that box selected only when the case says so. The typed text is trimmed
// before the checks, and nothing is stored.
TEST_P(AddBuildingChecks, FirstFailureOnlyWithItsMessageAndFocus) {
    const ValidationCase& c = GetParam();
    ASSERT_TRUE(open());
    type(w, TypedToFail(c));
    save();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, c.addMessage);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
    QLineEdit* box = w->txtBox(c.box);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), QString(c.typed).trimmed()) << "the texts are trimmed before the checks";
    if (c.selects) {
        EXPECT_EQ(box->selectedText(), box->text());
    } else {
        EXPECT_FALSE(box->hasSelectedText());
    }
    EXPECT_TRUE(storedBuildings().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(InOrder, AddBuildingChecks, testing::ValuesIn(kValidationCases));

TEST_F(AddBuilding, SaveWithTheOptionalBoxesEmptyStoresTheRecordAndAsks) {
    ASSERT_TRUE(open());
    QStringList typed = ValidBuildingBoxes();
    // Boxes 3, 7, 9 and 12 to 19 are optional, and emptying them must not block the save.
    for (int i : {3, 7, 9, 12, 13, 14, 15, 16, 17, 18, 19}) typed[i].clear();
    typed[0] = "  Elm  Court  ";
    type(w, typed);
    // The answer is set before the click, because the question is asked during the save itself.
    boxes->answer(Msg::Yes);
    save();
    const QList<QVariantMap> rows = storedBuildings();
    ASSERT_EQ(rows.size(), 1);
    // The counter starts at 0, so the first record gets B-1.
    EXPECT_EQ(rows[0]["BuildingID"], "B-1");
    EXPECT_EQ(rows[0]["Building"], "Elm  Court") << "trimmed, inner blanks kept";
    EXPECT_EQ(rows[0]["Add2"], "");
    EXPECT_EQ(rows[0]["Phone4"], "");
    EXPECT_EQ(rows[0]["SqFeet"].toLongLong(), 12000);
    EXPECT_EQ(rows[0]["Units"].toLongLong(), 14);
    ASSERT_EQ(boxes->count(), 1);
    const Msg::Shown asked = boxes->last();
    EXPECT_EQ(asked.text, "Building Record Saved! \n\nDo you want to add another Building record? ");
    EXPECT_EQ(asked.title, "Record Saved Successfully");
    EXPECT_EQ(asked.icon, Msg::Question);
    EXPECT_EQ(asked.buttons, Msg::YesNo);
    // No is the default button, so a stray Enter does not start another record.
    EXPECT_EQ(asked.defaultAnswer(), Msg::No);
    // Yes: the window stays, empty, the focus in the first box.
    for (QLineEdit* box : w->txtBoxes()) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(w->txtBox(0)->hasFocus());
    EXPECT_EQ(child("frmAddBuilding"), w);
}

TEST_F(AddBuilding, NoAfterASaveClosesTheWindow) {
    ASSERT_TRUE(open());
    type(w, ValidBuildingBoxes());
    boxes->answer(Msg::No);
    save();
    // settle() runs before the lookup so that the window's close has taken effect.
    settle();
    EXPECT_EQ(child("frmAddBuilding"), nullptr);
    EXPECT_EQ(storedBuildings().size(), 1);
}

struct StoredNumbers {
    const char* sqFeet;
    const char* units;
    qint64 wantSqFeet;
    qint64 wantUnits;
};

class AddBuildingNumbers : public AddBuilding, public testing::WithParamInterface<StoredNumbers> {};

// 12.5 stores 12 and 13.5 stores 14 under half-to-even rounding. "1,250" drops its grouping comma,
// -3 keeps its sign, and 2147483647 is stored whole.
TEST_P(AddBuildingNumbers, StoredAsWholeNumbersHalfToEven) {
    const StoredNumbers& c = GetParam();
    ASSERT_TRUE(open());
    QStringList typed = ValidBuildingBoxes();
    typed[10] = c.sqFeet;
    typed[11] = c.units;
    type(w, typed);
    boxes->answer(Msg::Yes);
    save();
    const QList<QVariantMap> rows = storedBuildings();
    // On failure the texts of every box shown explain why no row was stored.
    ASSERT_EQ(rows.size(), 1) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(rows[0]["SqFeet"].toLongLong(), c.wantSqFeet);
    EXPECT_EQ(rows[0]["Units"].toLongLong(), c.wantUnits);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddBuildingNumbers,
                         testing::Values(StoredNumbers{"12.5", "13.5", 12, 14}, StoredNumbers{"13.5", "12.5", 14, 12},
                                         StoredNumbers{"1,250", "-3", 1250, -3},
                                         StoredNumbers{"2147483647", "0", 2147483647, 0}));

// Ten nines exceed 2147483647, so the save box shows error 6 before any identifier is requested.
// The failed save leaves the counter alone, and the corrected save still gets B-1.
TEST_F(AddBuilding, TenNinesInTheUnitsBoxEndInTheSaveErrorBoxBeforeTheCounterIsAsked) {
    main = std::make_unique<frmMain>();
    auto* counting = new CountingAddWindow;
    // showChild builds the window through the factory, so the frame hosts the counting subclass.
    main->showChild("frmAddBuilding", [counting] { return counting; });
    w = counting;
    QStringList typed = ValidBuildingBoxes();
    typed[11] = "9999999999";
    type(w, typed);
    save();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Error: 6 - Overflow");
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(counting->idsAsked, 0);
    EXPECT_TRUE(storedBuildings().isEmpty());
    EXPECT_EQ(w->txtBox(11)->text(), "9999999999") << "the window stays as it was";
    // A corrected box saves, with the first identifier.
    w->txtBox(11)->setText("10");
    save();
    EXPECT_EQ(counting->idsAsked, 1);
    ASSERT_EQ(storedBuildings().size(), 1);
    EXPECT_EQ(storedBuildings()[0]["BuildingID"], "B-1");
}

TEST_F(AddBuilding, IdentifierFollowsTheCounter) {
    ASSERT_TRUE(open());
    type(w, ValidBuildingBoxes());
    boxes->answer(Msg::Yes);
    save();
    // The identifier is the counter plus one: setting it to 41 makes the next record B-42.
    setBuildingCounter(41);
    type(w, ValidBuildingBoxes());
    boxes->answer(Msg::Yes);
    save();
    const QList<QVariantMap> rows = storedBuildings();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["BuildingID"], "B-1");
    EXPECT_EQ(rows[1]["BuildingID"], "B-42");
}

TEST_F(AddBuilding, StateZipAndCountryAreStoredUpperCasedWhileTheBoxesKeepWhatWasTyped) {
    ASSERT_TRUE(open());
    QStringList typed = ValidBuildingBoxes();
    typed[1] = "dana smith";
    typed[4] = "ottawa";
    typed[5] = "on";
    typed[6] = "k1a 0b1";
    typed[7] = "canada";
    typed[16] = "ext. nine";
    type(w, typed);
    // Watch the boxes as they are when the question comes.
    QStringList whenAsked;
    // The responder runs while the question is shown and records boxes 5 to 7 at that moment,
    // proving that upper-casing applies only to the stored values.
    Msg::setResponder([&](const Msg::Shown&) {
        for (int i : {5, 6, 7}) whenAsked << w->txtBox(i)->text();
        return Msg::Yes;
    });
    save();
    EXPECT_EQ(whenAsked, (QStringList{"on", "k1a 0b1", "canada"}));
    const QList<QVariantMap> rows = storedBuildings();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["State"], "ON");
    EXPECT_EQ(rows[0]["Zip"], "K1A 0B1");
    EXPECT_EQ(rows[0]["Country"], "CANADA");
    EXPECT_EQ(rows[0]["Owner"], "dana smith");
    EXPECT_EQ(rows[0]["City"], "ottawa");
    EXPECT_EQ(rows[0]["Phone1"], "ext. nine");
}

TEST_F(AddBuilding, AStoreRefusalKeepsTheBoxes) {
    // With the counter at 0, the new record's identifier collides with the seeded B-1, so the
    // store refuses it, the original Elm Court row survives, and the boxes keep what was typed.
    seedBuilding("B-1", ValidBuildingBoxes());  // the counter still says 0: the new B-1 is taken
    ASSERT_TRUE(open());
    QStringList typed = ValidBuildingBoxes();
    typed[0] = "Oak Row";
    type(w, typed);
    save();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Building Record was NOT Saved! ");
    EXPECT_EQ(boxes->last().title, "Tenvora  ERROR");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
    EXPECT_EQ(w->txtBox(0)->text(), "Oak Row");
    ASSERT_EQ(storedBuildings().size(), 1);
    EXPECT_EQ(storedBuildings()[0]["Building"], "Elm Court");
}

TEST_F(AddBuilding, ClearEmptiesEveryBoxAndFocusesTheFirst) {
    ASSERT_TRUE(open());
    type(w, ValidBuildingBoxes());
    QTest::mouseClick(w->cmdClear(), Qt::LeftButton);
    for (QLineEdit* box : w->txtBoxes()) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(w->txtBox(0)->hasFocus());
    // Clearing asks nothing and shows no box.
    EXPECT_TRUE(boxes->empty());
}

TEST_F(AddBuilding, EnterMovesAlongTheBoxesWithoutSelectingAndStopsOnSave) {
    ASSERT_TRUE(open());
    type(w, ValidBuildingBoxes());
    for (int i = 0; i < 19; ++i) {
        w->txtBox(i)->setFocus();
        // With the cursor mid-text, an unswallowed Enter could alter the box, so the unchanged
        // text proves Enter was consumed.
        w->txtBox(i)->setCursorPosition(1);
        press(w->txtBox(i), Qt::Key_Return);
        EXPECT_TRUE(w->txtBox(i + 1)->hasFocus()) << "Enter in box " << i;
        EXPECT_FALSE(w->txtBox(i + 1)->hasSelectedText()) << "box " << i + 1;
        EXPECT_EQ(w->txtBox(i)->text(), ValidBuildingBoxes()[i]) << "Enter is swallowed";
    }
    w->txtBox(19)->setFocus();
    // Keypad Enter in the last box moves the focus to Save without pressing it.
    press(w->txtBox(19), Qt::Key_Enter);
    EXPECT_TRUE(w->cmdSave()->hasFocus());
    EXPECT_TRUE(boxes->empty()) << "Save is not pressed";
    EXPECT_TRUE(storedBuildings().isEmpty());
    // Other keys reach the box.
    w->txtBox(3)->setFocus();
    // end(false) moves the cursor to the end without selecting, so X is appended to box 3's text
    // rather than replacing it.
    w->txtBox(3)->end(false);
    QTest::keyClick(w->txtBox(3), Qt::Key_X);
    EXPECT_EQ(w->txtBox(3)->text(), "Rear Lotx");
}

TEST_F(AddBuilding, TheUnitsBoxTakesTenCharacters) {
    ASSERT_TRUE(open());
    w->txtBox(11)->setFocus();
    // maxLength 10 drops the last two of the twelve keystrokes.
    QTest::keyClicks(w->txtBox(11), "123456789012");
    EXPECT_EQ(w->txtBox(11)->text(), "1234567890");
}
