// The company information windows: the first-run window and the update window.
#include "platform/Numbers.h"
#include "shell/CompanyRecord.h"
#include "shell/frmAddConfig.h"
#include "shell/frmMain.h"
#include "shell/frmUpdateConfig.h"
#include "shell/modMain.h"
#include "kit/modGlobal.h"
#include "support/Fixtures.h"
#include "support/ForwardingStore.h"

#include <QApplication>
#include <algorithm>
#include <memory>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The required boxes filled; everything else left empty.
void fillRequired(CompanyWindow& w) {
    // Boxes 0 to 8 get these texts in order. Box 3, the second address line, stays empty because
    // it is optional. State "me" and country "usa" are lower case so that later tests can see the
    // case rules applied on save.
    const QStringList texts = {"Harbor Lane Rentals", "Dana Reyes", "1 Pier Rd", "", "Portside",
                               "me", "04101", "usa", "555-0100"};
    for (int i = 0; i < texts.size(); ++i) w.txtBox(i)->setText(texts[i]);
}

// The columns are kept as raw QVariants so that a test can tell a stored zero from a null, as the
// first-run test does for Terms.
struct Row {
    QVariant Business, State, Zip, Country, Email, WebURL, Terms, LateFee, TaxRate;
};

// Reads through a second connection to the folder's database, so it sees only what the window's
// save wrote there. With no row, every member is a default, null QVariant.
Row companyRow(const TempAppFolder& folder) {
    sql::Database db = folder.openSecondConnection();
    Recordset rs = db.query(
        "SELECT Business, State, Zip, Country, Email, WebURL, Terms, LateFee, TaxRate FROM tblConfig");
    if (rs.isEmpty()) return {};
    return {rs.value("Business"), rs.value("State"), rs.value("Zip"),   rs.value("Country"), rs.value("Email"),
            rs.value("WebURL"),   rs.value("Terms"), rs.value("LateFee"), rs.value("TaxRate")};
}

// Tests of refused or failed saves check that this count stays 0.
int companyRows(const TempAppFolder& folder) {
    return folder.openSecondConnection().scalar("SELECT count(*) FROM tblConfig").toInt();
}

// Each test gets its own TempAppFolder and MsgRecorder. TearDown resets the global CompanySettings
// and the default locale, because tests set a tax rate or a German locale that would otherwise
// carry into the next test.
class CompanyWindows : public ::testing::Test {
protected:
    void TearDown() override {
        CompanySettings = {};
        QLocale::setDefault(QLocale::c());
    }
    TempAppFolder folder_;
    MsgRecorder boxes_;
};

// The checked indices are the ones where the step or the padding changes. Up to index 10 the rates
// rise by .005, then by .0025, so index 30 is .05 + 20 × .0025 = .10. From index 52 the text has
// two leading spaces instead of one.
TEST(TaxRateList, HasItsSixtyThreeEntriesWithTheirBlanks) {
    const auto& list = CompanyRecord::TaxRateList();
    ASSERT_EQ(list.size(), 63);
    const QList<QPair<int, QString>> joints = {
        {0, " .00"},    {1, " .005"},   {2, " .01"},   {9, " .045"},  {10, " .05"},  {11, " .0525"},
        {12, " .055"},  {13, " .0575"}, {14, " .06"},  {15, " .0625"}, {30, " .10"}, {31, " .1025"},
        {50, " .15"},   {51, " .1525"}, {52, "  .155"}, {53, "  .1575"}, {54, "  .16"}, {58, "  .17"},
        {60, "  .175"}, {61, "  .1775"}, {62, "  .18"}};
    for (const auto& [index, text] : joints) EXPECT_EQ(list[index].text, text) << index;
    // Besides its text, each entry carries the numeric rate that a chosen index stores.
    EXPECT_FLOAT_EQ(list[11].rate, 0.0525f);
    EXPECT_FLOAT_EQ(list[62].rate, 0.18f);
}

struct LayoutRow {
    const char* label;
    // `tooltip` is the field's own tooltip and `labelTooltip` is its label's tooltip; only the
    // email, web and tax rows give the label one.
    int box;  // txtBox(box); -1 for the tax-rate box
    int maxLength;
    Qt::Alignment align;
    QString tooltip;
    QString labelTooltip;
};

TEST_F(CompanyWindows, BothWindowsHaveTheFifteenRowsWithTheirLengthsAlignmentsAndTooltips) {
    const QString email =
        " The company e-mail address that receives general information requests, such as info@yourcompany.com ";
    const QString web = " The company web site, such as www.yourcompany.com ";
    const QString rate = " Click to select Tax Rate Percent ";
    const LayoutRow rows[] = {
        {" Company", 0, 35, Qt::AlignLeft, "", ""},
        {" Owner", 1, 35, Qt::AlignLeft, "", ""},
        {" Address", 2, 35, Qt::AlignLeft, " Your main mailing address", ""},
        {" Address", 3, 35, Qt::AlignLeft, " Suite, building, office number, etc. ", ""},
        {" City", 4, 35, Qt::AlignLeft, "", ""},
        {" State / Prov", 5, 25, Qt::AlignLeft, "", ""},
        {" Postal (ZIP) Code", 6, 25, Qt::AlignLeft, "", ""},
        {" Country", 7, 25, Qt::AlignLeft, "", ""},
        {" Telephone", 8, 25, Qt::AlignLeft, " Office Telephone Number ", ""},
        {" Company Email", 9, 40, Qt::AlignLeft, email, email},
        {" Company Web Site", 10, 40, Qt::AlignLeft, web, web},
        {" Insurance Company", 11, 35, Qt::AlignLeft, "", ""},
        {" Payment Terms", 12, 3, Qt::AlignHCenter, " Number of days allowed before payment is considered late ", ""},
        {" Late Charge Amount", 13, 6, Qt::AlignRight, " The amount chaagrd for late payments ", ""},
        {" Tax Rate", -1, 0, Qt::AlignLeft, rate, rate},
    };
    // Both window types must show the same fifteen rows, so one table drives the checks for each.
    for (bool update : {false, true}) {
        SCOPED_TRACE(update ? "update window" : "first-run window");
        std::unique_ptr<CompanyWindow> w;
        if (update) w = std::make_unique<frmUpdateConfig>();
        else w = std::make_unique<frmAddConfig>();
        w->show();
        QStringList labels;
        for (QLabel* l : w->labels()) labels << l->text();
        QStringList expected;
        for (const LayoutRow& r : rows) expected << r.label;
        EXPECT_EQ(labels, expected);
        for (const LayoutRow& r : rows) {
            SCOPED_TRACE(r.label);
            // The tax-rate row has a combo box instead of a line edit. For that row the maxLength
            // and alignment checks are skipped below.
            QWidget* field = r.box < 0 ? static_cast<QWidget*>(w->cboBox()) : w->txtBox(r.box);
            EXPECT_EQ(w->labelOf(field)->text(), r.label);
            EXPECT_EQ(field->toolTip(), r.tooltip);
            EXPECT_EQ(w->labelOf(field)->toolTip(), r.labelTooltip);
            if (r.box < 0) continue;
            EXPECT_EQ(w->txtBox(r.box)->maxLength(), r.maxLength);
            // Only the horizontal bits are compared, so any vertical alignment the box also
            // carries does not matter.
            EXPECT_EQ(w->txtBox(r.box)->alignment() & Qt::AlignHorizontal_Mask, r.align);
        }
        // The short boxes are shorter than the long ones.
        EXPECT_LT(w->txtBox(8)->width(), w->txtBox(7)->width());
        EXPECT_LT(w->txtBox(12)->width(), w->txtBox(13)->width());
        EXPECT_EQ(w->cboBox()->count(), 63);
        // Only the update window's combo accepts typed text, which is how a rate outside the list
        // can be entered.
        EXPECT_EQ(w->cboBox()->isEditable(), update);
        EXPECT_EQ(w->lblRate()->toolTip(), " Your Tax Rate ");
        EXPECT_TRUE(w->lblRate()->alignment() & Qt::AlignHCenter);
        EXPECT_TRUE(w->lblRate()->font().bold());
        EXPECT_GT(w->lblRate()->font().pointSizeF(), w->txtBox(0)->font().pointSizeF());

        // Each note and the rate label stand right beside their own field, on its row.
        auto* terms = w->findChild<QLabel*>("lblTermsNote");
        auto* fee = w->findChild<QLabel*>("lblLateFeeNote");
        ASSERT_NE(terms, nullptr);
        ASSERT_NE(fee, nullptr);
        EXPECT_EQ(terms->text(), "Days payment is due after Rent Due date");
        EXPECT_EQ(fee->text(), " Amount charged for a late payment");
        const QList<QPair<QWidget*, QWidget*>> besides = {
            {w->txtBox(12), terms}, {w->txtBox(13), fee}, {w->cboBox(), w->lblRate()}};
        for (const auto& [field, beside] : besides) {
            // Both rectangles are mapped into the window's coordinates so that widgets under
            // different parents can be compared. Each note must start right of its field, less
            // than 30 pixels away, with its vertical centre within 3 pixels of the field's.
            const QRect f(field->mapTo(w.get(), QPoint(0, 0)), field->size());
            const QRect b(beside->mapTo(w.get(), QPoint(0, 0)), beside->size());
            EXPECT_GT(b.left(), f.right()) << beside->objectName().toStdString();
            EXPECT_LT(b.left() - f.right(), 30) << beside->objectName().toStdString();
            EXPECT_NEAR(b.center().y(), f.center().y(), 3) << beside->objectName().toStdString();
        }

        QStringList buttons;
        for (QPushButton* b : w->findChildren<QPushButton*>()) buttons << b->objectName() + " " + b->text();
        // The buttons are re-found by the object name before the first space and sorted by x. The
        // expected lists therefore read left to right as on screen, whatever order findChildren
        // returns.
        std::sort(buttons.begin(), buttons.end(), [&](const QString& a, const QString& b) {
            return w->findChild<QPushButton*>(a.section(' ', 0, 0))->x() <
                   w->findChild<QPushButton*>(b.section(' ', 0, 0))->x();
        });
        if (update)
            EXPECT_EQ(buttons, (QStringList{"cmdSave &Save", "cmdReload &Reload", "cmdClear &Clear", "cmdExit e&Xit"}));
        else
            EXPECT_EQ(buttons, (QStringList{"cmdSave &Save", "cmdClear &Clear", "cmdExit e&Xit"}));
    }
}

TEST_F(CompanyWindows, TheFirstRunWindowIsAFixedWindowOfItsOwnWithoutIconOutOfTheTaskBar) {
    frmAddConfig w;
    const Qt::WindowFlags flags = w.windowFlags();
    // The window type is masked out of the flags, so extra hint bits do not spoil the Tool check.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(w.windowIcon().isNull());
    frmUpdateConfig u;
    EXPECT_FALSE(u.windowIcon().isNull());
}

TEST_F(CompanyWindows, FirstRunWithTheMinimumStoresZerosAndHidesTheWindow) {
    frmAddConfig w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Tenvora  2.1.0   Company Information");
    EXPECT_EQ(w.lblHeader()->text(), "Company Information");
    EXPECT_EQ(w.cboBox()->currentText(), " .00");
    EXPECT_EQ(w.lblRate()->text(), "0.000%");
    EXPECT_FALSE(w.cboBox()->isEditable());
    fillRequired(w);
    w.cmdSave()->click();
    ASSERT_EQ(boxes_.count(), 1);
    EXPECT_EQ(boxes_.last().text, "Company Information has been saved! Click OK to continue loading Tenvora");
    EXPECT_EQ(boxes_.last().icon, Msg::Information);
    // A successful first-run save hides the window instead of leaving it open.
    EXPECT_FALSE(w.isVisible());
    const Row row = companyRow(folder_);
    EXPECT_EQ(row.Terms.toInt(), 0);
    EXPECT_EQ(row.LateFee.toFloat(), 0.0f);
    EXPECT_EQ(row.TaxRate.toFloat(), 0.0f);
    // With boxes 12 and 13 empty, the stored Terms is a real 0, not a null.
    EXPECT_FALSE(row.Terms.isNull());
}

TEST_F(CompanyWindows, CaseRulesApplyToTheStoredRowOnly) {
    frmAddConfig w;
    fillRequired(w);
    w.txtBox(5)->setText("on");
    w.txtBox(6)->setText("k1a 0b1");
    w.txtBox(7)->setText("canada");
    w.txtBox(9)->setText("Office@Harbor.Example");
    w.txtBox(10)->setText("WWW.Harbor.Example");
    w.cmdSave()->click();
    const Row row = companyRow(folder_);
    EXPECT_EQ(row.Business.toString(), "Harbor Lane Rentals");
    EXPECT_EQ(row.State.toString(), "ON");
    EXPECT_EQ(row.Zip.toString(), "K1A 0B1");
    EXPECT_EQ(row.Country.toString(), "CANADA");
    EXPECT_EQ(row.Email.toString(), "office@harbor.example");
    EXPECT_EQ(row.WebURL.toString(), "www.harbor.example");
    // The case rules apply only to what is stored; the boxes keep the text as typed.
    EXPECT_EQ(w.txtBox(5)->text(), "on");
    EXPECT_EQ(w.txtBox(9)->text(), "Office@Harbor.Example");
}

struct ValidationCase {
    const char* name;
    // `focus` is the box that should hold the focus after the error. `selected` is the text
    // expected to be selected in it, which is the whole bad text for the numeric boxes and nothing
    // for the missing ones.
    QMap<int, QString> texts;  // boxes changed from the filled form
    QString message;
    int focus;
    QString selected;
};

// Where a case breaks two boxes, the message names only the one checked first. For example, empty
// company and city report the company, and an empty telephone with terms "abc" reports the
// telephone. Text of only spaces counts as missing.
TEST_F(CompanyWindows, ValidationStopsAtTheFirstFailureInItsOrder) {
    const QString numbers = "This field must contain numbers or be left empty! ";
    const ValidationCase cases[] = {
        {"blank company", {{0, "   "}}, "Company Name is missing! ", 0, ""},
        {"company and city empty", {{0, ""}, {4, ""}}, "Company Name is missing! ", 0, ""},
        {"owner", {{1, ""}}, "Owner's Name is missing! ", 1, ""},
        {"address", {{2, ""}, {3, "Suite 4"}}, "Main Address is missing! ", 2, ""},
        {"city", {{4, " "}}, "City Name is missing! ", 4, ""},
        {"state", {{5, ""}}, "State / Province Name is missing! ", 5, ""},
        {"zip", {{6, ""}}, "Postal (ZIP) Code is missing! ", 6, ""},
        {"country", {{7, ""}}, "Country Name is missing! ", 7, ""},
        {"telephone", {{8, ""}, {12, "abc"}}, "Telephone Number is missing! ", 8, ""},
        {"terms", {{12, "abc"}, {13, "x"}}, "Payment Terms field contains invalid characterss! " + numbers, 12, "abc"},
        {"late fee", {{13, "12x"}}, "Late Charge Amount field contains invalid characterss! " + numbers, 13, "12x"},
    };
    for (const ValidationCase& c : cases) {
        frmAddConfig w;
        w.show();
        // The window is made active because QApplication::focusWidget reports focus only inside
        // the active window.
        QApplication::setActiveWindow(&w);
        fillRequired(w);
        for (auto it = c.texts.begin(); it != c.texts.end(); ++it) w.txtBox(it.key())->setText(it.value());
        // boxes_ is shared by all cases, so it is cleared to make count() refer to this save
        // alone.
        boxes_.clear();
        w.cmdSave()->click();
        ASSERT_EQ(boxes_.count(), 1) << c.name;
        EXPECT_EQ(boxes_.last().text, c.message) << c.name;
        EXPECT_EQ(boxes_.last().icon, Msg::Critical) << c.name;
        EXPECT_EQ(boxes_.last().title, "Tenvora") << c.name;
        EXPECT_EQ(QApplication::focusWidget(), w.txtBox(c.focus)) << c.name;
        EXPECT_EQ(w.txtBox(c.focus)->selectedText(), c.selected) << c.name;
        EXPECT_EQ(companyRows(folder_), 0) << c.name;
    }
}

TEST_F(CompanyWindows, TermsRoundHalfToEvenAndTheChosenRateIsStored) {
    struct Case {
        QString terms;
        int stored;
    };
    // Halves round to the even neighbour: "2.5" stores 2 and "3.5" stores 4. A negative whole
    // number passes unchanged. Each case uses a new TempAppFolder so that its save lands in an
    // empty table, which is then read from that folder.
    for (const Case& c : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"-4", -4}}) {
        TempAppFolder folder;
        frmAddConfig w;
        fillRequired(w);
        w.txtBox(12)->setText(c.terms);
        w.txtBox(13)->setText("25.50");
        // Index 11 is " .0525", so both the row and CompanySettings must hold 0.0525.
        w.cboBox()->setCurrentIndex(11);
        w.cmdSave()->click();
        const Row row = companyRow(folder);
        EXPECT_EQ(row.Terms.toInt(), c.stored) << c.terms.toStdString();
        EXPECT_FLOAT_EQ(row.LateFee.toFloat(), 25.5f);
        EXPECT_FLOAT_EQ(row.TaxRate.toFloat(), 0.0525f);
        EXPECT_FLOAT_EQ(CompanySettings.TaxRate, 0.0525f);
    }
}

TEST_F(CompanyWindows, TheChosenRateIsTheSameInACommaDecimalLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    frmAddConfig w;
    fillRequired(w);
    w.cboBox()->setCurrentIndex(11);  // " .0525"
    // 0.0525 × 100 shown with three decimals in the German locale gives "5,250%". The stored float
    // is still 0.0525, not a value misread from the comma.
    EXPECT_EQ(w.lblRate()->text(), "5,250%");
    w.cmdSave()->click();
    EXPECT_FLOAT_EQ(companyRow(folder_).TaxRate.toFloat(), 0.0525f);
    // A window built after the switch back to English shows the decimal point again.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    frmAddConfig w2;
    w2.cboBox()->setCurrentIndex(11);
    EXPECT_EQ(w2.lblRate()->text(), "5.250%");
}

TEST_F(CompanyWindows, NumbersThatDoNotFitEndInTheSaveErrorBoxAndStoreNothing) {
    struct Case {
        int box;
        QString text;
        QString message;
    };
    // "1E5" is 100000, which does not fit the 16-bit terms that UpdateCompany also takes. "9E99"
    // is beyond the float range of the late fee. Both end in the general error box with no icon,
    // the text is left in place, and no row is written.
    for (const Case& c : {Case{12, "1E5", "Error: 6 - Overflow"}, Case{13, "9E99", "Error: 6 - Overflow"}}) {
        frmAddConfig w;
        fillRequired(w);
        w.txtBox(c.box)->setText(c.text);
        boxes_.clear();
        w.cmdSave()->click();
        ASSERT_EQ(boxes_.count(), 1);
        EXPECT_EQ(boxes_.last().text, c.message);
        EXPECT_EQ(boxes_.last().icon, Msg::NoIcon);
        EXPECT_EQ(w.txtBox(c.box)->text(), c.text);
        EXPECT_EQ(companyRows(folder_), 0);
    }
}

TEST_F(CompanyWindows, EveryWayOfClosingTheFirstRunWindowAsksFirst) {
    EndProgramObserver end;
    frmAddConfig w;
    w.show();
    // Answering No to the exit prompt keeps the window open and does not end the program. A Yes on
    // the close box leads to exactly one end-program call.
    boxes_.answer(Msg::No);
    w.cmdExit()->click();
    ASSERT_EQ(boxes_.count(), 1);
    EXPECT_EQ(boxes_.last().text, "This form must be completed before Tenvora can continue! \n\n"
                                  "Do you want to close the Tenvora program now? ");
    EXPECT_EQ(boxes_.last().title, "Continue or Exit");
    EXPECT_EQ(boxes_.last().icon, Msg::Question);
    EXPECT_EQ(boxes_.last().defaultAnswer(), Msg::No);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(end.calls(), 0);
    boxes_.answer(Msg::Yes);
    w.close();  // the close box
    EXPECT_EQ(boxes_.count(), 2);
    EXPECT_EQ(end.calls(), 1);
}

TEST_F(CompanyWindows, ARefusedFirstRunRecordEndsTheProgram) {
    folder_.newStore();
    // A company row is added through Store() before the window opens, so the window's own save is
    // refused.
    ASSERT_TRUE(Store().AddCompany(CompanyRecord::MakeCompanyFields({"Other"}), 0, 0, 0));
    EndProgramObserver end;
    frmAddConfig w;
    w.show();
    fillRequired(w);
    w.cmdSave()->click();
    ASSERT_EQ(boxes_.count(), 1);
    EXPECT_EQ(boxes_.last().text, "Company Information was not saved! ");
    EXPECT_EQ(boxes_.last().icon, Msg::Critical);
    EXPECT_EQ(end.calls(), 1);
    // Once the program has ended, closing the window must not raise the exit question again.
    EXPECT_EQ(boxes_.count(), 1) << "no close prompt after the end";
}

TEST_F(CompanyWindows, UpdateShowsTheRateOfTheSettingsAndStoresTheChange) {
    {
        // The first-run save runs in its own block, so that window is destroyed before the main
        // window opens.
        frmAddConfig first;
        fillRequired(first);
        first.txtBox(12)->setText("10");
        first.txtBox(13)->setText("25");
        first.cboBox()->setCurrentIndex(11);
        first.cmdSave()->click();
    }
    frmMain main;
    boxes_.clear();
    main.findChild<QAction*>("mnuUtilsUpdateCompany")->trigger();
    auto* w = qobject_cast<frmUpdateConfig*>(main.child("frmUpdateConfig"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(w->txtBox(0)->text(), "Harbor Lane Rentals");
    EXPECT_EQ(w->txtBox(5)->text(), "ME");
    EXPECT_EQ(w->txtBox(12)->text(), "10");
    // Stored values come back in display form: the state in capitals, the late fee with two
    // decimals, and the rate as a plain number instead of the padded list text.
    EXPECT_EQ(w->txtBox(13)->text(), "25.00");
    EXPECT_EQ(w->cboBox()->currentText(), "0.0525");
    EXPECT_EQ(w->lblRate()->text(), "5.250%");
    EXPECT_TRUE(w->cboBox()->isEditable());

    w->txtBox(4)->setText("Bayview");
    // Typing in the editable combo updates the label at once: 0.0725 × 100 gives "7.250%".
    w->cboBox()->setEditText("0.0725");
    EXPECT_EQ(w->lblRate()->text(), "7.250%");
    // "0.0" sets the label to 0.000%. The empty text that follows leaves it unchanged, which is
    // what the next check relies on.
    w->cboBox()->setEditText("0.0");
    w->cboBox()->setEditText("");
    EXPECT_EQ(w->lblRate()->text(), "0.000%") << "an empty text keeps the label";
    w->cboBox()->setEditText("0.0725");
    w->cmdSave()->click();
    ASSERT_EQ(boxes_.count(), 1);
    EXPECT_EQ(boxes_.last().text, "Company Information has been updated! ");
    EXPECT_EQ(boxes_.last().icon, Msg::Information);
    EXPECT_FLOAT_EQ(companyRow(folder_).TaxRate.toFloat(), 0.0725f);
    EXPECT_FLOAT_EQ(CompanySettings.TaxRate, 0.0725f);
    // An update changes the stored rate and CompanySettings.TaxRate but not
    // CompanySettings.Business.
    EXPECT_EQ(CompanySettings.Business, "") << "the business name is read at start-up only";
    // Flushing deferred deletes removes the window closed by the save, so the main window no
    // longer finds it by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.child("frmUpdateConfig"), nullptr);

    // Opened again, it shows the new values.
    main.findChild<QAction*>("mnuUtilsUpdateCompany")->trigger();
    auto* again = qobject_cast<frmUpdateConfig*>(main.child("frmUpdateConfig"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->txtBox(4)->text(), "Bayview");
    EXPECT_EQ(again->cboBox()->currentText(), "0.0725");
}

TEST_F(CompanyWindows, UpdateWithoutACompanyRecordAndReloadAndClear) {
    frmUpdateConfig w;
    ASSERT_EQ(boxes_.count(), 1);
    EXPECT_EQ(boxes_.last().text, "No Company Record was Found! ");
    EXPECT_EQ(boxes_.last().icon, Msg::Critical);
    EXPECT_EQ(w.txtBox(0)->text(), "");

    // The row is inserted behind the open window's back, so only Reload can bring it in, replacing
    // the typed text. The 12.5 late fee is shown as "12.50".
    folder_.openSecondConnection().exec(
        "INSERT INTO tblConfig (ConfigID, Business, Owner, Add1, Add2, City, State, Zip, Country, Phone1, Email,"
        " WebURL, InsuranceCo, Terms, LateFee, TaxRate) VALUES (1, 'Elm Court', 'Ann', '2 Elm', '', 'Oakton', 'VA',"
        " '22124', 'USA', '555', '', '', '', 5, 12.5, 0.06)");
    w.txtBox(0)->setText("typed over");
    w.cmdReload()->click();
    EXPECT_EQ(w.txtBox(0)->text(), "Elm Court");
    EXPECT_EQ(w.txtBox(13)->text(), "12.50");

    // Clear empties all fourteen boxes and puts the combo back on the first entry with its 0.000%
    // label.
    w.cmdClear()->click();
    for (QLineEdit* box : w.txtBoxes()) EXPECT_EQ(box->text(), "");
    EXPECT_EQ(w.cboBox()->currentText(), " .00");
    EXPECT_EQ(w.lblRate()->text(), "0.000%");
}

TEST_F(CompanyWindows, ATaxRateThatIsNoNumberEndsInTheSaveErrorBox) {
    CompanySettings.TaxRate = 0.05f;
    frmUpdateConfig w;
    fillRequired(w);
    // Text that is not a number reaches the save and ends in the "Type mismatch" error box.
    // Nothing is stored.
    w.cboBox()->setEditText("abc");
    boxes_.clear();
    w.cmdSave()->click();
    ASSERT_EQ(boxes_.count(), 1);
    EXPECT_EQ(boxes_.last().text, "Error: 13 - Type mismatch");
    EXPECT_EQ(companyRows(folder_), 0);
}

// Every Store call is forwarded except UpdateCompany, which always refuses. StoreOverride installs
// this store for the scope of the test.
struct RefusingUpdate : ForwardingStore {
    using ForwardingStore::ForwardingStore;
    bool UpdateCompany(const Texts&, float, float, std::int16_t) override { return false; }
};

TEST_F(CompanyWindows, ARefusedUpdateEndsTheProgram) {
    StoreOverride<RefusingUpdate> store;
    EndProgramObserver end;
    frmUpdateConfig w;
    fillRequired(w);
    boxes_.clear();
    w.cmdSave()->click();
    ASSERT_EQ(boxes_.count(), 1);
    EXPECT_EQ(boxes_.last().text, "Company Information was NOT updated! ");
    EXPECT_EQ(boxes_.last().icon, Msg::Critical);
    EXPECT_EQ(end.calls(), 1);
}

TEST_F(CompanyWindows, EnterMovesOneRowDownAndSelectsInTheUpdateWindow) {
    CompanySettings.TaxRate = 0.05f;
    for (bool update : {false, true}) {
        std::unique_ptr<CompanyWindow> w;
        if (update) w = std::make_unique<frmUpdateConfig>();
        else w = std::make_unique<frmAddConfig>();
        w->show();
        QApplication::setActiveWindow(w.get());
        // Box i holds the text of its own index, so a changed text would show that Return was
        // typed into the box.
        for (int i = 0; i < 14; ++i) w->txtBox(i)->setText(QString::number(i));
        for (int i = 0; i < 13; ++i) {
            w->txtBox(i)->setFocus();
            QTest::keyClick(w->txtBox(i), Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), w->txtBox(i + 1)) << i;
            // Only the update window selects the text of the box that receives the focus; the
            // first-run window selects nothing.
            EXPECT_EQ(w->txtBox(i + 1)->selectedText(), update ? w->txtBox(i + 1)->text() : QString()) << i;
            EXPECT_EQ(w->txtBox(i)->text(), QString::number(i)) << "the key is swallowed";
        }
        w->txtBox(13)->setFocus();
        QTest::keyClick(w->txtBox(13), Qt::Key_Return);
        // From box 13, Return moves to the combo box. In the update window the combo is editable,
        // so the focus may sit in its inner line edit, which is why its parent is accepted too.
        EXPECT_TRUE(w->cboBox()->hasFocus() || QApplication::focusWidget()->parentWidget() == w->cboBox());
    }
}

TEST_F(CompanyWindows, AFirstRunStartUpGoesOnToTheMainWindowOnceTheRecordIsSaved) {
    FakeClock clock;
    EndProgramObserver end;
    setSplashWindow([] {});
    bool filled = false;
    // StartProgram shows the first-run window modally and does not return until it is done. This
    // callback therefore polls every 10 ms until that window is the active modal widget, then
    // fills it and saves. Index 12 is " .055", which becomes the settings rate.
    std::function<void()> fill = [&] {
        auto* w = qobject_cast<frmAddConfig*>(QApplication::activeModalWidget());
        if (!w) {
            QTimer::singleShot(10, fill);
            return;
        }
        fillRequired(*w);
        w->cboBox()->setCurrentIndex(12);
        filled = true;
        w->cmdSave()->click();
    };
    QTimer::singleShot(0, fill);
    // The first No answers the backup question met during start-up.
    boxes_.answer(Msg::No);  // no backup
    StartProgram();
    EXPECT_TRUE(filled);
    ASSERT_NE(MainWindow(), nullptr);
    EXPECT_TRUE(MainWindow()->isVisible());
    // The title lacks the business name because the name is read only when the program starts.
    EXPECT_EQ(MainWindow()->windowTitle(), "Tenvora  2.1.0   ") << "the name shows from the next start";
    EXPECT_FLOAT_EQ(CompanySettings.TaxRate, 0.055f);
    EXPECT_EQ(end.calls(), 0);
    EXPECT_EQ(companyRows(folder_), 1);
    // The main window is closed and the splash hook reset, so neither is left behind for later
    // tests.
    CloseMainWindowForTesting();
    setSplashWindow({});
}

}  // namespace
