// The labelled grid built from a window's field table, and the control arrays it fills.

#include "KitTestWindow.h"

#include "kit/Look.h"
#include "kit/YesCheckBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace {

struct Row {
    const char* object;  // the field's objectName
    const char* label;
    int maxLength;       // text boxes only; -1 elsewhere
    Qt::Alignment align;
    const char* tooltip;
    const char* labelTooltip;
    // Field width in twips. The test converts it with Twips, so 4425 becomes 295 pixels and 1275
    // becomes 85.
    int widthTwips;
};

// The check boxes expect the narrower 1275-twip width. The text boxes carry their length limit,
// and the notes box expects 32767.
const Row kRows[] = {
    {"txtBox_0", " Name", 40, Qt::AlignLeft, "", "", 4425},
    {"txtBox_1", " Square Feet", 25, Qt::AlignHCenter, "", "", 4425},
    {"txtBox_2", " Rental Rate", 10, Qt::AlignRight, "", "", 4425},
    {"txtBox_3", " Notes", 32767, Qt::AlignLeft, " Anything else ", " Anything else ", 4425},
    {"cboBox_0", " Building", -1, Qt::AlignLeft, " Select from drop-down list ", "", 4425},
    {"cboBox_1", " Unit Type", -1, Qt::AlignLeft, " Select from drop-down list ", "", 4425},
    {"datBox_0", " Move In Date", -1, Qt::AlignLeft, "", "", 4425},
    {"chkBox_0", " Vacant", -1, Qt::AlignLeft, " Leave unchecked to indicate NO ", "", 1275},
    {"chkBox_1", " In Service", -1, Qt::AlignLeft, " Leave unchecked to indicate NO ",
     " This unit is vacant and either occupied or available for occupacy ", 1275},
};

}  // namespace

// Each row finds its field by objectName and then its label through labelOf. It checks the label's
// "lbl_" name, colours, box frame and tooltips, and the 360-twip height of both controls. Length,
// alignment and empty text are checked only for QLineEdit fields.
TEST_F(KitTest, FieldTableGivesLabelsLengthsAlignmentTooltipsAndSizes) {
    open();
    QStringList labelOrder;
    for (QLabel* l : w->labels()) labelOrder << l->text();
    QStringList tableOrder;
    for (const Row& row : kRows) tableOrder << row.label;
    EXPECT_EQ(labelOrder, tableOrder) << "the label array follows the table";

    for (const Row& row : kRows) {
        SCOPED_TRACE(row.object);
        QWidget* field = w->findChild<QWidget*>(row.object);
        ASSERT_NE(field, nullptr);
        QLabel* label = w->labelOf(field);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), row.label);
        EXPECT_EQ(label->objectName(), QString("lbl_") + row.object);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), Look::LabelBlue);
        EXPECT_EQ(label->palette().color(QPalette::Window), Look::White);
        EXPECT_EQ(label->frameShape(), QFrame::Box);
        EXPECT_EQ(label->lineWidth(), 1);
        EXPECT_EQ(label->toolTip(), row.labelTooltip);
        EXPECT_EQ(field->toolTip(), row.tooltip);
        EXPECT_EQ(field->width(), Twips(row.widthTwips));
        EXPECT_EQ(field->height(), Twips(360));
        EXPECT_EQ(label->height(), Twips(360));
        // A label may grow past 2175 twips (145 pixels) to fit its text, so only a minimum is
        // checked.
        EXPECT_GE(label->width(), Twips(2175));
        if (auto* box = qobject_cast<QLineEdit*>(field)) {
            EXPECT_EQ(box->maxLength(), row.maxLength);
            // Only the horizontal bits are compared, because a QLineEdit's alignment also holds a
            // vertical flag.
            EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, row.align);
            EXPECT_TRUE(box->text().isEmpty());
        }
    }
}

// Index 2 of the lists exists even though only two lists are visible: it is the hidden list added
// next to them.
TEST_F(KitTest, ControlArraysAreIndexedAsTheTableSays) {
    open();
    EXPECT_EQ(w->txtBoxes().size(), 4);
    EXPECT_EQ(w->txtBoxes().value(2), w->txtBox(2));
    EXPECT_EQ(w->chkBoxes().size(), 2);
    EXPECT_EQ(w->chkBox(1)->text(), "YES");
    EXPECT_FALSE(w->chkBox(1)->isChecked());
    EXPECT_FALSE(w->cboBox(0)->isEditable());
    EXPECT_TRUE(w->cboBox(1)->isEditable());
    EXPECT_EQ(w->cboBox(1)->count(), 3);
    EXPECT_EQ(w->cboBox(1)->itemText(2), "Loft");
    EXPECT_EQ(w->cboBox(1)->currentText(), "") << "drop-down lists open without a choice";
    EXPECT_TRUE(w->datBox(0)->calendarPopup());
    EXPECT_FALSE(w->cboBox(2)->isVisible()) << "the hidden identifier list";
    EXPECT_FALSE(w->lblID->isVisible());
    EXPECT_EQ(w->lblID->objectName(), "lblID");
    // txtBoxRange includes both ends, so (1, 2) gives two boxes.
    EXPECT_EQ(w->txtBoxRange(1, 2), (QList<QWidget*>{w->txtBox(1), w->txtBox(2)}));
    // An element the window does not have is error 340, as a missing control array element.
    EXPECT_EQ(RaisedError([&] { w->txtBox(4); }), 340);
    EXPECT_EQ(RaisedError([&] { w->chkBox(-1); }), 340);
    // A range that ends past the last index raises the same error as a single bad index.
    EXPECT_EQ(RaisedError([&] { w->txtBoxRange(2, 9); }), 340);
}

// flagText turns the checked state into "YES" or "NO", and a new box reads "NO".
TEST(YesCheckBox, StoresYesOrNo) {
    YesCheckBox box;
    EXPECT_EQ(box.flagText(), "NO");
    box.setFlagText("YES");
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(box.flagText(), "YES");
    box.setFlagText("Yes");  // only "YES" checks the box
    EXPECT_FALSE(box.isChecked());
}
