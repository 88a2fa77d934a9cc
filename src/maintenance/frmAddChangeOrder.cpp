/*
 * Lists the store's open work orders, shows a picked one in the order fields, and saves the edited
 * terms as a new change order under that work order. Loading fills the list and, in orders_, each
 * order's building, unit and contractor identifiers and its two dates, keyed by WorkOrderID. A
 * pick finds the order in orders_ and resolves its identifiers in the pickers before any field
 * changes, then sets lblDate and lblID last. Save needs a picked lblID, checks the start date
 * against the stored work order date, and builds the store's eleven fields and four dates. Delete
 * passes lblID to the store and then reloads the contractor picker.
 */
#include "maintenance/frmAddChangeOrder.h"

#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "maintenance/WorkOrderRecord.h"
#include "platform/Clock.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "platform/Pointer.h"
#include "kit/NextRecordID.h"
#include "kit/modGlobal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

constexpr int kListHeightTwips = 3345;

// Used as the default start date on load and clear, and as the day of issue in a saved change
// order.
QDate today() {
    return Clock::Now().date();
}

// The fields of GetOpenWorkOrders shown in the list, in column order.
const QStringList& listFields() {
    // The position of each name is its list column: cellText, kBoxOfColumn and the pick's
    // cells[4], cells[5], cells[6] and cells[8 + k] all index by it, so reordering here means
    // changing them too.
    static const QStringList fields{"WorkOrderID", "Building", "Unit",     "Contractor", "JobType", "Description",
                                    "WODate",      "StartDate", "Hours",   "HrRate",     "Labor",   "Materials",
                                    "Other",       "WOTotal",   "BuildingID", "UnitID"};
    return fields;
}

// A stored value as its column shows it: dates in the short form, hours "###0.#0", the amounts
// "####0.#0", texts as stored, nothing for a missing value.
QString cellText(int column, const QVariant& value) {
    // The null test comes first, so a missing date or amount shows an empty cell rather than a
    // zero or an invalid date.
    if (value.isNull()) return QString();
    // Columns 6 and 7 are WODate and StartDate.
    if (column == 6 || column == 7) return Num::ShortDateText(value.toDate());
    if (column == 8) return Num::Format(value.toDouble(), QStringLiteral("###0.#0"));
    // Columns 9 to 13 are HrRate, Labor, Materials, Other and WOTotal; column 8, Hours, takes its
    // own pattern above.
    if (column >= 9 && column <= 13) return Num::Format(value.toDouble(), QStringLiteral("####0.#0"));
    return value.toString();
}

// The cost box that each amount column fills: hours, rate, labor, materials, other, total.
constexpr int kBoxOfColumn[] = {OrderWindow::Hours, OrderWindow::Rate,  OrderWindow::Labor,
                                OrderWindow::Materials, OrderWindow::Other, OrderWindow::Total};

// The pick calls this before it changes any field, and TrapErrors turns the throw into the error
// box, so a failed pick leaves the form as it was.
[[noreturn]] void notListed(const char* what) {
    throw RunError(ErrNo::InvalidPropertyValue, QStringLiteral("The work order's %1 is not in its list").arg(what));
}

}  // namespace

// Built once on first use; its 16 entries match listFields by position, with BID and UID showing
// BuildingID and UnitID.
const QList<ListColumn>& frmAddChangeOrder::WorkOrderListColumns() {
    static const QList<ListColumn> columns = [] {
        constexpr Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
        return QList<ListColumn>{
            {"WOID", Twips(1200), L},      {"BUILDING", Twips(2000), L}, {"UNIT", Twips(1000), L},
            {"CONTRACTOR", Twips(2500), L}, {"JOB TYPE", Twips(2500), L}, {"DESCRIPTION", Twips(3000), L},
            {"WO DATE", Twips(1200), L},   {"STARTED", Twips(1200), L},  {"HRS", Twips(700), C},
            {"RATE", Twips(800), R},       {"LABOR", Twips(1000), R},    {"MATLS", Twips(1000), R},
            {"OTHER", Twips(1000), R},     {"TOTAL", Twips(1000), R},    {"BID", Twips(800), C},
            {"UID", Twips(800), C},
        };
    }();
    return columns;
}

frmAddChangeOrder::frmAddChangeOrder(QWidget* parent) : OrderWindow(QStringLiteral("Add Change Order"), parent) {
    setClientSizeTwips(13530, 8775);
    lvWorkOrders_ = addList(QStringLiteral("lvWorkOrders"), WorkOrderListColumns(), kListHeightTwips);
    // The filter lets eventFilter catch Enter on the list and pick the highlighted row.
    lvWorkOrders_->installEventFilter(this);
    addOrderParts(QStringLiteral(" Original Start Date"), QStringLiteral("Total &Labor Charge"), {}, 2175,
                  {Button::Save, Button::Delete, Button::Clear, Button::Exit});
    // Enter in the rate goes to the labor box here.
    enterChain().link(txtBox(Rate), txtBox(Labor));
    // lblID holds the picked WorkOrderID and stays empty until a pick; Save and Delete both read
    // it. lblDate holds the shown work order date.
    lblID_ = addHiddenLabel(QStringLiteral("lblID"));
    lblDate_ = addHiddenLabel(QStringLiteral("lblDate"));
    setTabOrderList(QList<QWidget*>{lvWorkOrders_} << orderTabOrder({}));
    setFocusOnOpen(lvWorkOrders_);
    // A click picks with byEnter false; Enter takes the eventFilter route instead.
    connect(lvWorkOrders_, &RecordList::chosen, this, [this](int row) { lvWorkOrders_Pick(row, false); });

    // Load: each step that fails is passed over.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);
    SetScreenPointer(Pointer::Default);
    // If the date cannot be set, the box keeps whatever date it had.
    PassOver([this] { startDate()->setDate(today()); });
    loadPickers();
    selectFirstEntries(6);
    // Also builds orders_, which every pick and save reads.
    LoadOpenWorkOrderList();
}

// Enter or Return on the list picks the selected row with byEnter true and is consumed. Every
// other event goes to the base window's filter.
bool frmAddChangeOrder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvWorkOrders_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // With no row selected, selectedRow may be out of range; lvWorkOrders_Pick returns
            // early for any row outside the list.
            lvWorkOrders_Pick(lvWorkOrders_->selectedRow(), true);
            return true;  // swallowed
        }
    }
    return OrderWindow::eventFilter(watched, event);
}

void frmAddChangeOrder::LoadOpenWorkOrderList() {
    TrapErrors(
        [this] {
            SetScreenPointer(Pointer::Hourglass);
            // The list and orders_ are both emptied first, so no key from an earlier load can
            // survive in either.
            lvWorkOrders_->clear();
            orders_.clear();
            // The shared recordset is reset before the store is asked, so a query that throws
            // leaves no earlier rows in it.
            SharedRecordset = Recordset();
            SharedRecordset = Store().GetOpenWorkOrders();
            Recordset& rs = *SharedRecordset;
            // With no open orders, the list and orders_ stay empty and any later pick finds
            // nothing.
            if (rs.isEmpty()) {
                ReleaseSharedRecordset();
                ShowNotice(QStringLiteral("No Work Order Records Were Found! "), Msg::Exclamation);
                return;
            }
            // The identifiers and dates stay with each row by its key, as the store gave them.
            rs.moveFirst();
            while (!rs.eof()) {
                // QHash::insert replaces an existing key, so if the store returns a WorkOrderID
                // twice, the later row's identifiers and dates are kept.
                orders_.insert(rs.text(QStringLiteral("WorkOrderID")),
                               OpenOrder{rs.text(QStringLiteral("BuildingID")), rs.text(QStringLiteral("UnitID")),
                                         rs.text(QStringLiteral("ContractorID")),
                                         rs.value(QStringLiteral("WODate")).toDate(),
                                         rs.value(QStringLiteral("StartDate")).toDate()});
                rs.moveNext();
            }
            // cellText formats each cell by its column index.
            lvWorkOrders_->fill(rs, listFields(), &cellText);
            ReleaseSharedRecordset();
            SetScreenPointer(Pointer::Default);
        },
        &ShowErrorBox);
    // A second release after TrapErrors, so a query or fill that throws still leaves no shared
    // recordset held.
    ReleaseSharedRecordset();
}

void frmAddChangeOrder::lvWorkOrders_Pick(int row, bool byEnter) {
    // A list without rows has nothing to pick.
    if (row < 0 || row >= lvWorkOrders_->rowCount()) return;
    TrapErrors(
        [this, row, byEnter] {
            SetScreenPointer(Pointer::Hourglass);
            SharedListItem = lvWorkOrders_->rows()->index(row, 0);
            const QString id = lvWorkOrders_->key(row);
            QStringList cells;
            // All 16 shown texts are copied up front; the pick later reads the job type,
            // description, date and amounts from these copies.
            for (int c = 0; c < listFields().size(); ++c) cells << lvWorkOrders_->cell(row, c);

            // Everything is found before a field changes: the building, its unit and the
            // contractor by the order's own identifiers, since names may repeat.
            const auto found = orders_.constFind(id);
            if (found == orders_.cend()) notListed("record");
            const OpenOrder order = *found;
            // findText returns -1 when no entry matches exactly; that case, or an empty
            // identifier, ends the pick.
            const int building = buildingPicker()->ids()->findText(order.buildingId, Qt::MatchExactly);
            if (order.buildingId.isEmpty() || building < 0) notListed("building");
            const int contractor = contractorPicker()->ids()->findText(order.contractorId, Qt::MatchExactly);
            if (order.contractorId.isEmpty() || contractor < 0) notListed("contractor");
            bool unitOfBuilding = false;
            {
                // The units recordset lives only inside this block. An empty one skips moveFirst,
                // and the loop then ends at once with unitOfBuilding false.
                Recordset units = Store().GetUnitListOfBuilding(order.buildingId);
                for (units.isEmpty() ? void() : units.moveFirst(); !units.eof(); units.moveNext())
                    if (units.text(QStringLiteral("UnitID")) == order.unitId) unitOfBuilding = true;
            }
            // The unit must belong to the order's own building, so a unit identifier that exists
            // only under another building ends the pick.
            if (order.unitId.isEmpty() || !unitOfBuilding) notListed("unit");

            buildingPicker()->selectIndex(building);
            // The unit's index is looked up after the building is selected, so it is taken from
            // the unit picker as that selection leaves it.
            unitPicker()->selectIndex(unitPicker()->ids()->findText(order.unitId, Qt::MatchExactly));
            contractorPicker()->selectIndex(contractor);
            // A job type not in the combo gives index -1; its text is then typed in as edit text,
            // so it still shows and saves.
            const int job = jobType()->findText(cells[4], Qt::MatchExactly);
            jobType()->setCurrentIndex(job);
            if (job < 0) jobType()->setEditText(cells[4]);
            // The cursor is moved to 0 so a long job type shows from its start.
            jobType()->lineEdit()->setCursorPosition(0);
            rtBox()->setPlainText(cells[5]);
            // If the stored start date is invalid, the date box keeps its current value.
            if (order.startDate.isValid()) startDate()->setDate(order.startDate);
            // Each cost box k gets the formatted text of column 8 + k: k = 0 takes Hours (column
            // 8) into the Hours box, and k = 5 takes WOTotal (column 13) into the Total box.
            for (int k = 0; k < 6; ++k) txtBox(kBoxOfColumn[k])->setText(cells[8 + k]);
            // The identifier and the date last: they never name an order whose fields are not shown.
            lblDate_->setText(cells[6]);
            lblID_->setText(id);
            FocusField(rtBox());
            if (byEnter) rtBox()->selectAll();
            SetScreenPointer(Pointer::Default);
        },
        &ShowErrorBox);
}

// Passes when nothing is picked, or when orders_ has no valid date for lblID (an unknown key gives
// a default OpenOrder with an invalid date), or when the start date is on or after the work order
// date. Otherwise FailValidation runs, since the || chain stops at its first true test.
bool frmAddChangeOrder::ValidateChangeOrder() {
    // The start date against the picked work order's date, not against today.
    return validateOrder([this] {
        const QDate workOrderDate = orders_.value(lblID_->text()).workOrderDate;
        return lblDate_->text().isEmpty() || !workOrderDate.isValid() || startDate()->date() >= workOrderDate ||
               FailValidation(startDate(),
                              QStringLiteral("The Original Start Date can't be earlier than the current date! "));
    });
}

void frmAddChangeOrder::onSave() {
    // The list is read again before the question: the saved order's terms have changed.
    runSave({.refused = QStringLiteral("Change Order was NOT Saved! "),
             .done = QStringLiteral("Change Order Saved! "),
             .another = QStringLiteral("Do you want to issue another Change Order? "),
             .title = QStringLiteral("Change Order Saved Successfully"),
             .reload = true,
             .print = orderPrint(QStringLiteral("Do you want to print this Change Order now? "),
                                 QStringLiteral("rptChangeOrder"))},
            [this] {
                // lblID is checked first, so without a pick nothing is trimmed, checked or
                // computed.
                if (!RequireChosenRecord(lblID_, QStringLiteral("No Work Order selected! "))) return Stored::Stopped;
                TrimFormTexts(this);
                if (!ValidateChangeOrder()) return Stored::Stopped;
                // The total is computed after validation and before the amounts are read, so the
                // amounts include the fresh labor and total.
                computeTotal();

                const QList<float> amounts = WorkOrderRecord::MakeWorkOrderAmounts(costTexts());
                const QString workOrderId = lblID_->text();
                // An unknown key or a stored date that is not valid throws TypeMismatch before any
                // identifier is taken.
                const QDate workOrderDate = orders_.value(workOrderId).workOrderDate;
                if (!workOrderDate.isValid()) throw RunError(ErrNo::TypeMismatch);  // no date to carry
                // Layout: 0–4 building name and id, unit name and id, contractor name; 5 job type;
                // 6 description; 7 the work order's id; 8 the new change order id; 9 the
                // contractor's id; 10 stays empty.
                QStringList fields(11, QString());
                fields[0] = buildingPicker()->name();
                fields[1] = buildingPicker()->id();
                fields[2] = unitPicker()->name();
                fields[3] = unitPicker()->id();
                fields[4] = contractorPicker()->name();
                fields[5] = jobType()->currentText();
                fields[6] = rtBox()->toPlainText();
                fields[7] = workOrderId;
                // The new identifier is requested only after every check and the amounts have
                // passed, so an earlier stop never asks the counter.
                fields[8] = NextRecordIDOrRaise(QStringLiteral("CO-"), &IRecordStore::GetNewChangeOrderID,
                                                QStringLiteral("NewChangeOrderID"));
                fields[9] = contractorPicker()->id();
                // The start date, today as the day of issue, the work order's own date carried
                // over, and an empty date.
                const QList<QDate> dates{startDate()->date(), today(), workOrderDate, QDate()};
                return Store().AddChangeOrder(fields, amounts, dates) ? Stored::Done : Stored::Refused;
            });
}

void frmAddChangeOrder::onDelete() {
    // No hourglass and no question before; the list of open work orders stays as it is.
    runDelete({.noChoice = QStringLiteral("No Change Order Selected! "),
               .refused = QStringLiteral("Change Order  was NOT Deleted! "),
               .done = QStringLiteral("Changer Order Deleted! "),
               .another = QStringLiteral("Do you want to delete another Change Order? "),
               .hourglass = false,
               // The contractor lists afresh: each contractor once, none chosen.
               .reload =
                   [this] {
                       // Clearing passes over errors, so a failed clear still lets the contractor
                       // picker reload.
                       PassOver([this] { contractorPicker()->clear(); });
                       LoadContractorCombo();
                   }},
              lblID_, nullptr, [](const QString& workOrderId) { return Store().DeleteChangeOrder(workOrderId); });
}

void frmAddChangeOrder::onReload() {
    // Rebuilds orders_ together with the list.
    LoadOpenWorkOrderList();
}

void frmAddChangeOrder::onClear() {
    // The list and orders_ are left unchanged.
    selectFirstEntries(6);
    PassOver([this] { startDate()->setDate(today()); });
    lblDate_->clear();
    // With lblID empty, Save and Delete stop with their no-selection message until the next pick.
    lblID_->clear();
    PassOver([this] { rtBox()->clear(); });
    PassOver([this] { FocusField(lvWorkOrders_); });
}
