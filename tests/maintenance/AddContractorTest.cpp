// The contractor add window: its look, Enter and the check boxes, the checks of a save, the
// save road with its identifier, Clear and Exit.
#include "ContractorFixture.h"

#include "kit/Look.h"
#include "kit/YesCheckBox.h"
#include "shell/frmMain.h"
#include "maintenance/frmAddContractor.h"
#include "kit/modGlobal.h"
#include "support/NamedCase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace ContractorRecord;

namespace {

// Opens the contractor window through its File menu command and gives short ways to type into
// every box and click Save.
class AddContractor : public ContractorTest {
protected:
    // EXPECT_NE only records the failure and still returns, so each test wraps the call in
    // ASSERT_TRUE.
    frmAddContractor* open() {
        w = qobject_cast<frmAddContractor*>(openByMenu("mnuFileAddContractor", "frmAddContractor"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // texts.value(b) gives an empty string past the list's end, so a short list leaves the
    // remaining boxes empty.
    void type(const QStringList& texts) {
        for (int b = 0; b < kBoxCount; ++b) w->txtBox(b)->setText(texts.value(b));
    }
    void save() { QTest::mouseClick(w->cmdSave(), Qt::LeftButton); }
    frmAddContractor* w = nullptr;
};

}  // namespace

// Checks the window's title, header, fixed size and missing maximise and minimise buttons, the
// focus on the name, the specialty list and each box's label and length.
TEST_F(AddContractor, OpensFromTheFileMenuEmptyWithItsLabelsLengthsAndButtons) {
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), "Tenvora  2.1.0   Add Contractor");
    EXPECT_EQ(w->lblHeader()->text(), kBusiness);
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "a fixed-size window";
    EXPECT_EQ(FocusedField(), w->txtBox(Name));
    EXPECT_EQ(w->specialtyList()->currentText(), "General Contractor");
    EXPECT_EQ(w->specialtyList()->toolTip(), " Select from drop-down list ");
    EXPECT_EQ(w->specialtyList()->count(), 26);
    EXPECT_EQ(w->specialtyList()->itemText(25), "Windows");

    // Label text and maximum length for each box, in box order.
    const QList<QPair<QString, int>> boxesWanted{
        {" Contractor", 35},   {" Address", 35},     {" Address", 35},       {" City", 35},
        {" State / Prov", 25}, {" Postal Code", 25}, {" Country", 25},       {" Telephone", 25},
        {" Contact Name", 35}, {" Contact Phone", 25}, {" License Number", 35}, {" Permit Number", 35},
        {" Insurance Company", 35}};
    for (int b = 0; b < kBoxCount; ++b) {
        SCOPED_TRACE(b);
        ASSERT_NE(w->labelOf(w->txtBox(b)), nullptr);
        EXPECT_EQ(w->labelOf(w->txtBox(b))->text(), boxesWanted[b].first);
        EXPECT_EQ(w->txtBox(b)->maxLength(), boxesWanted[b].second);
        EXPECT_TRUE(w->txtBox(b)->text().isEmpty());
        // Boxes 0 to 8 on the left, the rest on the right.
        const int x = w->txtBox(b)->mapTo(w, QPoint(0, 0)).x();
        if (b <= Agent) {
            EXPECT_LT(x, w->width() / 2);
        } else {
            EXPECT_GT(x, w->width() / 2);
        }
    }
    const QStringList checksWanted{" Licensed", " Permit", " Bonded", " Insured"};
    // Each of the four check boxes reads YES, starts unchecked and shows its caption in the label
    // blue until it has had the focus.
    for (int i = 0; i < kCheckCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w->labelOf(w->chkBox(i))->text(), checksWanted[i]);
        EXPECT_EQ(w->chkBox(i)->text(), "YES");
        EXPECT_EQ(w->chkBox(i)->toolTip(), " Leave unchecked to indicate NO ");
        EXPECT_FALSE(w->chkBox(i)->isChecked());
        EXPECT_EQ(w->chkBox(i)->captionColor(), Look::LabelBlue);
    }
    // The right column's rows: each field below the one before, beside the left column's rows.
    const QList<QWidget*> right{w->txtBox(Phone2), w->chkBox(Licensed), w->txtBox(LicenseNo), w->chkBox(Permit),
                                w->txtBox(PermitNo), w->chkBox(Bonded), w->chkBox(Insured),
                                w->txtBox(InsuranceCo), w->specialtyList()};
    // Row r of the right column shares its y with left box r, from the second telephone down to
    // the specialty list.
    for (int r = 0; r < right.size(); ++r)
        EXPECT_EQ(right[r]->mapTo(w, QPoint(0, 0)).y(), w->txtBox(r)->mapTo(w, QPoint(0, 0)).y()) << r;

    QStringList buttons;
    // The button texts come in the button row's child order; & marks the letter the Alt key uses.
    for (QPushButton* p : w->findChild<QWidget*>("buttonRow")->findChildren<QPushButton*>()) buttons << p->text();
    EXPECT_EQ(buttons, (QStringList{"&Save", "&Clear", "e&Xit"}));
    EXPECT_TRUE(boxes->empty());
}

// Return on each field moves the focus to the next without selecting its text; box 9 leads to the
// Licensed check box and the specialty list to Save.
TEST_F(AddContractor, EnterWalksTheFieldsWithoutSelectingAndStopsOnSave) {
    ASSERT_TRUE(open());
    type(ValidContractorBoxes());
    const QList<QPair<QWidget*, QWidget*>> steps{
        {w->txtBox(0), w->txtBox(1)}, {w->txtBox(1), w->txtBox(2)}, {w->txtBox(2), w->txtBox(3)},
        {w->txtBox(3), w->txtBox(4)}, {w->txtBox(4), w->txtBox(5)}, {w->txtBox(5), w->txtBox(6)},
        {w->txtBox(6), w->txtBox(7)}, {w->txtBox(7), w->txtBox(8)}, {w->txtBox(8), w->txtBox(9)},
        {w->txtBox(9), w->chkBox(Licensed)},       {w->txtBox(LicenseNo), w->chkBox(Permit)},
        {w->txtBox(PermitNo), w->chkBox(Bonded)},  {w->txtBox(InsuranceCo), w->specialtyList()},
        {w->specialtyList(), w->cmdSave()},
    };
    for (const auto& [from, to] : steps) {
        SCOPED_TRACE(from->objectName().toStdString());
        from->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(FocusedField(), to);
        if (auto* box = qobject_cast<QLineEdit*>(to)) {
            EXPECT_EQ(box->selectedText(), "");
        }
    }
    // Enter on a check box leaves the focus there; nothing was saved on the way.
    w->chkBox(Licensed)->setFocus();
    QTest::keyClick(w->chkBox(Licensed), Qt::Key_Return);
    EXPECT_EQ(FocusedField(), w->chkBox(Licensed));
    EXPECT_TRUE(storedContractors().isEmpty());
    EXPECT_TRUE(boxes->empty());
}

// Space toggles each check box and passes the focus on, both when checking (first pass) and
// unchecking (second); the caption turns black once the box has lost the focus.
TEST_F(AddContractor, AClickOnACheckBoxPassesTheFocusOnWhetherItChecksOrUnchecks) {
    ASSERT_TRUE(open());
    const QList<QPair<int, QWidget*>> moves{{Licensed, w->txtBox(LicenseNo)},
                                            {Permit, w->txtBox(PermitNo)},
                                            {Bonded, w->chkBox(Insured)},
                                            {Insured, w->txtBox(InsuranceCo)}};
    for (bool checking : {true, false}) {
        for (const auto& [box, to] : moves) {
            SCOPED_TRACE(box);
            YesCheckBox* c = w->chkBox(box);
            c->setFocus();
            QTest::keyClick(c, Qt::Key_Space);
            EXPECT_EQ(c->isChecked(), checking);
            EXPECT_EQ(FocusedField(), to);
            EXPECT_EQ(c->captionColor(), Look::Black) << "black once it has lost the focus";
        }
    }
}

// The first contractor gets C-1; state, postal code and country are trimmed and upper-cased ("  de
// " to "DE"), while licence and permit numbers stay as typed.
TEST_F(AddContractor, ASavedContractorIsStoredWithItsNumberAndTheUpperCasedPlace) {
    ASSERT_TRUE(open());
    QStringList typed = ValidContractorBoxes();
    typed[State] = "  de ";
    typed[Zip] = "ab1 2cd";
    typed[Country] = "usa";
    typed[LicenseNo] = "ab12";
    typed[PermitNo] = "p-9x";
    typed[Add2] = "";
    type(typed);
    boxes->answer(Msg::No);
    save();

    const QList<QVariantMap> rows = storedContractors();
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& r = rows[0];
    EXPECT_EQ(r["ContractorID"].toString(), "C-1");
    EXPECT_EQ(r["Contractor"].toString(), "Ace Plumbing");
    EXPECT_EQ(r["Add2"].toString(), "");
    EXPECT_EQ(r["State"].toString(), "DE");
    EXPECT_EQ(r["Zip"].toString(), "AB1 2CD");
    EXPECT_EQ(r["Country"].toString(), "USA");
    EXPECT_EQ(r["LicenseNo"].toString(), "ab12");
    EXPECT_EQ(r["PermitNo"].toString(), "p-9x");
    // All four check boxes were left unchecked, so each is stored as "NO".
    for (const char* flag : {"Licensed", "Permit", "Bonded", "Insured"}) EXPECT_EQ(r[flag].toString(), "NO") << flag;
    EXPECT_EQ(r["Specialty"].toString(), "General Contractor");
    EXPECT_EQ(r["InsuranceCo"].toString(), "Acme Mutual");

    ASSERT_EQ(boxes->count(), 1);
    const Msg::Shown q = boxes->last();
    EXPECT_EQ(q.text, "Contractor Record Saved! \n\nDo you want to add another Contractor record? ");
    EXPECT_EQ(q.title, "Record Saved Successfully");
    EXPECT_EQ(q.buttons, Msg::YesNo);
    EXPECT_EQ(q.icon, Msg::Question);
    EXPECT_EQ(q.defaultAnswer(), Msg::No);
    // Lets the close that No started finish before looking for the window.
    settle();
    EXPECT_EQ(child("frmAddContractor"), nullptr) << "No closes the window";
}

// Checked boxes are stored as YES and a typed specialty exactly as typed, even blanks only; after
// each Yes the cleared window is filled again, and the second record gets C-2.
TEST_F(AddContractor, CheckedBoxesAndATypedSpecialtyAreStoredAsShown) {
    ASSERT_TRUE(open());
    type(ValidContractorBoxes());
    w->chkBox(Licensed)->setChecked(true);
    w->chkBox(Insured)->setChecked(true);
    for (const QString& specialty : {QStringLiteral("Pool Repair"), QStringLiteral("   ")}) {
        SCOPED_TRACE(specialty.toStdString());
        w->specialtyList()->setEditText(specialty);
        boxes->answer(Msg::Yes);
        save();
        ASSERT_EQ(boxes->count(), 1) << boxes->texts().join("|").toStdString();
        boxes->clear();
        type(ValidContractorBoxes());
        w->chkBox(Licensed)->setChecked(true);
        w->chkBox(Insured)->setChecked(true);
    }
    const QList<QVariantMap> rows = storedContractors();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["Specialty"].toString(), "Pool Repair");
    EXPECT_EQ(rows[1]["Specialty"].toString(), "   ");
    EXPECT_EQ(rows[1]["ContractorID"].toString(), "C-2");
    EXPECT_EQ(rows[0]["Licensed"].toString(), "YES");
    EXPECT_EQ(rows[0]["Permit"].toString(), "NO");
    EXPECT_EQ(rows[0]["Bonded"].toString(), "NO");
    EXPECT_EQ(rows[0]["Insured"].toString(), "YES");
}

// With the counter at 41 the next contractor is C-42, and the counter row reads 42 through a
// separate connection.
TEST_F(AddContractor, TheNumberFollowsTheCounter) {
    setContractorCounter(41);
    ASSERT_TRUE(open());
    type(ValidContractorBoxes());
    save();
    ASSERT_EQ(storedContractors().size(), 1);
    EXPECT_EQ(storedContractors()[0]["ContractorID"].toString(), "C-42");
    EXPECT_EQ(folder->openSecondConnection().scalar("SELECT NewContractorID FROM tblCounters").toInt(), 42);
}

// Quotes, SQL-like text, wildcard and escape characters and non-ASCII letters are stored as typed,
// in the boxes and in the specialty.
TEST_F(AddContractor, HostileTextsAreStoredAsTyped) {
    ASSERT_TRUE(open());
    QStringList typed = ValidContractorBoxes();
    typed[Name] = "O'Brien \"&\"; DROP TABLE x; --";
    typed[Add1] = "1 Main St' OR '1'='1";
    typed[InsuranceCo] = "%_\\ ü 中";
    type(typed);
    w->specialtyList()->setEditText("'); DELETE FROM tblUnits; --");
    save();
    const QList<QVariantMap> rows = storedContractors();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["Contractor"].toString(), typed[Name]);
    EXPECT_EQ(rows[0]["Add1"].toString(), typed[Add1]);
    EXPECT_EQ(rows[0]["InsuranceCo"].toString(), typed[InsuranceCo]);
    EXPECT_EQ(rows[0]["Specialty"].toString(), "'); DELETE FROM tblUnits; --");
}

// One check of a save: the field typed empty (or as blanks), its message and its field.
struct MissingCase : NamedCase {
    // -1 stands for the specialty list rather than a box.
    int box;  // -1 the specialty list
    const char* typed;
    const char* message;
};

class AddContractorMissing : public AddContractor, public ::testing::WithParamInterface<MissingCase> {};

// Every field checked after the case's field is emptied too, so one message proves both that the
// checks run in this order and that only the first failure is shown.
TEST_P(AddContractorMissing, ShowsOnlyTheFirstMissingFieldAndStoresNothing) {
    const MissingCase& c = GetParam();
    ASSERT_TRUE(open());
    QStringList typed = ValidContractorBoxes();
    // The field of the case and every field checked after it are missing: only the first counts.
    bool later = false;
    const int kChecked[] = {Name, ContractorRecord::Add1, City, State, Zip, Country, ContractorRecord::Phone1};
    for (int box : kChecked) {
        if (box == c.box) later = true;
        if (later) typed[box] = "";
    }
    // The case's own field then gets its text, often blanks, to show that blanks count as missing.
    if (c.box >= 0) typed[c.box] = c.typed;
    type(typed);
    // The specialty is empty in every case; it comes last in the order, so it only counts in its
    // own case, where all the boxes stay filled.
    w->specialtyList()->setEditText(c.box < 0 ? QString::fromUtf8(c.typed) : QString());
    // Clears the recorded calls so only this save's calls are checked.
    store->clearCalls();
    save();

    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, QString::fromUtf8(c.message));
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    QWidget* field = c.box < 0 ? static_cast<QWidget*>(w->specialtyList()) : w->txtBox(c.box);
    EXPECT_EQ(FocusedField(), field);
    EXPECT_TRUE(storedContractors().isEmpty());
    EXPECT_FALSE(calls().contains("GetNewContractorID")) << "no identifier is fetched";
    EXPECT_FALSE(calls().contains("AddContractor"));
}

// Each case is named from its name field.
INSTANTIATE_TEST_SUITE_P(
    Fields, AddContractorMissing,
    ::testing::Values(MissingCase{"Name", Name, "   ", "Contractor's name is missing! "},
                      MissingCase{"MainAddress", ContractorRecord::Add1, "", "Contractor's main address is missing! "},
                      MissingCase{"City", City, " ", "City name is missing! "},
                      MissingCase{"State", State, "", "State / Province name is missing! "},
                      MissingCase{"PostalCode", Zip, "  ", "Postal Code is missing! "},
                      MissingCase{"Country", Country, "", "Country name is missing! "},
                      MissingCase{"Telephone", ContractorRecord::Phone1, "    ", "Telephone number is missing! "},
                      MissingCase{"Specialty", -1, "", "Contractor Specialty / Type is missing! "}),
    [](const auto& info) { return std::string(info.param.name); });

// Everything is empty on opening, yet only the name, checked first, is reported.
TEST_F(AddContractor, AnEmptySaveNamesOnlyTheMissingName) {
    ASSERT_TRUE(open());
    w->specialtyList()->setEditText("");
    save();
    EXPECT_EQ(boxes->texts(), QStringList{"Contractor's name is missing! "});
    EXPECT_EQ(FocusedField(), w->txtBox(Name));
    EXPECT_TRUE(storedContractors().isEmpty());
}

// Each way the counter fails ends the save in its error box, stores nothing and keeps the fields.
struct CounterCase {
    const char* name;
    ContractorStore::Failure failure;
    const char* box;
};

class AddContractorCounter : public AddContractor, public ::testing::WithParamInterface<CounterCase> {};

// When fetching the new number fails, one error box without an icon shows the error, the add is
// never called, and the window stays open and filled.
TEST_P(AddContractorCounter, AnUnreadableCounterStoresNothing) {
    const CounterCase& c = GetParam();
    // Set before opening so the window's save meets the failure.
    ContractorStore::failing().insert("GetNewContractorID", c.failure);
    ASSERT_TRUE(open());
    type(ValidContractorBoxes());
    save();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, QString::fromUtf8(c.box));
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    EXPECT_TRUE(storedContractors().isEmpty());
    EXPECT_FALSE(calls().contains("AddContractor"));
    EXPECT_EQ(w->txtBox(Name)->text(), "Ace Plumbing");
    EXPECT_NE(child("frmAddContractor"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, AddContractorCounter,
    ::testing::Values(
        CounterCase{"NoRow", ContractorStore::noRow(), "Error: 3021 - Either BOF or EOF is True, or the current record has been deleted. "
                                                             "Requested operation requires a current record."},
        CounterCase{"StoreError",
                    ContractorStore::raise(3709, "database disk image is malformed"),
                    "Error: 3709 - database disk image is malformed"}),
    [](const auto& info) { return std::string(info.param.name); });

// A refusal shows the critical ERROR box and keeps the fields; the second try fetches a new number
// again, once.
TEST_F(AddContractor, ARefusedContractorKeepsTheWindowFilledAndASecondTryTakesANewNumber) {
    ContractorStore::failing().insert("AddContractor", ContractorStore::refuse());
    ASSERT_TRUE(open());
    type(ValidContractorBoxes());
    save();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Contractor Record was NOT Saved! ");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().title, "Tenvora  ERROR");
    EXPECT_EQ(w->txtBox(Name)->text(), "Ace Plumbing");
    EXPECT_TRUE(storedContractors().isEmpty());
    store->clearCalls();
    save();
    EXPECT_EQ(calls().count("GetNewContractorID"), 1);
}

// After Yes the boxes are empty, the check boxes unchecked, the specialty back on General
// Contractor and the focus on the name.
TEST_F(AddContractor, YesEmptiesTheWindowForTheNextContractor) {
    ASSERT_TRUE(open());
    type(ValidContractorBoxes());
    for (int i = 0; i < kCheckCount; ++i) w->chkBox(i)->setChecked(true);
    w->specialtyList()->setCurrentIndex(20);  // Plumbing
    boxes->answer(Msg::Yes);
    save();
    ASSERT_EQ(storedContractors().size(), 1);
    EXPECT_EQ(storedContractors()[0]["Specialty"].toString(), "Plumbing");
    ASSERT_NE(child("frmAddContractor"), nullptr);
    for (int b = 0; b < kBoxCount; ++b) EXPECT_EQ(w->txtBox(b)->text(), "") << b;
    for (int i = 0; i < kCheckCount; ++i) EXPECT_FALSE(w->chkBox(i)->isChecked()) << i;
    EXPECT_EQ(w->specialtyList()->currentText(), "General Contractor");
    EXPECT_EQ(FocusedField(), w->txtBox(Name));
}

// Clear empties the fields without a box or a save; Alt+X then closes the window, which the test
// waits up to two seconds for, still without a box or a stored row.
TEST_F(AddContractor, ClearAndExitAskNothingAndSaveNothing) {
    ASSERT_TRUE(open());
    type(ValidContractorBoxes());
    w->chkBox(Bonded)->setChecked(true);
    w->specialtyList()->setEditText("Pool Repair");
    QTest::mouseClick(w->cmdClear(), Qt::LeftButton);
    for (int b = 0; b < kBoxCount; ++b) EXPECT_EQ(w->txtBox(b)->text(), "") << b;
    EXPECT_FALSE(w->chkBox(Bonded)->isChecked());
    EXPECT_EQ(w->specialtyList()->currentText(), "General Contractor");
    EXPECT_EQ(FocusedField(), w->txtBox(Name));
    // Clear keeps the colour a box has once it had the focus.
    EXPECT_EQ(w->chkBox(Insured)->captionColor(), Look::Black);

    type(ValidContractorBoxes());
    QTest::keyClick(w->txtBox(Name), Qt::Key_X, Qt::AltModifier);  // e&Xit, pressed as a click shows it
    EXPECT_TRUE(QTest::qWaitFor([&] {
        settle();
        return child("frmAddContractor") == nullptr;
    }, 2000));
    EXPECT_TRUE(boxes->empty());
    EXPECT_TRUE(storedContractors().isEmpty());
}

// Running the command again brings back the same open window with its typed text, not a second
// one.
TEST_F(AddContractor, TheCommandAgainBringsTheFilledWindowForward) {
    ASSERT_TRUE(open());
    w->txtBox(Name)->setText("Half typed");
    DataWindow* again = openByMenu("mnuFileAddContractor", "frmAddContractor");
    EXPECT_EQ(again, w);
    EXPECT_EQ(w->txtBox(Name)->text(), "Half typed");
    EXPECT_EQ(main->findChildren<frmAddContractor*>().size(), 1);
}
