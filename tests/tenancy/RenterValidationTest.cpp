// The checks of a renter save on both windows: the order, the texts, the focus and the
// selection, after the save's trimming.
#include "RenterFixture.h"

#include "kit/MaskedDateBox.h"
#include "kit/Picker.h"
#include "kit/modGlobal.h"
#include "tenancy/RenterRecord.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace RenterRecord;
using Variant = RenterWindow::Variant;

namespace {

// Each case is one change made to a validly filled window. An empty message means every check must
// pass. Otherwise focus names the widget that must get focus, and selected whether that line edit
// must have its whole text selected.
struct Failure {
    const char* name;
    std::function<void(RenterWindow*)> change;  // made to a validly filled window
    QString message;                            // empty: the checks pass
    std::function<QWidget*(RenterWindow*)> focus;
    bool selected;
};

// Returns the line edit as a QWidget so it can be compared directly with FocusedField.
QWidget* box(RenterWindow* w, int i) { return w->txtBox(i); }

// The index and the literal's pointer are captured by value; the pointer stays valid because the
// caller always passes a string literal.
std::function<void(RenterWindow*)> setBox(int i, const char* text) {
    return [=](RenterWindow* w) { w->txtBox(i)->setText(QString::fromUtf8(text)); };
}
// The widget is looked up only when the lambda runs, because the window does not exist when the
// case list is built.
std::function<QWidget*(RenterWindow*)> focusBox(int i) {
    return [=](RenterWindow* w) { return box(w, i); };
}

// Each charge message ends in a blank, and this sentence is appended to it, so the full expected
// text is the two joined.
const QString kNumbers = QStringLiteral("This field must contain numbers or be left empty. ");

// These cases apply to both windows. Several pin down the check order: an empty last name is
// reported before a bad deposit, and a missing unit type before a missing vacant unit. A last name
// of blanks counts as missing because the texts are trimmed before validation, while a unit type
// of blanks is accepted.
QList<Failure> sharedCases() {
    QList<Failure> c{
        {"AllFilledChargesEmpty", [](RenterWindow*) {}, QString(), nullptr, false},
        {"LastNameOnlyBlanks", setBox(LName, "   "), "Renter's Last Name is missing! ", focusBox(LName), false},
        {"FirstNameMissing", setBox(FName, ""), "Renter's First Name is missing! ", focusBox(FName), false},
        {"AddressMissing", setBox(Add1, ""), "Renter's main address is missing! ", focusBox(Add1), false},
        {"CityMissing", setBox(City, ""), "Renter's City Name is missing! ", focusBox(City), false},
        {"StateMissing", setBox(State, ""), "Renter's State/province is missing! ", focusBox(State), false},
        {"PostalCodeMissing", setBox(Zip, ""), "Renter's Postal Code is missing! ", focusBox(Zip), false},
        {"CountryMissing", setBox(Country, ""), "Renter's Country is missing! ", focusBox(Country), false},
        {"TelephoneMissing", setBox(Phone1, ""), "Renter's Telephone number is missing! ", focusBox(Phone1), false},
        {"ContactMissing", setBox(Contact, ""), "Renter's Emergency Contact is missing! ", focusBox(Contact), false},
        {"ContactPhoneMissing", setBox(ContactPhone, ""), "Emergency Contact's Phone number is missing! ",
         focusBox(ContactPhone), false},
        {"EmployerMissing", setBox(Employer, ""), "Renter's Employer Name is missing! ", focusBox(Employer), false},
        {"EmployerPhoneMissing", setBox(EmployerPhone, ""), "Employer's Phone number is missing! ",
         focusBox(EmployerPhone), false},
        {"LastNameBeforeDeposit",
         [](RenterWindow* w) {
             // The deposit is made invalid as well, but only the last-name message may appear,
             // since only the first failure is reported.
             w->txtBox(LName)->clear();
             w->txtBox(Deposit)->setText("12a");
         },
         "Renter's Last Name is missing! ", focusBox(LName), false},
        {"UnmarriedWithoutSpouse", [](RenterWindow*) {}, QString(), nullptr, false},
        {"MarriedWithoutSpouse", [](RenterWindow* w) { w->chkBox(0)->setChecked(true); },
         "Married is checked but Spouse's name is missing! ", focusBox(Spouse), false},
        {"PetsWithoutPetType",
         [](RenterWindow* w) {
             // Pets is checked while the pet type's edit text is emptied; a typed pet type that is
             // not a list entry passes, as the next case shows.
             w->chkBox(2)->setChecked(true);
             w->cboBox(0)->setEditText(QString());
         },
         "Pets is checked but Pet Type is missing! ", [](RenterWindow* w) { return w->cboBox(0); }, false},
        {"PetsWithATypedPetType",
         [](RenterWindow* w) {
             w->chkBox(2)->setChecked(true);
             w->cboBox(0)->setEditText("Ferret");
         },
         QString(), nullptr, false},
        {"UnitTypeMissing", [](RenterWindow* w) { w->cboBox(2)->setEditText(QString()); }, "Unit Type is missing! ",
         [](RenterWindow* w) { return w->cboBox(2); }, false},
        {"UnitTypeOfBlanksPasses", [](RenterWindow* w) { w->cboBox(2)->setEditText("  "); }, QString(), nullptr, false},
        {"NoVacantUnitChosen",
         [](RenterWindow* w) {
             // Both the building list and the unit picker are emptied, and focus must land on the
             // vacant unit list, cboBox(3).
             w->cboBox(1)->clear();
             w->unitPicker()->clear();
         },
         "Vacant Unit is missing! ", [](RenterWindow* w) { return w->cboBox(3); }, false},
        {"UnitTypeBeforeVacantUnit",
         [](RenterWindow* w) {
             w->cboBox(2)->setEditText(QString());
             w->unitPicker()->clear();
         },
         "Unit Type is missing! ", [](RenterWindow* w) { return w->cboBox(2); }, false},
        {"ChargeWithCentsPasses", setBox(Deposit, "125.50"), QString(), nullptr, false},
    };
    // Each charge box is paired with its message, in the order the names array below follows; the
    // loop relies on both having the same length and order.
    const QList<QPair<int, const char*>> charges{
        {Deposit, "Deposit amount field contains invalid characters! "},
        {RentRate, "Rent amount field contains invalid characters! "},
        {PetFee, "Pet Fee field contains invalid characters! "},
        {CreditCheckFee, "Credit Check Fee field contains invalid characters! "},
        {SetupFee, "Processing Fee field contains invalid characters! "},
        {ParkingFee, "Parking Fee field contains invalid characters! "},
        {OtherFee, "Other Charges field contains invalid characters! "},
    };
    static const char* const names[] = {"DepositNotANumber",   "RentNotANumber",    "PetFeeNotANumber",
                                        "CreditFeeNotANumber", "SetupFeeNotANumber", "ParkingFeeNotANumber",
                                        "OtherFeeNotANumber"};
    // A bad charge leaves its whole text selected, which is why every charge case expects selected
    // to be true.
    for (qsizetype i = 0; i < charges.size(); ++i)
        c << Failure{names[i], setBox(charges[i].first, "12a"), QString::fromUtf8(charges[i].second) + kNumbers,
                     focusBox(charges[i].first), true};
    return c;
}

// The add window takes the birth date from the masked box. An untouched mask and a nonexistent day
// are invalid, while a date a year ahead passes, so no check compares the date with today.
QList<Failure> addCases() {
    QList<Failure> c = sharedCases();
    // The cast gives the lambda the same QWidget return type as the other focus getters.
    const auto dob = [](RenterWindow* w) { return static_cast<QWidget*>(w->mskBox()); };
    c << Failure{"BirthDateUntouched", [](RenterWindow* w) { w->mskBox()->clearDate(); },
                 "Renter's Date Of Birth is invalid! ", dob, false}
      << Failure{"BirthDateNoSuchDay", [](RenterWindow* w) { w->mskBox()->setMaskedText("02/30/1990"); },
                 "Renter's Date Of Birth is invalid! ", dob, false}
      << Failure{"BirthDateInTheFuture",
                 [](RenterWindow* w) { w->mskBox()->setMaskedText(QDate::currentDate().addYears(1).toString("MM/dd/yyyy")); },
                 QString(), nullptr, false};
    return c;
}

// The update window takes the birth date from a plain text box. A single blank is trimmed to empty
// and reported as missing rather than invalid. An unreadable date selects the text, and the
// locale's short form "2/4/1990" passes.
QList<Failure> updateCases() {
    QList<Failure> c = sharedCases();
    c << Failure{"BirthDateMissing", setBox(kUpdateBirthDateBox, " "), "Renter's Date Of Birth is missing! ",
                 focusBox(kUpdateBirthDateBox), false}
      << Failure{"BirthDateInvalid", setBox(kUpdateBirthDateBox, "31/31/1990"), "Renter's Date Of Birth is invalid! ",
                 focusBox(kUpdateBirthDateBox), true}
      << Failure{"BirthDateInTheLocaleForm", setBox(kUpdateBirthDateBox, "2/4/1990"), QString(), nullptr, false};
    return c;
}

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name;
}

class RenterValidation : public RenterTest {
protected:
    void check(Variant variant, const Failure& c);
};
// Both suites share check and differ only in the window variant and the case list they are
// instantiated with.
class AddRenterValidation : public RenterValidation, public ::testing::WithParamInterface<Failure> {};
class UpdateRenterValidation : public RenterValidation, public ::testing::WithParamInterface<Failure> {};

}  // namespace

TEST_P(AddRenterValidation, ReportsTheFirstFailureOnly) {
    check(Variant::Add, GetParam());
}

TEST_P(UpdateRenterValidation, ReportsTheFirstFailureOnly) {
    check(Variant::Update, GetParam());
}

// The steps run in save order: fill the window validly, give the unit picker a chosen vacant unit,
// apply the case's change, trim the texts, and only then call ValidateRenter.
void RenterValidation::check(Variant variant, const Failure& c) {
    auto* w = show(new RenterWindow(variant, "Renter"));
    fillValid(w);
    // Without a selected vacant unit every case would fail on "Vacant Unit is missing!", so one
    // entry is added and selected; cases that test that check clear it again.
    w->unitPicker()->add("1A", "U-1");
    w->unitPicker()->selectIndex(0);
    c.change(w);
    w->cmdSave()->setFocus();  // where the save leaves it when every check passes
    // Trimming here mirrors the save; the blank-only last name and birth date cases depend on it.
    TrimFormTexts(w);
    const bool passed = w->ValidateRenter();
    // A passing case must show no box and must leave focus on the save button, where it was put
    // above.
    if (c.message.isEmpty()) {
        EXPECT_TRUE(passed);
        EXPECT_TRUE(boxes->empty()) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(FocusedField(), w->cmdSave());
        return;
    }
    EXPECT_FALSE(passed);
    // Exactly one box proves the checks stop at the first failure.
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, c.message);
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
    EXPECT_EQ(boxes->last().title, AppTitle);
    QWidget* want = c.focus(w);
    EXPECT_EQ(FocusedField(), want);
    // The selection is checked only when the focused widget is a line edit; combo box focus
    // targets skip it.
    if (auto* edit = qobject_cast<QLineEdit*>(want)) {
        EXPECT_EQ(edit->hasSelectedText() && edit->selectedText() == edit->text(), c.selected);
    }
}

// The case lists are built once, when the suites are instantiated; each test is named after its
// case.
INSTANTIATE_TEST_SUITE_P(Cases, AddRenterValidation, ::testing::ValuesIn(addCases()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Cases, UpdateRenterValidation, ::testing::ValuesIn(updateCases()),
                         [](const auto& info) { return std::string(info.param.name); });
