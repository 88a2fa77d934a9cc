/*
 * Builds a small data window for the kit tests, and the gtest fixture that creates it. The
 * constructor first lays out a record list, the field grid from a table, a rule, a hidden list, a
 * hidden ID label and the button row. It then wires the pickers, the Enter chain, focus passing
 * and tab order, which need those controls to exist already. Choosing a list row fills the fields
 * and focuses the first box, Save validates and stores through runSave, and Clear resets each
 * control inside PassOver. The fixture writes two icons before each test and destroys the window
 * before its base teardown.
 */
#include "KitTestWindow.h"

#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/YesCheckBox.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Text boxes default to column 0; the lists, the date picker and the check boxes sit in column 1.
// Indexes count within each kind, so Building and Unit Type are lists 0 and 1 while Vacant is
// check box 0.
const QList<Field> kThingTable{
    {" Name", 0, 40},
    {" Square Feet", 1, 25, Qt::AlignHCenter},
    {" Rental Rate", 2, 10, Qt::AlignRight},
    {.label = " Notes", .index = 3, .tooltip = " Anything else ", .labelTooltip = " Anything else "},
    {.label = " Building", .index = 0, .tooltip = " Select from drop-down list ", .column = 1, .kind = FieldKind::List},
    {.label = " Unit Type",
     .index = 1,
     .tooltip = " Select from drop-down list ",
     .column = 1,
     .kind = FieldKind::EditList,
     .items = {"Apartment - Single Unit", "Condo", "Loft"}},
    {.label = " Move In Date", .index = 0, .column = 1, .kind = FieldKind::Date},
    {.label = " Vacant", .index = 0, .column = 1, .kind = FieldKind::Check},
    {.label = " In Service",
     .index = 1,
     .tooltip = " Leave unchecked to indicate NO ",
     .column = 1,
     .kind = FieldKind::Check,
     .labelTooltip = " This unit is vacant and either occupied or available for occupacy "},
};

}  // namespace

KitTestWindow::KitTestWindow(bool selectOnArrival) : DataWindow("Kit Test") {
    // Column widths are given in points, so 40 points becomes 53 pixels.
    lvThings = addList("lvThings",
                       {{"ID", Points(40)},
                        {"NAME", Points(100)},
                        {"SQ FT", Points(40), Qt::AlignHCenter},
                        {"RATE", Points(50), Qt::AlignRight}},
                       1905);
    // Enter on a row chooses it, which reaches lvThings_Choose through the chosen signal.
    lvThings->setChooseOnEnter(true);
    connect(lvThings, &RecordList::chosen, this, &KitTestWindow::lvThings_Choose);

    // The three boxes show the list's Name, SqFeet and Rate.
    QList<Field> table = kThingTable;
    // Binds the first three text boxes to kThingFields[1] through [3]; Notes gets no record field.
    for (int i = 0; i < 3; ++i) table[i].record = kThingFields[i + 1];
    addFields(table);
    addRule();
    // Adds list index 2, hidden, which is used below as the identifier list behind cboBox(0).
    addHiddenList(2);
    lblID = addHiddenLabel("lblID");
    addButtons({Button::Save, Button::Delete, Button::Help, Button::Clear, Button::Exit});
    setHelpTopic("kit.htm");

    // The buildings picker pairs the visible list with the hidden one and is filled from the
    // Building and BuildingID columns. Each choice records the chosen index and the picker's
    // current id.
    buildings = new Picker(cboBox(0), cboBox(2));
    buildings->onChoose([this](int index) {
        buildingChoices << index;
        phonesShown << buildings->id();
    });
    Recordset list({"Building", "BuildingID"}, {{"Alpha", "B-1"}, {"Beta", "B-2"}, {"Gamma", "B-3"}});
    buildings->fill(list, "Building", "BuildingID");
    buildings->selectIndex(0);
    unitTypes = new Picker(cboBox(1));

    enterChain().setSelectOnArrival(selectOnArrival);
    // Links each widget to the next one in this list: text boxes 0 to 3, the two lists, the date
    // picker, then Save.
    enterChain().linkInOrder(txtBoxRange(0, 3) << cboBox(0) << cboBox(1) << datBox(0) << cmdSave());
    // The check boxes are not in the Enter chain; instead they pass the focus on whenever their
    // state changes.
    PassFocusOnClick(chkBox(0), chkBox(1));
    PassFocusOnClick(chkBox(1), cmdSave());
    setTabOrderList(QList<QWidget*>{lvThings} << txtBoxRange(0, 3) << cboBox(0) << cboBox(1) << datBox(0)
                                              << chkBoxRange(0, 1) << cmdSave() << cmdDelete() << cmdHelp()
                                              << cmdClear() << cmdExit());
    setFocusOnOpen(txtBox(0));

}

void KitTestWindow::LoadList(const QList<QVariantList>& rows) {
    Recordset result(kThingFields, rows);
    lvThings->fill(result, kThingFields);
}

void KitTestWindow::lvThings_Choose(int row) {
    TrapErrors(
        [&] {
            // A negative row becomes run error 91, so TrapErrors hands it to ShowErrorBox like any
            // other failure.
            if (row < 0) throw RunError(91, "Object variable or With block variable not set");
            SetScreenPointer(Pointer::Hourglass);
            SharedListItem = lvThings->selectedItem();
            // lblID keeps the chosen row's key, and onDelete checks it through
            // RequireChosenRecord.
            lblID->setText(lvThings->key(row));
            showRow(*lvThings, row);
            FocusField(txtBox(0), true);
            SetScreenPointer(Pointer::Default);
        },
        ShowErrorBox);
}

bool KitTestWindow::ValidateThing() {
    // Stops at the first failure: an empty name, or square feet not made only of digits. So "12"
    // passes, while "12.5" or an empty box fails.
    if (txtBox(0)->text().isEmpty()) return FailValidation(txtBox(0), "Name is missing! ");
    if (!QRegularExpression("^[0-9]+$").match(txtBox(1)->text()).hasMatch())
        return FailValidation(txtBox(1), "Square Feet field must contain numbers only! ", true);
    return true;
}

void KitTestWindow::onSave() {
    runSave(road, [this] {
        TrimFormTexts(this);
        if (!ValidateThing()) return Stored::Stopped;
        const bool saved = store();
        // saves counts every store attempt that passed validation, whether or not it succeeded.
        // Done, Refused and Stopped tell runSave how the attempt ended.
        ++saves;
        return saved ? Stored::Done : Stored::Refused;
    });
}

void KitTestWindow::onDelete() {
    if (!RequireChosenRecord(lblID, "No Thing Record Selected! ")) return;
    lvThings->clear();
}

void KitTestWindow::onClear() {
    // Text boxes, check boxes and both pickers are reset one by one, each inside PassOver. Then
    // the chosen key is cleared and the focus goes back to the first box.
    for (QLineEdit* box : txtBoxes()) PassOver([&] { box->clear(); });
    for (YesCheckBox* box : chkBoxes()) PassOver([&] { box->setChecked(false); });
    PassOver([&] { buildings->selectIndex(0); });
    PassOver([&] { unitTypes->selectIndex(0); });
    lblID->clear();
    FocusField(txtBox(0));
}

// ---- the fixture ----

void KitTest::writeIcon(const QString& path, const QColor& color) {
    // A 32-pixel square of one colour, saved as ICO. The tests read its centre to tell which file
    // was loaded.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(path, "ICO")) << path.toStdString();
}

void KitTest::SetUp() {
    // The base setup runs first, because folder is used right after it.
    WindowFixture::SetUp();
    writeIcon(folder->file("images/velmora.ico"), QColor(0, 128, 0));
    writeIcon(folder->file("images/help.ico"), QColor(200, 0, 0));
}

void KitTest::TearDown() {
    // The window is destroyed before the base teardown runs.
    w.reset();
    WindowFixture::TearDown();
}

void KitTest::open(bool selectOnArrival) {
    w = std::make_unique<KitTestWindow>(selectOnArrival);
    w->show();
    w->activateWindow();
    // Waits until the window is active, so the tests' focus checks and key clicks start from the
    // focus the window set on opening.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
}
