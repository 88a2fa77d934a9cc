// The renter add window: how it opens, Clear, the save with what the store then holds, its
// refusal and its errors, Help and the main window's command.
#include "RenterFixture.h"

#include "kit/Look.h"
#include "kit/MaskedDateBox.h"
#include "kit/Picker.h"
#include "platform/Clock.h"
#include "platform/Pointer.h"
#include "reports/ReportDocument.h"
#include "reports/ReportWindow.h"
#include "reports/Reports.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"
#include "tenancy/RenterRecord.h"
#include "tenancy/frmAddRenter.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <utility>

using namespace RenterRecord;

namespace {

// The real store, with a renter counter that can be made unreadable.
bool gCounterFails = false;
// Forwards every call to the store it wraps, except that GetNewRenterID raises a database error
// while gCounterFails is set.
class CounterStore : public ForwardingStore {
public:
    using ForwardingStore::ForwardingStore;
    Recordset GetNewRenterID() override {
        // The unreadable-counter test expects this text in the error box, after the error's number
        // and a dash.
        if (gCounterFails) throw RunError(ErrNo::DatabaseError, "database disk image is malformed");
        return ForwardingStore::GetNewRenterID();
    }
};

class AddRenter : public RenterTest {
protected:
    void SetUp() override {
        RenterTest::SetUp();
        // Reset at both ends so that a test which left it set cannot make the next test's counter
        // fail.
        gCounterFails = false;
        // Maple Court is added first, so it is the building the window chooses first, with units
        // 1A and 1B; Birch Hall gets the single unit 7.
        maple = addBuilding("Maple Court");
        u1a = addUnit(maple, "Maple Court", "1A");
        u1b = addUnit(maple, "Maple Court", "1B");
        birch = addBuilding("Birch Hall");
        u7 = addUnit(birch, "Birch Hall", "7");
    }
    void TearDown() override {
        gCounterFails = false;
        RenterTest::TearDown();
    }
    frmAddRenter* open() { return show(new frmAddRenter); }
    // A renter typed in as a user would, with a mail box and charges.
    static void typeRenter(frmAddRenter* w) {
        // The blanks around the mail box and rent show the save's trimming: the rent box keeps
        // 500, and the stored mail box is MB-12.
        fillValid(w);
        w->mailBox()->setText("  mb-12 ");
        w->txtBox(Deposit)->setText("500");
        w->txtBox(RentRate)->setText(" 500 ");
    }
    QString maple, birch, u1a, u1b, u7;
};

}  // namespace

TEST_F(AddRenter, OpensWithTheFirstBuildingAndItsFirstVacantUnit) {
    frmAddRenter* w = open();
    EXPECT_EQ(w->windowTitle(), "Tenvora  2.1.0   Add Renter");
    EXPECT_EQ(w->lblHeader()->text(), "Elm Court Rentals");
    EXPECT_EQ(w->moveInDate()->date(), Clock::Now().date());
    EXPECT_EQ(w->cboBox(0)->currentText(), "Cat");
    EXPECT_EQ(w->cboBox(2)->currentText(), "Apartment - Single Unit");
    EXPECT_EQ(w->cboBox(1)->currentText(), "Maple Court");
    // Box 4 must show the identifier of the building named in box 1; box 5 does the same for the
    // unit in box 3.
    EXPECT_EQ(w->cboBox(4)->currentText(), maple);
    EXPECT_EQ(Entries(w->cboBox(3)), (QStringList{"1A", "1B"}));
    EXPECT_EQ(w->cboBox(3)->currentText(), "1A");
    EXPECT_EQ(w->cboBox(5)->currentText(), u1a);
    for (int b = kFirstChargeBox; b <= kLastChargeBox; ++b) EXPECT_TRUE(w->txtBox(b)->text().isEmpty());
    EXPECT_TRUE(w->lblTax()->text().isEmpty());
    EXPECT_TRUE(w->lblTotal()->text().isEmpty());
    EXPECT_EQ(FocusedField(), w->txtBox(LName));
    EXPECT_EQ(w->helpTopic(), "renters.htm");
    EXPECT_FALSE(w->hasMinimizeButton());
    EXPECT_GE(w->fixedSize().width(), Twips(14505));
    // Joining every recorded text into the failure message names any unexpected box.
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(AddRenter, AFullFirstBuildingShowsOnlyItsWarning) {
    // Let Maple Court's two units: it stays the first building, now without vacancy.
    addRenter("Doe", u1a, "Maple Court", "1A");
    // With both of Maple Court's units let, it stays first in the building list but has no unit to
    // offer.
    addRenter("Roe", u1b, "Maple Court", "1B");
    frmAddRenter* w = open();
    // The trailing blank is part of the expected text, and this warning must be the only box.
    EXPECT_EQ(boxes->texts(), (QStringList{"Maple Court has no vacant units available! "}));
    EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
    EXPECT_EQ(boxes->last().title, "NO VACANCY");
    EXPECT_EQ(w->cboBox(1)->currentText(), "Maple Court");
    EXPECT_EQ(w->cboBox(4)->currentText(), maple);
    EXPECT_EQ(w->cboBox(3)->count(), 0);
    EXPECT_EQ(w->cboBox(0)->currentText(), "Cat");
    EXPECT_EQ(w->cboBox(2)->currentText(), "Apartment - Single Unit");
    // The warning must not leave the screen pointer changed from the default.
    EXPECT_EQ(ScreenPointer(), Pointer::Default);

    // Emptied so that the check after Clear sees only the boxes Clear raises: the same warning
    // again.
    boxes->clear();
    QTest::mouseClick(w->cmdClear(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), (QStringList{"Maple Court has no vacant units available! "}));
    EXPECT_EQ(FocusedField(), w->txtBox(LName));
}

TEST_F(AddRenter, ClearChoosesTheFirstBuildingAgainAndEmptiesEveryField) {
    frmAddRenter* w = open();
    typeRenter(w);
    w->chkBox(0)->setChecked(true);
    w->chkBox(2)->setChecked(true);
    w->moveInDate()->setDate(QDate(2020, 1, 1));
    // The second building is picked so that Clear has to choose the first one again.
    w->buildingPicker()->selectIndex(1);
    w->cboBox(0)->setCurrentIndex(3);
    // Total fills the tax and total labels, which Clear must empty.
    w->cmdTotal()->click();
    // A renter saved meanwhile takes 1A: Clear fetches the units again.
    addRenter("Doe", u1a, "Maple Court", "1A");

    QTest::mouseClick(w->cmdClear(), Qt::LeftButton);
    for (QLineEdit* box : w->txtBoxes()) EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_EQ(w->mskBox()->maskedText(), "__/__/____");
    EXPECT_EQ(w->mskBox()->inputMask(), "99/99/9999;_");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w->chkBox(i)->isChecked());
    EXPECT_EQ(w->moveInDate()->date(), Clock::Now().date());
    EXPECT_EQ(w->cboBox(0)->currentText(), "Cat");
    EXPECT_EQ(w->cboBox(1)->currentText(), "Maple Court");
    EXPECT_EQ(w->cboBox(2)->currentText(), "Apartment - Single Unit");
    // 1A was let after the window opened, so a list holding only 1B shows that Clear read the
    // units again; box 5 follows with 1B's identifier.
    EXPECT_EQ(Entries(w->cboBox(3)), (QStringList{"1B"}));
    EXPECT_EQ(w->cboBox(5)->currentText(), u1b);
    EXPECT_TRUE(w->lblTax()->text().isEmpty());
    EXPECT_TRUE(w->lblTotal()->text().isEmpty());
    EXPECT_EQ(FocusedField(), w->txtBox(LName));
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(AddRenter, ASaveStoresTheRenterAndLetsTheUnit) {
    frmAddRenter* w = open();
    typeRenter(w);
    w->moveInDate()->setDate(QDate(2024, 3, 15));
    // Only one answer is queued, for the first question; the print offer that follows ends in Yes,
    // as the preview opened below shows.
    boxes->answer(Msg::Yes);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);

    ASSERT_GE(boxes->count(), 1);
    const Msg::Shown asked = boxes->shown().first();
    EXPECT_EQ(asked.text, "Renter Record Saved! \n\nDo you want to add another Renter record? ");
    EXPECT_EQ(asked.title, "Record Saved Successfully");
    EXPECT_EQ(asked.icon, Msg::Question);
    // The question about adding another defaults to No, while the print offer further down
    // defaults to Yes.
    EXPECT_EQ(asked.defaultAnswer(), Msg::No);

    // R-1 is the first identifier the renter counter gives in the new database.
    const QVariantMap r = storedRenter("R-1");
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r["LName"].toString(), "Moreau");
    EXPECT_EQ(r["City"].toString(), "Hull");
    EXPECT_EQ(r["State"].toString(), "QC");
    EXPECT_EQ(r["Zip"].toString(), "J8Y 3R5");
    EXPECT_EQ(r["Country"].toString(), "CANADA");
    EXPECT_EQ(r["DOB"].toString(), "12/31/1990");
    // The full name is the first name, two blanks and the last name, the same form
    // CloseOutFixture's addRenter builds.
    EXPECT_EQ(r["FullName"].toString(), "Lena  Moreau");
    // The stored mail box is trimmed and in capitals, while the box on screen keeps the text as
    // typed.
    EXPECT_EQ(r["MailBox"].toString(), "MB-12");
    EXPECT_EQ(r["Building"].toString(), "Maple Court");
    EXPECT_EQ(r["Unit"].toString(), "1A");
    EXPECT_EQ(r["UnitID"].toString(), u1a);
    EXPECT_EQ(r["BuildingID"].toString(), maple);
    EXPECT_EQ(r["UnitType"].toString(), "Condo");
    EXPECT_EQ(r["PetType"].toString(), "Cat");
    EXPECT_EQ(r["Married"].toString(), "NO");
    // The move-in date is stored in ISO form, while DOB keeps its month/day/year text.
    EXPECT_EQ(r["MoveInDate"].toString(), "2024-03-15");
    EXPECT_DOUBLE_EQ(r["Deposit"].toDouble(), 500);
    EXPECT_DOUBLE_EQ(r["RentRate"].toDouble(), 500);
    EXPECT_DOUBLE_EQ(r["PetFee"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(r["Tax"].toDouble(), 52.5);
    // Worked sum: the 500 deposit plus the 500 rent plus the 52.5 tax gives 1052.5.
    EXPECT_DOUBLE_EQ(r["BalDue"].toDouble(), 1052.5);
    // The save also marks the unit as let and writes the renter's full name on it.
    EXPECT_EQ(storedUnit(u1a)["Vacant"].toString(), "NO");
    EXPECT_EQ(storedUnit(u1a)["Renter"].toString(), "Lena  Moreau");

    // Then the print offer, Yes its default: the preview shows the renter just saved although
    // the window is already empty.
    ASSERT_EQ(boxes->count(), 2);
    EXPECT_EQ(boxes->shown()[1].text, "Do you want to print this Renter Record? ");
    EXPECT_EQ(boxes->shown()[1].icon, Msg::Question);
    EXPECT_EQ(boxes->shown()[1].defaultAnswer(), Msg::Yes);
    ReportWindow* preview = OpenReportWindow("rptRenterProfile");
    ASSERT_NE(preview, nullptr);
    // A single row shows that the preview was built for the saved renter alone.
    ASSERT_EQ(preview->document().rows().rowCount(), 1);
    EXPECT_EQ(preview->document().rows().value(0, "RenterID").toString(), "R-1");

    // Yes: the window stays open, cleared, and no longer offers the let unit.
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->txtBox(LName)->text().isEmpty());
    EXPECT_EQ(Entries(w->cboBox(3)), (QStringList{"1B"}));
}

TEST_F(AddRenter, NoAfterASaveClosesTheWindow) {
    frmAddRenter* w = open();
    typeRenter(w);
    // A QPointer turns null when the window is deleted, so the check below holds whether No closed
    // the window or deleted it.
    QPointer<frmAddRenter> alive(w);
    boxes->answer(Msg::No);
    // Two answers: No to adding another renter, then No to the print offer.
    boxes->answer(Msg::No);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(storedRenterCount(), 1);
    ASSERT_EQ(boxes->count(), 2);
    EXPECT_EQ(boxes->shown()[0].title, "Record Saved Successfully");
    EXPECT_EQ(boxes->shown()[1].text, "Do you want to print this Renter Record? ");
    EXPECT_EQ(OpenReportWindow("rptRenterProfile"), nullptr);  // No runs nothing
    // Runs the pending events so that a close or deletion asked for during the save has taken
    // effect before the check.
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
    window.release();  // closed by the save
}

// Without a unit chosen, whether the building has no vacancy or Enter on the building list
// refilled its units, the save names the missing unit and draws no number.
TEST_F(AddRenter, WithoutAVacantUnitTheSaveNamesItAndTheFieldsStay) {
    // The counting store is installed only for this test's scope; its call log shows whether a
    // renter number was drawn.
    StoreOverride<CounterStore> store;
    // Doe takes Birch Hall's only unit, so choosing Birch Hall leaves the unit list empty.
    addRenter("Doe", u7, "Birch Hall", "7");
    frmAddRenter* w = open();
    // Both ways run in one window, one after the other, each starting from a freshly typed renter.
    const QList<std::pair<const char*, std::function<void()>>> ways{
        {"a building without vacancy", [&] { w->buildingPicker()->selectIndex(1); }},
        {"Enter on the building list",
         [&] {
             // Maple Court still has a vacant unit here, so the missing unit comes from the Enter
             // key alone.
             w->buildingPicker()->selectIndex(0);
             w->cboBox(1)->setFocus();
             QTest::keyClick(w->cboBox(1), Qt::Key_Return);
         }},
    };
    for (const auto& [name, leaveNoUnit] : ways) {
        SCOPED_TRACE(name);
        typeRenter(w);
        leaveNoUnit();
        // The box list and the call log are emptied on each round, so the second way is judged on
        // its own save.
        boxes->clear();
        store.clearCalls();
        QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().text, "Vacant Unit is missing! ");
        EXPECT_EQ(boxes->last().icon, Msg::Critical);
        EXPECT_EQ(boxes->last().title, "Tenvora");
        // The focus moves to the unit list that the message names.
        EXPECT_EQ(FocusedField(), w->cboBox(3));
        EXPECT_FALSE(store.calls().contains("GetNewRenterID"));
        EXPECT_FALSE(store.calls().contains("AddRenter"));
        EXPECT_EQ(storedRenterCount(), 1);  // only Doe
        EXPECT_EQ(w->txtBox(LName)->text(), "Moreau");
        EXPECT_EQ(w->txtBox(RentRate)->text(), "500");  // trimmed
        // Trimmed but still lower case: only the stored copy would be in capitals, and nothing was
        // stored.
        EXPECT_EQ(w->mailBox()->text(), "mb-12");
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(AddRenter, AFailedCheckDrawsNoNumberAndStoresNothing) {
    StoreOverride<CounterStore> store;
    frmAddRenter* w = open();
    typeRenter(w);
    // "12a" is not a number, so the check refuses the save before any identifier is drawn.
    w->txtBox(Deposit)->setText("12a");
    // The calls made while opening and typing are dropped, so only the save's calls are checked.
    store.clearCalls();
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), (QStringList{"Deposit amount field contains invalid characters! "
                                           "This field must contain numbers or be left empty. "}));
    EXPECT_FALSE(store.calls().contains("GetNewRenterID"));
    EXPECT_FALSE(store.calls().contains("AddRenter"));
    EXPECT_EQ(storedRenterCount(), 0);
}

TEST_F(AddRenter, AnUnreadableCounterEndsTheSaveInTheErrorBox) {
    StoreOverride<CounterStore> store;
    frmAddRenter* w = open();
    typeRenter(w);
    // Set only after the window is open and typed, so only the counter reads from here on fail.
    gCounterFails = true;
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), (QStringList{"3709 - database disk image is malformed"}));
    EXPECT_FALSE(store.calls().contains("AddRenter"));
    EXPECT_EQ(storedRenterCount(), 0);
    // The unit stays vacant: no part of the save is stored when the number cannot be drawn.
    EXPECT_EQ(storedUnit(u1a)["Vacant"].toString(), "YES");
    EXPECT_EQ(w->txtBox(LName)->text(), "Moreau");
}

// The largest amount the store keeps to the cent is stored as typed.
TEST_F(AddRenter, TheLargestAmountAllowedIsStored) {
    // With no tax, the balance equals the single fee, so both stored values can be compared with
    // the typed 131071.99.
    CompanySettings.TaxRate = 0.0f;
    frmAddRenter* w = open();
    typeRenter(w);
    // The deposit and rent are emptied so that the other fee alone makes up the balance.
    w->txtBox(Deposit)->clear();
    w->txtBox(RentRate)->clear();
    w->txtBox(OtherFee)->setText("131071.99");
    boxes->answer(Msg::No);
    boxes->answer(Msg::No);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(boxes->count(), 2) << boxes->texts().join(" | ").toStdString();
    const QVariantMap r = storedRenter("R-1");
    // Compared as text with two decimals: a difference below one cent passes, but any cent off
    // fails.
    EXPECT_EQ(QString::number(r["OtherFee"].toDouble(), 'f', 2), "131071.99");
    EXPECT_EQ(QString::number(r["BalDue"].toDouble(), 'f', 2), "131071.99");
    window.release();  // No closed it
}

