/*
 * Builds the renter form that the add and update variants share from field tables, wires its Enter
 * and Tab navigation, fills the building and vacant-unit pickers from the store, and checks and
 * packs the form for a save. The constructor runs buildForm, then linkEnterWalk, then
 * setTabOrders; the last two look up boxes that buildForm created, so they must come after it.
 * Each picker pairs a visible list with a hidden list: cboBox 1 with 4 for buildings, cboBox 3
 * with 5 for units. Choosing a building reloads the unit lists through SharedRecordset. A save
 * runs ValidateRenter, which ends in validateAmounts, and saveArrays recomputes the tax and total
 * before it reads them from their labels.
 */
#include "tenancy/RenterWindow.h"

#include "kit/FieldCheck.h"
#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "kit/MaskedDateBox.h"
#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "kit/RecordList.h"
#include "kit/YesCheckBox.h"
#include "platform/Money.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "platform/Pointer.h"
#include "property/UnitWindow.h"
#include "kit/modGlobal.h"
#include "reports/Reports.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

using namespace RenterRecord;

namespace {

// The tooltip shared by every pick list in the field tables: Pet Types, Building, Unit Type and
// Vacant Units.
const QString kPickTip = QStringLiteral(" Select from drop-down list ");

// Copies the window font so that only the point size changes; family and weight still follow
// Look::WindowFont.
QFont sizedFont(double points) {
    QFont f = Look::WindowFont();
    f.setPointSizeF(points);
    return f;
}

// A framed label for a value (tax, total, the renter's unit).
QLabel* valueLabel(const QString& name, Qt::Alignment align, double points, bool tooltipColour) {
    // The tooltip colours only show because setAutoFillBackground makes the label paint its Window
    // role; without that call the palette change has no visible effect.
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setFont(sizedFont(points));
    if (tooltipColour) {
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
        p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
        label->setPalette(p);
    }
    return label;
}

// The renter's own data (left) and the contact, employer, family and pets (right).
QList<Field> personFields(bool update, QWidget* birthDate, QWidget* birthHint) {
    // Text fields carry an index into txtBox, while Check and EditList fields index chkBox and
    // cboBox; ValidateRenter relies on this mapping with chkBox(0) married, chkBox(2) pets and
    // cboBox(0) pet type.
    QList<Field> t{
        {" Last Name", LName, 40},
        {" First Name", FName, 40},
        {" Mid Name / Initial", MName, 40},
        {" Address", Add1, 40},
        {" Address", Add2, 40},
        {" City", City, 40},
        {" State / Province", State, 40},
        {" Postal Code", Zip, 40},
        {" Country", Country, 40},
        {" Telephone", Phone1, 25},
        {" Social Security Number", SSN, 25},
    };
    // On update the date of birth is a plain text box. On add it is the masked box passed in, 1500
    // twips wide, with its MM/DD/YYYY hint beside it; both are null on update.
    if (update) t << Field{" Date of Birth", kUpdateBirthDateBox, 10};
    else t << Field{.label = " Date of Birth", .kind = FieldKind::Own, .widthTwips = 1500, .widget = birthDate,
                    .beside = birthHint};
    t << Field{" Driver License Number", DL, 40} << Field{" Driver License State/Prov", DLState, 40};

    // Every field from here on goes into grid column 1, the right-hand half of the person grid.
    const int c = 1;
    t << Field{.label = " Emergency Contact", .index = Contact, .maxLength = 40, .column = c}
      << Field{.label = " Contact Telephone", .index = ContactPhone, .maxLength = 40, .column = c}
      << Field{.label = " Contact Address", .index = ContactAdd1, .maxLength = 40, .column = c}
      << Field{.label = " Contact City", .index = ContactCity, .maxLength = 40, .column = c}
      << Field{.label = " Contact State / Prov", .index = ContactState, .maxLength = 40, .column = c}
      << Field{.label = " Contact Postal Code", .index = ContactZip, .maxLength = 40, .column = c}
      << Field{.label = " Contact Country", .index = ContactCountry, .maxLength = 40, .column = c}
      << Field{.label = " Employer", .index = Employer, .maxLength = 40, .column = c}
      << Field{.label = " Employer Telephone", .index = EmployerPhone, .maxLength = 40, .column = c}
      << Field{.label = " Married", .index = 0, .column = c, .kind = FieldKind::Check}
      << Field{.label = " Spouse", .index = Spouse, .maxLength = 40, .column = c}
      << Field{.label = " Children", .index = 1, .column = c, .kind = FieldKind::Check}
      << Field{.label = " Pets", .index = 2, .column = c, .kind = FieldKind::Check}
      << Field{.label = " Pet Types", .index = 0, .tooltip = kPickTip, .column = c, .kind = FieldKind::EditList,
               .items = RenterWindow::PetTypes()};
    return t;
}

// Building, unit type, unit, move-in date and mail box.
QList<Field> placeFields(bool update, QWidget* unitLabel) {
    // The indexes name the combo boxes: Building is cboBox(1) and Vacant Units cboBox(3), which
    // buildForm pairs with hidden lists 4 and 5. Vacant Units is editable only on update, where
    // setListText may show the renter's own unit as text that is no entry. The mail box uses a
    // different txtBox index per variant.
    return {
        {.label = " Building", .index = 1, .tooltip = kPickTip, .kind = FieldKind::List},
        {.label = " Unit Type", .index = 2, .tooltip = kPickTip, .kind = FieldKind::EditList,
         .items = UnitWindow::UnitTypes()},
        {.label = " Vacant Units", .index = 3, .tooltip = kPickTip,
         .kind = update ? FieldKind::EditList : FieldKind::List, .widthTwips = 1500, .beside = unitLabel},
        {.label = " Move In Date", .index = 0, .kind = FieldKind::Date, .widthTwips = 1800},
        {.label = " Mail Box Number", .index = update ? kUpdateMailBox : kAddMailBox, .maxLength = 10,
         .align = Qt::AlignHCenter, .tooltip = update ? QString() : QStringLiteral(" Mail Box assigned to this Renter "),
         .widthTwips = 1500},
    };
}

// The seven charges and the tax.
QList<Field> chargeFields(bool update, QLabel* tax) {
    // The Tax row embeds lblTax_ as its own widget rather than a text box, so a typed tax value
    // cannot exist; cmdTotal_Click writes that label. Only the Rent caption differs between the
    // variants.
    const Qt::Alignment R = Qt::AlignRight;
    return {
        {" Deposit Amount", Deposit, 10, R},
        {update ? " Rent Amount" : " Rent", RentRate, 10, R},
        {" Pet Fee", PetFee, 10, R},
        {" Credit Check fee", CreditCheckFee, 10, R},
        {" Processing Fee", SetupFee, 10, R},
        {" Parking Fee", ParkingFee, 10, R},
        {" Other Charges", OtherFee, 0, R},
        {.label = " Tax", .kind = FieldKind::Own, .widget = tax},
    };
}

// Label, field and check widths are in twips. Only the person grid sets a check width, because
// only it holds check boxes.
GridGeometry personGeometry() {
    GridGeometry g;
    g.widths = {.label = 2400, .field = 3750, .check = 900};
    return g;
}

GridGeometry placeGeometry() {
    GridGeometry g;
    g.widths = {.label = 2400, .field = 3750};
    return g;
}

GridGeometry chargeGeometry() {
    GridGeometry g;
    g.widths = {.label = 2400, .field = 1800};
    return g;
}

// A required text of a save: its box and the message when it is empty.
struct Required {
    // An index passed to txtBox.
    int box;
    // The message FailValidation shows; for kCharges, kNumbersOrEmpty is appended to it.
    const char* missing;
};

// ValidateRenter checks these first, then the date of birth, then kLaterRequired, so the first
// empty field is reported in that order.
const Required kFirstRequired[] = {
    {LName, "Renter's Last Name is missing! "},
    {FName, "Renter's First Name is missing! "},
    {Add1, "Renter's main address is missing! "},
    {City, "Renter's City Name is missing! "},
    {State, "Renter's State/province is missing! "},
    {Zip, "Renter's Postal Code is missing! "},
    {Country, "Renter's Country is missing! "},
    {Phone1, "Renter's Telephone number is missing! "},
};

// Checked after the date of birth, before the married, pets and unit checks.
const Required kLaterRequired[] = {
    {Contact, "Renter's Emergency Contact is missing! "},
    {ContactPhone, "Emergency Contact's Phone number is missing! "},
    {Employer, "Renter's Employer Name is missing! "},
    {EmployerPhone, "Employer's Phone number is missing! "},
};

// The charges may stay empty; what they hold must be a number.
const Required kCharges[] = {
    {Deposit, "Deposit amount field contains invalid characters! "},
    {RentRate, "Rent amount field contains invalid characters! "},
    {PetFee, "Pet Fee field contains invalid characters! "},
    {CreditCheckFee, "Credit Check Fee field contains invalid characters! "},
    {SetupFee, "Processing Fee field contains invalid characters! "},
    {ParkingFee, "Parking Fee field contains invalid characters! "},
    {OtherFee, "Other Charges field contains invalid characters! "},
};

// Appended to each kCharges message when a charge holds something other than a number.
const QString kNumbersOrEmpty = QStringLiteral("This field must contain numbers or be left empty. ");

}  // namespace

// The function-local static is built on the first call and lives for the rest of the program, so
// the returned reference stays valid.
const QStringList& RenterWindow::PetTypes() {
    static const QStringList types{"Cat", "Dog - Small", "Dog - Medium", "Dog - Large",
                                   "Bird", "Pig", "Reptile", "Rodent"};
    return types;
}

// The lambda runs once and fills the static. Eleven rows of four give 44 columns; each width is
// converted from twips by Twips, and headers are read as Latin-1.
const QList<ListColumn>& RenterWindow::RenterListColumns() {
    static const QList<ListColumn> columns = [] {
        constexpr Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
        struct Column {
            const char* header;
            int twips;
            Qt::Alignment align;
        };
        const Column table[] = {
            {"RID", 800, L},         {"LAST NAME", 2000, L},  {"FIRST NAME", 1500, L}, {"MID NAME", 1200, L},
            {"ADDRESS", 2000, L},    {"ADDRESS", 1200, L},    {"CITY", 1500, L},       {"STATE/PROV", 1200, L},
            {"POST CODE", 1200, L},  {"COUNTRY", 1200, L},    {"TELEPHONE", 1200, L},  {"SSN", 1200, L},
            {"DOB", 1200, L},        {"D L NUMBER", 1200, L}, {"D L S/P", 1000, L},    {"CONTACT", 1500, L},
            {"PHONE", 1200, L},      {"ADDRESS", 1200, L},    {"CITY", 1440, L},       {"STATE/PROV", 1200, L},
            {"POST CODE", 1200, L},  {"COUNTRY", 1200, L},    {"EMPLOYER", 1440, L},   {"TELEPHONE", 1440, L},
            {"MARRIED", 1000, C},    {"SPOUSE", 1440, L},     {"KIDS", 1000, C},       {"PETS", 800, C},
            {"TYPE", 1200, L},       {"BUILDING", 1440, L},   {"UNIT TYPE", 1440, L},  {"UNIT NO.", 1200, L},
            {"MOVE IN", 1200, L},    {"DEPOSIT", 1000, R},    {"RENT RATE", 1000, R},  {"PET FEE", 1000, R},
            {"CREDIT", 1000, R},     {"SETUP", 1000, R},      {"PARKING", 1000, R},    {"OTHER", 1000, R},
            {"TAX", 1000, R},        {"TOTAL", 1000, R},      {"MAIL BOX", 1200, L},   {"UID", 1000, C},
        };
        QList<ListColumn> c;
        for (const Column& s : table) c << ListColumn{QString::fromLatin1(s.header), Twips(s.twips), s.align};
        return c;
    }();
    return columns;
}

// The order is required: the Enter walk and the tab order use widgets that buildForm creates.
RenterWindow::RenterWindow(Variant variant, const QString& title, QWidget* parent)
    : DataWindow(title, parent), variant_(variant) {
    buildForm();
    linkEnterWalk();
    setTabOrders();
}

void RenterWindow::buildForm() {
    // The variant decides which widgets exist: the renter list, lblUnit_, lblID_ and lblUID_ exist
    // only on update, and mskBox_ only on add.
    const bool update = isUpdate();
    if (update) {
        // The list is 1905 twips high; setChooseOnEnter lets Enter on a row choose it just as a
        // click does.
        lvRenters_ = addList(QStringLiteral("lvRenters"), RenterListColumns(), 1905);
        lvRenters_->setToolTip(QStringLiteral(" Click to select a Renter record "));
        lvRenters_->setChooseOnEnter(true);
    }

    // The row holds the form on the left, then a stretch, then the button column on the right.
    auto* row = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(Twips(165));
    auto* form = new QWidget(row);
    auto* formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(Twips(90));

    // On update hint and mskBox_ stay null. dateOfBirthField, ValidateRenter and renterEntry test
    // mskBox_ to tell the variants apart.
    QLabel* hint = nullptr;
    if (!update) {
        mskBox_ = new MaskedDateBox;
        hint = new QLabel(QStringLiteral("MM/DD/YYYY"));
        hint->setObjectName(QStringLiteral("lblDateHint"));
        hint->setFont(sizedFont(8));
    }
    FieldGrid* person = makeFields(personFields(update, mskBox_, hint), personGeometry());
    person->setParent(form);
    formLayout->addWidget(person);

    auto* rule = new QFrame(form);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setLineWidth(3);
    formLayout->addWidget(rule);

    if (update) {
        // lblUnit_ must exist before placeFields, which places it beside Vacant Units; on add it
        // is still null, so nothing is placed there.
        lblUnit_ = valueLabel(QStringLiteral("lblUnit"), Qt::AlignHCenter, 12, true);
        lblUnit_->setToolTip(QStringLiteral(" Unit occupied by the Renter "));
        lblUnit_->setFixedSize(Twips(1500), Twips(360));
    }
    // lblTax_ is created before chargeFields because the Tax row embeds it.
    lblTax_ = valueLabel(QStringLiteral("lblTax"), Qt::AlignRight, Look::WindowFont().pointSizeF(), false);

    auto* lower = new QWidget(form);
    auto* lowerLayout = new QHBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(Twips(165));
    FieldGrid* place = makeFields(placeFields(update, lblUnit_), placeGeometry());
    place->setParent(lower);
    lowerLayout->addWidget(place, 0, Qt::AlignTop);

    auto* charges = new QWidget(lower);
    auto* chargesLayout = new QVBoxLayout(charges);
    chargesLayout->setContentsMargins(0, 0, 0, 0);
    chargesLayout->setSpacing(Twips(90));
    FieldGrid* chargeGrid = makeFields(chargeFields(update, lblTax_), chargeGeometry());
    chargeGrid->setParent(charges);
    chargesLayout->addWidget(chargeGrid);
    auto* totalRow = new QHBoxLayout;
    totalRow->setSpacing(Twips(75));
    cmdTotal_ = new QPushButton(QStringLiteral("&Total Amount Due"), charges);
    cmdTotal_->setObjectName(QStringLiteral("cmdTotal"));
    cmdTotal_->setFont(Look::ButtonFont());
    cmdTotal_->setFixedSize(Twips(2400), Twips(450));
    cmdTotal_->setAutoDefault(true);  // Enter on the focused button presses it
    connect(cmdTotal_, &QPushButton::clicked, this, &RenterWindow::cmdTotal_Click);
    // The total uses the tooltip colours at 14.25 pt, matching the framed unit label on update.
    lblTotal_ = valueLabel(QStringLiteral("lblTotal"), Qt::AlignRight, 14.25, true);
    lblTotal_->setParent(charges);
    lblTotal_->setFixedSize(Twips(1800), Twips(450));
    totalRow->addWidget(cmdTotal_);
    totalRow->addWidget(lblTotal_);
    totalRow->addStretch(1);
    chargesLayout->addLayout(totalRow);
    chargesLayout->addStretch(1);
    lowerLayout->addWidget(charges, 0, Qt::AlignTop);
    lowerLayout->addStretch(1);
    formLayout->addWidget(lower);

    // The charge boxes only exist after makeFields has run, so their fonts are set here: 11.25 pt
    // on update, 12 pt on add.
    const double chargePoints = update ? 11.25 : 12;
    for (int b = kFirstChargeBox; b <= kLastChargeBox; ++b) txtBox(b)->setFont(sizedFont(chargePoints));

    // Delete appears only on update.
    const QList<Button> buttons = update
        ? QList<Button>{Button::Save, Button::Help, Button::Delete, Button::Clear, Button::Exit}
        : QList<Button>{Button::Save, Button::Help, Button::Clear, Button::Exit};
    QWidget* column = makeButtons(buttons, Qt::Vertical);
    rowLayout->addWidget(form, 0, Qt::AlignTop);
    rowLayout->addStretch(1);
    rowLayout->addWidget(column);
    body()->addWidget(row);

    // Hidden lists 4 and 5 must exist before the Pickers below take cboBox(4) and cboBox(5).
    addHiddenList(4);
    addHiddenList(5);
    if (update) {
        // Only on update; chooseUnit and renterPrint test these pointers for null.
        lblID_ = addHiddenLabel(QStringLiteral("lblID"));
        lblUID_ = addHiddenLabel(QStringLiteral("lblUID"));
    }

    // Each Picker keeps a visible list and its hidden partner in step. Its onChoose callback runs
    // chooseBuilding or chooseUnit with the chosen index.
    buildings_ = new Picker(cboBox(1), cboBox(4));
    buildings_->onChoose([this](int index) { chooseBuilding(index); });
    units_ = new Picker(cboBox(3), cboBox(5));
    units_->onChoose([this](int index) { chooseUnit(index); });
}

void RenterWindow::linkEnterWalk() {
    // Text is selected on arrival only on update, where boxes already hold a renter's data.
    AdvanceFocusOnEnter& walk = enterChain();
    const bool update = isUpdate();
    walk.setSelectOnArrival(update);
    // Last Name .. Social Security Number, then the date of birth; on the add window the walk
    // stops at the masked box, on the update window it goes on to Driver License Number.
    QList<QWidget*> first = txtBoxRange(LName, SSN);
    first << dateOfBirthField();
    if (update) first << txtBox(DL);
    walk.linkInOrder(first);
    // On update txtBox(DL) ends the first chain and starts this one, so the walk runs on without a
    // gap.
    walk.linkInOrder(txtBoxRange(DL, EmployerPhone) << chkBox(0));
    // Enter on Spouse skips to the Children check box; Married itself leads to Spouse through the
    // chain above.
    walk.link(txtBox(Spouse), chkBox(1));
    // The last charge box leads to the Total button, which autoDefault lets Enter press.
    walk.linkInOrder(txtBoxRange(kFirstChargeBox, kLastChargeBox) << cmdTotal_);
    // The mail box comes before the charges in the walk, so Enter there jumps to Deposit.
    walk.link(mailBox(), txtBox(Deposit));

    walk.link(cboBox(0), cboBox(1));
    // Enter on the building list refetches units for the id in hidden list 4 and leaves no unit
    // chosen. On add, ValidateRenter then rejects the save until a unit is picked, since
    // units_->id() is empty.
    walk.onEnter(cboBox(1), [this] {
        LoadVacantUnitCombo(cboBox(4)->currentText());
        unitsRefilledByEnter();
        PassOver([this] { FocusField(cboBox(2)); });
    });
    walk.link(cboBox(2), cboBox(3));
    walk.link(cboBox(3), moveInDate());
    // On update the move-in date goes straight to Deposit without selecting its text and skips the
    // mail box; on add it goes to the mail box.
    if (update) walk.link(moveInDate(), txtBox(Deposit), AdvanceFocusOnEnter::Arrival::Plain);
    else walk.link(moveInDate(), mailBox());

    // A click on a check box moves the focus on, as Enter does in the walk.
    PassFocusOnClick(chkBox(0), txtBox(Spouse));
    PassFocusOnClick(chkBox(1), chkBox(2));
    PassFocusOnClick(chkBox(2), cboBox(0));
}

void RenterWindow::setTabOrders() {
    QList<QWidget*> order;
    // The renter list is the first Tab stop only on update, where it exists.
    if (lvRenters_) order << lvRenters_;
    order << txtBoxRange(LName, SSN) << dateOfBirthField() << txtBoxRange(DL, EmployerPhone) << chkBox(0)
          << txtBox(Spouse) << chkBox(1) << chkBox(2) << cboBox(0) << cboBox(1) << cboBox(2) << cboBox(3)
          << moveInDate() << mailBox() << txtBoxRange(kFirstChargeBox, kLastChargeBox) << cmdTotal_ << cmdSave();
    // Delete goes between Save and Help, matching the button column on update.
    if (isUpdate()) order << cmdDelete();
    order << cmdHelp() << cmdClear() << cmdExit();
    setTabOrderList(order);
}

QWidget* RenterWindow::dateOfBirthField() const {
    // mskBox_ being non-null marks the add variant.
    return mskBox_ ? static_cast<QWidget*>(mskBox_) : txtBox(kUpdateBirthDateBox);
}

QLineEdit* RenterWindow::mailBox() const {
    return txtBox(isUpdate() ? kUpdateMailBox : kAddMailBox);
}

void RenterWindow::LoadBuildingCombo() {
    try {
        SetScreenPointer(Pointer::Hourglass);
        SharedRecordset = Recordset();
        // SharedRecordset is emptied first, so a query that throws leaves no earlier result in it.
        SharedRecordset = Store().GetBuildingList();
        // Read from its first row without a test: no building is a missing row.
        if (SharedRecordset->isEmpty()) throw RunError(ErrNo::NoCurrentRecord);
        buildings_->fill(*SharedRecordset, QStringLiteral("Building"), QStringLiteral("BuildingID"));
        ReleaseSharedRecordset();
        // On update the hidden list is put on the first building and its units loaded, so the unit
        // list matches the building shown.
        if (isUpdate()) {
            cboBox(4)->setCurrentIndex(0);
            LoadVacantUnitCombo(cboBox(4)->currentText());
        }
        SetScreenPointer(Pointer::Default);
    } catch (const RunError& e) {
        RestoreDefaultPointer();
        ShowErrorBox(e);
    }
}

void RenterWindow::LoadAllVacantUnits() {
    try {
        SetScreenPointer(Pointer::Hourglass);
        SharedRecordset = Recordset();
        SharedRecordset = Store().GetVacantUnits();
        if (SharedRecordset->isEmpty()) throw RunError(ErrNo::NoCurrentRecord);
        units_->fill(*SharedRecordset, QStringLiteral("Unit"), QStringLiteral("UnitID"));
        ReleaseSharedRecordset();
        // Lists 0 to 5 in order. Index 1 goes through the building picker, whose choice refetches
        // the first building's units before lists 2 to 5 are set. The first empty list throws
        // InvalidPropertyValue, and the lists after it stay as they were.
        for (int i = 0; i <= 5; ++i) putOnFirstEntry(i);
        SetScreenPointer(Pointer::Default);
    } catch (const RunError& e) {
        RestoreDefaultPointer();
        // An empty unit list put on its first entry: the first building is full, which its
        // "NO VACANCY" warning has said already.
        if (e.number() != ErrNo::InvalidPropertyValue) ShowErrorBox(e);
    }
}

void RenterWindow::LoadVacantUnitCombo(const QString& buildingId) {
    try {
        SetScreenPointer(Pointer::Hourglass);
        SharedRecordset = Recordset();
        // The update query uses its own call, which can be passed the building id in the same way
        // as the add query.
        SharedRecordset = isUpdate() ? Store().GetVacantUnitsForUpdate(buildingId)
                                     : Store().GetVacantUnitsByBuilding(buildingId);
        // Clearing first means that a building with no vacant units leaves both unit lists empty
        // instead of keeping the previous building's units.
        units_->clear();
        // A building without vacant units leaves both lists empty, without a message.
        units_->fill(*SharedRecordset, QStringLiteral("Unit"), QStringLiteral("UnitID"));
        ReleaseSharedRecordset();
        SetScreenPointer(Pointer::Default);
    } catch (const RunError& e) {
        RestoreDefaultPointer();
        ShowErrorBox(e);
    }
}

void RenterWindow::putOnFirstEntry(int index) {
    // Lists 1 and 3 go through their Pickers so that the choice callbacks run and the hidden lists
    // follow. The other indexes are set directly and throw InvalidPropertyValue when the list is
    // empty.
    if (index == 1) return buildings_->selectIndex(0);
    if (index == 3) return units_->selectIndex(0);
    QComboBox* box = cboBox(index);
    if (box->count() == 0)
        throw RunError(ErrNo::InvalidPropertyValue, RunError::standardDescription(ErrNo::InvalidPropertyValue));
    box->setCurrentIndex(0);
    // Puts the cursor at position 0 so that the start of a long entry stays visible.
    if (QLineEdit* edit = box->lineEdit()) edit->setCursorPosition(0);
}

void RenterWindow::chooseBuilding(int index) {
    Q_UNUSED(index);
    // PassOver wraps each step separately, so a failed load still lets the selection and the
    // vacancy check run.
    PassOver([this] { LoadVacantUnitCombo(buildings_->id()); });
    PassOver([this] { units_->selectIndex(0); });
    // After the fetch and the selection, an empty unit text means the building returned no vacant
    // units.
    if (cboBox(3)->currentText().isEmpty())
        ShowNotice(cboBox(1)->currentText() + QStringLiteral(" has no vacant units available! "), Msg::Exclamation,
                   QStringLiteral("NO VACANCY"));
}

void RenterWindow::chooseUnit(int index) {
    Q_UNUSED(index);
    // The hidden unit list has already followed, so its current text is the chosen unit's id.
    if (lblUID_) lblUID_->setText(cboBox(5)->currentText());
}

void RenterWindow::setListText(QComboBox* box, const QString& text) {
    // For text that is no entry, findText gives -1, setCurrentIndex(-1) clears the selection, and
    // setEditText then shows the text itself. An example is a renter's own unit, which is missing
    // from the vacant list.
    const int entry = box->findText(text, Qt::MatchExactly);
    box->setCurrentIndex(entry);
    if (entry < 0) box->setEditText(text);
    if (QLineEdit* edit = box->lineEdit()) edit->setCursorPosition(0);
}

bool RenterWindow::ValidateRenter() {
    for (const Required& r : kFirstRequired)
        if (txtBox(r.box)->text().isEmpty()) return FailValidation(txtBox(r.box), QString::fromUtf8(r.missing));

    // The date of birth: the add window's masked text as month/day/year in every locale; the
    // update window's text also as the locale writes dates.
    if (mskBox_) {
        // Parses the masked text; an incomplete or impossible date is invalid.
        if (!MaskedBirthDate(mskBox_->maskedText()).isValid())
            return FailValidation(mskBox_, QStringLiteral("Renter's Date Of Birth is invalid! "));
    } else {
        QLineEdit* birth = txtBox(kUpdateBirthDateBox);
        if (birth->text().isEmpty()) return FailValidation(birth, QStringLiteral("Renter's Date Of Birth is missing! "));
        // The true argument selects the bad text for retyping, as the charge checks below also do.
        if (!ReadDate(birth->text()).isValid())
            return FailValidation(birth, QStringLiteral("Renter's Date Of Birth is invalid! "), true);
    }

    for (const Required& r : kLaterRequired)
        if (txtBox(r.box)->text().isEmpty()) return FailValidation(txtBox(r.box), QString::fromUtf8(r.missing));
    if (chkBox(0)->isChecked() && txtBox(Spouse)->text().isEmpty())
        return FailValidation(txtBox(Spouse), QStringLiteral("Married is checked but Spouse's name is missing! "));
    if (chkBox(2)->isChecked() && cboBox(0)->currentText().isEmpty())
        return FailValidation(cboBox(0), QStringLiteral("Pets is checked but Pet Type is missing! "));
    if (cboBox(2)->currentText().isEmpty()) return FailValidation(cboBox(2), QStringLiteral("Unit Type is missing! "));
    // A unit to place the renter in: none when the building has no vacancy or Enter refilled the
    // list. On the update window the renter's own unit shows as a text that is no entry.
    if (cboBox(3)->currentText().isEmpty() || (!isUpdate() && units_->id().isEmpty()))
        return FailValidation(cboBox(3), QStringLiteral("Vacant Unit is missing! "));
    // An empty charge passes; any text must satisfy Num::IsNumeric.
    for (const Required& r : kCharges) {
        const QString text = txtBox(r.box)->text();
        if (!text.isEmpty() && !Num::IsNumeric(text))
            return FailValidation(txtBox(r.box), QString::fromUtf8(r.missing) + kNumbersOrEmpty, true);
    }
    return validateAmounts();
}

bool RenterWindow::validateAmounts() {
    // Each charge is checked against what the store can keep, with its caption and its box for the
    // focus.
    QList<QLineEdit*> charges;
    QList<AmountCheck> checks;
    for (const Required& r : kCharges) {
        charges << txtBox(r.box);
        checks << AmountCheck{captionOf(txtBox(r.box)), Money::FitsStore(txtBox(r.box)->text()), txtBox(r.box)};
    }
    // The tax and the total as the save will compute them.
    QString tax, total;
    // This is the same computation cmdTotal_Click does, so the tax and total checked here match
    // what saveArrays stores.
    PassOver([&] {
        const Money::MoveInCharges m = Money::ComputeMoveIn(chargeTexts(), CompanySettings.TaxRate);
        tax = m.taxText;
        total = m.totalText;
    });
    // Tax and total have no box of their own, so a failure on either one focuses FirstAmountBox of
    // the charges.
    checks << AmountCheck{QStringLiteral("Tax"), Money::FitsStore(tax), FirstAmountBox(charges)}
           << AmountCheck{QStringLiteral("Total Amount Due"), Money::FitsStore(total), FirstAmountBox(charges)};
    return ValidateAmounts(checks);
}

RenterEntry RenterWindow::renterEntry() const {
    RenterEntry e;
    // Every text box from 0 to kBoxCount-1, in index order; the arrays depend on these positions.
    for (int b = 0; b < kBoxCount; ++b) e.boxes << txtBox(b)->text();
    // On add this is the masked text as typed, not a converted date.
    e.dateOfBirth = mskBox_ ? mskBox_->maskedText() : txtBox(kUpdateBirthDateBox)->text();
    e.married = chkBox(0)->isChecked();
    e.children = chkBox(1)->isChecked();
    e.pets = chkBox(2)->isChecked();
    e.petType = cboBox(0)->currentText();
    e.building = cboBox(1)->currentText();
    e.unitType = cboBox(2)->currentText();
    e.unit = cboBox(3)->currentText();
    return e;
}

QStringList RenterWindow::chargeTexts() const {
    QStringList texts;
    for (int b = kFirstChargeBox; b <= kLastChargeBox; ++b) texts << txtBox(b)->text();
    return texts;
}

RenterWindow::SaveArrays RenterWindow::saveArrays() {
    // Recomputing first keeps lblTax_ and lblTotal_ in line with the current charges; otherwise a
    // charge edited after the last Total press would be saved with a stale tax and total.
    cmdTotal_Click();
    SaveArrays a;
    a.fields = MakeRenterFields(renterEntry());
    a.moveIn = moveInDate()->date();
    a.amounts = MakeRenterAmounts(chargeTexts(), lblTax_->text(), lblTotal_->text());
    return a;
}

void RenterWindow::cmdTotal_Click() {
    // Uses the company tax rate from CompanySettings at the moment of the call.
    const Money::MoveInCharges charges = Money::ComputeMoveIn(chargeTexts(), CompanySettings.TaxRate);
    // The two labels are set in separate PassOver calls, so a failure on the tax still lets the
    // total be set.
    PassOver([&] { lblTax_->setText(charges.taxText); });
    PassOver([&] { lblTotal_->setText(charges.totalText); });
}

// Each step runs inside its own try. For example, with three steps where the second throws
// InvalidPropertyValue, the notice shows and the third step still runs; any other error shows the
// error box, and the third step does not run.
void RenterWindow::RunLoadSteps(const QList<std::function<void()>>& steps) {
    for (const auto& step : steps) {
        try {
            step();
        } catch (const RunError& e) {
            RestoreDefaultPointer();
            if (e.number() == ErrNo::InvalidPropertyValue) {
                ShowNotice(QStringLiteral("One Building has no vacant units available to rent! "), Msg::Exclamation);
                continue;
            }
            ShowErrorBox(e);
            return;
        }
    }
}

void RenterWindow::OfferRenterPrint(const QString& renterId) {
    OfferReportPrint(QStringLiteral("Do you want to print this Renter Record? "), QStringLiteral("rptRenterProfile"),
                     renterId, 1);
}

PrintOffer RenterWindow::renterPrint() const {
    // After an update the renter's id is read from lblID_; on add no label is passed.
    return {.offer = &OfferRenterPrint, .updated = isUpdate() ? lblID_ : nullptr};
}
