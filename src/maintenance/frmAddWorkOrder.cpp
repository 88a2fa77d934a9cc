/*
 * Collects a new work order: building, unit and contractor from the pickers, job type,
 * description, the six cost boxes, a start date, and a YES/NO choice for showing the unit out of
 * service. Save trims the boxes, rejects a start date before today, recomputes labor and total,
 * and fills a WorkOrderEntry. The WorkOrderRecord helpers turn that entry into the store's fields,
 * amounts and dates under a new identifier. Clear resets the pickers, boxes, description and date.
 */
#include "maintenance/frmAddWorkOrder.h"

#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "maintenance/WorkOrderRecord.h"
#include "platform/Clock.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace WorkOrderRecord;

namespace {

QDate today() {
    return Clock::Now().date();
}

// The option pair "YES" / "NO" beside its label.
QWidget* servicePair(ControlArrays& arrays) {
    auto* pair = new QWidget;
    auto* row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(i == 0 ? QStringLiteral("YES") : QStringLiteral("NO"), pair);
        option->setFixedSize(Twips(915), Twips(360));
        arrays.adopt(i, option);
        row->addWidget(option);
    }
    row->addStretch(1);
    return pair;
}

}  // namespace

frmAddWorkOrder::frmAddWorkOrder(QWidget* parent) : OrderWindow(QStringLiteral("Add Work Order"), parent) {
    setClientSizeTwips(13530, 5160);
    QWidget* options = servicePair(*this);
    addOrderParts(QStringLiteral(" Start Date"), QStringLiteral("Total &Labor Charges"),
                  {Field{.label = " Show Unit As Out Of Service", .kind = FieldKind::Own,
                         .widget = options}},
                  1815, {Button::Save, Button::Clear, Button::Exit});
    // "NO" starts checked, so outOfService is false by default and MakeWorkOrderFields writes
    // "YES" as the unit's InService.
    outOfServiceNo()->setChecked(true);
    setTabOrderList(orderTabOrder({outOfServiceYes(), outOfServiceNo()}));
    setFocusOnOpen(cboBox(0));

    // Load: each step that fails is passed over.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);
    PassOver([this] { startDate()->setDate(today()); });
    SetScreenPointer(Pointer::Default);
    loadPickers();
    selectFirstEntries(5);
}

bool frmAddWorkOrder::ValidateWorkOrder() {
    return validateOrder([this] {
        // A start date of today passes and yesterday fails. FailValidation runs only when the
        // comparison is false.
        return startDate()->date() >= today() ||
               FailValidation(startDate(), QStringLiteral("The Start Date can't be earlier than the current date! "));
    });
}

void frmAddWorkOrder::onSave() {
    runSave({.refused = QStringLiteral("Work Order was NOT Saved! "),
             .done = QStringLiteral("New Work Order Saved! "),
             .another = QStringLiteral("Do you want to add another Work Order? "),
             .title = QStringLiteral("Work Order Saved Successfully"),
             .print = orderPrint(QStringLiteral("Do you want to print this Work Order now? "),
                                 QStringLiteral("rptWorkOrder"))},
            [this] {
                TrimFormTexts(this);
                if (!ValidateWorkOrder()) return Stored::Stopped;
                // The labor and the total afresh from the boxes; an error here ends the save.
                computeTotal();

                WorkOrderEntry e;
                e.building = buildingPicker()->name();
                e.buildingId = buildingPicker()->id();
                e.unit = unitPicker()->name();
                e.unitId = unitPicker()->id();
                e.contractor = contractorPicker()->name();
                e.contractorId = contractorPicker()->id();
                e.description = rtBox()->toPlainText();
                e.jobType = jobType()->currentText();
                e.outOfService = outOfServiceYes()->isChecked();
                e.costs = costTexts();

                // The amounts are made before the identifier, so a cost the float conversion
                // rejects ends the save without asking the counter.
                const QList<float> amounts = MakeWorkOrderAmounts(e.costs);
                const QStringList fields = MakeWorkOrderFields(e, MakeWorkOrderID());
                const bool saved =
                    Store().AddWorkOrder(fields, amounts, MakeWorkOrderDates(startDate()->date(), today()));
                return saved ? Stored::Done : Stored::Refused;
            });
}

void frmAddWorkOrder::onClear() {
    selectFirstEntries(6);
    // Each box is cleared in its own PassOver, so one failure does not stop the rest. The YES/NO
    // choice keeps its state.
    for (QLineEdit* box : txtBoxes()) PassOver([box] { box->clear(); });
    PassOver([this] { rtBox()->clear(); });
    PassOver([this] { startDate()->setDate(today()); });
    PassOver([this] { FocusField(cboBox(0)); });
}
