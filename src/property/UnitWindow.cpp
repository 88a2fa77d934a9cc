/*
 * Builds the part of the form that the unit add window and the unit update window share, and the
 * logic both of them use. addUnitParts places three items in one row: the building and unit
 * fields, a framed picture, and the telephone and rent fields. Below that row it adds a rule, the
 * 24 flag check boxes, a hidden list and the buttons. It also records the save checks, hands the
 * building lists to a Picker that calls chooseBuilding, and links Enter and click focus. The field
 * tables come from small builders, and bound ties each text box to its record column. buildings_
 * and checks_ are set only in addUnitParts, so it must run before chooseBuilding, ValidateUnit or
 * clearUnitFields.
 */
#include "property/UnitWindow.h"

#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "kit/StoreLoad.h"
#include "kit/YesCheckBox.h"
#include "platform/Files.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

using namespace UnitRecord;

namespace {

// Shared by both combo boxes, the building list and the unit type.
const QString kPickTip = QStringLiteral(" Select from drop-down list ");
const QString kLevelTip = QStringLiteral(" Level this unit is located on ");
const QString kParkingTip = QStringLiteral(" Spaces allotted to this unit ");
// Used only as the label tooltip of the In Service flag in checkFields; no other check box gets
// one.
const QString kInServiceTip = QStringLiteral(" This unit is vacant and either occupied or available for occupacy ");

constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// Each box shows its column of the unit list; rent and deposit show as money.
QList<Field> bound(QList<Field> table) {
    // Only Text fields are touched, so List and EditList entries keep their own record. That is
    // why Unit Type sets "UnitType" itself and Building has none.
    for (Field& f : table) {
        if (f.kind != FieldKind::Text) continue;
        // The box index is mapped through ColumnOfBox to a position in ColumnNames. So a box's
        // column does not depend on where it sits in the table.
        f.record = ColumnNames()[ColumnOfBox(f.index)];
        // Only RentRate and Deposit become Money; every other text box keeps the format it came
        // with.
        if (f.index == RentRate || f.index == Deposit) f.format = FieldFormat::Money;
    }
    return table;
}

// Building and unit, left of the picture.
QList<Field> unitFields() {
    // Index 0 and 1 here are combo numbers (cboBox(0), cboBox(1)); the remaining entries use box
    // numbers. The positional entries fill label, index, maxLength and align in that order.
    return bound({
        {.label = " Building", .index = 0, .tooltip = kPickTip, .kind = FieldKind::List},
        {.label = " Unit Type", .index = 1, .tooltip = kPickTip, .kind = FieldKind::EditList,
         .items = UnitWindow::UnitTypes(), .record = QStringLiteral("UnitType")},
        {" Unit Number or Name", Unit, 25, kCentre},
        {" Square Feet", SqFeet, 25, kCentre},
        {" Rooms", Rooms, 25, kCentre},
        {" Bed Rooms", BR, 25, kCentre},
        {" Baths", Baths, 25, kCentre},
        {.label = " Level (1st, 2nd, etc.)", .index = Levels, .maxLength = 25, .align = kCentre,
         .tooltip = kLevelTip, .labelTooltip = kLevelTip},
        {.label = " Parking Spaces", .index = ParkingSpaces, .maxLength = 25, .align = kCentre,
         .tooltip = kParkingTip, .labelTooltip = kParkingTip},
    });
}

// The building's telephones, then rent and deposit, right of the picture.
QList<Field> phoneAndRentFields() {
    // Every entry is a Text field, so bound gives each its column. Only the last two are
    // right-aligned and turned into Money.
    return bound({
        {" Emergency Phone", Emergency, 25},
        {" Fire Department Phone", FireDept, 25},
        {" Police Department Phone", Police, 25},
        {" Maintenance Phone", Maintenance, 25},
        {" Manager Office Phone", Phone1, 25},
        {" Manager Cell Phone", Phone2, 25},
        {" Manager FAX Phone", Phone3, 25},
        {" Rental Rate", RentRate, 10, Qt::AlignRight},
        {" Deposit Amount", Deposit, 40, Qt::AlignRight},
    });
}

// The 24 check boxes in three columns of eight, in flag order (each with the tooltip of its
// kind), each showing its flag column.
QList<Field> checkFields() {
    QList<Field> table;
    // Column i / 8 puts flags 0–7 in column 0, 8–15 in column 1 and 16–23 in column 2. For
    // example, flag 13 lands in column 1.
    for (int i = 0; i < kFlagCount; ++i) {
        // Each check box shows its flag column in Flag format, and its label is the flag's own
        // label.
        table << Field{.label = AmenityFlags()[i].label, .index = i, .column = i / 8,
                       .kind = FieldKind::Check,
                       .labelTooltip = i == kInServiceFlag ? kInServiceTip : QString(),
                       .record = AmenityFlags()[i].column, .format = FieldFormat::Flag};
    }
    return table;
}

// The left column's fields are wide enough for the longest unit type.
GridGeometry unitGeometry() {
    GridGeometry g;
    g.widths = {.label = 2400, .field = 3000};
    return g;
}

GridGeometry phoneGeometry() {
    GridGeometry g;
    g.widths = {.label = 2400, .field = 2550};
    return g;
}

// Check boxes have their own width, and columnGap separates the three columns of eight.
GridGeometry checkGeometry() {
    GridGeometry g;
    g.widths = {.label = 2400, .field = 2550, .check = 900};
    g.columnGap = 1500;
    return g;
}

}  // namespace

// The function-local static is built once, on the first call. The order of the list is the order
// of the unit-type box, so entry 0 is what clearUnitFields shows after it resets the box.
const QStringList& UnitWindow::UnitTypes() {
    static const QStringList types{"Apartment - Single Unit", "Apartment - Duplex", "Apartment - Triplex",
                                   "Apartment - Quad", "Condo", "Loft", "Home"};
    return types;
}

UnitWindow::UnitWindow(const QString& title, QWidget* parent) : DataWindow(title, parent) {}

void UnitWindow::addUnitParts(const QList<Button>& buttons) {
    // Kept so that unitTabOrder can append the buttons in the same order they were laid out.
    buttonOrder_ = buttons;

    // The holder of the three-part row has no margins of its own; only the 165-twip spacing
    // separates the parts.
    auto* fields = new QWidget(this);
    auto* row = new QHBoxLayout(fields);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Twips(165));
    // makeFields returns a grid that has not been placed yet; it is re-parented into the row
    // below.
    FieldGrid* left = makeFields(unitFields(), unitGeometry());
    auto* imgBox = new QLabel(fields);
    imgBox->setObjectName(QStringLiteral("imgBox"));
    imgBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Scaled contents stretch the picture to the fixed size set next, whatever the size of the
    // file.
    imgBox->setScaledContents(true);
    imgBox->setFixedSize(Twips(2100), Twips(9 * 360));
    QPixmap picture;
    // If the image fails to load, the box stays as an empty frame and no error is raised.
    if (picture.load(Files::AppPath(QStringLiteral("images/tenvora.png")))) imgBox->setPixmap(picture);
    FieldGrid* right = makeFields(phoneAndRentFields(), phoneGeometry());
    left->setParent(fields);
    right->setParent(fields);
    row->addWidget(left, 0, Qt::AlignTop);
    row->addWidget(imgBox, 0, Qt::AlignTop);
    row->addWidget(right, 0, Qt::AlignTop);
    // The trailing stretch keeps the three parts packed to the left when the window is wider.
    row->addStretch(1);
    body()->addWidget(fields);

    // These calls add widgets below the row in the order given. addHiddenList(2) must come before
    // the Picker at the end, which pairs the hidden cboBox(2) with the visible cboBox(0).
    addRule();
    addFields(checkFields(), checkGeometry());
    addHiddenList(2);
    addButtons(buttons);

    // The checks of a save: each field filled, the numbers numeric, in this order.
    const QString numbersOnly = QStringLiteral("This field must contain numbers only. ");
    // Builds a Numeric check that selects the box's text on failure. For example, number(Rooms,
    // "Rooms") gives "Rooms field contains invalid characters! This field must contain numbers
    // only. ".
    const auto number = [&](int box, const char* name) {
        return FieldCheck{txtBox(box), Rule::Numeric,
                          QString::fromUtf8(name) + QStringLiteral(" field contains invalid characters! ") + numbersOnly,
                          Select::Text};
    };
    // ValidateInOrder stops at the first failure, so each box's NotEmpty check comes before its
    // Numeric check. An empty Square Feet therefore reports "missing", not "invalid". Levels and
    // ParkingSpaces are only checked for NotEmpty, so text such as "2nd" passes.
    checks_ = {
        {cboBox(1), Rule::NotEmpty, "Unit Type is missing! "},
        {txtBox(Unit), Rule::NotEmpty, "Unit Number is missing! "},
        {txtBox(SqFeet), Rule::NotEmpty, "Square Feet is missing! "},
        number(SqFeet, "Square Feet"),
        {txtBox(Rooms), Rule::NotEmpty, "Number of Rooms is missing! "},
        number(Rooms, "Rooms"),
        {txtBox(BR), Rule::NotEmpty, "Number of Bed Rooms is missing! "},
        number(BR, "Bed Rooms"),
        {txtBox(Baths), Rule::NotEmpty, "Number of Baths is missing! "},
        number(Baths, "Baths"),
        {txtBox(Levels), Rule::NotEmpty, "Level this unit is on is missing! "},
        {txtBox(ParkingSpaces), Rule::NotEmpty, "Number of Parking Spaces alloted to this unit is missing! "},
        {txtBox(RentRate), Rule::NotEmpty, "Rental Rate is missing! "},
        number(RentRate, "Rental Rate"),
        {txtBox(Deposit), Rule::NotEmpty, "Deposit Amount is missing! "},
        number(Deposit, "Deposit Amount"),
    };

    buildings_ = new Picker(cboBox(0), cboBox(2));
    // Each choice in the building list reaches chooseBuilding with the chosen index.
    buildings_->onChoose([this](int index) { chooseBuilding(index); });

    // Enter walks the sixteen boxes and ends on the first check box; a click on a check box
    // passes the focus to the next one, and from " In Service" to Save.
    enterChain().linkInOrder(txtBoxRange(0, kBoxCount - 1) << chkBox(0));
    // The static_cast lets the ternary pick between a check box and the Save button. The last
    // flag, kFlagCount - 1, hands the focus to cmdSave.
    for (int i = 0; i < kFlagCount; ++i)
        PassFocusOnClick(chkBox(i), i + 1 < kFlagCount ? static_cast<QWidget*>(chkBox(i + 1)) : cmdSave());
}

QList<QWidget*> UnitWindow::unitTabOrder() const {
    // The hidden cboBox(2) is left out, so Tab never lands on it.
    QList<QWidget*> order{cboBox(0), cboBox(1)};
    order << txtBoxRange(0, kBoxCount - 1) << chkBoxRange(0, kFlagCount - 1);
    // The buttons come last, in the order given to addUnitParts.
    for (Button b : buttonOrder_) order << button(b);
    return order;
}

void UnitWindow::chooseBuilding(int index) {
    // The telephone boxes are emptied on every choice, even when index < 0. A cleared picker
    // therefore leaves them blank. PassOver lets the remaining boxes be cleared when one step
    // fails.
    for (int b = kFirstPhoneBox; b <= kLastPhoneBox; ++b) PassOver([&] { txtBox(b)->clear(); });
    if (index < 0) return;
    // The store is asked with the identifier the picker holds for the chosen entry, not with the
    // name that is shown.
    LoadBuildingPhones(buildings_->id());
}

void UnitWindow::LoadBuildingPhones(const QString& buildingId) {
    // A building that is gone leaves no row to copy: the missing current row is reported.
    LoadFromStore([&] { return Store().GetBuildingPhones(buildingId); },
                  [this](Recordset& rs) {
                      // Every row is copied in turn. If the store returns several rows, the last
                      // one decides the boxes.
                      rs.moveFirst();
                      while (!rs.eof()) {
                          // Phone column i goes to box kFirstPhoneBox + i. For example, column 0
                          // fills kFirstPhoneBox.
                          for (int i = 0; i < PhoneColumns().size(); ++i)
                              txtBox(kFirstPhoneBox + i)->setText(rs.text(PhoneColumns()[i]));
                          rs.moveNext();
                      }
                  },
                  {.missingRow = true});
}

bool UnitWindow::ValidateUnit() {
    // Runs the sixteen checks recorded by addUnitParts; it must not be called before them.
    return ValidateInOrder(checks_);
}

UnitEntry UnitWindow::unitEntry() const {
    UnitEntry e;
    // The building and unit type are taken as shown text, not as identifiers.
    e.building = cboBox(0)->currentText();
    e.unitType = cboBox(1)->currentText();
    // e.boxes[b] is the text of box b, and e.checks[i] is the state of flag i, both in index
    // order.
    for (int b = 0; b < kBoxCount; ++b) e.boxes << txtBox(b)->text();
    for (int i = 0; i < kFlagCount; ++i) e.checks << chkBox(i)->isChecked();
    return e;
}

void UnitWindow::clearUnitFields() {
    // Each reset sits in its own PassOver, so one failing box does not stop the rest from
    // clearing.
    for (int b = 0; b < kBoxCount; ++b) PassOver([&] { txtBox(b)->clear(); });
    for (int i = 0; i < kFlagCount; ++i) PassOver([&] { chkBox(i)->setChecked(false); });
    PassOver([&] { buildings_->selectIndex(0); });
    PassOver([&] {
        // The edit text is emptied first, then the first entry is chosen. The cursor is put at
        // position 0 so the start of the type is visible.
        cboBox(1)->setEditText(QString());
        cboBox(1)->setCurrentIndex(0);
        cboBox(1)->lineEdit()->setCursorPosition(0);
    });
}
