/*
 * Builds and drives the part shared by the work-order and change-order windows. addOrderParts lays
 * out the widgets, pairs each visible picker with a hidden identifier list, and links the Enter
 * chain and the buttons. The Load functions refill those pickers through the shared recordset,
 * releasing it on every path. The cost buttons and a save both run computeTotalSteps: the button
 * passes over any failing step, while a save lets the error end the save. validateOrder runs the
 * save's checks in a fixed order and ends with validateAmounts, which judges the labor the same
 * way the total computation makes it.
 */
#include "maintenance/OrderWindow.h"

#include "kit/FieldCheck.h"
#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "maintenance/WorkOrderCosts.h"
#include "platform/Clock.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "platform/Pointer.h"
#include "reports/Reports.h"
#include "kit/modGlobal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

const QString kPickTip = QStringLiteral(" Select from drop-down list ");
const QString kDescriptionTip = QStringLiteral(" Description limited to 250 characters max! ");
const QString kNumbersOrEmpty = QStringLiteral("This field must contains numbers or be left empty. ");

// A framed heading across a block: "Estimated Job Costs", "Work Description".
QLabel* heading(const QString& text, int widthTwips, QWidget* parent) {
    QLabel* label = Look::MakeFieldLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial Black"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    label->setFont(font);
    label->setFixedSize(Twips(widthTwips), Twips(360));
    return label;
}

// Only a minimum width, unlike heading, so a longer caption can widen its grid column.
QLabel* caption(const QString& text, int widthTwips, QWidget* parent) {
    QLabel* label = Look::MakeFieldLabel(text, parent);
    label->setMinimumWidth(Twips(widthTwips));
    label->setFixedHeight(Twips(360));
    return label;
}

}  // namespace

// Built once on first use; selectFirstEntries(5) shows entry 0, "Miscellaneous Repairs", in an
// empty window.
const QStringList& OrderWindow::JobTypes() {
    static const QStringList types{
        "Miscellaneous Repairs", "Air Conditioning", "Appliance Repair", "Brick Work",   "Cabinets",
        "Carpentry",             "Carpet",           "Carpet Cleaning",  "Concrete",     "Dry Wall",
        "Duct Work",             "Electrical",       "Heating",          "HVAC",         "Janitorial",
        "Landscape",             "Lawn Service",     "Lighting",         "Moving",       "Painting",
        "Paving / Asphalt",      "Plumbing",         "Roofing",          "Sheetrock",    "Siding",
        "Tile",                  "Windows"};
    return types;
}

OrderWindow::OrderWindow(const QString& title, QWidget* parent) : DataWindow(title, parent) {}

void OrderWindow::addOrderParts(const QString& startDateLabel, const QString& laborCaption,
                                const QList<Field>& extra, int descriptionHeightTwips,
                                const QList<Button>& buttons) {
    // Kept so that orderTabOrder can append the buttons in the same order the row shows them.
    buttonOrder_ = buttons;
    auto* parts = new QWidget(this);
    auto* row = new QHBoxLayout(parts);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Twips(165));

    // ---- left: the pickers and the costs ----
    auto* left = new QWidget(parts);
    auto* grid = new QGridLayout(left);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(Twips(60));
    grid->setVerticalSpacing(0);
    // Puts the caption in column 0 of row r, ties it to its field and names it "lbl_" plus the
    // field's object name.
    const auto place = [&](QWidget* field, const QString& text, int r) {
        QLabel* label = caption(text, 3000, left);
        grid->addWidget(label, r, 0);
        adoptLabel(field, label);
        label->setObjectName(QStringLiteral("lbl_") + field->objectName());
    };
    // The three pickers become cboBox(0) to cboBox(2) in grid rows 0 to 2, each spanning columns 1
    // to 3.
    const char* pickerLabels[] = {" Building", " Unit Number or Name", " Maintenance / Contractor"};
    for (int i = 0; i < 3; ++i) {
        auto* list = new QComboBox(left);
        list->setToolTip(kPickTip);
        list->setFixedSize(Twips(3885), Twips(360));
        list->setMaxVisibleItems(12);
        adopt(i, list);
        place(list, QString::fromLatin1(pickerLabels[i]), i);
        grid->addWidget(list, i, 1, 1, 3, Qt::AlignLeft);
    }
    grid->addWidget(heading(QStringLiteral("Estimated Job Costs"), 6960, left), 3, 0, 1, 4);

    struct CostSpec {
        int box;
        const char* label;
        int maxLength;
        Qt::Alignment align;
    };
    // The hours take 6 characters and are centred; the money boxes take 10 and align right. The
    // loop places them in rows 4 to 8 of column 1.
    const CostSpec costs[] = {
        {Hours, " Estimated Hours", 6, Qt::AlignHCenter}, {Labor, " Labor Charges", 10, Qt::AlignRight},
        {Materials, " Materials", 10, Qt::AlignRight},    {Other, " Other Charges", 10, Qt::AlignRight},
        {Total, " Total Estimated Cost", 10, Qt::AlignRight},
    };
    for (int k = 0; k < 5; ++k) {
        auto* box = new QLineEdit(left);
        box->setMaxLength(costs[k].maxLength);
        box->setAlignment(costs[k].align | Qt::AlignVCenter);
        box->setFixedSize(Twips(1185), Twips(360));
        adopt(costs[k].box, box);
        place(box, QString::fromLatin1(costs[k].label), 4 + k);
        grid->addWidget(box, 4 + k, 1);
    }
    // The rate sits beside the hours in row 4, columns 2 and 3. Its label is named by hand because
    // it does not go through place.
    auto* rate = new QLineEdit(left);
    rate->setMaxLength(10);
    rate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rate->setFixedSize(Twips(1185), Twips(360));
    adopt(Rate, rate);
    QLabel* rateLabel = caption(QStringLiteral(" Hourly Rate"), 1380, left);
    adoptLabel(rate, rateLabel);
    rateLabel->setObjectName(QStringLiteral("lbl_txtBox_4"));
    grid->addWidget(rateLabel, 4, 2);
    grid->addWidget(rate, 4, 3);

    // The total is written only by the total computation, on the tooltip colour.
    QLineEdit* total = txtBox(Total);
    total->setReadOnly(true);
    QPalette p = total->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    total->setPalette(p);

    // The labor button takes row 5 beside the labor box, and the total button spans rows 7 and 8.
    // The stretch on row 9 keeps the rows packed at the top.
    cmdLaborCharge_ = new QPushButton(laborCaption, left);
    cmdLaborCharge_->setObjectName(QStringLiteral("cmdLaborCharge"));
    QFont laborFont(QStringLiteral("Arial"));
    laborFont.setPointSizeF(11.25);
    laborFont.setBold(true);
    cmdLaborCharge_->setFont(laborFont);
    cmdLaborCharge_->setFixedHeight(Twips(360));
    cmdLaborCharge_->setAutoDefault(true);
    grid->addWidget(cmdLaborCharge_, 5, 2, 1, 2);
    cmdTotal_ = new QPushButton(QStringLiteral("&Total"), left);
    cmdTotal_->setObjectName(QStringLiteral("cmdTotal"));
    cmdTotal_->setFont(Look::ButtonFont());
    cmdTotal_->setFixedHeight(Twips(735));
    cmdTotal_->setAutoDefault(true);
    grid->addWidget(cmdTotal_, 7, 2, 2, 2);
    grid->setRowStretch(9, 1);
    row->addWidget(left, 0, Qt::AlignTop);

    auto* line = new QFrame(parts);
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    line->setLineWidth(2);
    row->addWidget(line);

    // ---- right: start date, job type, the window's own rows, the description ----
    auto* right = new QWidget(parts);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The start date becomes datBox(0) and the editable job type becomes cboBox(5); the window's
    // own rows follow them in the same grid.
    QList<Field> table{
        {.label = startDateLabel, .index = 0, .kind = FieldKind::Date},
        {.label = " Job Type", .index = 5, .kind = FieldKind::EditList, .items = JobTypes()},
    };
    table << extra;
    GridGeometry geometry;
    geometry.widths = {.label = 2190, .field = 3795, .check = 1275};
    column->addWidget(new FieldGrid(table, *this, geometry, right));
    // The date field is looked up only after the grid has been built from the table that names it.
    QDateEdit* date = startDate();
    date->setDateRange(QDate(2010, 1, 1), QDate(9999, 12, 31));
    QLabel* description = heading(QStringLiteral("Work Description"), 6060, right);
    description->setToolTip(kDescriptionTip);
    column->addWidget(description);
    rtBox_ = new QTextEdit(right);
    rtBox_->setObjectName(QStringLiteral("rtBox"));
    rtBox_->setAcceptRichText(false);
    rtBox_->setTabChangesFocus(true);
    rtBox_->setToolTip(kDescriptionTip);
    rtBox_->setFixedSize(Twips(6045), Twips(descriptionHeightTwips));
    // The box takes no more than its length: what goes beyond is cut off as it is typed or pasted.
    connect(rtBox_, &QTextEdit::textChanged, this, [this] {
        const QString text = rtBox_->toPlainText();
        if (text.size() <= kDescriptionLength) return;
        const QSignalBlocker quiet(rtBox_);
        rtBox_->setPlainText(text.left(kDescriptionLength));
        rtBox_->moveCursor(QTextCursor::End);
    });
    column->addWidget(rtBox_);
    column->addStretch(1);
    row->addWidget(right, 0, Qt::AlignTop);
    row->addStretch(1);
    body()->addWidget(parts);

    addRule();
    // The hidden lists hold the identifiers of the building, unit and contractor lists (3, 4 and
    // 6). Each Picker below keeps a visible list and its hidden list moving together.
    addHiddenList(3);
    addHiddenList(4);
    addHiddenList(6);
    addButtons(buttons);

    buildings_ = new Picker(cboBox(0), cboBox(3));
    units_ = new Picker(cboBox(1), cboBox(4));
    contractors_ = new Picker(cboBox(2), cboBox(6));
    // Choosing a building reloads the unit lists with that building's units only.
    buildings_->onChoose([this](int index) { chooseBuilding(index); });

    // Enter walks the pickers into the costs: the rate to the labor button, the other charges
    // to the total button, the job type to the description; nothing is selected on arrival.
    AdvanceFocusOnEnter& enter = enterChain();
    enter.linkInOrder({cboBox(0), cboBox(1), cboBox(2), txtBox(Hours), txtBox(Rate), cmdLaborCharge_});
    enter.linkInOrder({txtBox(Labor), txtBox(Materials), txtBox(Other), cmdTotal_});
    enter.link(jobType(), rtBox_);

    connect(cmdLaborCharge_, &QPushButton::clicked, this, &OrderWindow::cmdLaborCharge_Click);
    connect(cmdTotal_, &QPushButton::clicked, this, &OrderWindow::cmdTotal_Click);
}

QList<QWidget*> OrderWindow::orderTabOrder(const QList<QWidget*>& extra) const {
    // The total box comes last, after every button, since it is read-only and written only by the
    // total computation.
    QList<QWidget*> order{cboBox(0), cboBox(1), cboBox(2), txtBox(Hours), txtBox(Rate), cmdLaborCharge_,
                          txtBox(Labor), txtBox(Materials), txtBox(Other), cmdTotal_, startDate(), jobType()};
    order << extra << rtBox_;
    for (Button b : buttonOrder_) order << button(b);
    order << txtBox(Total);
    return order;
}

// ---- the pickers ----

void OrderWindow::LoadBuildingCombo() {
    TrapErrors(
        [this] {
            SetScreenPointer(Pointer::Hourglass);
            // The shared recordset is reset before the fetch, so a fetch that raises leaves no
            // earlier list behind.
            SharedRecordset = Recordset();
            SharedRecordset = Store().GetBuildingList();
            if (SharedRecordset->isEmpty()) {
                // The recordset is released before the notice so it is not held while the message
                // waits.
                ReleaseSharedRecordset();
                ShowNotice(QStringLiteral("No Building Records Were Found! "), Msg::Exclamation);
                return;
            }
            buildings_->fill(*SharedRecordset, QStringLiteral("Building"), QStringLiteral("BuildingID"));
            ReleaseSharedRecordset();
            SetScreenPointer(Pointer::Default);
        },
        &ShowErrorBox);
}

void OrderWindow::LoadUnitCombo() {
    TrapErrors(
        [this] {
            SetScreenPointer(Pointer::Hourglass);
            SharedRecordset = Recordset();
            SharedRecordset = Store().GetUnitList();
            units_->clear();
            // The list is read from its first row without a test: no unit is a missing row.
            if (SharedRecordset->isEmpty()) throw RunError(ErrNo::NoCurrentRecord);
            units_->fill(*SharedRecordset, QStringLiteral("Unit"), QStringLiteral("UnitID"));
            ReleaseSharedRecordset();
            SetScreenPointer(Pointer::Default);
        },
        &ShowErrorBox);
    // This release also runs after a raised error, when the release inside the lambda was skipped.
    ReleaseSharedRecordset();
}

void OrderWindow::LoadBuildingUnitCombo(const QString& buildingId) {
    TrapErrors(
        [this, &buildingId] {
            SetScreenPointer(Pointer::Hourglass);
            SharedRecordset = Recordset();
            SharedRecordset = Store().GetUnitListOfBuilding(buildingId);
            // Emptied before the test, so the unit list never offers another building's units.
            units_->clear();
            if (SharedRecordset->isEmpty()) {
                ReleaseSharedRecordset();
                ShowNotice(QStringLiteral("No Units Were Found For This Building! "), Msg::Exclamation);
                return;
            }
            units_->fill(*SharedRecordset, QStringLiteral("Unit"), QStringLiteral("UnitID"));
            ReleaseSharedRecordset();
            SetScreenPointer(Pointer::Default);
        },
        &ShowErrorBox);
    ReleaseSharedRecordset();
}

void OrderWindow::LoadContractorCombo() {
    TrapErrors(
        [this] {
            SetScreenPointer(Pointer::Hourglass);
            SharedRecordset = Recordset();
            SharedRecordset = Store().GetContractors();
            if (SharedRecordset->isEmpty()) throw RunError(ErrNo::NoCurrentRecord);
            contractors_->fill(*SharedRecordset, QStringLiteral("Contractor"), QStringLiteral("ContractorID"));
            ReleaseSharedRecordset();
            SetScreenPointer(Pointer::Default);
        },
        &ShowErrorBox);
    ReleaseSharedRecordset();
}

void OrderWindow::chooseBuilding(int index) {
    // A negative index means no entry is chosen, for example while the list is being cleared, so
    // there is nothing to load.
    if (index < 0) return;
    // The two steps are passed over separately, so a failing load still lets the selection run.
    PassOver([this] { LoadBuildingUnitCombo(buildings_->id()); });
    // A building without units leaves both unit lists empty with nothing chosen.
    PassOver([this] { units_->selectIndex(0); });
}

void OrderWindow::loadPickers() {
    LoadBuildingCombo();
    LoadUnitCombo();
    LoadContractorCombo();
}

void OrderWindow::selectFirstEntries(int last) {
    // Positions 0 to 2 go through the pickers so the hidden identifier follows. The job type's
    // cursor goes to 0 so the start of its text shows. Other lists, such as the hidden ones,
    // change only when they have entries.
    for (int i = 0; i <= last; ++i) {
        PassOver([this, i] {
            switch (i) {
            case 0: buildings_->selectIndex(0); break;
            case 1: units_->selectIndex(0); break;
            case 2: contractors_->selectIndex(0); break;
            case 5:
                jobType()->setCurrentIndex(0);
                jobType()->lineEdit()->setCursorPosition(0);
                break;
            default:
                if (cboBox(i)->count() > 0) cboBox(i)->setCurrentIndex(0);
                break;
            }
        });
    }
}

// ---- the costs ----

void OrderWindow::cmdLaborCharge_Click() {
    PassOver([this] {
        const QString hours = txtBox(Hours)->text();
        const QString rate = txtBox(Rate)->text();
        // Hours are checked before rate. The first box that is not empty and not a number is
        // named, its field takes the focus, and the labor stays as it was.
        for (const auto& [box, name] : {std::pair{int(Hours), "Hours"}, std::pair{int(Rate), "Hourly Rate"}}) {
            const QString text = txtBox(box)->text();
            if (!text.isEmpty() && !Num::IsNumeric(text)) {
                RestoreDefaultPointer(this);
                Msg::Box(QString::fromLatin1(name) + QStringLiteral(" field contains invalid characters! ") +
                             kNumbersOrEmpty,
                         Msg::OKOnly | Msg::Critical, AppTitle);
                FocusField(txtBox(box));
                return;
            }
        }
        // Either box empty leaves the labor as typed. A product beyond the limit raises, and
        // PassOver ignores the error, so the labor box keeps its text.
        if (hours.isEmpty() || rate.isEmpty()) return;
        if (const auto labor = WorkOrderCosts::LaborCents(hours, rate)) txtBox(Labor)->setText(Money::Text(*labor));
    });
}

void OrderWindow::cmdTotal_Click() {
    computeTotalSteps(false);
}

void OrderWindow::computeTotal() {
    computeTotalSteps(true);
}

bool OrderWindow::validateOrder(const std::function<bool()>& checkStartDate) {
    struct NumberCheck {
        int box;
        const char* name;
    };
    // The number checks run in this order, so with both hours and rate wrong the hours are named.
    const NumberCheck numbers[] = {{Hours, "Hours"}, {Labor, "Labor Charges"}, {Materials, "Material"},
                                   {Other, "Other Charges"}, {Rate, "Hourly Rate"}};
    for (const NumberCheck& c : numbers) {
        const QString text = txtBox(c.box)->text();
        if (!text.isEmpty() && !Num::IsNumeric(text))
            return FailValidation(txtBox(c.box), QString::fromLatin1(c.name) +
                                                     QStringLiteral(" field contains invalid characters! ") +
                                                     kNumbersOrEmpty);
    }
    // The start date check comes from the derived window, so each window applies its own date rule
    // at this point.
    if (!checkStartDate()) return false;
    if (jobType()->currentText().isEmpty()) return FailValidation(jobType(), QStringLiteral("The Job Type is missing! "));
    if (rtBox()->toPlainText().isEmpty())
        return FailValidation(rtBox(), QStringLiteral("The Work Description is missing! "));
    // A building without units leaves no unit to name; the order would name none.
    if (unitPicker()->id().isEmpty()) return FailValidation(cboBox(1), QStringLiteral("The Unit is missing! "));
    if (contractorPicker()->id().isEmpty())
        return FailValidation(cboBox(2), QStringLiteral("The Contractor is missing! "));
    return validateAmounts();
}

bool OrderWindow::validateAmounts() {
    // The labor as the total computation makes it: hours times rate when both are given, which
    // the hours then answer for.
    QWidget* laborField = txtBox(Labor);
    // By default the labor is judged as typed, and a failure focuses the labor box.
    Money::Cents labor = Money::CentsOf(txtBox(Labor)->text()).value_or(0);
    bool laborFits = Money::FitsStore(txtBox(Labor)->text());
    const QString hours = txtBox(Hours)->text();
    const QString rate = txtBox(Rate)->text();
    if (!hours.isEmpty() && !rate.isEmpty()) {
        std::optional<Money::Cents> product;
        // inRange is false when the product raises, for example above Money::kMaxCents. The labor
        // then fails, and the hours box takes the focus.
        const bool inRange = PassOver([&] { product = WorkOrderCosts::LaborCents(hours, rate); });
        // When both texts are numbers, the computed product replaces the typed labor. For example,
        // 2.333 hours at 15 gives 3500 cents whatever the labor box shows, and a failure focuses
        // the hours. A text that is not a number keeps the typed labor.
        if (!inRange || product) {
            laborField = txtBox(Hours);
            labor = product.value_or(0);
            laborFits = inRange && Money::FitsStore(labor);
        }
    }
    // For example, a labor of 3500 cents, materials of 12.50 and empty other charges give a total
    // of 4750 cents. A box that is not a number counts as 0.
    Money::Cents total = labor;
    for (int box : {int(Materials), int(Other)}) total += Money::CentsOf(txtBox(box)->text()).value_or(0);
    return ValidateAmounts({
        {captionOf(txtBox(Labor)), laborFits, laborField},
        {captionOf(txtBox(Materials)), Money::FitsStore(txtBox(Materials)->text()), txtBox(Materials)},
        {captionOf(txtBox(Other)), Money::FitsStore(txtBox(Other)->text()), txtBox(Other)},
        {captionOf(txtBox(Total)), Money::FitsStore(total),
         FirstAmountBox({txtBox(Labor), txtBox(Materials), txtBox(Other)})},
    });
}

QStringList OrderWindow::costTexts() const {
    QStringList costs;
    // The texts follow box index order: hours, labor, materials, other, rate, total.
    // MakeWorkOrderAmounts reorders them by box number.
    for (int b = 0; b <= Total; ++b) costs << txtBox(b)->text();
    return costs;
}

PrintOffer OrderWindow::orderPrint(const QString& question, const QString& report) {
    // The question and report are captured by copy, because the offer runs later with the
    // identifier the store kept.
    return {.offer = [question, report](const QString& id) { OfferReportPrint(question, report, id, 4); }};
}

void OrderWindow::computeTotalSteps(bool raise) {
    // The buttons pass over a step that fails; inside a save the error ends the save.
    const auto step = [raise](const std::function<void()>& f) {
        if (raise) f();
        else PassOver(f);
    };
    // The texts are trimmed first, so the parsing below sees the trimmed texts.
    step([this] { TrimFormTexts(this); });
    // The labor is recomputed before the sum so that the total includes the new labor.
    step([this] {
        const QString hours = txtBox(Hours)->text();
        const QString rate = txtBox(Rate)->text();
        if (hours.isEmpty() || rate.isEmpty()) return;
        if (const auto labor = WorkOrderCosts::LaborCents(hours, rate)) txtBox(Labor)->setText(Money::Text(*labor));
    });
    // The total is the sum of the three charges as their boxes show them, to the cent; a box
    // that holds no number adds nothing and keeps its text.
    Money::Cents total = 0;
    // The sum reads the texts before they are rewritten in money format, so the total is built
    // from the amounts as typed.
    for (int box : {int(Labor), int(Materials), int(Other)})
        step([&] {
            if (const auto cents = Money::CentsOf(txtBox(box)->text())) total += *cents;
        });
    for (int box : {int(Labor), int(Materials), int(Other)})
        step([&] { txtBox(box)->setText(Money::MoneyText(txtBox(box)->text())); });
    // The total is written last, even when a charge step above was passed over.
    step([&] { txtBox(Total)->setText(Money::Text(total)); });
}
