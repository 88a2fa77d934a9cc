/*
 * Closes out a renter's account. It lists the renters from the store, copies the chosen row's
 * names, building, unit and balance into labels and its ids into hidden labels, collects the
 * forwarding address, telephone, move-out date, reason and paid-in-full choice, then checks them
 * and passes the close-out to the store. The constructor builds the layout, the Enter walk and the
 * Tab order, sets today's date and loads the list; lvRenters_Click fills the labels; onSave runs
 * the save through runSave; onClear resets the form. lblData_ holds six labels: the five name
 * labels at 0 to 4 and the balance at 5.
 */
#include "tenancy/frmAddCloseOut.h"

#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/RecordList.h"
#include "platform/Clock.h"
#include "platform/Money.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"
#include "tenancy/CloseOutRecord.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Column k shows sub-item k; column 0 is the RenterID, the row's key.
QList<ListColumn> renterColumns() {
    // lvRenters_Click reads cells 1 to 5 into the name labels, the balance column, and cells 7 and
    // 8 as unit and building ids.
    return {
        {"RID", Twips(1200)},           {"LAST NAME", Twips(3000)},  {"FIRST NAME", Twips(2000)},
        {"MIDDLE NAME", Twips(2000)},   {"BUILDING", Twips(2500)},   {"UNIT", Twips(1200)},
        {"BALANCE", Twips(1250), Qt::AlignRight}, {"UID", Twips(1000), Qt::AlignHCenter},
        {"BID", Twips(1000), Qt::AlignHCenter},
    };
}

// The height of the renter list, in twips.
constexpr int kListHeightTwips = 2415;

// The five captions side by side, each above its label, with their widths.
struct NameLabel {
    const char* caption;
    int widthTwips;
};
// Entry i captions lblData_[i] and the list cell i+1 is shown under it.
constexpr NameLabel kNameLabels[] = {
    {"Last Name", 2700}, {"First Name", 2200}, {" Mid Name / Initial", 2200}, {"Building", 2700}, {"Unit", 1400},
};

// One row: forwarding address, city and state in columns 0, 1 and 2, text boxes 0 to 2.
const QList<Field>& addressFields() {
    static const QList<Field> table{
        {" Forwarding Address", 0, 35},
        {.label = " City", .index = 1, .maxLength = 35, .column = 1},
        {.label = " State/Prov", .index = 2, .maxLength = 25, .column = 2},
    };
    return table;
}

// Box 4, 65 characters, spanning 11400 twips across the row.
const QList<Field>& reasonFields() {
    static const QList<Field> table{
        {" Reason For Closing", 4, 65, Qt::AlignLeft, {}, 0, FieldKind::Text, {}, {}, 11400},
    };
    return table;
}

// Label widths, in twips, for the three columns used by the field rows.
GridGeometry rowGeometry() {
    GridGeometry g;
    g.widths = {2175, 2700, 1275};
    return g;
}

QDate today() { return Clock::Now().date(); }

}  // namespace

frmAddCloseOut::frmAddCloseOut(QWidget* parent) : DataWindow(QStringLiteral("Close Renter Accounts"), parent) {
    // A store that cannot be made leaves the one in place; the window opens all the same.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);

    lvRenters_ = addList(QStringLiteral("lvRenters"), renterColumns(), kListHeightTwips);
    lvRenters_->setToolTip(QString());

    // The picked renter: five captions above their labels.
    auto* names = new QWidget(this);
    auto* nameGrid = new QGridLayout(names);
    nameGrid->setContentsMargins(0, 0, 0, 0);
    nameGrid->setHorizontalSpacing(Twips(90));
    nameGrid->setVerticalSpacing(0);
    // Row 0 holds the captions and row 1 the value labels, each pair the same width.
    for (int i = 0; i < 5; ++i) {
        QLabel* caption = Look::MakeFieldLabel(QString::fromLatin1(kNameLabels[i].caption), names);
        caption->setFixedSize(Twips(kNameLabels[i].widthTwips), Twips(360));
        QLabel* value = Look::MakeFieldLabel(QString(), names);
        value->setObjectName(QStringLiteral("lblData_%1").arg(i));
        value->setAlignment(Qt::AlignCenter);
        value->setFixedSize(Twips(kNameLabels[i].widthTwips), Twips(360));
        nameGrid->addWidget(caption, 0, i);
        nameGrid->addWidget(value, 1, i);
        lblData_ << value;
    }
    // The stretch after column 4 keeps the five pairs packed to the left.
    nameGrid->setColumnStretch(5, 1);
    body()->addWidget(names);

    // The balance, 12 pt bold on the tool-tip colour, and the paid-in-full choice.
    auto* balance = new QLabel;
    balance->setObjectName(QStringLiteral("lblData_5"));
    Look::StyleFieldLabel(balance);
    balance->setAlignment(Qt::AlignCenter);
    balance->setFont(Look::HeaderFont());
    QPalette tip = balance->palette();
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    balance->setPalette(tip);
    balance->setAutoFillBackground(true);
    lblData_ << balance;

    auto* options = new QWidget;
    auto* optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(Twips(90), 0, 0, 0);
    auto* yes = new QRadioButton(QStringLiteral("YES"), options);
    auto* no = new QRadioButton(QStringLiteral("NO"), options);
    optionRow->addWidget(yes);
    optionRow->addWidget(no);
    optionRow->addStretch(1);
    adopt(0, yes);
    adopt(1, no);
    // Tab enters the choice at the option that is set, as one stop.
    const auto tabToChosen = [yes, no] {
        for (QRadioButton* option : {yes, no})
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // YES and NO share a parent and so are exclusive; every change flips YES, so one connection
    // covers both buttons.
    connect(yes, &QRadioButton::toggled, this, tabToChosen);
    // YES was already unchecked, so checking NO emits no toggle from YES; the next line applies
    // the focus rule by hand.
    no->setChecked(true);
    tabToChosen();

    // The first row holds the balance label and the YES/NO choice.
    addFields({{.label = " Current Account Balance", .column = 0, .kind = FieldKind::Own, .widthTwips = 2700,
                .widget = balance},
               {.label = " Account Paid In Full", .column = 1, .kind = FieldKind::Own, .widthTwips = 2700,
                .widget = options}},
              rowGeometry());
    addFields(addressFields(), rowGeometry());
    addFields({{" Telephone", 3, 25},
               {.label = " Move Out Date", .index = 0, .column = 1, .kind = FieldKind::Date}},
              rowGeometry());
    addFields(reasonFields(), rowGeometry());

    lblID_ = addHiddenLabel(QStringLiteral("lblID"));
    lblUID_ = addHiddenLabel(QStringLiteral("lblUID"));
    lblBID_ = addHiddenLabel(QStringLiteral("lblBID"));
    addButtons({Button::Save, Button::Clear, Button::Exit});
    cmdSave()->setText(QStringLiteral("Close &Out Account"));
    cmdSave()->setFixedWidth(Twips(2175));

    // Enter walks the boxes; the date picker and the options take no Enter.
    enterChain().setSelectOnArrival(true);
    // Enter walks boxes 0 to 3, then reaches the date picker without selecting text. The picker
    // takes no Enter, so the reason box is reached by Tab.
    enterChain().linkInOrder({txtBox(0), txtBox(1), txtBox(2), txtBox(3)});
    enterChain().link(txtBox(3), datBox(), AdvanceFocusOnEnter::Arrival::Plain);
    enterChain().link(txtBox(4), cmdSave());
    setTabOrderList({lvRenters_, optBox(0), optBox(1), txtBox(0), txtBox(1), txtBox(2), txtBox(3), datBox(),
                     txtBox(4), cmdSave(), cmdClear(), cmdExit()});
    setFocusOnOpen(lvRenters_);
    // Tab leaves the date picker at once instead of walking its month, day and year.
    datBox()->installEventFilter(this);
    for (QWidget* inner : datBox()->findChildren<QWidget*>()) inner->installEventFilter(this);

    lvRenters_->setChooseOnEnter(true);
    connect(lvRenters_, &RecordList::chosen, this, &frmAddCloseOut::lvRenters_Click);

    // Defaults the move-out date to today; onClear resets it the same way.
    PassOver([this] { datBox()->setDate(today()); });
    SetScreenPointer(Pointer::Default);
    LoadRenterList();
}

bool frmAddCloseOut::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Plain Tab allows only the keypad modifier, so Shift+Tab is not treated as a plain Tab.
        // Tab goes on to the reason box and Backtab back to the telephone box; returning true
        // consumes the key.
        const bool plainTab = key->key() == Qt::Key_Tab && !(key->modifiers() & ~Qt::KeypadModifier);
        if (plainTab || key->key() == Qt::Key_Backtab) {
            (plainTab ? txtBox(4) : txtBox(3))->setFocus(plainTab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return DataWindow::eventFilter(watched, event);
}

QLabel* frmAddCloseOut::lblData(int index) const {
    // A range check over the six labels; any other index throws error 340.
    if (index < 0 || index >= lblData_.size())
        throw RunError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return lblData_[index];
}

void frmAddCloseOut::LoadRenterList(bool reportEmpty) {
    TrapErrors(
        [this, reportEmpty] {
            SetScreenPointer(Pointer::Hourglass);
            SharedRecordset = Recordset();
            SharedRecordset = Store().GetRenters();
            // The list is cleared before the empty check, so an empty result still leaves the list
            // empty.
            lvRenters_->clear();
            if (SharedRecordset->isEmpty()) {
                // Only a load with reportEmpty set reports an empty result, as NoCurrentRecord
                // through ShowErrorBox.
                if (reportEmpty) throw RunError(ErrNo::NoCurrentRecord);
                ReleaseSharedRecordset();
                SetScreenPointer(Pointer::Default);
                return;
            }
            lvRenters_->fill(*SharedRecordset, CloseOutRecord::ListColumnNames(),
                             [](int column, const QVariant& value) {
                                 if (column != CloseOutRecord::kBalanceColumn) return value.toString();
                                 // Only the balance column is reformatted, through float, as
                                 // "####0.#0"; other cells are shown as their text.
                                 return Num::Format(double(value.toFloat()), QStringLiteral("####0.#0"));
                             });
            ReleaseSharedRecordset();
            SetScreenPointer(Pointer::Default);
        },
        &ShowErrorBox);
}

void frmAddCloseOut::lvRenters_Click(int row) {
    // Errors of the pick are passed over; with no row the labels keep what they show.
    PassOver([this, row] {
        SetScreenPointer(Pointer::Hourglass);
        // With no row the labels keep what they showed.
        if (row < 0) {
            SetScreenPointer(Pointer::Default);
            return;
        }
        SharedListItem = lvRenters_->rows()->index(row, 0);
        lblID_->setText(lvRenters_->key(row));
        for (int i = 0; i < 5; ++i) lblData_[i]->setText(lvRenters_->cell(row, i + 1));
        // The balance is shown through Money::MoneyText; onSave later reads it back with
        // BalanceOf.
        lblData_[5]->setText(Money::MoneyText(lvRenters_->cell(row, CloseOutRecord::kBalanceColumn)));
        lblUID_->setText(lvRenters_->cell(row, 7));
        lblBID_->setText(lvRenters_->cell(row, 8));
        RestoreDefaultPointer(this);
        // Moves the focus to the forwarding address, so the user can type straight after picking.
        FocusField(txtBox(0), true);
    });
    SetScreenPointer(Pointer::Default);
}

bool frmAddCloseOut::ValidateCloseOut() {
    struct Check {
        int box;
        const char* message;
    };
    // Box 3, the telephone, is not required.
    static constexpr Check checks[] = {
        {0, "Forwarding Address is missing! "},
        {1, "City name is missing! "},
        {2, "State / Province is missing! "},
        {4, "Reason For Closing is missing! "},
    };
    for (const Check& c : checks)
        if (txtBox(c.box)->text().isEmpty()) return FailValidation(txtBox(c.box), QString::fromLatin1(c.message));
    return true;
}

void frmAddCloseOut::onSave() {
    runSave({.refused = QStringLiteral("Renter Account was NOT Closed Out! "),
             .done = QStringLiteral("Renter Account Closed Out! "),
             .another = QStringLiteral("Do you want to close out another Renter Account? "),
             .reload = true},
            [this] {
                // An empty last-name label means no renter has been picked.
                if (lblData_[0]->text().isEmpty()) {
                    ShowNotice(QStringLiteral("No Renter Record Selected! "), Msg::Critical);
                    return Stored::Stopped;
                }
                // TrimFormTexts runs before ValidateCloseOut, so the checks see the texts as it
                // leaves them.
                TrimFormTexts(this);
                if (!ValidateCloseOut()) return Stored::Stopped;
                CloseOutRecord::CloseOutEntry entry;
                for (int i = 0; i < 5; ++i) entry.names << lblData_[i]->text();
                entry.paidInFull = optBox(0)->isChecked();
                for (int i = 0; i < 5; ++i) entry.boxes << txtBox(i)->text();
                entry.unitId = lblUID_->text();
                entry.renterId = lblID_->text();
                entry.buildingId = lblBID_->text();
                // The fields are built with a new close-out id from MakeCloseOutID.
                const QStringList fields = CloseOutRecord::CloseOutFields(entry, CloseOutRecord::MakeCloseOutID());
                const QDate moveOut = datBox()->date();
                const float balance = CloseOutRecord::BalanceOf(lblData_[5]->text());
                // The store's true or false becomes Done or Refused, which selects the .done or
                // .refused message.
                return Store().CloseOutRenter(fields, balance, moveOut) ? Stored::Done : Stored::Refused;
            },
            &ShowErrorBox);
}

void frmAddCloseOut::onReload() {
    // Reloads without the empty-list error, so the last renter closed out leaves an empty list
    // silently.
    LoadRenterList(false);
}

void frmAddCloseOut::onClear() {
    // Each clear runs in its own PassOver, so one failure does not stop the rest.
    for (QLabel* label : lblData_) PassOver([label] { label->clear(); });
    for (QLineEdit* box : txtBoxes()) PassOver([box] { box->clear(); });
    lblID_->clear();
    lblUID_->clear();
    lblBID_->clear();
    PassOver([this] { datBox()->setDate(today()); });
    // Resets the choice to NO, as in the constructor, which also leaves NO as the option Tab stops
    // on.
    PassOver([this] { optBox(1)->setChecked(true); });
    PassOver([this] { lvRenters_->setFocus(Qt::OtherFocusReason); });
}
