/*
 * Builds the window the rent statement and the rent payment share, and runs its work: listing
 * renters, showing a picked renter, computing amounts, checking and saving. A pick copies list
 * cells into lblData_ and the txtBox charges. computeCharges turns the boxes and old balance into
 * sub total, tax and amount due, and on the payment computeAccountBalance then derives the balance
 * from that amount due. The save repeats both computations, trims, validates, builds the arrays
 * through AccountRecord, takes a number from the subclass's makeRecordID and hands everything to
 * the store.
 */
#include "accounting/AccountWindow.h"

#include "accounting/ChargeValidation.h"
#include "kit/FieldCheck.h"
#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Money.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace AccountRecord;

namespace {

constexpr int kNoSuchElement = 340;  // a control array element that does not exist
constexpr int kAmountColumn = 13;  // BALANCE; the columns from here on hold amounts
// The height of every row; place() fixes each gridded widget at it, labels included, so both
// columns line up.
constexpr int kRowTwips = 360;

// Takes the family by name and always sets bold; it serves the payment's Amount Due button and the
// button row.
QFont arial(const QString& family, double points) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// A value label: white with a border; the amounts on the tooltip colour, right-aligned.
QLabel* makeValueLabel(int index, bool amount, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblData_%1").arg(index));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, amount ? QApplication::palette().color(QPalette::ToolTipBase) : Look::White);
    p.setColor(QPalette::WindowText, Look::Black);
    label->setPalette(p);
    label->setAlignment((amount ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    label->setFixedHeight(Twips(kRowTwips));
    return label;
}

QLineEdit* makeBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    // Ten characters per box; whether an amount fits the store is checked only at save time by
    // validateAmounts.
    box->setMaxLength(10);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setCursor(Qt::IBeamCursor);
    box->setFixedHeight(Twips(kRowTwips));
    return box;
}

// Captions of lblData(0) .. lblData(11) in row order; both address rows share one caption.
const char* const kLeftLabels[kRenterLabels] = {
    " Last Name", " First Name", " Mid Name / Initial", " Address", " Address", " City",
    " State / Province", " Postal Code", " Country", " Building", " Unit Number", " Unit Type"};

const char* const kChargeLabels[kChargeBoxes] = {
    " Rent", " Utilities", " Pet Fee", " Parking Fee", " Credit Check Fee", " Processing Fee",
    " Other Charges", " Late Charge"};

const QString kNoRenter = QStringLiteral("No Renter Record Selected! ");

// The date picker: Tab leaves it for the next field, as in every other field (the arrow keys
// move between the day, the month and the year).
class DatePicker : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    // Calling QWidget's version skips QDateTimeEdit's override, which would use Tab to step
    // between the date's sections.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

}  // namespace

// On a pick, columns 1 to 12 feed lblData(0) .. lblData(11), column 13 the old balance and the
// columns after it the charge boxes in order.
QList<ListColumn> AccountWindow::RenterListColumns(Kind kind) {
    constexpr Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
    QList<ListColumn> c{
        {"ID", Twips(1000), L},        {"LAST NAME", Twips(2000), L}, {"FIRST NAME", Twips(1500), L},
        {"MID NAME", Twips(1440), L},  {"ADDRESS", Twips(2000), L},   {"ADDRESS", Twips(1440), L},
        {"CITY", Twips(1500), L},      {"ST/PRV", Twips(1000), C},    {"POST", Twips(1000), C},
        {"COUNTRY", Twips(1200), C},   {"BUILDING", Twips(2000), L},  {"UNIT", Twips(1000), L},
        {"UNIT TYPE", Twips(2500), L}, {"BALANCE", Twips(1200), R},   {"RENT", Twips(1000), R},
        {"UTILS", Twips(1000), R},     {"PET FEE", Twips(1000), R},   {"PARK", Twips(1000), R},
    };
    // The payment adds four fee columns so a pick can copy all eight charges; the statement's list
    // stops at the parking fee.
    if (kind == Kind::Payment)
        c << ListColumn{"CREDIT", Twips(1000), R} << ListColumn{"SETUP", Twips(1000), R}
          << ListColumn{"OTHER", Twips(1000), R} << ListColumn{"LATE", Twips(1000), R};
    return c;
}

// Kept in step with RenterListColumns entry for entry; LoadRenterList's formatter finds the amount
// columns by position, from 13 on.
QStringList AccountWindow::RenterListFields(Kind kind) {
    QStringList f{"RenterID", "LName",   "FName",    "MName",        "Add1",   "Add2",
                  "City",     "State",   "Zip",      "Country",      "Building", "Unit",
                  "UnitType", "BalDue",  "RentRate", "UtilitiesFee", "PetFee", "ParkingFee"};
    if (kind == Kind::Payment) f << "CreditCheckFee" << "SetUpFee" << "OtherFee" << "LateFee";
    return f;
}

AccountWindow::AccountWindow(Kind kind, const QString& title, QWidget* parent)
    : DataWindow(title, parent), kind_(kind) {
    // The parts are built first because the load steps below reach datBox() and lvRenters_.
    buildParts();

    // Load: each step that fails is passed over.
    PassOver([] { NewRecordStore(); });
    // The hourglass brackets only the date step; LoadRenterList sets and resets the pointer on its
    // own.
    SetScreenPointer(Pointer::Hourglass);
    PassOver([this] { datBox()->setDate(Clock::Now().date()); });
    SetScreenPointer(Pointer::Default);
    LoadRenterList();
}

void AccountWindow::buildParts() {
    const bool payment = kind_ == Kind::Payment;
    lvRenters_ = addList(QStringLiteral("lvRenters"), RenterListColumns(kind_), 2400);
    lvRenters_->setChooseOnEnter(true);

    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(Twips(75));
    grid->setVerticalSpacing(0);
    grid->setColumnMinimumWidth(2, Twips(240));  // between the two columns
    // Every gridded widget gets the row height; span lets the statement's total button cover both
    // the caption and value columns.
    const auto place = [&](QWidget* w, int row, int column, int span = 1) {
        w->setFixedHeight(Twips(kRowTwips));
        grid->addWidget(w, row, column, 1, span);
    };
    // A label given a field is tied to it through adoptLabel and named "lbl_" plus the field's
    // object name; the " Paid By" label is tied to the option row's container.
    const auto fieldLabel = [&](const QString& text, QWidget* field) {
        QLabel* label = Look::MakeFieldLabel(text, fields);
        label->setMinimumWidth(Twips(1950));
        if (field) {
            adoptLabel(field, label);
            label->setObjectName(QStringLiteral("lbl_") + field->objectName());
        }
        return label;
    };

    // One label per index up to LastDataLabel: 16 on the statement (0 .. 15) and 17 on the
    // payment; from kOldBalance on they are amount labels.
    for (int i = 0; i <= LastDataLabel(kind_); ++i) lblData_ << makeValueLabel(i, i >= kOldBalance, fields);
    for (int i = 0; i < kRenterLabels; ++i) lblData_[i]->setFixedWidth(Twips(3600));
    for (int i = kOldBalance; i < lblData_.size(); ++i) lblData_[i]->setFixedWidth(Twips(1500));
    // kBalance exists only on the payment, hence the size test.
    for (int i : {kOldBalance, kAmountDue, kBalance})
        if (i < lblData_.size()) lblData_[i]->setFont(Look::HeaderFont());

    // Left column: the date, the renter's twelve fields and, on the payment window, the payment type.
    auto* date = new DatePicker(fields);
    date->setCalendarPopup(true);
    date->setDisplayFormat(Look::ShortDateFormat());
    date->setFixedWidth(Twips(1800));
    // Adopting it as element 0 makes it the widget datBox() returns.
    adopt(0, date);
    place(fieldLabel(payment ? QStringLiteral(" Payment Date") : QStringLiteral(" Statement Date"), date), 0, 0);
    place(date, 0, 1);
    grid->setAlignment(date, Qt::AlignLeft);
    for (int i = 0; i < kRenterLabels; ++i) {
        place(fieldLabel(QString::fromLatin1(kLeftLabels[i]), lblData_[i]), 1 + i, 0);
        place(lblData_[i], 1 + i, 1);
    }

    // Right column: the old balance under "Charges", the eight charges and the amounts.
    QLabel* charges = fieldLabel(QStringLiteral("Charges"), lblData_[kOldBalance]);
    // The "Charges" caption doubles as the old balance's label, centred over its column.
    charges->setAlignment(Qt::AlignCenter);
    place(charges, 0, 3);
    place(lblData_[kOldBalance], 0, 4);
    for (int b = 0; b < kChargeBoxes; ++b) {
        QLineEdit* box = makeBox(fields);
        box->setFixedWidth(Twips(1500));
        // Adopting the box as element b makes it txtBox(b), the index the other methods and
        // MakeAccountArrays use for that charge.
        adopt(b, box);
        place(fieldLabel(QString::fromLatin1(kChargeLabels[b]), box), 1 + b, 3);
        place(box, 1 + b, 4);
    }
    place(fieldLabel(QStringLiteral(" Sub Total"), lblData_[kSubTotal]), 9, 3);
    place(lblData_[kSubTotal], 9, 4);
    place(fieldLabel(QStringLiteral(" Tax"), lblData_[kTax]), 10, 3);
    place(lblData_[kTax], 10, 4);

    if (!payment) {
        place(fieldLabel(QStringLiteral(" Total Amount Due"), lblData_[kAmountDue]), 11, 3);
        place(lblData_[kAmountDue], 11, 4);
        // This button is kept by the fallback below, which then only names it.
        cmdTotal_ = new QPushButton(QStringLiteral("Click For &Total Amount"), fields);
        cmdTotal_->setFont(Look::HeaderFont());
        place(cmdTotal_, 12, 3, 2);
    } else {
        cmdSubTotal_ = new QPushButton(QStringLiteral("&Amount Due"), fields);
        cmdSubTotal_->setObjectName(QStringLiteral("cmdSubTotal"));
        cmdSubTotal_->setFont(arial(QStringLiteral("Arial"), 11.25));
        cmdSubTotal_->setToolTip(QStringLiteral(" Click here for Amount Due "));
        lblData_[kAmountDue]->setToolTip(QStringLiteral(" Click Amount Due button for Amount Due "));
        place(cmdSubTotal_, 11, 3);
        place(lblData_[kAmountDue], 11, 4);

        QLineEdit* paid = makeBox(fields);
        paid->setFixedWidth(Twips(1500));
        paid->setFont(Look::HeaderFont());
        // The payment amount becomes txtBox(8), right after the eight charges, so
        // BoxCount(Payment) of 9 covers it.
        adopt(kPaymentBox, paid);
        place(fieldLabel(QStringLiteral(" Payment Amount"), paid), 12, 3);
        place(paid, 12, 4);
        place(fieldLabel(QStringLiteral(" Account Balance"), lblData_[kBalance]), 13, 3);
        place(lblData_[kBalance], 13, 4);

        auto* types = new QWidget(fields);
        auto* row = new QHBoxLayout(types);
        row->setContentsMargins(0, 0, 0, 0);
        const char* const captions[] = {"Check", "Cash", "Credit Card"};
        for (int i = 0; i < 3; ++i) {
            auto* option = new QRadioButton(QString::fromLatin1(captions[i]), types);
            QPalette p = option->palette();
            p.setColor(QPalette::WindowText, Look::LabelBlue);
            p.setColor(QPalette::Window, Look::White);
            option->setPalette(p);
            adopt(i, option);
            row->addWidget(option);
        }
        row->addStretch(1);
        // Check starts on and onClear turns it on again, so payType() normally finds a checked
        // option.
        optBox(0)->setChecked(true);
        place(fieldLabel(QStringLiteral(" Paid By"), types), 13, 0);
        place(types, 13, 1);
    }
    // On the payment no total button exists yet, so the account balance button is made here and
    // moved into the button row below.
    cmdTotal_ = cmdTotal_ ? cmdTotal_ : new QPushButton(QStringLiteral("Click For &Account Balance"), fields);
    cmdTotal_->setObjectName(QStringLiteral("cmdTotal"));
    cmdTotal_->setAutoDefault(true);
    if (cmdSubTotal_) cmdSubTotal_->setAutoDefault(true);
    grid->setColumnStretch(5, 1);
    body()->addWidget(fields);

    // The button row in Arial Black; the payment's account balance button stands at its end.
    QWidget* buttons = addButtons({Button::Save, Button::Clear, Button::Exit});
    for (Button b : {Button::Save, Button::Clear, Button::Exit}) {
        button(b)->setFont(arial(QStringLiteral("Arial Black"), 14.25));
        button(b)->setFixedSize(Twips(1575), Twips(555));
    }
    if (payment) {
        cmdTotal_->setParent(buttons);
        cmdTotal_->setFont(Look::HeaderFont());
        // Its width matches a caption, the grid spacing and a value column: 1950 + 75 + 1500
        // twips.
        cmdTotal_->setFixedSize(Twips(1950 + 75 + 1500), Twips(555));
        auto* row = static_cast<QBoxLayout*>(buttons->layout());
        // Inserted just before the row's last item rather than appended.
        row->insertWidget(row->count() - 1, cmdTotal_);
    }
    // The hidden lblID holds the chosen renter's key; the payment's save tests it and
    // refusalReason looks it up in the reloaded list.
    lblID_ = addHiddenLabel(QStringLiteral("lblID"));

    // Enter walks the charges; from the last one to the button that computes them, and from the
    // payment amount to the account balance. A button takes the focus and is not pressed.
    enterChain().setSelectOnArrival(true);
    enterChain().linkInOrder(txtBoxRange(0, kChargeBoxes - 1));
    enterChain().link(txtBox(kChargeBoxes - 1), payment ? cmdSubTotal_ : cmdTotal_);
    if (payment) enterChain().link(txtBox(kPaymentBox), cmdTotal_);

    // The renter labels are left out of the Tab order: they take no input.
    QList<QWidget*> order{lvRenters_, datBox()};
    order << txtBoxRange(0, kChargeBoxes - 1);
    if (payment) order << cmdSubTotal_ << txtBox(kPaymentBox) << cmdTotal_ << optBox(0) << optBox(1) << optBox(2);
    else order << cmdTotal_;
    order << cmdSave() << cmdClear() << cmdExit();
    setTabOrderList(order);
    setFocusOnOpen(lvRenters_);

    connect(lvRenters_, &RecordList::chosen, this, [this] { lvRenters_Choose(); });
    connect(cmdTotal_, &QPushButton::clicked, this, &AccountWindow::cmdTotal_Click);
    if (cmdSubTotal_) connect(cmdSubTotal_, &QPushButton::clicked, this, &AccountWindow::cmdSubTotal_Click);
}

QLabel* AccountWindow::lblData(int index) const {
    // An index at or past the label count, such as 16 on the statement, raises 340 instead of
    // reading past the list.
    if (index < 0 || index >= lblData_.size())
        throw RunError(kNoSuchElement, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return lblData_[index];
}

void AccountWindow::LoadRenterList() {
    try {
        SetScreenPointer(Pointer::Hourglass);
        // The shared recordset is reset first, so a throwing GetRenters leaves the reset value and
        // not an earlier result.
        SharedRecordset = Recordset();
        SharedRecordset = Store().GetRenters();
        // The list is emptied before the empty test, so no renters means both an empty list and
        // the error box.
        lvRenters_->clear();
        // The list is filled from the first row without a test: an empty result has none.
        if (SharedRecordset->isEmpty()) throw RunError(ErrNo::NoCurrentRecord);
        lvRenters_->fill(*SharedRecordset, RenterListFields(kind_), [](int column, const QVariant& v) {
            // From BALANCE on, each value is read as a double and formatted with the ####0.#0
            // pattern; other columns show the value as text.
            return column >= kAmountColumn ? Num::Format(v.toDouble(), QStringLiteral("####0.#0")) : v.toString();
        });
        // Released on success and again in the catch, so the shared recordset is dropped on both
        // paths.
        ReleaseSharedRecordset();
        SetScreenPointer(Pointer::Default);
    } catch (const RunError& e) {
        ReleaseSharedRecordset();
        // The pointer is restored before the error box, so the box does not appear under an
        // hourglass.
        RestoreDefaultPointer(this);
        ShowErrorBox(e);
    }
}

void AccountWindow::lvRenters_Choose() {
    SetScreenPointer(Pointer::Hourglass);
    const bool payment = kind_ == Kind::Payment;
    // Every box is emptied first, the payment amount included, so charges the pick does not copy
    // start empty.
    for (int b = 0; b < BoxCount(kind_); ++b) txtBox(b)->clear();
    // Only the computed amounts are emptied here; the old balance is overwritten from the row
    // below, or keeps its text when no row is highlighted.
    for (int i = kSubTotal; i < lblData_.size(); ++i) lblData_[i]->clear();
    // Without a highlighted row the renter's fields keep what they showed.
    const int row = lvRenters_->selectedRow();
    if (row >= 0) {
        SharedListItem = lvRenters_->selectedItem();
        // The row's key becomes lblID, which the payment's save requires and refusalReason looks
        // up.
        lblID_->setText(lvRenters_->key(row));
        for (int i = 0; i < kRenterLabels; ++i) lblData_[i]->setText(lvRenters_->cell(row, 1 + i));
        lblData_[kOldBalance]->setText(Money::MoneyText(lvRenters_->cell(row, kAmountColumn)));
        // The statement copies rent, utilities, pet and parking fees from columns 14 to 17; the
        // payment copies all eight from columns 14 to 21.
        const int copied = payment ? kChargeBoxes : 4;
        for (int b = 0; b < copied; ++b) txtBox(b)->setText(Money::MoneyText(lvRenters_->cell(row, kAmountColumn + 1 + b)));
    }
    FocusField(txtBox(0), true);
    SetScreenPointer(Pointer::Default);
}

void AccountWindow::onClear() {
    // Every box and every label is emptied, lblID below as well, so either save stops with its
    // no-renter notice until a renter is chosen again.
    for (QLineEdit* box : txtBoxes()) box->clear();
    for (QLabel* label : lblData_) label->clear();
    if (kind_ == Kind::Payment) optBox(0)->setChecked(true);
    PassOver([this] { datBox()->setDate(Clock::Now().date()); });
    lblID_->clear();
    PassOver([this] { FocusField(lvRenters_); });
}

void AccountWindow::computeCharges() {
    PassOver([this] {
        QStringList charges;
        for (int b = 0; b < kChargeBoxes; ++b) charges << txtBox(b)->text();
        // The total takes the eight charge texts, the old balance text and the company tax rate;
        // the boxes and old balance are then rewritten with the texts it returns, so they show
        // what the total came from.
        const Money::ChargeTotal t = Money::ComputeChargeTotal(charges, lblData_[kOldBalance]->text(), CompanySettings.TaxRate);
        for (int b = 0; b < kChargeBoxes; ++b) txtBox(b)->setText(t.chargeTexts.value(b));
        lblData_[kOldBalance]->setText(t.oldBalanceText);
        lblData_[kSubTotal]->setText(t.subTotalText);
        lblData_[kTax]->setText(t.taxText);
        lblData_[kAmountDue]->setText(t.totalText);
    });
}

void AccountWindow::computeAccountBalance() {
    PassOver([this] {
        // The balance reads the amount due label, so computeCharges must run first for it to
        // reflect the boxes; onSave keeps that order.
        const Money::AccountBalance b = Money::ComputeAccountBalance(lblData_[kAmountDue]->text(), txtBox(kPaymentBox)->text());
        lblData_[kBalance]->setText(b.balanceText);
    });
}

void AccountWindow::cmdTotal_Click() {
    if (kind_ == Kind::Statement) computeCharges();
    else computeAccountBalance();
}

void AccountWindow::cmdSubTotal_Click() {
    // Only the payment has this button, so a call on the statement does nothing.
    if (kind_ != Kind::Payment) return;
    computeCharges();
    PassOver([this] { FocusField(txtBox(kPaymentBox)); });
}

bool AccountWindow::validateCharges() {
    QList<QLineEdit*> boxes;
    // BoxCount gives 8 boxes on the statement and 9 on the payment, the lengths of the two
    // validators' reason lists.
    for (int b = 0; b < BoxCount(kind_); ++b) boxes << txtBox(b);
    // The character checks come first; the store-fit checks run only once every box is empty or
    // numeric.
    if (!(kind_ == Kind::Statement ? ValidateInvoiceCharges(boxes) : ValidatePaymentCharges(boxes))) return false;
    return validateAmounts();
}

bool AccountWindow::validateAmounts() {
    const bool payment = kind_ == Kind::Payment;
    QList<QLineEdit*> charges;
    QList<AmountCheck> checks;
    for (int b = 0; b < BoxCount(kind_); ++b) {
        if (b < kChargeBoxes) charges << txtBox(b);
        // Each box is checked under its caption and, on failure, gets the focus back itself.
        checks << AmountCheck{captionOf(txtBox(b)), Money::FitsStore(txtBox(b)->text()), txtBox(b)};
    }
    // The computed amounts as the labels show them; the balance follows the amount paid.
    QWidget* lines = FirstAmountBox(charges);
    for (int i : {int(kSubTotal), int(kTax), int(kAmountDue)}) {
        // On the payment the amount due has no caption label, only the button beside it, so its
        // name is given outright.
        const QString name = i == kAmountDue && payment ? QStringLiteral("Amount Due") : captionOf(lblData_[i]);
        checks << AmountCheck{name, Money::FitsStore(lblData_[i]->text()), lines};
    }
    // A balance that does not fit points back to the payment amount, the input it is computed
    // from.
    if (payment)
        checks << AmountCheck{captionOf(lblData_[kBalance]), Money::FitsStore(lblData_[kBalance]->text()),
                              txtBox(kPaymentBox)};
    return ValidateAmounts(checks);
}

// The store refuses a record whose old balance is no longer the renter's balance, and one for a
// renter it no longer holds. The list, just read again, tells which.
QString AccountWindow::refusalReason() const {
    // Scans the reloaded list's keys for lblID; any match means the renter is still held.
    for (int row = 0; row < lvRenters_->rowCount(); ++row)
        if (lvRenters_->key(row) == lblID_->text())
            return QStringLiteral("The Renter's balance has changed since the Renter was selected. ") +
                   QStringLiteral("The list now shows the current balance: select the Renter again. ");
    return QString();
}

QString AccountWindow::payType() const {
    // The first checked of the three options gives its caption (Check, Cash or Credit Card); none
    // checked gives an empty text.
    for (int i = 0; i < 3; ++i)
        if (optBox(i)->isChecked()) return optBox(i)->text();
    return QString();
}

AccountEntry AccountWindow::entry() const {
    AccountEntry e;
    // data takes every label in order, 16 or 17 texts as LastDataLabel allows, and
    // MakeAccountArrays reads it by the same indices.
    for (QLabel* label : lblData_) e.data << label->text();
    for (int b = 0; b < BoxCount(kind_); ++b) e.boxes << txtBox(b)->text();
    if (kind_ == Kind::Payment) e.payType = payType();
    e.renterId = lblID_->text();
    return e;
}

void AccountWindow::onSave() {
    // The options hand runSave its messages, the reload, the refusal reason and the print offer;
    // the lambda below reports Stopped, Refused or Done, and ShowErrorBox is passed as the handler
    // for raised errors.
    runSave({.refused = QStringLiteral("Statement Record was NOT Saved! "),
             .done = QStringLiteral("Statement Record Saved! "),
             .another = QStringLiteral("Do you want to add another Statement? "),
             .title = QStringLiteral("Statement Saved Successfully"),
             .reload = true,
             // The old balance may have changed from the other window: the list shows it again
             // before the box says so.
             .reloadOnRefusal = true,
             .refusalReason = [this] { return refusalReason(); },
             .print = {.offer = [this](const QString& id) { offerPrint(id); }}},
            [this] {
                const bool payment = kind_ == Kind::Payment;
                // A renter must be chosen: the statement looks at the last name, the payment at lblID.
                if ((payment ? lblID_->text() : lblData_[0]->text()).isEmpty()) {
                    ShowNotice(kNoRenter, Msg::Critical);
                    return Stored::Stopped;
                }
                // The statement's total; the payment's amount due of the boxes as they stand (the
                // focus staying where it is), then the account balance from it.
                computeCharges();
                if (payment) computeAccountBalance();
                // Trimming comes after the computations and before validation, so both the checks
                // and the arrays see trimmed texts.
                TrimFormTexts(this);
                if (!validateCharges()) return Stored::Stopped;

                SetScreenPointer(Pointer::Hourglass);
                // A conversion that finds no number ends the statement's save; the payment's amount
                // stays 0.
                AccountArrays a = MakeAccountArrays(kind_, entry(), payment ? Mismatch::LeaveZero : Mismatch::Raise);
                std::int32_t number = 0;
                // The identifier is drawn only after every check passed, so a stopped save takes
                // no number.
                SetRecordNumber(kind_, a, makeRecordID(number));
                const QDate date = datBox()->date();
                const bool stored = payment ? Store().AddPayment(a.fields, a.amounts, date)
                                            : Store().AddInvoice(a.fields, a.amounts, date);
                // A false result from the store becomes Refused, the case the reload and
                // refusalReason options above serve.
                return stored ? Stored::Done : Stored::Refused;
            },
            &ShowErrorBox);
}

void AccountWindow::onReload() {
    // Reloads only the renter list; what the fields and boxes hold stays.
    LoadRenterList();
}
