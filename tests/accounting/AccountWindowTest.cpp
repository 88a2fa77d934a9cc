// The statement and payment windows as they open, their renter lists, the pick of a renter,
// the Enter order of the boxes and Clear.
#include "AccountFixture.h"

#include "accounting/frmAddInvoice.h"
#include "kit/FocusChain.h"
#include "kit/Look.h"
#include "platform/Clock.h"
#include "platform/RunError.h"

#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using AccountRecord::Kind;

namespace {

class EitherWindow : public AccountWindowTest, public ::testing::WithParamInterface<Kind> {
protected:
    bool payment() const { return GetParam() == Kind::Payment; }
    // The payment window has one more amount label, so its last valid lblData index is 16 against
    // the statement's 15. OpensWithTheListFocusedTodayAndNothingChosen checks that asking for one
    // past it raises error 340.
    int lastLabel() const { return payment() ? 16 : 15; }
    // Both windows have the eight charge boxes, indexes 0 to 7. The payment window adds a ninth
    // box at index 8.
    int boxCount() const { return payment() ? 9 : 8; }
};

// Names each instance after its Kind through KindName, so the two windows are told apart in the
// test list.
std::string kindName(const ::testing::TestParamInfo<Kind>& info) {
    return KindName(info.param);
}

// Builds "objectName=text" for each push button under the child named buttonRow, in the order
// findChildren returns them. The expected lists below are compared in that order.
QStringList buttonsOf(QWidget* w) {
    QStringList out;
    for (QPushButton* p : w->findChild<QWidget*>("buttonRow")->findChildren<QPushButton*>())
        out << p->objectName() + "=" + p->text();
    return out;
}

}  // namespace

// A fresh window shows the business name, today's date and the one seeded renter. It has no renter
// chosen, every label and box is empty, and it raises no message box.
TEST_P(EitherWindow, OpensWithTheListFocusedTodayAndNothingChosen) {
    addRenter();
    AccountWindow* w = open(GetParam());
    EXPECT_EQ(w->windowTitle(), payment() ? "Tenvora  2.1.0   Add Rent Payment" : "Tenvora  2.1.0   Add Rent Statement");
    EXPECT_EQ(w->lblHeader()->text(), "Elm Court Rentals");
    EXPECT_EQ(QApplication::focusWidget(), w->lvRenters());
    EXPECT_EQ(w->datBox()->date(), Clock::Now().date());
    EXPECT_EQ(w->lvRenters()->rowCount(), 1);
    for (int i = 0; i <= lastLabel(); ++i) EXPECT_EQ(w->lblData(i)->text(), "") << i;
    // RaisedError runs the call and returns the run-time error number it raised. Here the index is
    // one past lastLabel.
    EXPECT_EQ(RaisedError([&] { w->lblData(lastLabel() + 1); }), 340);
    for (int b = 0; b < boxCount(); ++b) EXPECT_EQ(w->txtBox(b)->text(), "") << b;
    EXPECT_EQ(w->txtBoxes().size(), boxCount());
    EXPECT_EQ(w->lblID()->text(), "");
    // lblID holds the chosen renter's key (see CopiesTheRenterAndEmptiesWhatWasTyped). It stays
    // hidden and empty until a pick.
    EXPECT_FALSE(w->lblID()->isVisible());
    if (payment()) {
        EXPECT_TRUE(w->optBox(0)->isChecked());
        EXPECT_EQ(w->optBox(0)->text(), "Check");
        EXPECT_EQ(w->optBox(1)->text(), "Cash");
        EXPECT_EQ(w->optBox(2)->text(), "Credit Card");
        // Only the payment window has cmdSubTotal. On the statement window it is null, and there
        // cmdTotal carries the total caption instead.
        EXPECT_EQ(w->cmdSubTotal()->text(), "&Amount Due");
        EXPECT_EQ(w->cmdSubTotal()->toolTip(), " Click here for Amount Due ");
        EXPECT_EQ(w->lblData(15)->toolTip(), " Click Amount Due button for Amount Due ");
        // The payment window's button row also holds cmdTotal, so it lists four buttons against
        // the statement's three.
        EXPECT_EQ(buttonsOf(w), (QStringList{"cmdSave=&Save", "cmdClear=&Clear", "cmdExit=e&Xit",
                                             "cmdTotal=Click For &Account Balance"}));
    } else {
        EXPECT_EQ(w->cmdSubTotal(), nullptr);
        EXPECT_EQ(w->cmdTotal()->text(), "Click For &Total Amount");
        EXPECT_EQ(buttonsOf(w), (QStringList{"cmdSave=&Save", "cmdClear=&Clear", "cmdEcit=e&Xit"}));
    }
    EXPECT_EQ(w->cmdSave()->font().family(), "Arial Black");
    EXPECT_EQ(w->cmdSave()->font().pointSizeF(), 14.25);
    for (int b = 0; b < boxCount(); ++b) {
        EXPECT_EQ(w->txtBox(b)->maxLength(), 10) << b;
        EXPECT_TRUE(w->txtBox(b)->alignment() & Qt::AlignRight) << b;
    }
    // Labels 12 and up hold amounts (12 is the balance, 13 and up are computed), so they are right
    // aligned like the boxes.
    for (int i = 12; i <= lastLabel(); ++i) EXPECT_TRUE(w->lblData(i)->alignment() & Qt::AlignRight) << i;
    EXPECT_EQ(w->labelOf(w->datBox())->text(), payment() ? " Payment Date" : " Statement Date");
    EXPECT_EQ(w->labelOf(w->txtBox(7))->text(), " Late Charge");
    EXPECT_EQ(w->labelOf(w->lblData(12))->text(), "Charges");
    // boxes records every message box the window showed. If the check fails, their texts are
    // joined with "|".
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
}

TEST_P(EitherWindow, ListHasItsColumns) {
    struct Column {
        const char* header;
        int twips;
        Qt::Alignment align;
    };
    const auto L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
    // There are 22 columns in list order. The statement list shows only the first 18, through
    // PARK; the payment list adds CREDIT, SETUP, OTHER and LATE.
    const Column kColumns[] = {
        {"ID", 1000, L},     {"LAST NAME", 2000, L}, {"FIRST NAME", 1500, L}, {"MID NAME", 1440, L},
        {"ADDRESS", 2000, L}, {"ADDRESS", 1440, L},  {"CITY", 1500, L},       {"ST/PRV", 1000, C},
        {"POST", 1000, C},   {"COUNTRY", 1200, C},   {"BUILDING", 2000, L},   {"UNIT", 1000, L},
        {"UNIT TYPE", 2500, L}, {"BALANCE", 1200, R}, {"RENT", 1000, R},      {"UTILS", 1000, R},
        {"PET FEE", 1000, R}, {"PARK", 1000, R},     {"CREDIT", 1000, R},     {"SETUP", 1000, R},
        {"OTHER", 1000, R},  {"LATE", 1000, R},
    };
    addRenter();
    AccountWindow* w = open(GetParam());
    RecordListModel* m = w->lvRenters()->rows();
    // The ASSERT stops the loop from reading kColumns past what the model has.
    const int columns = payment() ? 22 : 18;
    ASSERT_EQ(m->columnCount(), columns);
    for (int c = 0; c < columns; ++c) {
        EXPECT_EQ(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), kColumns[c].header) << c;
        // Widths are given in twips, at 15 twips per pixel. For example, ID 1000 → 66.67 → 67
        // pixels, MID NAME 1440 → 96, and UNIT TYPE 2500 → 167.
        EXPECT_EQ(w->lvRenters()->header()->sectionSize(c), qRound(kColumns[c].twips / 15.0)) << c;
        // Alignment is read from the cells of row 0, so the renter added above is needed. Masking
        // to the horizontal bits lets any vertical alignment pass.
        const auto align = Qt::Alignment(m->data(m->index(0, c), Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(align & Qt::AlignHorizontal_Mask, kColumns[c].align) << c;
    }
}

// A cell without a value stays empty and the rows go on; amounts show with two decimals.
TEST_P(EitherWindow, CellsShowTheRenterAndItsAmounts) {
    SeedRenter first;
    // A null balance must leave column 13 empty rather than show 0.00.
    first.balance = QVariant();
    // The eight charges fill columns 14 to 21 in order. The nulls at positions 1 and 7 leave UTILS
    // and LATE empty, and 650.5 shows as "650.50".
    first.charges = {650.5, QVariant(), 25.0, 20.0, 15.0, 10.0, 5.0, QVariant()};
    addRenter(first);
    SeedRenter second;
    second.last = "Roy";
    second.middle = "J";
    // Four decimals round to two: 1052.4375 → "1052.44".
    second.balance = 1052.4375;
    addRenter(second);
    AccountWindow* w = open(GetParam());
    RecordList* lv = w->lvRenters();
    ASSERT_EQ(lv->rowCount(), 2);
    QStringList row0, row1;
    for (int c = 0; c < lv->rows()->columnCount(); ++c) {
        row0 << lv->cell(0, c);
        row1 << lv->cell(1, c);
    }
    // The first 18 cells are shared by both windows. The payment list appends the last four
    // charges below.
    QStringList expected0{"R-1", "Moreau", "Lena", "", "1 Elm Street", "Apt 1", "Hull", "QC", "J8Y 3R1",
                          "CANADA", "Elm Court", "1A", "Condo", "", "650.50", "", "25.00", "20.00"};
    QStringList expected1{"R-2", "Roy", "Lena", "J", "2 Elm Street", "Apt 2", "Hull", "QC", "J8Y 3R2",
                          "CANADA", "Elm Court", "2A", "Condo", "1052.44", "500.00", "", "", ""};
    if (payment()) {
        expected0 << "15.00" << "10.00" << "5.00" << "";
        expected1 << "15.00" << "10.00" << "5.00" << "2.50";
    }
    EXPECT_EQ(row0, expected0);
    EXPECT_EQ(row1, expected1);
    // Keys come in the order renters were added, so the second renter is R-2.
    EXPECT_EQ(lv->key(1), "R-2");
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
}

// With no renter row, opening shows one plain box: error 3021 with its standard description,
// titled with the program's name. The list is left empty.
TEST_P(EitherWindow, NoRenterShowsTheMissingRowInTheErrorBox) {
    AccountWindow* w = open(GetParam());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "3021 - " + RunError::standardDescription(3021));
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    EXPECT_EQ(w->lvRenters()->rowCount(), 0);
}

// A click and Enter choose alike.
class RenterChoice : public AccountWindowTest, public ::testing::WithParamInterface<std::tuple<Kind, bool>> {};

TEST_P(RenterChoice, CopiesTheRenterAndEmptiesWhatWasTyped) {
    // byEnter picks the row with the Enter key; otherwise choose() clicks it.
    const auto [kind, byEnter] = GetParam();
    const bool payment = kind == Kind::Payment;
    addRenter();
    SeedRenter other;
    other.last = "Roy";
    other.middle = "J";
    other.balance = 645.0;
    other.charges = {700.0, 45.0, 25.0, 20.0, 15.0, 10.0, 5.0, 2.5};
    const QString roy = addRenter(other);
    AccountWindow* w = open(kind);
    // What another renter left: typed charges and computed amounts.
    for (int b = 0; b < (payment ? 9 : 8); ++b) w->txtBox(b)->setText("99");
    // Computed amounts from an earlier pick must be wiped by the new one.
    for (int i = 13; i <= (payment ? 16 : 15); ++i) w->lblData(i)->setText("1.00");

    if (byEnter) enterOnRow(rowOf(roy));
    else choose(roy);

    EXPECT_EQ(w->lblID()->text(), roy);
    QStringList data;
    // Labels 0 to 11 take the renter's text fields, and label 12 takes the balance with two
    // decimals, 645.0 → "645.00".
    for (int i = 0; i <= 12; ++i) data << w->lblData(i)->text();
    EXPECT_EQ(data, (QStringList{"Roy", "Lena", "J", "2 Elm Street", "Apt 2", "Hull", "QC", "J8Y 3R2", "CANADA",
                                 "Elm Court", "2A", "Condo", "645.00"}));
    QStringList charges;
    for (int b = 0; b < (payment ? 9 : 8); ++b) charges << w->txtBox(b)->text();
    // The payment window copies all eight charges and leaves box 8 empty. The statement window
    // copies only rent, utilities, pet fee and parking, and empties boxes 4 to 7.
    if (payment)
        EXPECT_EQ(charges, (QStringList{"700.00", "45.00", "25.00", "20.00", "15.00", "10.00", "5.00", "2.50", ""}));
    else
        EXPECT_EQ(charges, (QStringList{"700.00", "45.00", "25.00", "20.00", "", "", "", ""}));
    for (int i = 13; i <= (payment ? 16 : 15); ++i) EXPECT_EQ(w->lblData(i)->text(), "") << i;
    // Focus lands on the rent box with its text selected, so typing replaces the copied amount.
    EXPECT_EQ(QApplication::focusWidget(), w->txtBox(0));
    EXPECT_EQ(w->txtBox(0)->selectedText(), "700.00");
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
}

// The two windows times click or Enter give four instances, named for example by KindName plus
// "Enter".
INSTANTIATE_TEST_SUITE_P(ClickAndEnter, RenterChoice,
                         ::testing::Combine(::testing::Values(Kind::Statement, Kind::Payment), ::testing::Bool()),
                         [](const auto& info) {
                             return KindName(std::get<0>(info.param)) + (std::get<1>(info.param) ? "Enter" : "Click");
                         });

// Sorting by a header and then choosing a row copies that row's renter.
TEST_P(EitherWindow, ChoiceAfterASortTakesTheRowChosen) {
    // The default seed's last name sorts after Abbott, so Abbott is added second but sorts first
    // ascending.
    addRenter();
    SeedRenter other;
    other.last = "Abbott";
    const QString abbott = addRenter(other);
    AccountWindow* w = open(GetParam());
    w->lvRenters()->SortListOnColumnClick(1);  // descending by last name: Moreau, Abbott
    w->lvRenters()->SortListOnColumnClick(1);  // ascending: Abbott first
    // The ASSERT guards the click below. Without the sort, row 0 would still be the first renter
    // added.
    ASSERT_EQ(w->lvRenters()->key(0), abbott);
    clickRow(0);
    // The pick follows the key of the row shown, not the order the renters were added in.
    EXPECT_EQ(w->lblID()->text(), abbott);
    EXPECT_EQ(w->lblData(0)->text(), "Abbott");
}

// Enter walks the charges with their texts selected and ends on a button it does not press.
TEST_P(EitherWindow, EnterWalksTheBoxesAndPressesNoButton) {
    addRenter();
    AccountWindow* w = open(GetParam());
    // Boxes 0 to 7 get "1" to "8", so each box's text tells which box has focus. The payment
    // window's box 8 stays empty.
    for (int b = 0; b < 8; ++b) w->txtBox(b)->setText(QStringLiteral("%1").arg(b + 1));
    for (int b = 0; b < 7; ++b) {
        SCOPED_TRACE(b);
        FocusField(w->txtBox(b));
        QTest::keyClick(w->txtBox(b), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w->txtBox(b + 1));
        // After Return, box b+1 has focus with its whole text, b+2, selected.
        EXPECT_EQ(w->txtBox(b + 1)->selectedText(), QStringLiteral("%1").arg(b + 2));
    }
    FocusField(w->txtBox(7));
    QTest::keyClick(w->txtBox(7), Qt::Key_Return);
    // Return on box 7 moves focus to the next button without pressing it: cmdSubTotal on the
    // payment window, cmdTotal on the statement window.
    EXPECT_EQ(QApplication::focusWidget(), payment() ? w->cmdSubTotal() : w->cmdTotal());
    if (payment()) {
        // On the payment window, box 8 is the last stop before cmdTotal.
        FocusField(w->txtBox(8));
        QTest::keyClick(w->txtBox(8), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w->cmdTotal());
    }
    // Nothing was computed: the boxes keep their texts and the amounts stay empty.
    EXPECT_EQ(w->txtBox(0)->text(), "1");
    for (int i = 13; i <= lastLabel(); ++i) EXPECT_EQ(w->lblData(i)->text(), "") << i;
    // Other keys type into the box.
    FocusField(w->txtBox(2));
    QTest::keyClicks(w->txtBox(2), "5");
    // FocusField leaves the text unselected, so the key is appended to "3" rather than replacing
    // it.
    EXPECT_EQ(w->txtBox(2)->text(), "35");
}

TEST_P(EitherWindow, ClearEmptiesEverythingButTheList) {
    const QString id = addRenter();
    AccountWindow* w = open(GetParam());
    choose(id);
    // The date is moved off today so that Clear's reset to today can be seen.
    w->datBox()->setDate(QDate(2020, 5, 1));
    // Either button fills label 15. The ASSERT makes sure Clear has something to empty.
    press(payment() ? w->cmdSubTotal() : w->cmdTotal());
    ASSERT_NE(w->lblData(15)->text(), "");
    if (payment()) {
        // Box 8 at 100 lets cmdTotal fill label 16. Choosing Cash lets Clear's return to Check be
        // seen.
        w->txtBox(8)->setText("100");
        press(w->cmdTotal());
        ASSERT_NE(w->lblData(16)->text(), "");
        w->optBox(1)->setChecked(true);
    }
    press(w->cmdClear());
    for (int i = 0; i <= lastLabel(); ++i) EXPECT_EQ(w->lblData(i)->text(), "") << i;
    for (int b = 0; b < boxCount(); ++b) EXPECT_EQ(w->txtBox(b)->text(), "") << b;
    EXPECT_EQ(w->lblID()->text(), "");
    EXPECT_EQ(w->datBox()->date(), Clock::Now().date());
    if (payment()) {
        EXPECT_TRUE(w->optBox(0)->isChecked());
    }
    EXPECT_EQ(QApplication::focusWidget(), w->lvRenters());
    // Clear keeps the renter list: its one row stays and focus returns to it.
    EXPECT_EQ(w->lvRenters()->rowCount(), 1);
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
}

// Each EitherWindow test runs once per window.
INSTANTIATE_TEST_SUITE_P(Windows, EitherWindow, ::testing::Values(Kind::Statement, Kind::Payment), kindName);
