/*
 * Lists every contractor and shows a chosen row in the text boxes, check boxes and specialty
 * through fixed column maps, then sets lblID last. Save trims and validates the fields, then
 * updates the record under lblID's identifier rather than a new one. Delete passes lblID to the
 * store and explains a refusal. Clear empties the fields and lblID and returns focus to the list.
 */
#include "maintenance/frmUpdateContractor.h"

#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/YesCheckBox.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ContractorRecord;

namespace {

constexpr int kListHeightTwips = 1995;

// The list column (0 is the ContractorID) that each text box shows, in box order.
constexpr int kColumnOfBox[kBoxCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 17};
// The list column of each check box.
constexpr int kColumnOfCheck[kCheckCount] = {11, 13, 15, 16};
// Column 18, the last of the 19, is Specialty. Columns 11, 13, 15 and 16 (Licensed, Permit,
// Bonded, Insured) go to the check boxes, and every other column from 1 to 17 goes to a text box.
constexpr int kSpecialtyColumn = 18;

}  // namespace

// Built once on first use. Column 0 (CID) is the row's key, and the maps above address the other
// columns by index, so their order here is fixed.
const QList<ListColumn>& frmUpdateContractor::ContractorListColumns() {
    static const QList<ListColumn> columns = [] {
        constexpr Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter;
        return QList<ListColumn>{
            {"CID", Twips(1440), L},         {"Contractor", Twips(2500), L}, {"Address", Twips(1500), L},
            {"Address", Twips(1440), L},     {"City", Twips(1500), L},       {"State/Prov", Twips(1440), L},
            {"Post Code", Twips(1440), L},   {"Country", Twips(1440), L},    {"Telephone", Twips(1440), L},
            {"Agent", Twips(1440), L},       {"Telephone", Twips(1440), L},  {"Licensed", Twips(1200), C},
            {"License No", Twips(1440), L},  {"Permit", Twips(1000), C},     {"Permit No.", Twips(1440), L},
            {"Bonded", Twips(1000), C},      {"Insured", Twips(1000), C},    {"Insurance Co.", Twips(2000), L},
            {"Specialty", Twips(2000), L},
        };
    }();
    return columns;
}

frmUpdateContractor::frmUpdateContractor(QWidget* parent)
    : ContractorWindow(QStringLiteral("Update Contractor"), parent) {
    setClientSizeTwips(13665, 7320);
    setMinimizeButton(true);
    lvContractors_ = addList(QStringLiteral("lvContractors"), ContractorListColumns(), kListHeightTwips);
    // Enter emits chosen just as a click does, so both reach lvContractors_Choose.
    lvContractors_->setChooseOnEnter(true);
    addContractorParts({Button::Save, Button::Delete, Button::Clear, Button::Exit}, true);
    // lblID stays empty until a row is chosen; Save and Delete read it.
    lblID_ = addHiddenLabel(QStringLiteral("lblID"));
    setTabOrderList(QList<QWidget*>{lvContractors_} << contractorTabOrder());
    setFocusOnOpen(lvContractors_);
    connect(lvContractors_, &RecordList::chosen, this, &frmUpdateContractor::lvContractors_Choose);

    // Load: each step that fails is passed over.
    PassOver([] { NewRecordStore(); });
    SetScreenPointer(Pointer::Hourglass);
    // If the specialty cannot be set, the list still loads below.
    PassOver([this] { setSpecialty(Specialties().first()); });
    SetScreenPointer(Pointer::Default);
    LoadContractorList();
}

void frmUpdateContractor::LoadContractorList() {
    TrapErrors(
        [this] {
            SetScreenPointer(Pointer::Hourglass);
            lvContractors_->clear();
            // The shared recordset is reset before the store is asked, so a query that throws
            // leaves no earlier rows in it.
            SharedRecordset = Recordset();
            SharedRecordset = Store().GetContractors();
            // With no contractors, the list stays cleared and choosing does nothing.
            if (SharedRecordset->isEmpty()) {
                ReleaseSharedRecordset();
                ShowNotice(QStringLiteral("No Contractor Records Were Found! "), Msg::Exclamation);
                return;
            }
            // ColumnNames gives the recordset field for each list column; its order must match the
            // column maps.
            lvContractors_->fill(*SharedRecordset, ColumnNames());
            ReleaseSharedRecordset();
            SetScreenPointer(Pointer::Default);
        },
        &ShowErrorBox);
}

void frmUpdateContractor::lvContractors_Choose(int row) {
    // A list without rows has nothing to choose.
    if (row < 0 || row >= lvContractors_->rowCount()) return;
    TrapErrors(
        [this, row] {
            SetScreenPointer(Pointer::Hourglass);
            SharedListItem = lvContractors_->rows()->index(row, 0);
            // Everything is read from the row before a field changes, and the identifier is set
            // last: lblID never names a contractor whose fields are not shown.
            QStringList cells;
            // All columns are copied first, so the list cannot change under the field updates that
            // follow.
            for (int c = 0; c < kColumnCount; ++c) cells << lvContractors_->cell(row, c);
            const QString id = lvContractors_->key(row);

            // For example, box 10 takes column 12 (License No), box 11 takes column 14 (Permit
            // No.), and box 12 takes column 17 (Insurance Co.).
            for (int b = 0; b < kBoxCount; ++b) txtBox(b)->setText(cells[kColumnOfBox[b]]);
            for (int i = 0; i < kCheckCount; ++i) chkBox(i)->setFlagText(cells[kColumnOfCheck[i]]);
            setSpecialty(cells[kSpecialtyColumn]);
            lblID_->setText(id);
            FocusField(txtBox(Name), true);
            SetScreenPointer(Pointer::Default);
        },
        &ShowErrorBox);
}

void frmUpdateContractor::onSave() {
    runSave({.refused = QStringLiteral("Contractor Record was NOT Updated! "),
             .done = QStringLiteral("Contractor Record Updated! "),
             .another = QStringLiteral("Do you want to update another Contractor record? "),
             .reload = true},
            [this] {
                TrimFormTexts(this);
                // The update keeps lblID's identifier, so without a choice nothing is checked or
                // stored.
                if (!RequireChosenRecord(lblID_, QStringLiteral("No Contractor record selected! "))) return Stored::Stopped;
                if (!ValidateContractor()) return Stored::Stopped;
                // Window::Update with the chosen identifier, in place of a new one as when adding.
                const QStringList fields = MakeContractorFields(contractorEntry(), Window::Update, lblID_->text());
                return Store().UpdateContractor(fields) ? Stored::Done : Stored::Refused;
            });
}

void frmUpdateContractor::onDelete() {
    // The store itself refuses a contractor that open work orders or change orders name, and
    // the box says so.
    runDelete({.noChoice = QStringLiteral("No Contractor Record Selected! "),
               .refused = QStringLiteral("Contractor Record was NOT Deleted! "),
               .done = QStringLiteral("Contractor Record Deleted! "),
               .another = QStringLiteral("Do you want to delete another Contractor record? "),
               .refusalReason = QStringLiteral("Open Work Orders or Change Orders name this Contractor. ") +
                                QStringLiteral("Close them first (Work Orders, Close Work Order), then delete the "
                                               "Contractor. ")},
              lblID_, nullptr, [](const QString& id) { return Store().DeleteContractor(id); });
}

void frmUpdateContractor::onReload() {
    LoadContractorList();
}

void frmUpdateContractor::onClear() {
    clearContractorFields();
    // With lblID empty, Save and Delete stop with their no-selection message until the next
    // choice. The list rows stay as they are.
    lblID_->clear();
    PassOver([this] { FocusField(lvContractors_); });
}
