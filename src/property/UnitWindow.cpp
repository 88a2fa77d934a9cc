#include "property/UnitWindow.h"

#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "kit/YesCheckBox.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Pointer.h"
#include "store/modGlobal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

using namespace UnitRecord;

namespace {

const QString kPickTip = QStringLiteral(" Select from drop-down list ");
const QString kLevelTip = QStringLiteral(" Level this unit is located on ");
const QString kParkingTip = QStringLiteral(" Spaces allotted to this unit ");
const QString kInServiceTip = QStringLiteral(" This unit is vacant and either occupied or available for occupacy ");

constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// Building and unit, left of the picture.
QList<Field> unitFields() {
    return {
        {.label = " Building", .index = 0, .tooltip = kPickTip, .kind = FieldKind::List},
        {.label = " Unit Type", .index = 1, .tooltip = kPickTip, .kind = FieldKind::EditList,
         .items = UnitWindow::UnitTypes()},
        {" Unit Number or Name", Unit, 25, kCentre},
        {" Square Feet", SqFeet, 25, kCentre},
        {" Rooms", Rooms, 25, kCentre},
        {" Bed Rooms", BR, 25, kCentre},
        {" Baths", Baths, 25, kCentre},
        {.label = " Level (1st, 2nd, etc.)", .index = Levels, .maxLength = 25, .align = kCentre,
         .tooltip = kLevelTip, .labelTooltip = kLevelTip},
        {.label = " Parking Spaces", .index = ParkingSpaces, .maxLength = 25, .align = kCentre,
         .tooltip = kParkingTip, .labelTooltip = kParkingTip},
    };
}

// The building's telephones, then rent and deposit, right of the picture.
QList<Field> phoneAndRentFields() {
    return {
        {" Emergency Phone", Emergency, 25},
        {" Fire Department Phone", FireDept, 25},
        {" Police Department Phone", Police, 25},
        {" Maintenance Phone", Maintenance, 25},
        {" Manager Office Phone", Phone1, 25},
        {" Manager Cell Phone", Phone2, 25},
        {" Manager FAX Phone", Phone3, 25},
        {" Rental Rate", RentRate, 10, Qt::AlignRight},
        {" Deposit Amount", Deposit, 40, Qt::AlignRight},
    };
}

// The 24 check boxes in three columns of eight, in flag order (each with the tooltip of its kind).
QList<Field> checkFields() {
    QList<Field> table;
    for (int i = 0; i < kFlagCount; ++i) {
        table << Field{.label = AmenityFlags()[i].label, .index = i, .column = i / 8,
                       .kind = FieldKind::Check,
                       .labelTooltip = i == kInServiceFlag ? kInServiceTip : QString()};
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

GridGeometry checkGeometry() {
    GridGeometry g;
    g.widths = {.label = 2400, .field = 2550, .check = 900};
    g.columnGap = 1500;
    return g;
}

// The check of one field of a save: the message when it is empty and, for a number, the
// field's own sentence when the numeric test rejects it. box -1 is the unit-type box.
struct Check {
    int box;
    const char* missing;
    const char* notNumber;
};

const Check kChecks[] = {
    {-1, "Unit Type is missing! ", nullptr},
    {Unit, "Unit Number is missing! ", nullptr},
    {SqFeet, "Square Feet is missing! ", "Square Feet field contains invalid characters! "},
    {Rooms, "Number of Rooms is missing! ", "Rooms field contains invalid characters! "},
    {BR, "Number of Bed Rooms is missing! ", "Bed Rooms field contains invalid characters! "},
    {Baths, "Number of Baths is missing! ", "Baths field contains invalid characters! "},
    {Levels, "Level this unit is on is missing! ", nullptr},
    {ParkingSpaces, "Number of Parking Spaces alloted to this unit is missing! ", nullptr},
    {RentRate, "Rental Rate is missing! ", "Rental Rate field contains invalid characters! "},
    {Deposit, "Deposit Amount is missing! ", "Deposit Amount field contains invalid characters! "},
};

}  // namespace

const QStringList& UnitWindow::UnitTypes() {
    static const QStringList types{"Apartment - Single Unit", "Apartment - Duplex", "Apartment - Triplex",
                                   "Apartment - Quad", "Condo", "Loft", "Home"};
    return types;
}

UnitWindow::UnitWindow(const QString& title, QWidget* parent) : DataWindow(title, parent) {}

void UnitWindow::addUnitParts(const QList<Button>& buttons) {
    buttonOrder_ = buttons;

    auto* fields = new QWidget(this);
    auto* row = new QHBoxLayout(fields);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Twips(165));
    FieldGrid* left = makeFields(unitFields(), unitGeometry());
    imgBox_ = new QLabel(fields);
    imgBox_->setObjectName(QStringLiteral("imgBox"));
    imgBox_->setFrameStyle(QFrame::Box | QFrame::Plain);
    imgBox_->setScaledContents(true);
    imgBox_->setFixedSize(Twips(2100), Twips(9 * 360));
    QPixmap picture;
    if (picture.load(Files::AppPath(QStringLiteral("images/tenvora.png")))) imgBox_->setPixmap(picture);
    FieldGrid* right = makeFields(phoneAndRentFields(), phoneGeometry());
    left->setParent(fields);
    right->setParent(fields);
    row->addWidget(left, 0, Qt::AlignTop);
    row->addWidget(imgBox_, 0, Qt::AlignTop);
    row->addWidget(right, 0, Qt::AlignTop);
    row->addStretch(1);
    body()->addWidget(fields);

    addRule();
    addFields(checkFields(), checkGeometry());
    addHiddenList(2);
    addButtons(buttons);

    buildings_ = new Picker(cboBox(0), cboBox(2));
    buildings_->onChoose([this](int index) { chooseBuilding(index); });

    // Enter walks the sixteen boxes and ends on the first check box; a click on a check box
    // passes the focus to the next one, and from " In Service" to Save.
    enterChain().linkInOrder(txtBoxRange(0, kBoxCount - 1) << chkBox(0));
    for (int i = 0; i < kFlagCount; ++i)
        PassFocusOnClick(chkBox(i), i + 1 < kFlagCount ? static_cast<QWidget*>(chkBox(i + 1)) : cmdSave());
}

QList<QWidget*> UnitWindow::unitTabOrder() const {
    QList<QWidget*> order{cboBox(0), cboBox(1)};
    order << txtBoxRange(0, kBoxCount - 1) << chkBoxRange(0, kFlagCount - 1);
    for (Button b : buttonOrder_) order << button(b);
    return order;
}

void UnitWindow::chooseBuilding(int index) {
    for (int b = kFirstPhoneBox; b <= kLastPhoneBox; ++b) PassOver([&] { txtBox(b)->clear(); });
    if (index < 0) return;
    LoadBuildingPhones(buildings_->id());
}

void UnitWindow::LoadBuildingPhones(const QString& buildingId) {
    try {
        SetScreenPointer(Pointer::Hourglass);
        SharedRecordset = Recordset();
        SharedRecordset = Store().GetBuildingPhones(buildingId);
        Recordset& rs = *SharedRecordset;
        // A building that is gone leaves no row to copy: the missing current row is reported.
        if (rs.isEmpty()) throw RunError(ErrNo::NoCurrentRecord);
        rs.moveFirst();
        while (!rs.eof()) {
            for (int i = 0; i < PhoneColumns().size(); ++i) txtBox(kFirstPhoneBox + i)->setText(rs.text(PhoneColumns()[i]));
            rs.moveNext();
        }
        ReleaseSharedRecordset();
        SetScreenPointer(Pointer::Default);
    } catch (const RunError& e) {
        ReleaseSharedRecordset();
        RestoreDefaultPointer();
        ShowErrorBox(e);
    }
}

bool UnitWindow::ValidateUnit() {
    for (const Check& c : kChecks) {
        QWidget* field = c.box < 0 ? static_cast<QWidget*>(cboBox(1)) : txtBox(c.box);
        const QString text = c.box < 0 ? cboBox(1)->currentText() : txtBox(c.box)->text();
        if (text.isEmpty()) return FailValidation(field, QString::fromUtf8(c.missing));
        if (c.notNumber && !Num::IsNumeric(text))
            return FailValidation(field,
                                  QString::fromUtf8(c.notNumber) + QStringLiteral("This field must contain numbers only. "),
                                  true);
    }
    return true;
}

UnitEntry UnitWindow::unitEntry() const {
    UnitEntry e;
    e.building = cboBox(0)->currentText();
    e.unitType = cboBox(1)->currentText();
    for (int b = 0; b < kBoxCount; ++b) e.boxes << txtBox(b)->text();
    for (int i = 0; i < kFlagCount; ++i) e.checks << chkBox(i)->isChecked();
    return e;
}

void UnitWindow::clearUnitFields() {
    for (int b = 0; b < kBoxCount; ++b) PassOver([&] { txtBox(b)->clear(); });
    for (int i = 0; i < kFlagCount; ++i) PassOver([&] { chkBox(i)->setChecked(false); });
    PassOver([&] { buildings_->selectIndex(0); });
    PassOver([&] {
        cboBox(1)->setEditText(QString());
        cboBox(1)->setCurrentIndex(0);
        cboBox(1)->lineEdit()->setCursorPosition(0);
    });
}

void UnitWindow::setUnitType(const QString& text) {
    QComboBox* box = cboBox(1);
    const int entry = box->findText(text, Qt::MatchExactly);
    box->setCurrentIndex(entry);
    if (entry < 0) box->setEditText(text);
    box->lineEdit()->setCursorPosition(0);  // a long type shows from its start
}
