// The contractor update window: the list and its columns, a row's choice, Save, Delete with the
// refusal for contractors of open orders, Clear and the sort.
#include "ContractorFixture.h"

#include "kit/Look.h"
#include "kit/YesCheckBox.h"
#include "shell/frmMain.h"
#include "maintenance/frmUpdateContractor.h"
#include "kit/modGlobal.h"
#include "support/NamedCase.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace ContractorRecord;

namespace {

// C-1 licensed and insured, C-2 with a flag in other letters and no Add2 or insurer.
const QStringList kAce{"C-1", "Ace Plumbing", "12 Elm St", "Suite 4", "Springfield", "IL", "62704", "USA",
                       "555-0100", "Pat Smith", "555-0101", "YES", "L-77", "NO", "", "NO", "YES",
                       "Acme Mutual", "Plumbing"};
// C-2's Licensed "yes", empty Bonded and lower-case license and permit numbers exercise the
// exact-YES check and the upper-casing on save; its Specialty differs from the list's default.
const QStringList kBest{"C-2", "Best Roofing", "9 Oak Ave", "", "Dover", "DE", "19901", "USA", "555-0200",
                        "Lee Jones", "555-0201", "yes", "ab12", "YES", "p-9x", "", "NO", "", "Pool Repair"};

// Seeds C-1 and then C-2, so both the stored rows and the unsorted list have C-1 first.
class UpdateContractor : public ContractorTest {
protected:
    void SetUp() override {
        ContractorTest::SetUp();
        seedContractor(kAce);
        seedContractor(kBest);
    }
    // Keeps the window in w for the helpers; EXPECT records a failure and still returns null, so
    // callers can ASSERT_TRUE on the result.
    frmUpdateContractor* open() {
        w = qobject_cast<frmUpdateContractor*>(
            openByMenu("mnuUtilsUpdateContractorRecords", "frmUpdateContractor"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Looks rows up by key so the answer stays right after sorting; gives -1 when the contractor
    // is not listed.
    int rowOf(const QString& id) const {
        for (int r = 0; r < w->lvContractors()->rowCount(); ++r)
            if (w->lvContractors()->key(r) == id) return r;
        return -1;
    }
    void clickRow(int row) {
        RecordList* lv = w->lvContractors();
        // Clicks the centre of the row's first cell in viewport coordinates, as a user would.
        const QRect rect = lv->visualRect(lv->rows()->index(row, 0));
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void choose(const QString& id) { clickRow(rowOf(id)); }
    void press(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    QStringList fieldTexts() const {
        QStringList t;
        for (int b = 0; b < kBoxCount; ++b) t << w->txtBox(b)->text();
        return t;
    }
    QList<bool> checks() const {
        QList<bool> c;
        for (int i = 0; i < kCheckCount; ++i) c << w->chkBox(i)->isChecked();
        return c;
    }
    // Set by open(); the helpers below assume that open() has been called.
    frmUpdateContractor* w = nullptr;
};

}  // namespace

TEST_F(UpdateContractor, OpensWithTheListFocusedAndNoContractorChosen) {
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), "Tenvora  2.1.0   Update Contractor");
    EXPECT_EQ(w->lblHeader()->text(), kBusiness);
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(frame, nullptr);
    // The window's MDI frame offers minimize but not maximize.
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(FocusedField(), w->lvContractors());
    EXPECT_EQ(w->lblID()->text(), "");
    // lblID holds the chosen contractor's ID; empty means none is chosen, and the label is hidden
    // from the user.
    EXPECT_FALSE(w->lblID()->isVisible());
    EXPECT_EQ(fieldTexts(), QStringList(kBoxCount, QString()));
    EXPECT_EQ(checks(), QList<bool>(kCheckCount, false));
    // With nothing chosen, the specialty list shows its default, General Contractor.
    EXPECT_EQ(w->specialtyList()->currentText(), "General Contractor");
    QStringList buttons;
    // Button captions in buttonRow's child order, with & marking each access key.
    for (QPushButton* p : w->findChild<QWidget*>("buttonRow")->findChildren<QPushButton*>()) buttons << p->text();
    EXPECT_EQ(buttons, (QStringList{"&Save", "&Delete", "&Clear", "e&Xit"}));
    EXPECT_TRUE(boxes->empty());
}

TEST_F(UpdateContractor, ListShowsEveryContractorInItsNineteenColumnsAsStored) {
    struct Column {
        const char* header;
        int twips;
        Qt::Alignment align;
    };
    const auto L = Qt::AlignLeft, C = Qt::AlignHCenter;
    const Column kColumns[] = {
        {"CID", 1440, L},        {"Contractor", 2500, L}, {"Address", 1500, L},    {"Address", 1440, L},
        {"City", 1500, L},       {"State/Prov", 1440, L}, {"Post Code", 1440, L},  {"Country", 1440, L},
        {"Telephone", 1440, L},  {"Agent", 1440, L},      {"Telephone", 1440, L},  {"Licensed", 1200, C},
        {"License No", 1440, L}, {"Permit", 1000, C},     {"Permit No.", 1440, L}, {"Bonded", 1000, C},
        {"Insured", 1000, C},    {"Insurance Co.", 2000, L}, {"Specialty", 2000, L},
    };
    // Done before open() because the list is read when the window loads; the NULL Agent must show
    // as an empty cell.
    folder->openSecondConnection().exec("UPDATE tblContractors SET Agent = NULL WHERE ContractorID = 'C-2'");
    ASSERT_TRUE(open());
    RecordList* lv = w->lvContractors();
    ASSERT_EQ(lv->rows()->columnCount(), kColumnCount);
    for (int c = 0; c < kColumnCount; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(lv->rows()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), kColumns[c].header);
        // Widths are given in twips at 15 per pixel: 1440 twips is 96 px, and 2500 twips rounds
        // from 166.67 to 167 px.
        EXPECT_EQ(lv->header()->sectionSize(c), qRound(kColumns[c].twips / 15.0));
        const auto align = Qt::Alignment(lv->rows()->data(lv->rows()->index(0, c), Qt::TextAlignmentRole).toInt());
        // Only the horizontal part is compared: the yes/no flag columns are centred and all the
        // others are left-aligned.
        EXPECT_EQ(align & Qt::AlignHorizontal_Mask, kColumns[c].align);
    }
    ASSERT_EQ(lv->rowCount(), 2);
    QStringList first, second;
    for (int c = 0; c < kColumnCount; ++c) {
        first << lv->cell(0, c);
        second << lv->cell(1, c);
    }
    EXPECT_EQ(first, kAce);
    QStringList best = kBest;
    best[9] = "";  // a value that is missing shows an empty cell
    EXPECT_EQ(second, best);
    EXPECT_EQ(lv->key(1), "C-2");
}

// A click and Enter choose alike: every field shows the row, lblID names it.
class UpdateContractorChoice : public UpdateContractor, public ::testing::WithParamInterface<bool> {};

// An unsaved edit in the name box must be replaced by the chosen row; GetParam() true takes the
// Enter path and false takes the click.
TEST_P(UpdateContractorChoice, ARowFillsEveryFieldAndNamesItsContractor) {
    ASSERT_TRUE(open());
    w->txtBox(Name)->setText("unsaved edit");
    const int row = rowOf("C-2");
    if (GetParam()) {
        w->lvContractors()->setFocus();
        w->lvContractors()->selectRow(row);
        QTest::keyClick(w->lvContractors(), Qt::Key_Return);
    } else {
        clickRow(row);
    }
    // Choosing a row shows no message box.
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(w->lblID()->text(), "C-2");
    // The thirteen boxes hold kBest without its ContractorID, its four YES/NO columns and its
    // Specialty.
    EXPECT_EQ(fieldTexts(), (QStringList{"Best Roofing", "9 Oak Ave", "", "Dover", "DE", "19901", "USA", "555-0200",
                                         "Lee Jones", "555-0201", "ab12", "p-9x", ""}));
    // Only exactly "YES" checks a box: "yes" and an empty cell leave it unchecked.
    EXPECT_EQ(checks(), (QList<bool>{false, true, false, false}));
    EXPECT_EQ(w->specialtyList()->currentText(), "Pool Repair");
    // After a choice, the name box takes the focus with its whole text selected.
    EXPECT_EQ(FocusedField(), w->txtBox(Name));
    EXPECT_EQ(w->txtBox(Name)->selectedText(), "Best Roofing");
}

// The name generator gives the instances the readable suffixes Click and Enter.
INSTANTIATE_TEST_SUITE_P(ClickAndEnter, UpdateContractorChoice, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Enter" : "Click"; });

TEST_F(UpdateContractor, ASavedContractorHasItsNumbersUpperCasedAndTheListShowsIt) {
    ASSERT_TRUE(open());
    choose("C-2");
    // Surrounding spaces are trimmed, and Country is saved upper-cased, as are LicenseNo and
    // PermitNo: ab12 becomes AB12.
    w->txtBox(Name)->setText("  Best Roofing & Siding ");
    w->txtBox(Country)->setText("usa");
    w->chkBox(Licensed)->setChecked(true);
    // No to updating another contractor closes the window once pending events are settled.
    boxes->answer(Msg::No);
    press(w->cmdSave());

    const QList<QVariantMap> rows = storedContractors();
    ASSERT_EQ(rows.size(), 2);
    // rows[1] is C-2 because storedContractors() is in rowid order and C-2 was seeded second.
    const QVariantMap& r = rows[1];
    EXPECT_EQ(r["ContractorID"].toString(), "C-2");
    EXPECT_EQ(r["Contractor"].toString(), "Best Roofing & Siding");
    EXPECT_EQ(r["LicenseNo"].toString(), "AB12");
    EXPECT_EQ(r["PermitNo"].toString(), "P-9X");
    EXPECT_EQ(r["Country"].toString(), "USA");
    EXPECT_EQ(r["Licensed"].toString(), "YES");
    EXPECT_EQ(r["Bonded"].toString(), "NO") << "an empty flag is saved as NO";
    EXPECT_EQ(r["Add2"].toString(), "");
    EXPECT_EQ(r["InsuranceCo"].toString(), "");
    EXPECT_EQ(r["Specialty"].toString(), "Pool Repair");
    EXPECT_EQ(rows[0]["Contractor"].toString(), "Ace Plumbing") << "the other contractor is untouched";

    // A successful update shows one question box and nothing else.
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Contractor Record Updated! \n\nDo you want to update another Contractor record? ");
    EXPECT_EQ(boxes->last().title, "Record Saved Successfully");
    EXPECT_EQ(boxes->last().icon, Msg::Question);
    EXPECT_EQ(boxes->last().defaultAnswer(), Msg::No);
    settle();
    EXPECT_EQ(child("frmUpdateContractor"), nullptr);
}

TEST_F(UpdateContractor, YesAfterAnUpdateClearsTheWindowAndKeepsTheReloadedList) {
    ASSERT_TRUE(open());
    choose("C-1");
    w->txtBox(City)->setText("Shelbyville");
    // Yes keeps the window open: the list is reloaded with the saved City in column 4, and the
    // fields and the choice are cleared.
    boxes->answer(Msg::Yes);
    press(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(w->lvContractors()->cell(rowOf("C-1"), 4), "Shelbyville");
    EXPECT_EQ(w->lblID()->text(), "");
    EXPECT_EQ(fieldTexts(), QStringList(kBoxCount, QString()));
    EXPECT_EQ(FocusedField(), w->lvContractors());
}

TEST_F(UpdateContractor, ClearEndsTheChoiceThoughTheRowStaysHighlighted) {
    ASSERT_TRUE(open());
    choose("C-2");
    press(w->cmdClear());
    EXPECT_EQ(w->lblID()->text(), "");
    // Clear empties lblID but leaves the list's selection, so Save below reports that no
    // contractor is selected instead of saving the highlighted row.
    EXPECT_EQ(w->lvContractors()->selectedRow(), rowOf("C-2"));
    EXPECT_EQ(FocusedField(), w->lvContractors());
    EXPECT_EQ(fieldTexts(), QStringList(kBoxCount, QString()));
    EXPECT_EQ(checks(), QList<bool>(kCheckCount, false));
    EXPECT_EQ(w->specialtyList()->currentText(), "General Contractor");
    press(w->cmdSave());
    EXPECT_EQ(boxes->texts(), QStringList{"No Contractor record selected! "});
}

TEST_F(UpdateContractor, EnterSelectsTheTextOfEachBoxItReaches) {
    ASSERT_TRUE(open());
    choose("C-1");
    // Walks the boxes before Phone2: Enter in box b moves the focus to box b + 1 and selects all
    // of its text.
    for (int b = 0; b < Phone2; ++b) {
        SCOPED_TRACE(b);
        w->txtBox(b)->setFocus();
        QTest::keyClick(w->txtBox(b), Qt::Key_Return);
        EXPECT_EQ(FocusedField(), w->txtBox(b + 1));
        EXPECT_EQ(w->txtBox(b + 1)->selectedText(), w->txtBox(b + 1)->text());
    }
    // The last box passes Enter on to the specialty list, and Enter there moves to Save without
    // pressing it.
    w->txtBox(InsuranceCo)->setFocus();
    QTest::keyClick(w->txtBox(InsuranceCo), Qt::Key_Return);
    EXPECT_EQ(FocusedField(), w->specialtyList());
    // focusWidget() is the key target because the list's inner editor may hold the focus rather
    // than the list itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(FocusedField(), w->cmdSave());
    EXPECT_TRUE(boxes->empty()) << "Enter on the specialty does not save";
}

TEST_F(UpdateContractor, ARefusedUpdateKeepsTheFieldsAndTheChoice) {
    // Set before open(), so the store the window makes when it loads already refuses.
    ContractorStore::failing().insert("UpdateContractor", ContractorStore::refuse());
    ASSERT_TRUE(open());
    choose("C-1");
    w->txtBox(City)->setText("Shelbyville");
    press(w->cmdSave());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Contractor Record was NOT Updated! ");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().title, "Tenvora  ERROR");
    EXPECT_EQ(w->lblID()->text(), "C-1");
    EXPECT_EQ(w->txtBox(City)->text(), "Shelbyville");
    // The database still holds the old City, since a refused update never reaches the real store.
    EXPECT_EQ(storedContractors()[0]["City"].toString(), "Springfield");
}

TEST_F(UpdateContractor, AFailingUpdateShowsTheSaveErrorBox) {
    // A raised error is shown as "Error: number - description", and the choice stays.
    ContractorStore::failing().insert("UpdateContractor", ContractorStore::raise(3709, "disk I/O error"));
    ASSERT_TRUE(open());
    choose("C-1");
    press(w->cmdSave());
    EXPECT_EQ(boxes->texts(), QStringList{"Error: 3709 - disk I/O error"});
    EXPECT_EQ(w->lblID()->text(), "C-1");
}

TEST_F(UpdateContractor, DeletingTheOnlyContractorReportsTheEmptyListBeforeTheQuestion) {
    // Leaves C-1 as the only contractor, so the reload after its delete finds none.
    folder->openSecondConnection().exec("DELETE FROM tblContractors WHERE ContractorID = 'C-2'");
    ASSERT_TRUE(open());
    choose("C-1");
    // OK answers the empty-list warning, which comes first; Yes answers the delete-another
    // question that follows it.
    boxes->answer(Msg::OK);
    boxes->answer(Msg::Yes);
    press(w->cmdDelete());
    ASSERT_EQ(boxes->count(), 2);
    EXPECT_EQ(boxes->shown()[0].text, "No Contractor Records Were Found! ");
    EXPECT_EQ(boxes->shown()[0].icon, Msg::Exclamation);
    EXPECT_EQ(boxes->shown()[1].text, "Contractor Record Deleted! \n\nDo you want to delete another Contractor record? ");
    EXPECT_EQ(boxes->shown()[1].title, "Record Removed Successfully");
    EXPECT_EQ(boxes->shown()[1].defaultAnswer(), Msg::No);
    EXPECT_TRUE(storedContractors().isEmpty());
    ASSERT_NE(child("frmUpdateContractor"), nullptr) << "Yes keeps the window open";
    // Yes reloads the now empty list and clears the choice.
    EXPECT_EQ(w->lvContractors()->rowCount(), 0);
    EXPECT_EQ(w->lblID()->text(), "");

    // The list is empty now: a click or Enter on it chooses nothing and shows nothing.
    boxes->clear();
    // A point inside the empty viewport, where no row lies.
    QTest::mouseClick(w->lvContractors()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    w->lvContractors()->setFocus();
    QTest::keyClick(w->lvContractors(), Qt::Key_Return);
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(w->lblID()->text(), "");
}

// A contractor that an open order names stays, and the box says why; a closed order does not
// hold it.
struct DeleteCase : NamedCase {
    const char* orders;  // SQL run before the delete
    // Whether C-1 is expected to be gone after Delete.
    bool deleted;
};

class UpdateContractorDelete : public UpdateContractor, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(UpdateContractorDelete, RefusedWhileAnOpenOrderNamesTheContractor) {
    const DeleteCase& c = GetParam();
    // An empty string means no orders and is not executed.
    if (*c.orders) folder->openSecondConnection().exec(c.orders);
    ASSERT_TRUE(open());
    choose("C-1");
    // No answers the delete-another question in the success cases; in the refused cases the only
    // box is the warning.
    boxes->answer(Msg::No);
    press(w->cmdDelete());
    ASSERT_EQ(boxes->count(), 1);
    const QList<QVariantMap> rows = storedContractors();
    if (c.deleted) {
        EXPECT_EQ(boxes->last().title, "Record Removed Successfully");
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0]["ContractorID"].toString(), "C-2");
    } else {
        EXPECT_EQ(boxes->last().text, "Contractor Record was NOT Deleted! \n\n"
                                      "Open Work Orders or Change Orders name this Contractor. "
                                      "Close them first (Work Orders, Close Work Order), then delete the Contractor. ");
        EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
        EXPECT_EQ(boxes->last().title, "Tenvora");
        // A refused delete keeps both rows and the choice.
        EXPECT_EQ(rows.size(), 2);
        EXPECT_EQ(w->lblID()->text(), "C-1");
    }
}

// Only an open order naming C-1 holds it. A closed order, or an open one for C-2, does not hold
// it. An open change order holds it even though its WorkOrderID has no work order row.
INSTANTIATE_TEST_SUITE_P(
    Orders, UpdateContractorDelete,
    ::testing::Values(
        DeleteCase{"NoOrders", "", true},
        DeleteCase{"OpenWorkOrder",
                   "INSERT INTO tblWorkOrders (WorkOrderID, ContractorID, IsOpenOrder) VALUES ('W-1', 'C-1', 'YES')",
                   false},
        DeleteCase{"ClosedWorkOrder",
                   "INSERT INTO tblWorkOrders (WorkOrderID, ContractorID, IsOpenOrder) VALUES ('W-1', 'C-1', 'NO')",
                   true},
        DeleteCase{"OpenChangeOrder",
                   "INSERT INTO tblChangeOrders (ChangeOrderID, WorkOrderID, ContractorID, IsOpenOrder)"
                   " VALUES ('CO-1', 'W-1', 'C-1', 'YES')",
                   false},
        DeleteCase{"OpenOrderOfAnother",
                   "INSERT INTO tblWorkOrders (WorkOrderID, ContractorID, IsOpenOrder) VALUES ('W-1', 'C-2', 'YES')",
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// An error of the delete is named, not given as the refusal with its reason.
TEST_F(UpdateContractor, AFailingDeleteNamesItsError) {
    ContractorStore::failing().insert("DeleteContractor", ContractorStore::raise(3709, "disk I/O error"));
    ASSERT_TRUE(open());
    choose("C-2");
    press(w->cmdDelete());
    // Unlike the refusal, the error text has "Nothing was deleted." appended, and both rows and
    // the choice remain.
    EXPECT_EQ(boxes->texts(), QStringList{"Error: 3709 - disk I/O error\n\nNothing was deleted."});
    EXPECT_EQ(storedContractors().size(), 2);
    EXPECT_EQ(w->lblID()->text(), "C-2");
}

TEST_F(UpdateContractor, HeaderClicksSortDescendingThenAscending) {
    ASSERT_TRUE(open());
    RecordList* lv = w->lvContractors();
    // Clicks 5 px inside the column's header section, halfway down.
    const auto clickHeader = [&](int column) {
        QHeaderView* h = lv->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 5, h->height() / 2));
    };
    // The first click on a column sorts descending, so Best Roofing above Ace Plumbing puts C-2 on
    // top; a second click reverses the order.
    clickHeader(1);
    EXPECT_EQ(lv->key(0), "C-2");
    clickHeader(1);
    EXPECT_EQ(lv->key(0), "C-1");
    clickHeader(4);  // City: Dover before Springfield, descending puts Springfield first
    EXPECT_EQ(lv->key(0), "C-1");
    // A newly clicked column starts descending again rather than keeping the previous ascending
    // order.
    EXPECT_EQ(lv->sortOrder(), Qt::DescendingOrder);
}

TEST_F(UpdateContractor, TheCommandWithoutContractorsWarnsAndOpensNothing) {
    folder->openSecondConnection().exec("DELETE FROM tblContractors");
    // With no rows, the command shows the warning and openByMenu finds no window.
    EXPECT_EQ(openByMenu("mnuUtilsUpdateContractorRecords", "frmUpdateContractor"), nullptr);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "No Contractor Records Were Found! ");
    EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
}
