// The Enter chain and the "YES" check boxes.

#include "KitTestWindow.h"

#include "kit/Look.h"
#include "kit/YesCheckBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Shorthand for the application's focus widget, which is where these tests send their key clicks.
QWidget* focused() {
    return QApplication::focusWidget();
}

// The widget that shows as focused: the field itself for a list or a date picker whose inner
// editor holds the focus.
QWidget* focusedField() {
    // Climbs from an inner editor to its QComboBox or QAbstractSpinBox parent. A QDateEdit is a
    // spin box, so its inner line edit maps back to the date field.
    QWidget* f = focused();
    while (f && f->parentWidget() && (qobject_cast<QComboBox*>(f->parentWidget()) ||
                                      qobject_cast<QAbstractSpinBox*>(f->parentWidget())))
        f = f->parentWidget();
    return f;
}

// Compares RGB exactly and ignores alpha. It scans the whole image, so it only shows that the
// colour appears somewhere in it.
bool hasPixelOf(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == color.rgb()) return true;
    return false;
}

// One Enter step: with the focus on from, Enter should land on to.
struct EnterCase {
    const char* from;
    const char* to;
};

// The window's fixed order: the text boxes, the two drop-down lists, the date picker, Save.
const EnterCase kOrder[] = {
    {"txtBox_0", "txtBox_1"}, {"txtBox_1", "txtBox_2"}, {"txtBox_2", "txtBox_3"}, {"txtBox_3", "cboBox_0"},
    {"cboBox_0", "cboBox_1"}, {"cboBox_1", "datBox_0"}, {"datBox_0", "cmdSave"},
};

// The parameter is the selectOnArrival flag passed to open(). The false and true runs walk the
// same chain.
class EnterChain : public KitTest, public ::testing::WithParamInterface<bool> {};

}  // namespace

// Every field is filled first, so the selection check and the unchanged-text check have text to
// look at.
TEST_P(EnterChain, MovesToTheNextFieldSwallowsEnterAndSelectsWhenAsked) {
    const bool select = GetParam();
    open(select);
    for (int i = 0; i < 4; ++i) w->txtBox(i)->setText(QString("text %1").arg(i));
    w->cboBox(1)->setEditText("Condo");
    // A swallowed Enter never reaches the field.
    int reached = 0;
    // findChildren searches recursively, so the inner line edit of the editable list is counted
    // too. Any Enter that leaks through to a field makes reached nonzero.
    for (QLineEdit* edit : w->findChildren<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::returnPressed, [&] { ++reached; });

    for (const EnterCase& c : kOrder) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        QWidget* from = w->findChild<QWidget*>(c.from);
        QWidget* to = w->findChild<QWidget*>(c.to);
        // Focus is set directly on each from field, so a broken link does not throw off the steps
        // after it.
        from->setFocus();
        ASSERT_EQ(focusedField(), from);
        // The key goes to the real focus widget, which for a list or the date picker is its inner
        // editor and not the field.
        QTest::keyClick(focused(), Qt::Key_Return);
        EXPECT_EQ(focusedField(), to);
        if (auto* edit = qobject_cast<QLineEdit*>(to)) {
            // Selection is checked only when the target is a line edit; the lists, the date picker
            // and Save are skipped.
            EXPECT_EQ(edit->hasSelectedText(), select);
            if (select) {
                EXPECT_EQ(edit->selectedText(), edit->text());
            }
        }
    }
    EXPECT_EQ(w->saves, 0) << "Enter moves to Save without pressing it";
    EXPECT_EQ(reached, 0);
    EXPECT_TRUE(boxes->empty());
    // Enter leaves no character and changes no text.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w->txtBox(i)->text(), QString("text %1").arg(i));
    EXPECT_EQ(w->cboBox(1)->currentText(), "Condo");
}

// The name generator gives each instance a readable suffix in place of the numeric index.
INSTANTIATE_TEST_SUITE_P(Kit, EnterChain, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SelectingNextText" : "NotSelecting"; });

TEST_F(KitTest, KeypadEnterWorksAndOtherKeysReachTheField) {
    open();
    w->txtBox(0)->setFocus();
    QTest::keyClicks(w->txtBox(0), "ab");
    EXPECT_EQ(w->txtBox(0)->text(), "ab");
    // Keypad Enter arrives as Key_Enter with KeypadModifier and must follow the same chain as
    // Return.
    QTest::keyClick(w->txtBox(0), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(focused(), w->txtBox(1));
    QTest::keyClick(w->txtBox(1), Qt::Key_Tab);
    EXPECT_EQ(focused(), w->txtBox(2)) << "Tab keeps its own order";
    // Enter in a field without a link stays with the control: a check box keeps the focus.
    w->chkBox(0)->setFocus();
    QTest::keyClick(w->chkBox(0), Qt::Key_Return);
    EXPECT_EQ(focused(), w->chkBox(0));
    EXPECT_FALSE(w->chkBox(0)->isChecked());
}

TEST_F(KitTest, EnterOnAFocusedButtonPressesIt) {
    open();
    w->txtBox(0)->setText("Shed");
    w->txtBox(1)->setText("12");
    w->cmdSave()->setFocus();
    QTest::keyClick(w->cmdSave(), Qt::Key_Return);
    EXPECT_EQ(w->saves, 1);
}

TEST_F(KitTest, ChainLinksCanSelectPerLinkOrRunTheWindowsAction) {
    open();
    int runs = 0;
    // link replaces the next field of txtBox(0) with txtBox(2) and asks for selection on that link
    // alone, whatever the setting for the whole window.
    w->enterChain().link(w->txtBox(0), w->txtBox(2), AdvanceFocusOnEnter::Arrival::Select);
    // onEnter replaces the move with a callback. The callback moves the focus itself, and passing
    // true to FocusField gives the selection checked below.
    w->enterChain().onEnter(w->cboBox(0), [&] {
        ++runs;
        FocusField(w->txtBox(3), true);
    });
    w->txtBox(2)->setText("12.5");
    w->txtBox(3)->setText("note");
    w->txtBox(0)->setFocus();
    QTest::keyClick(w->txtBox(0), Qt::Key_Return);
    EXPECT_EQ(focused(), w->txtBox(2));
    EXPECT_EQ(w->txtBox(2)->selectedText(), "12.5");
    w->cboBox(0)->setFocus();
    QTest::keyClick(w->cboBox(0), Qt::Key_Return);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(focused(), w->txtBox(3));
    EXPECT_EQ(w->txtBox(3)->selectedText(), "note");
    // The other links are left alone: txtBox(1) still leads to txtBox(2).
    EXPECT_EQ(w->enterChain().target(w->txtBox(1)), w->txtBox(2));
}

// The caption has three states: LabelBlue before it is ever focused, FocusBlue while focused, and
// Black once focus has left. Each state is checked both as a property and in the painted pixels.
TEST_F(KitTest, CheckBoxCaptionDarkBlueUntilFocusedBlueWhileFocusedBlackAfter) {
    open();
    YesCheckBox* vacant = w->chkBox(0);
    YesCheckBox* service = w->chkBox(1);
    EXPECT_EQ(vacant->captionColor(), Look::LabelBlue);
    EXPECT_TRUE(hasPixelOf(vacant->grab().toImage(), Look::LabelBlue));

    vacant->setFocus();
    EXPECT_EQ(vacant->captionColor(), Look::FocusBlue);
    EXPECT_TRUE(hasPixelOf(vacant->grab().toImage(), Look::FocusBlue));
    EXPECT_EQ(service->captionColor(), Look::LabelBlue);

    w->txtBox(0)->setFocus();
    EXPECT_EQ(vacant->captionColor(), Look::Black);
    EXPECT_TRUE(hasPixelOf(vacant->grab().toImage(), Look::Black));
    EXPECT_FALSE(hasPixelOf(vacant->grab().toImage(), Look::LabelBlue));

    // Clear does not bring the dark blue back; a box never focused keeps it.
    QTest::mouseClick(w->cmdClear(), Qt::LeftButton);
    EXPECT_EQ(vacant->captionColor(), Look::Black);
    EXPECT_EQ(service->captionColor(), Look::LabelBlue);
}

// Any change of checked state, whether by mouse, Space or code, moves the focus as set by
// PassFocusOnClick: Vacant to In Service, and In Service to Save.
TEST_F(KitTest, ClickOnCheckBoxPassesTheFocusOnWhicheverStateItTakes) {
    open();
    YesCheckBox* vacant = w->chkBox(0);
    YesCheckBox* service = w->chkBox(1);
    QTest::mouseClick(vacant, Qt::LeftButton, {}, QPoint(8, vacant->height() / 2));
    EXPECT_TRUE(vacant->isChecked());
    EXPECT_EQ(focused(), service);
    EXPECT_EQ(vacant->captionColor(), Look::Black);
    EXPECT_EQ(service->captionColor(), Look::FocusBlue);

    QTest::keyClick(service, Qt::Key_Space);
    EXPECT_TRUE(service->isChecked());
    EXPECT_EQ(focused(), w->cmdSave());
    // Moving the focus to Save this way does not press it.
    EXPECT_EQ(w->saves, 0);

    // Unchecking passes it on too.
    vacant->setFocus();
    QTest::keyClick(vacant, Qt::Key_Space);
    EXPECT_FALSE(vacant->isChecked());
    EXPECT_EQ(focused(), service);

    // So does a change of value by the window's own code; the same value again is no click.
    w->txtBox(0)->setFocus();
    vacant->setChecked(true);
    EXPECT_EQ(focused(), service);
    w->txtBox(0)->setFocus();
    // setChecked with the value the box already has is not a change, so the focus stays where it
    // is.
    vacant->setChecked(true);
    EXPECT_EQ(focused(), w->txtBox(0));
}
