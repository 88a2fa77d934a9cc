#include "maintenance/frmCloseWorkOrder.h"

#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/RecordList.h"
#include "kit/StatusPanels.h"
#include "kit/StoreLoad.h"
#include "platform/Clock.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Column k shows sub-item k; column 0 is the WorkOrderID, the row's text and key.
QList<ListColumn> workOrderColumns() {
    return {
        {"WO NO.", Twips(1500)},
        {"BUILDING", Twips(2700)},
        {"UNIT", Twips(2200)},
        {"CONTRACTOR", Twips(4300)},
    };
}

// The fields of the store's open-work-order rows that fill the four columns.
const QStringList& listFields() {
    static const QStringList fields{"WorkOrderID", "Building", "Unit", "Contractor"};
    return fields;
}

constexpr int kListHeightTwips = 5415;
constexpr int kLabelHeightTwips = 375;
constexpr int kLabelGapTwips = 75;

// The four captions side by side, each above its label, with their widths.
struct PickedLabel {
    const char* name;  // the caption's own name
    const char* caption;
    int widthTwips;
};
constexpr PickedLabel kPickedLabels[] = {
    {"Label12", "Work Order No.", 1905},
    {"Label10", "Building", 2535},
    {"Label8", "Unit Number or Name", 2535},
    {"Label6", "Contractor", 3615},
};

// A step of Save whose type mismatch is passed over: Save goes on with its next step. Any
// other error ends Save in its error box.
template <class Step>
void PassOverTypeMismatch(Step step) {
    try {
        step();
    } catch (const RunError& error) {
        if (error.number() != ErrNo::TypeMismatch) throw;
    }
}

}  // namespace

frmCloseWorkOrder::frmCloseWorkOrder(QWidget* parent) : DataWindow(QStringLiteral("Close Work Order"), parent) {
    // A store that cannot be made leaves the one in place; the window opens all the same.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);
    setClientSizeTwips(11010, 8280);
    statusPanels()->setObjectName(QStringLiteral("statBar"));

    lvWorkOrders_ = addList(QStringLiteral("lvWorkOrders"), workOrderColumns(), kListHeightTwips);

    // The picked order: four bordered captions above their labels, both centred.
    auto* picked = new QWidget(this);
    auto* grid = new QGridLayout(picked);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(Twips(kLabelGapTwips));
    grid->setVerticalSpacing(Twips(kLabelGapTwips));
    int column = 0;
    for (const PickedLabel& l : kPickedLabels) {
        QLabel* caption = Look::MakeFieldLabel(QString::fromLatin1(l.caption), picked);
        caption->setObjectName(QString::fromLatin1(l.name));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFixedSize(Twips(l.widthTwips), Twips(kLabelHeightTwips));
        QLabel* value = Look::MakeFieldLabel(QString(), picked);
        value->setObjectName(QStringLiteral("lblData_%1").arg(column));
        value->setAlignment(Qt::AlignCenter);
        value->setFixedSize(Twips(l.widthTwips), Twips(kLabelHeightTwips));
        QPalette black = value->palette();
        black.setColor(QPalette::WindowText, Look::Black);
        value->setPalette(black);
        grid->addWidget(caption, 0, column);
        grid->addWidget(value, 1, column);
        lblData_ << value;
        ++column;
    }
    grid->setColumnStretch(column, 1);
    body()->addWidget(picked);

    addButtons({Button::Save, Button::Clear, Button::Exit});
    setTabOrderList({cmdExit(), cmdClear(), cmdSave(), lvWorkOrders_});
    setFocusOnOpen(lvWorkOrders_);

    // A click or Enter picks the highlighted row; other keys are the list's own.
    lvWorkOrders_->setChooseOnEnter(true);
    connect(lvWorkOrders_, &RecordList::chosen, this, &frmCloseWorkOrder::lvWorkOrders_Click);

    LoadWorkOrdersToClose();
    SetScreenPointer(Pointer::Default);
}

QLabel* frmCloseWorkOrder::lblData(int index) const {
    if (index < 0 || index >= lblData_.size())
        throw RunError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return lblData_[index];
}

void frmCloseWorkOrder::onReload() {
    // No open orders: the list stays empty without a message. A field without a value leaves its
    // cell empty; any other error shows the error box and keeps the rows added so far.
    LoadList(lvWorkOrders_, [] { return Store().GetOpenWorkOrders(); }, listFields());
}

void frmCloseWorkOrder::lvWorkOrders_Click(int row) {
    // A list without rows (after the last order is closed) has nothing to pick.
    if (row < 0) return;
    TrapErrors(
        [this, row] {
            SetScreenPointer(Pointer::Hourglass);
            SharedListItem = lvWorkOrders_->rows()->index(row, 0);
            // The row's key, not its shown text, names the order that Save closes.
            lblData(0)->setText(lvWorkOrders_->key(row));
            for (int i = 1; i <= 3; ++i) lblData(i)->setText(lvWorkOrders_->cell(row, i));
            SetScreenPointer(Pointer::Default);
        },
        &ShowErrorBox);
}

void frmCloseWorkOrder::onSave() {
    runSave({.refused = QStringLiteral("Work Order was NOT Closed! "),
             .done = QStringLiteral("Work Order Closed! "),
             .another = QStringLiteral("Do you want to close another Work Order? "),
             .title = QStringLiteral("Work Order Saved Successfully"),
             .reload = true},
            [this] {
                if (lblData_[0]->text().isEmpty()) {
                    ShowNotice(QStringLiteral("No Work Order selected! "), Msg::Critical);
                    return Stored::Stopped;
                }
                QString workOrderId;
                QDate today;
                PassOverTypeMismatch([&] {
                    workOrderId = lblData_[0]->text();
                    today = Clock::Now().date();
                });
                SetScreenPointer(Pointer::Hourglass);
                // An answer that never came is no close. A refusal keeps the labels and the
                // list, so that Save can try the same order again.
                bool closed = false;
                PassOverTypeMismatch([&] { closed = Store().CloseWorkOrder(workOrderId, today); });
                return closed ? Stored::Done : Stored::Refused;
            });
}

void frmCloseWorkOrder::onClear() {
    // The rows and the highlighted row stay as they are.
    for (QLabel* label : lblData_) PassOver([label] { label->clear(); });
    PassOver([this] { lvWorkOrders_->setFocus(Qt::OtherFocusReason); });
}
