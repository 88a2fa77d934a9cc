// The unit add window: its fields, the building's telephones, the checks of a save, the
// duplicate-unit rule and what the store holds afterwards.
#include "UnitWindowFixture.h"

#include "kit/Look.h"
#include "kit/Picker.h"
#include "kit/YesCheckBox.h"
#include "property/frmAddUnit.h"
#include "property/frmUpdateUnit.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cctype>

using namespace UnitRecord;

namespace {

// Every add-window test starts with two stored buildings, Elm Court first and Oak Villas second. a
// and b hold the identifiers addBuilding returned. The tests compare them with the hidden list
// cboBox(2) and with the stored BuildingID.
class AddUnitTest : public UnitWindowTest {
protected:
    // The base SetUp runs first so the store exists before addBuilding writes to it. The tests
    // expect the building tagged "A" to show the telephones "A 0" to "A 6", and the one tagged "B"
    // to show "B 0" to "B 6".
    void SetUp() override {
        UnitWindowTest::SetUp();
        a = addBuilding("Elm Court", "A");
        b = addBuilding("Oak Villas", "B");
    }
    // Opens the add window through the fixture's open template, which the update-window checks use
    // as well.
    frmAddUnit* openAdd() { return open<frmAddUnit>(); }
    QString a, b;
};

// Reads the telephone boxes from kFirstPhoneBox to kLastPhoneBox inclusive, in box order, so the
// result lines up with tagPhones entry by entry.
QStringList phonesOf(UnitWindow* w) {
    QStringList p;
    for (int box = kFirstPhoneBox; box <= kLastPhoneBox; ++box) p << w->txtBox(box)->text();
    return p;
}

// Builds the seven telephones expected for a building tag. For "A" this gives "A 0", "A 1", and so
// on up to "A 6".
QStringList tagPhones(const QString& tag) {
    QStringList p;
    for (int k = 0; k < 7; ++k) p << QStringLiteral("%1 %2").arg(tag).arg(k);
    return p;
}

}  // namespace

TEST_F(AddUnitTest, OpensWithTheBuildingListFocusedAndTheFirstBuildingsTelephones) {
    frmAddUnit* w = openAdd();
    EXPECT_EQ(w->windowTitle(), "Tenvora  2.1.0   Add Unit");
    EXPECT_EQ(w->lblHeader()->text(), "Elm Court Rentals");
    // The window opens with the focus in the building list, which takes no typing.
    EXPECT_EQ(FocusedField(), w->cboBox(0));
    EXPECT_FALSE(w->cboBox(0)->isEditable());
    EXPECT_EQ(w->buildingPicker()->count(), 2);
    EXPECT_EQ(w->cboBox(0)->currentText(), "Elm Court");
    // cboBox(2) holds the identifier of the building shown in cboBox(0) and is kept hidden from
    // the user.
    EXPECT_EQ(w->cboBox(2)->currentText(), a);
    EXPECT_FALSE(w->cboBox(2)->isVisible());
    // The building's seven telephones, not its fourth (the owner's).
    EXPECT_EQ(phonesOf(w), tagPhones("A"));
    // The unit type accepts typed text and starts empty, although its list offers seven types.
    EXPECT_TRUE(w->cboBox(1)->isEditable());
    EXPECT_EQ(w->cboBox(1)->currentText(), "");
    QStringList types;
    for (int i = 0; i < w->cboBox(1)->count(); ++i) types << w->cboBox(1)->itemText(i);
    EXPECT_EQ(types, (QStringList{"Apartment - Single Unit", "Apartment - Duplex", "Apartment - Triplex",
                                  "Apartment - Quad", "Condo", "Loft", "Home"}));
    // Every amenity box starts unchecked, with its caption in the label colour.
    for (int i = 0; i < kFlagCount; ++i) {
        EXPECT_FALSE(w->chkBox(i)->isChecked()) << i;
        EXPECT_EQ(w->chkBox(i)->captionColor(), Look::LabelBlue) << i;
    }
    // Every box outside the telephone range starts empty.
    for (int box = 0; box < kBoxCount; ++box)
        if (box < kFirstPhoneBox || box > kLastPhoneBox) {
            EXPECT_EQ(w->txtBox(box)->text(), "") << box;
        }
    QStringList buttons;
    // The buttons are read in child order, so this also fixes their order in the row.
    for (QPushButton* p : w->findChild<QWidget*>("buttonRow")->findChildren<QPushButton*>()) buttons << p->objectName();
    EXPECT_EQ(buttons, (QStringList{"cmdSave", "cmdHelp", "cmdClear", "cmdExit"}));
    // boxes records every message box shown, so an empty record means opening the window reported
    // nothing.
    EXPECT_TRUE(boxes->empty());
}

// Labels, lengths, alignment and tooltips, the same in both unit windows.
TEST_F(AddUnitTest, FieldsAndCheckBoxesAsDesignedInBothWindows) {
    // One expected text box: its index, the caption of its label, its maximum length and its
    // horizontal alignment.
    struct Box {
        int index;
        const char* label;
        int maxLength;
        Qt::Alignment align;
    };
    // The counts are centred, the telephones are left-aligned and the money is right-aligned. The
    // Deposit box allows 40 characters while Rental Rate allows 10.
    const Box kBoxes[] = {
        {0, " Unit Number or Name", 25, Qt::AlignHCenter},   {1, " Square Feet", 25, Qt::AlignHCenter},
        {2, " Rooms", 25, Qt::AlignHCenter},                 {3, " Bed Rooms", 25, Qt::AlignHCenter},
        {4, " Baths", 25, Qt::AlignHCenter},                 {5, " Level (1st, 2nd, etc.)", 25, Qt::AlignHCenter},
        {6, " Parking Spaces", 25, Qt::AlignHCenter},        {7, " Emergency Phone", 25, Qt::AlignLeft},
        {8, " Fire Department Phone", 25, Qt::AlignLeft},    {9, " Police Department Phone", 25, Qt::AlignLeft},
        {10, " Maintenance Phone", 25, Qt::AlignLeft},       {11, " Manager Office Phone", 25, Qt::AlignLeft},
        {12, " Manager Cell Phone", 25, Qt::AlignLeft},      {13, " Manager FAX Phone", 25, Qt::AlignLeft},
        {14, " Rental Rate", 10, Qt::AlignRight},            {15, " Deposit Amount", 40, Qt::AlignRight},
    };
    // The same expectations run on any UnitWindow, so the add window and the update window are
    // held to one design.
    const auto check = [&](UnitWindow* w) {
        EXPECT_EQ(w->labelOf(w->cboBox(0))->text(), " Building");
        EXPECT_EQ(w->labelOf(w->cboBox(1))->text(), " Unit Type");
        EXPECT_EQ(w->cboBox(0)->toolTip(), " Select from drop-down list ");
        EXPECT_EQ(w->cboBox(1)->toolTip(), " Select from drop-down list ");
        for (const Box& b : kBoxes) {
            QLineEdit* box = w->txtBox(b.index);
            EXPECT_EQ(w->labelOf(box)->text(), b.label) << b.index;
            EXPECT_EQ(box->maxLength(), b.maxLength) << b.index;
            // Masking with AlignHorizontal_Mask drops the vertical flags, so only left, centre or
            // right is compared.
            EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, b.align) << b.index;
        }
        // Level and Parking Spaces carry the same tooltip on the box and on its label.
        for (int box : {int(Levels), int(ParkingSpaces)}) {
            const QString tip = box == Levels ? " Level this unit is located on " : " Spaces allotted to this unit ";
            EXPECT_EQ(w->txtBox(box)->toolTip(), tip);
            EXPECT_EQ(w->labelOf(w->txtBox(box))->toolTip(), tip);
        }
        for (int i = 0; i < kFlagCount; ++i) {
            EXPECT_EQ(w->chkBox(i)->text(), "YES") << i;
            EXPECT_EQ(w->chkBox(i)->toolTip(), " Leave unchecked to indicate NO ") << i;
            EXPECT_EQ(w->labelOf(w->chkBox(i))->text(), AmenityFlags()[i].label) << i;
            // Three columns of eight, in flag order.
            const QPoint at = w->chkBox(i)->mapTo(w, QPoint());
            // When i is not a multiple of 8, the box sits in the same column as the one before it
            // and lower down. When i is 8 or 16, it starts a new column to the right of box i-8,
            // at the same height. For example, box 9 lines up under box 8, and box 16 sits level
            // with box 8 to its right.
            if (i % 8) {
                const QPoint above = w->chkBox(i - 1)->mapTo(w, QPoint());
                EXPECT_EQ(at.x(), above.x()) << i;
                EXPECT_GT(at.y(), above.y()) << i;
            } else if (i) {
                EXPECT_GT(at.x(), w->chkBox(i - 8)->mapTo(w, QPoint()).x()) << i;
                EXPECT_EQ(at.y(), w->chkBox(i - 8)->mapTo(w, QPoint()).y()) << i;
            }
        }
        EXPECT_EQ(w->labelOf(w->chkBox(kInServiceFlag))->toolTip(),
                  " This unit is vacant and either occupied or available for occupacy ");
    };
    // The add window is checked first, then the update window with the same lambda.
    check(openAdd());
    check(open<frmUpdateUnit>());
}

// Each check fails with its own message while every later field is wrong as well, so the
// order shows; the focus goes to the field and a number also has its text selected.
struct ValidationCase {
    // A text box index from the unit's record, or -1 for the unit-type combo.
    int box;  // -1: the unit type
    const char* text;
    const char* message;
    bool selected;
};

// The validation fixture, run once for each ValidationCase listed in InOrder.
class AddUnitValidation : public AddUnitTest, public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(AddUnitValidation, StopsAtTheFirstFailureWithItsMessage) {
    const ValidationCase c = GetParam();
    frmAddUnit* w = openAdd();
    fillValid(w);
    // The checks in the order the window makes them, with the unit type first.
    const int order[] = {-1, Unit, SqFeet, Rooms, BR, Baths, Levels, ParkingSpaces, RentRate, Deposit};
    // Once the case's own field is reached, every later text field is blanked. If the window
    // checked a later field first, that field's message would show instead. For example, with
    // SqFeet set to "85O", the boxes from Rooms through Deposit are all empty, yet the Square Feet
    // message is expected.
    bool after = false;
    for (int box : order) {
        if (box == c.box) {
            after = true;
            if (box < 0) w->cboBox(1)->setEditText(c.text);
            else w->txtBox(box)->setText(c.text);
        } else if (after && box >= 0) {
            w->txtBox(box)->setText(QString());  // a later field missing too
        }
    }
    // From here the watcher records each store call. An empty record shows the checks run before
    // anything is asked of the store, including the new-unit counter.
    WatchedStore& store = WatchTheStore();
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    // Exactly one message must appear. On failure, every text shown is printed.
    ASSERT_EQ(boxes->count(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->last().text, c.message);
    EXPECT_TRUE(store.calls.isEmpty()) << "nothing asked of the store, not even the counter: "
                                       << store.calls.join(",").toStdString();
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
    // The unit type's focus goes to the combo. Every other case focuses its text box.
    QWidget* field = c.box < 0 ? static_cast<QWidget*>(w->cboBox(1)) : w->txtBox(c.box);
    EXPECT_EQ(FocusedField(), field);
    // Only text boxes can hold a selection. A number check selects the whole text, so retyping
    // replaces it, while a missing-field message leaves nothing selected.
    if (c.box >= 0) {
        QLineEdit* box = w->txtBox(c.box);
        EXPECT_EQ(box->hasSelectedText(), c.selected);
        if (c.selected) {
            EXPECT_EQ(box->selectedText(), box->text());
        }
    }
    // A refused save leaves the units table empty.
    EXPECT_EQ(storedUnitCount(), 0);
}

// The shared tail of every invalid-characters message, joined by literal concatenation.
#define NOT_NUMBER "This field must contain numbers only. "
// There is one case per check, in check order. Level and Parking Spaces have only a missing case,
// since any text passes them.
INSTANTIATE_TEST_SUITE_P(
    InOrder, AddUnitValidation,
    ::testing::Values(
        ValidationCase{-1, "", "Unit Type is missing! ", false},
        ValidationCase{Unit, "   ", "Unit Number is missing! ", false},  // blanks are trimmed away
        ValidationCase{SqFeet, "", "Square Feet is missing! ", false},
        ValidationCase{SqFeet, "85O", "Square Feet field contains invalid characters! " NOT_NUMBER, true},
        ValidationCase{Rooms, "", "Number of Rooms is missing! ", false},
        ValidationCase{Rooms, "four", "Rooms field contains invalid characters! " NOT_NUMBER, true},
        ValidationCase{BR, "", "Number of Bed Rooms is missing! ", false},
        ValidationCase{BR, "2-3", "Bed Rooms field contains invalid characters! " NOT_NUMBER, true},
        ValidationCase{Baths, "", "Number of Baths is missing! ", false},
        ValidationCase{Baths, "1 1/2", "Baths field contains invalid characters! " NOT_NUMBER, true},
        ValidationCase{Levels, "", "Level this unit is on is missing! ", false},
        ValidationCase{ParkingSpaces, "", "Number of Parking Spaces alloted to this unit is missing! ", false},
        ValidationCase{RentRate, "", "Rental Rate is missing! ", false},
        ValidationCase{RentRate, "$650", "Rental Rate field contains invalid characters! " NOT_NUMBER, true},
        ValidationCase{Deposit, "", "Deposit Amount is missing! ", false},
        ValidationCase{Deposit, "half", "Deposit Amount field contains invalid characters! " NOT_NUMBER, true}),
    // Named by the message up to its "!": "UnitTypeIsMissing".
    [](const auto& info) {
        // The name keeps letters and digits, stops at the first '!', and capitalises the letter
        // after a space. So "Square Feet field contains invalid characters! ..." becomes
        // "SquareFeetFieldContainsInvalidCharacters", which is distinct from
        // "SquareFeetIsMissing", as gtest needs unique names.
        std::string name;
        bool upper = true;
        for (const char* p = info.param.message; *p && *p != '!'; ++p) {
            if (*p == ' ') upper = true;
            else if (std::isalnum(static_cast<unsigned char>(*p))) {
                name += upper ? char(std::toupper(static_cast<unsigned char>(*p))) : *p;
                upper = false;
            }
        }
        return name;
    });

// With every field empty, the unit type is checked first, so its message is the only one shown and
// it takes the focus.
TEST_F(AddUnitTest, AnEmptyFormShowsOnlyTheUnitTypeMessage) {
    frmAddUnit* w = openAdd();
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"Unit Type is missing! "});
    EXPECT_EQ(FocusedField(), w->cboBox(1));
}

// The unit type is not trimmed. Three blanks pass and are stored as they were typed, unlike the
// unit number, whose blanks are trimmed away.
TEST_F(AddUnitTest, UnitTypeOfBlanksLevelAndParkingOfAnyTextPass) {
    frmAddUnit* w = openAdd();
    fillValid(w);
    w->cboBox(1)->setEditText("   ");
    w->txtBox(Levels)->setText("ground & up");
    w->txtBox(ParkingSpaces)->setText("none!");
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().title, "Record Saved Successfully");
    // The first saved unit is stored under U-1.
    const QVariantMap u = storedUnit("U-1");
    EXPECT_EQ(u.value("UnitType").toString(), "   ");
    EXPECT_EQ(u.value("Levels").toString(), "ground & up");
}

TEST_F(AddUnitTest, SavedUnitIsStoredAsTheWindowShowsItStartingAtU1) {
    frmAddUnit* w = openAdd();
    // The unit typed as "  2b " is stored as "2B", trimmed and upper-cased.
    fillValid(w, "  2b ");
    // A telephone typed over the building's value is stored as typed.
    w->txtBox(Emergency)->setText("911 own");
    // Flags 0, 7 and kVacantFlag are checked, and only these must be stored YES.
    for (int i : {0, 7, kVacantFlag}) w->chkBox(i)->setChecked(true);
    // The question box that follows the save is answered Yes.
    boxes->answer(Msg::Yes);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);

    ASSERT_EQ(boxes->count(), 1);
    const Msg::Shown shown = boxes->last();
    EXPECT_EQ(shown.text, "New Unit Record Saved! \n\nDo you want to add another Unit? ");
    EXPECT_EQ(shown.title, "Record Saved Successfully");
    EXPECT_EQ(shown.buttons, Msg::YesNo);
    EXPECT_EQ(shown.icon, Msg::Question);
    // The question defaults to No.
    EXPECT_EQ(shown.defaultAnswer(), Msg::No);

    const QVariantMap u = storedUnit("U-1");
    ASSERT_FALSE(u.isEmpty());
    // The typed fields come from fillValid. Emergency holds the typed "911 own" in place of "A 0".
    // The other six telephones are the building's "A 1" to "A 6". Renter is stored empty.
    const QVariantMap expected{
        {"Building", "Elm Court"}, {"BuildingID", a},       {"UnitType", "Loft"},     {"Unit", "2B"},
        {"SqFeet", 850},           {"Rooms", 4},            {"BR", 2},                {"Baths", 1.5},
        {"Levels", "2nd"},         {"ParkingSpaces", "P-7"}, {"Emergency", "911 own"}, {"FireDept", "A 1"},
        {"Police", "A 2"},         {"Maintenance", "A 3"},  {"Phone1", "A 4"},        {"Phone2", "A 5"},
        {"Phone3", "A 6"},         {"RentRate", 650.0},     {"Deposit", 500.5},       {"Renter", ""},
    };
    // Values are compared as text, so a stored integer and an expected double need not share a
    // type.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(u.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    // Each amenity column holds YES for a checked box and NO for the rest.
    for (int i = 0; i < kFlagCount; ++i)
        EXPECT_EQ(u.value(AmenityFlags()[i].column).toString(), (i == 0 || i == 7 || i == kVacantFlag) ? "YES" : "NO")
            << i;

    // Yes: the window stays for another unit and the next one takes the next number.
    EXPECT_TRUE(w->isVisible());
    // The next unit takes U-2. The failure message states that the answer No closes the window.
    fillValid(w, "3c");
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    EXPECT_EQ(storedUnit("U-2").value("Unit").toString(), "3C");
    EXPECT_FALSE(w->isVisible()) << "No closes the window";
}

// The second building is chosen and every flag checked before saving with Yes.
TEST_F(AddUnitTest, YesClearsTheWindowForAnotherUnit) {
    frmAddUnit* w = openAdd();
    w->buildingPicker()->selectIndex(1);
    fillValid(w);
    for (int i = 0; i < kFlagCount; ++i) w->chkBox(i)->setChecked(true);
    boxes->answer(Msg::Yes);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(storedUnitCount(), 1);
    EXPECT_TRUE(w->isVisible());
    // After Yes, the window returns to the first building and its telephones, whichever building
    // was used.
    EXPECT_EQ(w->cboBox(0)->currentText(), "Elm Court");
    EXPECT_EQ(w->cboBox(2)->currentText(), a);
    EXPECT_EQ(phonesOf(w), tagPhones("A"));
    // The unit type resets to the first list entry, not to the empty text the window opened with.
    EXPECT_EQ(w->cboBox(1)->currentText(), "Apartment - Single Unit");
    for (int box = 0; box < kBoxCount; ++box)
        if (box < kFirstPhoneBox || box > kLastPhoneBox) {
            EXPECT_EQ(w->txtBox(box)->text(), "") << box;
        }
    for (int i = 0; i < kFlagCount; ++i) EXPECT_FALSE(w->chkBox(i)->isChecked()) << i;
    // The focus returns to the building list.
    EXPECT_EQ(FocusedField(), w->cboBox(0));
}

TEST_F(AddUnitTest, NoBoxCheckedStoresEveryFlagNo) {
    frmAddUnit* w = openAdd();
    fillValid(w);
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    // With no box checked, every flag is stored NO.
    const QVariantMap u = storedUnit("U-1");
    ASSERT_FALSE(u.isEmpty());
    for (const AmenityFlag& f : AmenityFlags()) EXPECT_EQ(u.value(f.column).toString(), "NO") << f.column.toStdString();
    // Neither vacant nor occupied: only the list of every unit counts it.
    for (std::uint8_t kind : {RecordKind::VacantInService, RecordKind::VacantOutOfService, RecordKind::OccupiedUnits})
        EXPECT_TRUE(Store().GetRecordsOfKind(kind).isEmpty()) << int(kind);
    // The unit is still counted among all units.
    EXPECT_FALSE(Store().GetRecordsOfKind(RecordKind::Units).isEmpty());
}

// One locale, the four typed counts and the values expected in the store.
struct CountCase {
    const char* locale;
    const char* sqFeet;
    const char* rooms;
    const char* beds;
    const char* baths;
    int storedSqFeet, storedRooms, storedBeds;
    double storedBaths;
};

class AddUnitCounts : public AddUnitTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(AddUnitCounts, RoundHalfToEvenAndBathsKeepTheirFraction) {
    const CountCase c = GetParam();
    // The default locale decides the decimal and group separators the window reads.
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    frmAddUnit* w = openAdd();
    fillValid(w);
    w->txtBox(SqFeet)->setText(c.sqFeet);
    w->txtBox(Rooms)->setText(c.rooms);
    w->txtBox(BR)->setText(c.beds);
    w->txtBox(Baths)->setText(c.baths);
    // Deposit is set to a whole number so it reads the same in either locale.
    w->txtBox(Deposit)->setText("500");
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1) << boxes->texts().join("|").toStdString();
    const QVariantMap u = storedUnit("U-1");
    EXPECT_EQ(u.value("SqFeet").toInt(), c.storedSqFeet);
    EXPECT_EQ(u.value("Rooms").toInt(), c.storedRooms);
    EXPECT_EQ(u.value("BR").toInt(), c.storedBeds);
    EXPECT_DOUBLE_EQ(u.value("Baths").toDouble(), c.storedBaths);
}

// Halves round to even: 2.5 gives 2, 3.5 gives 4, 4.5 gives 4, 850.5 gives 850 and 0.5 gives 0,
// while 1.51 gives 2. In de_DE the dot groups thousands, so "1.250" is 1250, and "5,5" rounds to
// 6. Baths keep 1.5, 2.25 and 0.75 as typed.
INSTANTIATE_TEST_SUITE_P(BothLocales, AddUnitCounts,
                         ::testing::Values(CountCase{"en_US", "2.5", "3.5", "4.5", "1.5", 2, 4, 4, 1.5},
                                           CountCase{"en_US", "850.5", "0.5", "1.51", "2.25", 850, 0, 2, 2.25},
                                           CountCase{"de_DE", "2,5", "3,5", "4,5", "1,5", 2, 4, 4, 1.5},
                                           CountCase{"de_DE", "1.250", "5,5", "2", "0,75", 1250, 6, 2, 0.75}));

TEST_F(AddUnitTest, SquareFeetBeyondThe32BitRangeEndsTheSaveInTheErrorBox) {
    frmAddUnit* w = openAdd();
    fillValid(w);
    // "1e10" is 10,000,000,000, beyond the largest 32-bit value of 2,147,483,647.
    w->txtBox(SqFeet)->setText("1e10");
    WatchedStore& store = WatchTheStore();
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    // The error box shows the number and text joined by " - ", with no icon.
    EXPECT_EQ(boxes->last().text, "6 - Overflow");
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(storedUnitCount(), 0);
    // The unit is never handed to the store.
    EXPECT_FALSE(store.calls.contains("AddUnit"));
    // The typed text is left as it was.
    EXPECT_EQ(w->txtBox(SqFeet)->text(), "1e10");
}

// The number is compared upper-cased within the chosen building only.
struct DuplicateCase {
    // The text typed as the unit number.
    const char* typed;
    int building;  // position in the building list
    // Whether the save must be refused as a duplicate.
    bool refused;
};

class AddUnitDuplicate : public AddUnitTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(AddUnitDuplicate, ANumberTheBuildingHasIsRefused) {
    const DuplicateCase c = GetParam();
    // Unit 2B already exists in Elm Court, the first building.
    addUnit(a, "Elm Court", "2B");
    frmAddUnit* w = openAdd();
    w->buildingPicker()->selectIndex(c.building);
    // fillValid types the case's unit number.
    fillValid(w, c.typed);
    WatchedStore& store = WatchTheStore();
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    if (c.refused) {
        // The message repeats the number trimmed and upper-cased, so " 2b " shows as "2B".
        const QString upper = QString::fromLatin1(c.typed).trimmed().toUpper();
        EXPECT_EQ(boxes->last().text, "Unit:  " + upper + "  is already assigned to this Building! ");
        EXPECT_EQ(boxes->last().title, "DUPLICATE UNIT");
        EXPECT_EQ(boxes->last().icon, Msg::Exclamation);
        EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
        // The focus goes to the unit number, with its text selected for retyping.
        EXPECT_EQ(FocusedField(), w->txtBox(Unit));
        EXPECT_EQ(w->txtBox(Unit)->selectedText(), w->txtBox(Unit)->text());
        EXPECT_EQ(storedUnitCount(), 1);
        // The identifier was asked for before the test; nothing was handed to the store.
        EXPECT_LT(store.calls.indexOf("GetNewUnitID"), store.calls.indexOf("FindUnitInBuilding"));
        EXPECT_FALSE(store.calls.contains("AddUnit"));
    } else {
        EXPECT_EQ(boxes->last().title, "Record Saved Successfully");
        // An accepted unit is expected under U-2, carrying the building that was chosen.
        EXPECT_EQ(storedUnit("U-2").value("BuildingID").toString(), c.building == 0 ? a : b);
    }
}

// "2B", "2b" and " 2b " are refused in Elm Court. "2b" in Oak Villas is accepted, as is "2B-1",
// since the whole number is compared.
INSTANTIATE_TEST_SUITE_P(Cases, AddUnitDuplicate,
                         ::testing::Values(DuplicateCase{"2B", 0, true}, DuplicateCase{"2b", 0, true},
                                           DuplicateCase{" 2b ", 0, true}, DuplicateCase{"2b", 1, false},
                                           DuplicateCase{"2B-1", 0, false}));

// An error in the duplicate test ends the save in the error box; nothing is stored.
TEST_F(AddUnitTest, AFailingDuplicateTestStopsTheSave) {
    frmAddUnit* w = openAdd();
    fillValid(w);
    // FindUnitInBuilding is made to fail with code 3709.
    WatchTheStore().fail("FindUnitInBuilding", 3709, "The database could not be used");
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    // This is the only message shown, in the form "code - text".
    EXPECT_EQ(boxes->texts(), QStringList{"3709 - The database could not be used"});
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    EXPECT_EQ(storedUnitCount(), 0);
    // "2b" is the unit fillValid types by default, and it is left in place.
    EXPECT_EQ(w->txtBox(Unit)->text(), "2b");
}

TEST_F(AddUnitTest, ARefusedSaveKeepsTheWindowAsItIs) {
    frmAddUnit* w = openAdd();
    fillValid(w);
    // The building goes away behind the window's back: the store refuses its unit.
    folder->openSecondConnection().exec("DELETE FROM tblBuildings WHERE BuildingID = ?", {a});
    QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Unit Record was NOT Saved! ");
    // A refusal from the store is reported under its own ERROR title.
    EXPECT_EQ(boxes->last().title, "Tenvora  ERROR");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(w->txtBox(Unit)->text(), "2b");
    // The window stays open with its fields unchanged.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(storedUnitCount(), 0);
}

TEST_F(AddUnitTest, ChoosingABuildingReplacesAllSevenTelephones) {
    frmAddUnit* w = openAdd();
    // A hand-typed telephone is overwritten when a building is chosen.
    w->txtBox(Police)->setText("typed by the user");
    w->cboBox(0)->setFocus();
    // Key_Down moves the building list to Oak Villas.
    QTest::keyClick(w->cboBox(0), Qt::Key_Down);
    EXPECT_EQ(w->cboBox(0)->currentText(), "Oak Villas");
    // The hidden identifier list follows the visible building list.
    EXPECT_EQ(w->cboBox(2)->currentText(), b);
    EXPECT_EQ(phonesOf(w), tagPhones("B"));
    // Back by the window's own choice.
    w->buildingPicker()->selectText("Elm Court");
    EXPECT_EQ(phonesOf(w), tagPhones("A"));
    // No box holds "A 7", the building's value outside its seven telephones.
    for (int box = 0; box < kBoxCount; ++box) EXPECT_NE(w->txtBox(box)->text(), "A 7") << box;
    EXPECT_TRUE(boxes->empty());
}

TEST_F(AddUnitTest, ABuildingGoneFromTheStoreShowsTheMissingRowAndLeavesTheTelephonesEmpty) {
    frmAddUnit* w = openAdd();
    // Oak Villas is deleted while the window still lists it.
    folder->openSecondConnection().exec("DELETE FROM tblBuildings WHERE BuildingID = ?", {b});
    w->buildingPicker()->selectIndex(1);
    ASSERT_EQ(boxes->count(), 1);
    // Error 3021 is reported when the building's row cannot be read.
    EXPECT_TRUE(boxes->last().text.startsWith("3021 - "));
    // The telephones shown before are cleared, not kept.
    EXPECT_EQ(phonesOf(w), QStringList(7, ""));
}

TEST_F(AddUnitTest, ATelephoneWithoutAValueShowsTheErrorAndLeavesTheBoxesAfterItEmpty) {
    // Police, the third telephone, is stored as NULL for Oak Villas.
    folder->openSecondConnection().exec("UPDATE tblBuildings SET Police = NULL WHERE BuildingID = ?", {b});
    frmAddUnit* w = openAdd();
    w->buildingPicker()->selectIndex(1);
    EXPECT_EQ(boxes->texts(), QStringList{"94 - Invalid use of Null"});
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    // The telephones fill in order until the NULL. Emergency and Fire Department get "B 0" and "B
    // 1", and the boxes from Police on are left empty.
    EXPECT_EQ(phonesOf(w), (QStringList{"B 0", "B 1", "", "", "", "", ""}));
}

// The main window keeps the window from opening without buildings; opened all the same, its
// building list is read without a test, so the missing row is reported.
TEST_F(AddUnitTest, AStoreWithoutBuildingsShowsTheMissingRowAndLeavesBothListsEmpty) {
    // Every building is deleted before the window opens.
    folder->openSecondConnection().exec("DELETE FROM tblBuildings");
    frmAddUnit* w = openAdd();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().text.startsWith("3021 - Either BOF or EOF is True")) << boxes->last().text.toStdString();
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    // Neither the visible list nor the hidden identifier list gets an entry.
    EXPECT_EQ(w->cboBox(0)->count(), 0);
    EXPECT_EQ(w->cboBox(2)->count(), 0);
    EXPECT_EQ(phonesOf(w), QStringList(7, ""));
}

TEST_F(AddUnitTest, EnterWalksTheBoxesWithoutSelectingAndEndsOnTheFirstCheckBox) {
    frmAddUnit* w = openAdd();
    fillValid(w);
    // Enter is pressed in each box in turn, with the focus set beforehand.
    for (int box = 0; box < kBoxCount; ++box) {
        w->txtBox(box)->setFocus();
        QTest::keyClick(w->txtBox(box), Qt::Key_Return);
        // The last box hands the focus to the first check box.
        QWidget* next = box + 1 < kBoxCount ? static_cast<QWidget*>(w->txtBox(box + 1)) : w->chkBox(0);
        ASSERT_EQ(FocusedField(), next) << box;
        if (box + 1 < kBoxCount) {
            // The box reached by Enter has no text selected.
            EXPECT_FALSE(w->txtBox(box + 1)->hasSelectedText()) << box;
        }
    }
    // No Enter press triggers a save or a check.
    EXPECT_TRUE(boxes->empty()) << "Enter saves nothing";
}

TEST_F(AddUnitTest, ACheckBoxClickPassesTheFocusOnAndColoursItsCaption) {
    frmAddUnit* w = openAdd();
    w->chkBox(0)->setFocus();
    // A focused check box shows its caption in the focus colour, while the others keep the label
    // colour.
    EXPECT_EQ(w->chkBox(0)->captionColor(), Look::FocusBlue);
    EXPECT_EQ(w->chkBox(1)->captionColor(), Look::LabelBlue);
    // Space checks the box and moves the focus to the next one.
    QTest::keyClick(w->chkBox(0), Qt::Key_Space);
    EXPECT_TRUE(w->chkBox(0)->isChecked());
    EXPECT_EQ(FocusedField(), w->chkBox(1));
    // The checked box's caption turns black, and the newly focused box takes the focus colour.
    EXPECT_EQ(w->chkBox(0)->captionColor(), Look::Black);
    EXPECT_EQ(w->chkBox(1)->captionColor(), Look::FocusBlue);
    // A click that unchecks passes the focus on as well.
    QTest::mouseClick(w->chkBox(0), Qt::LeftButton);
    EXPECT_FALSE(w->chkBox(0)->isChecked());
    EXPECT_EQ(FocusedField(), w->chkBox(1));
    // Checking the in-service box sends the focus to the Save button rather than to another check
    // box.
    QTest::mouseClick(w->chkBox(kInServiceFlag), Qt::LeftButton);
    EXPECT_TRUE(w->chkBox(kInServiceFlag)->isChecked());
    EXPECT_EQ(FocusedField(), w->cmdSave());
}

