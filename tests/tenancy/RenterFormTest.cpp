// The renter form of both windows: its controls, the Enter walk, the check boxes' focus passing
// and the tab order, driven by keys as a user drives them.
#include "RenterFixture.h"

#include "kit/MaskedDateBox.h"
#include "kit/RecordList.h"
#include "tenancy/RenterRecord.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace RenterRecord;
using Variant = RenterWindow::Variant;

namespace {

// One building with two vacant, in-service units, so the building and unit lists have entries on
// both windows.
class RenterForm : public RenterTest {
protected:
    void SetUp() override {
        RenterTest::SetUp();
        const QString b1 = addBuilding("Maple Court");
        addUnit(b1, "Maple Court", "1A");
        addUnit(b1, "Maple Court", "1B");
    }
    RenterWindow* build(Variant v) {
        // The variant picks the window's layout and the title follows it; LoadBuildingCombo fills
        // the building list before any test reads it.
        auto* w = show(new RenterWindow(v, v == Variant::Add ? "Add Renter" : "Update Renter"));
        w->LoadBuildingCombo();
        return w;
    }
    // Every text box holds a text, so that a selection can be seen.
    static void fillBoxes(RenterWindow* w) {
        // Each box gets t plus the part of its object name after the first underscore, so
        // txtBox_12 holds t12; a box must have text before a whole-text selection can be told
        // apart from no selection.
        for (QLineEdit* box : w->txtBoxes()) box->setText(QStringLiteral("t") + box->objectName().section('_', 1));
    }
    // A null widget reads (none), so a missing focus shows plainly in a failed comparison.
    static QString nameOf(QWidget* w) { return w ? w->objectName() : QStringLiteral("(none)"); }
};

// A text box's label caption on each window, and its maximum length.
struct Caption {
    int box;
    const char* add;
    const char* update;
    int length;
};

// Only the rent box's caption differs between the windows; 32767 for other charges is the line
// edit's default length, left unchanged.
const Caption kCaptions[] = {
    {LName, " Last Name", " Last Name", 40},
    {MName, " Mid Name / Initial", " Mid Name / Initial", 40},
    {Add2, " Address", " Address", 40},
    {State, " State / Province", " State / Province", 40},
    {Phone1, " Telephone", " Telephone", 25},
    {SSN, " Social Security Number", " Social Security Number", 25},
    {DLState, " Driver License State/Prov", " Driver License State/Prov", 40},
    {ContactState, " Contact State / Prov", " Contact State / Prov", 40},
    {EmployerPhone, " Employer Telephone", " Employer Telephone", 40},
    {Spouse, " Spouse", " Spouse", 40},
    {Deposit, " Deposit Amount", " Deposit Amount", 10},
    {RentRate, " Rent", " Rent Amount", 10},
    {CreditCheckFee, " Credit Check fee", " Credit Check fee", 10},
    {SetupFee, " Processing Fee", " Processing Fee", 10},
    {OtherFee, " Other Charges", " Other Charges", 32767},
};

}  // namespace

TEST_F(RenterForm, BothVariantsHaveEveryControl) {
    for (Variant v : {Variant::Add, Variant::Update}) {
        const bool update = v == Variant::Update;
        SCOPED_TRACE(update ? "update" : "add");
        RenterWindow* w = build(v);
        for (const Caption& c : kCaptions) {
            SCOPED_TRACE(c.box);
            ASSERT_TRUE(w->labelOf(w->txtBox(c.box)));
            EXPECT_EQ(w->labelOf(w->txtBox(c.box))->text(), QString::fromUtf8(update ? c.update : c.add));
            EXPECT_EQ(w->txtBox(c.box)->maxLength(), c.length);
        }
        // Every charge box is right aligned and bold on both windows; only the size differs, 11.25
        // points on update and 12 on add.
        for (int b = kFirstChargeBox; b <= kLastChargeBox; ++b) {
            EXPECT_TRUE(w->txtBox(b)->alignment() & Qt::AlignRight);
            EXPECT_TRUE(w->txtBox(b)->font().bold());
            EXPECT_DOUBLE_EQ(w->txtBox(b)->font().pointSizeF(), update ? 11.25 : 12.0);
        }
        EXPECT_EQ(w->labelOf(w->dateOfBirthField())->text(), " Date of Birth");
        EXPECT_EQ(w->labelOf(w->mailBox())->text(), " Mail Box Number");
        EXPECT_TRUE(w->mailBox()->isVisible());
        EXPECT_TRUE(w->mailBox()->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(w->mailBox()->maxLength(), 10);
        // The mail box is box 31 on the update window and box 30 on add; on the update window box
        // 30 is a separate ten-character box.
        EXPECT_EQ(w->mailBox(), w->txtBox(update ? 31 : 30));
        EXPECT_EQ(w->labelOf(w->lblTax())->text(), " Tax");
        EXPECT_DOUBLE_EQ(w->lblTotal()->font().pointSizeF(), 14.25);
        EXPECT_TRUE(w->lblTotal()->alignment() & Qt::AlignRight);
        EXPECT_EQ(w->cmdTotal()->text(), "&Total Amount Due");
        EXPECT_EQ(w->labelOf(w->moveInDate())->text(), " Move In Date");

        // List 0 holds the pet types starting with Cat and list 2 holds seven unit types. The
        // building list is never editable, and the vacant-unit list is editable only on update.
        // Lists 4 and 5 stay hidden.
        EXPECT_EQ(Entries(w->cboBox(0)), RenterWindow::PetTypes());
        EXPECT_EQ(w->cboBox(0)->itemText(0), "Cat");
        EXPECT_EQ(w->cboBox(2)->itemText(0), "Apartment - Single Unit");
        EXPECT_EQ(w->cboBox(2)->count(), 7);
        EXPECT_TRUE(w->cboBox(0)->isEditable());
        EXPECT_FALSE(w->cboBox(1)->isEditable());
        EXPECT_EQ(w->cboBox(3)->isEditable(), update);
        for (int i : {0, 1, 2, 3}) EXPECT_EQ(w->cboBox(i)->toolTip(), " Select from drop-down list ");
        EXPECT_EQ(w->labelOf(w->cboBox(3))->text(), " Vacant Units");
        EXPECT_FALSE(w->cboBox(4)->isVisible());
        EXPECT_FALSE(w->cboBox(5)->isVisible());
        EXPECT_EQ(w->labelOf(w->chkBox(2))->text(), " Pets");

        // The update window has the renter list, the unit label and Delete but no masked date. The
        // add window has the masked date, blank except for its mask, with a format hint beside it.
        if (update) {
            EXPECT_EQ(w->mskBox(), nullptr);
            EXPECT_EQ(w->txtBox(30)->maxLength(), 10);
            EXPECT_TRUE(w->mailBox()->toolTip().isEmpty());
            EXPECT_TRUE(w->lvRenters()->isVisible());
            EXPECT_EQ(w->lvRenters()->toolTip(), " Click to select a Renter record ");
            EXPECT_TRUE(w->lblUnit()->isVisible());
            EXPECT_EQ(w->lblUnit()->toolTip(), " Unit occupied by the Renter ");
            EXPECT_DOUBLE_EQ(w->lblUnit()->font().pointSizeF(), 12.0);
            EXPECT_FALSE(w->lblID()->isVisible());
            EXPECT_FALSE(w->lblUID()->isVisible());
            EXPECT_TRUE(w->cmdDelete()->isVisible());
        } else {
            ASSERT_TRUE(w->mskBox());
            EXPECT_EQ(w->mskBox()->displayText(), "__/__/____");
            EXPECT_EQ(w->mailBox()->toolTip(), " Mail Box assigned to this Renter ");
            EXPECT_EQ(w->lvRenters(), nullptr);
            EXPECT_EQ(w->cmdDelete(), nullptr);
            EXPECT_TRUE(w->findChild<QLabel*>("lblDateHint")->isVisible());
            EXPECT_EQ(w->findChild<QLabel*>("lblDateHint")->text(), "MM/DD/YYYY");
        }
        // The buttons stand in a column at the right, Save at the top.
        EXPECT_EQ(w->cmdSave()->x(), w->cmdExit()->x());
        EXPECT_LT(w->cmdSave()->y(), w->cmdExit()->y());
        // Positions are mapped into the window's coordinates so that widgets with different
        // parents can be compared; Save must lie to the right of the total label.
        EXPECT_GT(w->cmdSave()->mapTo(w, QPoint()).x(), w->lblTotal()->mapTo(w, QPoint()).x());
    }
}

namespace {

// One Enter: the field, where the focus goes, and whether the receiving text is selected.
struct Step {
    const char* from;
    const char* to;
    // Checked only when the focus lands on a line edit: true means the whole of its text is
    // selected.
    bool selected;
};

// The date picker, the total button and the masked date are reached through the window's
// accessors; every other control is found by its object name.
QWidget* control(RenterWindow* w, const QString& name) {
    if (name == "datBox") return w->moveInDate();
    if (name == "cmdTotal") return w->cmdTotal();
    if (name == "mskBox") return w->mskBox();
    return w->findChild<QWidget*>(name);
}

}  // namespace

TEST_F(RenterForm, EnterWalksTheFormInItsOrder) {
    // On add no receiving text is selected. The masked date follows box 10, and the date picker
    // leads to the mail box, box 30, before box 23.
    const QList<Step> add{
        {"txtBox_0", "txtBox_1", false},  {"txtBox_9", "txtBox_10", false}, {"txtBox_10", "mskBox", false},
        {"txtBox_11", "txtBox_12", false}, {"txtBox_20", "txtBox_21", false}, {"txtBox_21", "chkBox_0", false},
        {"txtBox_22", "chkBox_1", false}, {"cboBox_0", "cboBox_1", false},   {"cboBox_2", "cboBox_3", false},
        {"cboBox_3", "datBox", false},    {"datBox", "txtBox_30", false},   {"txtBox_30", "txtBox_23", false},
        {"txtBox_23", "txtBox_24", false}, {"txtBox_28", "txtBox_29", false}, {"txtBox_29", "cmdTotal", false},
    };
    // On update, Enter selects the receiving text, except when it comes from the date picker,
    // which leads past the mail box straight to box 23. Box 30 follows box 10, where the add
    // window has its masked date.
    const QList<Step> update{
        {"txtBox_0", "txtBox_1", true},   {"txtBox_10", "txtBox_30", true}, {"txtBox_30", "txtBox_11", true},
        {"txtBox_20", "txtBox_21", true}, {"txtBox_21", "chkBox_0", false}, {"txtBox_22", "chkBox_1", false},
        {"cboBox_0", "cboBox_1", false},  {"cboBox_3", "datBox", false},    {"datBox", "txtBox_23", false},
        {"txtBox_31", "txtBox_23", true}, {"txtBox_23", "txtBox_24", true}, {"txtBox_29", "cmdTotal", false},
    };
    for (Variant v : {Variant::Add, Variant::Update}) {
        SCOPED_TRACE(v == Variant::Add ? "add" : "update");
        RenterWindow* w = build(v);
        fillBoxes(w);
        for (const Step& s : v == Variant::Add ? add : update) {
            SCOPED_TRACE(s.from);
            QWidget* from = control(w, s.from);
            ASSERT_TRUE(from);
            from->setFocus();
            // The key goes to whatever holds the focus, so on a drop-down list it reaches the
            // inner editor, as a user's key would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(nameOf(FocusedField()), nameOf(control(w, s.to)));
            if (auto* box = qobject_cast<QLineEdit*>(FocusedField())) {
                EXPECT_EQ(box->hasSelectedText() && box->selectedText() == box->text(), s.selected);
            }
        }
    }
}

// Enter on the masked date or on a check box leaves the focus where it is and does not tick the
// box.
TEST_F(RenterForm, EnterStopsAtTheMaskedBirthDateAndOnCheckBoxes) {
    RenterWindow* w = build(Variant::Add);
    w->mskBox()->setFocus();
    QTest::keyClick(w->mskBox(), Qt::Key_Return);
    EXPECT_EQ(FocusedField(), w->mskBox());
    w->chkBox(0)->setFocus();
    QTest::keyClick(w->chkBox(0), Qt::Key_Return);
    EXPECT_EQ(FocusedField(), w->chkBox(0));
    EXPECT_FALSE(w->chkBox(0)->isChecked());
}

TEST_F(RenterForm, CheckBoxesPassTheFocusOnWhicheverWayTheyTurn) {
    RenterWindow* w = build(Variant::Update);
    // Married passes the focus to the spouse box, Children passes it to Pets, and Pets passes it
    // to the pet-type list.
    const QList<QPair<QWidget*, QWidget*>> passes{
        {w->chkBox(0), w->txtBox(Spouse)}, {w->chkBox(1), w->chkBox(2)}, {w->chkBox(2), w->cboBox(0)}};
    // The second round unticks each box, and the focus must move on just the same.
    for (bool second : {false, true}) {
        for (const auto& [box, to] : passes) {
            SCOPED_TRACE(nameOf(box).toStdString() + (second ? " again" : ""));
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
            EXPECT_EQ(static_cast<QAbstractButton*>(box)->isChecked(), !second);
            EXPECT_EQ(FocusedField(), to);
        }
    }
}

// Enter from the other-charges box only reaches the total button; a second Enter presses it once,
// and the focus stays on it.
TEST_F(RenterForm, EnterOnTheTotalButtonPressesIt) {
    RenterWindow* w = build(Variant::Add);
    QSignalSpy pressed(w->cmdTotal(), &QPushButton::clicked);
    w->txtBox(OtherFee)->setFocus();
    QTest::keyClick(w->txtBox(OtherFee), Qt::Key_Return);
    ASSERT_EQ(FocusedField(), w->cmdTotal());
    EXPECT_EQ(pressed.count(), 0);  // reaching the button does not press it
    QTest::keyClick(w->cmdTotal(), Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(FocusedField(), w->cmdTotal());
}

TEST_F(RenterForm, ShiftTabLeavesTheDatePickerAtOnce) {
    for (Variant v : {Variant::Add, Variant::Update}) {
        SCOPED_TRACE(v == Variant::Update ? "update" : "add");
        RenterWindow* w = build(v);
        w->moveInDate()->setFocus();
        // One Shift+Tab from the date picker must land on the vacant-unit list that comes before
        // it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(FocusedField(), w->cboBox(3));
    }
}

TEST_F(RenterForm, TheMaskedBirthDateShowsItsDisplayFormWithoutTheFocus) {
    RenterWindow* w = build(Variant::Add);
    w->mskBox()->setFocus();
    QTest::keyClicks(w->mskBox(), "12a311990");  // the letter cannot be typed
    EXPECT_EQ(w->mskBox()->displayText(), "12/31/1990");
    w->txtBox(0)->setFocus();
    // Without the focus the date shows with dashes, while its masked text keeps the slashes.
    EXPECT_EQ(w->mskBox()->displayText(), "12-31-1990");
    EXPECT_EQ(w->mskBox()->maskedText(), "12/31/1990");
    w->mskBox()->setFocus();
    EXPECT_EQ(w->mskBox()->displayText(), "12/31/1990");
    w->mskBox()->clearDate();
    // Once cleared, the box shows only its blanks; in the mask, 9 stands for a digit and the
    // underscore after the semicolon is the blank.
    EXPECT_EQ(w->mskBox()->maskedText(), "__/__/____");
    EXPECT_EQ(w->mskBox()->inputMask(), "99/99/9999;_");
}

// Deposit 500 plus rent 500 makes 1000; at the fixture's 5.25% rate the tax is 52.50 and the total
// 1052.50. The unreadable pet fee adds nothing and raises no message.
TEST_F(RenterForm, TheTotalButtonShowsTheTaxAndTheTotalOfTheCharges) {
    for (Variant v : {Variant::Add, Variant::Update}) {
        SCOPED_TRACE(v == Variant::Add ? "add" : "update");
        RenterWindow* w = build(v);
        w->txtBox(Deposit)->setText("500");
        w->txtBox(RentRate)->setText("500");
        w->txtBox(PetFee)->setText("abc");  // adds nothing until a save refuses it
        // A second press gives the same texts, so pressing the button does not add up.
        for (int press = 0; press < 2; ++press) {
            w->cmdTotal()->click();
            EXPECT_EQ(w->lblTax()->text(), "52.50");
            EXPECT_EQ(w->lblTotal()->text(), "1052.50");
        }
        EXPECT_EQ(w->txtBox(Deposit)->text(), "500");  // the boxes keep what was typed
        EXPECT_TRUE(boxes->empty());
    }
}
