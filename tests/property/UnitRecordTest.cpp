// The unit record without a window: columns, flags, the three arrays of both layouts, the
// identifier and the list's cells.
#include "property/UnitRecord.h"
#include "kit/NextRecordID.h"
#include "kit/RecordList.h"
#include "platform/Money.h"
#include "platform/RunError.h"
#include "kit/modGlobal.h"
#include "support/Fixtures.h"
#include "support/RaisedError.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

using namespace UnitRecord;

namespace {

// This takes a locale name and installs that locale as the default. The old default is copied in
// the initializer before the body replaces it, so the destructor puts back the right one.
class LocaleScope {
public:
    explicit LocaleScope(const QString& name) : previous_(QLocale()) { QLocale::setDefault(QLocale(name)); }
    ~LocaleScope() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

// A unit as a window would hold it; every box distinct so that a misplaced element shows.
UnitEntry sampleEntry() {
    UnitEntry e;
    e.building = "Elm Court";
    e.unitType = "Loft";
    // The sixteen texts are in box order. Unit "2b" is lower case so upper-casing shows, then come
    // square feet, rooms, bedrooms, baths "1.5", levels and parking, seven telephones, rent "650"
    // and deposit "500.5".
    e.boxes = QStringList{"2b", "850", "4", "2", "1.5", "2nd", "P-7", "555-0100", "555-0101", "555-0102",
                          "555-0103", "555-0104", "555-0105", "555-0106", "650", "500.5"};
    e.checks = QList<bool>(kFlagCount, false);
    // The first, the sixth and the in-service flag are checked, so YES must land in exactly those
    // three flag elements and NO in all the others.
    e.checks[0] = e.checks[5] = e.checks[kInServiceFlag] = true;
    return e;
}

}  // namespace

TEST(UnitRecord, ColumnsAreTheStoresUnitListColumns) {
    TempAppFolder folder;
    folder.newStore();
    // The names the record uses must be the store's unit list columns in the same order, with
    // BuildingID at kBuildingIdColumn.
    EXPECT_EQ(ColumnNames(), Store().GetUnitList().columns());
    EXPECT_EQ(ColumnNames().size(), kColumnCount);
    EXPECT_EQ(ColumnNames()[kBuildingIdColumn], "BuildingID");
    // Each box shows its own column; the telephones are the building's seven, Phone4 not among them.
    const QStringList boxColumns{"Unit", "SqFeet", "Rooms", "BR", "Baths", "Levels", "ParkingSpaces",
                                 "Emergency", "FireDept", "Police", "Maintenance", "Phone1", "Phone2", "Phone3",
                                 "RentRate", "Deposit"};
    // ColumnOfBox maps each box to its column among ColumnNames. Checking by name catches a box
    // that is mapped to a neighbouring column.
    for (int b = 0; b < kBoxCount; ++b) EXPECT_EQ(ColumnNames()[ColumnOfBox(b)], boxColumns[b]) << "box " << b;
    // PhoneColumns are the seven box columns that start at kFirstPhoneBox, Emergency through
    // Phone3. Phone4 is not among them.
    EXPECT_EQ(PhoneColumns(), boxColumns.mid(kFirstPhoneBox, 7));
}

TEST(UnitRecord, AmenityFlagsWithTheirLabelsInCheckBoxOrder) {
    const QList<QPair<QString, QString>> expected{
        {"CHA", " Central Heat / Air"}, {"Appliances", " Appliances"},   {"Furnished", " Furnished"},
        {"Spa", " Spa / Gym / Fitness"}, {"ParkingCovered", " Covered Parking"}, {"Cable", " Cable Ready"},
        {"Deck", " Deck / Patio"},      {"FP", " Fire Place"},           {"Fenced", " Privacy Fence"},
        {"Club", " Club House"},        {"Pool", " Pool"},               {"Tennis", " Tennis Court"},
        {"Golf", " Golf Course"},       {"Gated", " Gated Access"},      {"WD", " Washer / Dryer"},
        {"CF", " Ceiling Fans"},        {"PG", " Play Ground"},          {"IA", " Internet Access"},
        {"AlarmSys", " Alarm System"},  {"Pets", " Pets Allowed"},       {"BC", " Business Center"},
        {"Patrol", " Security On Site"}, {"Vacant", " Vacant"},          {"InService", " In Service"}};
    // Each flag pairs a column name with a check box label that starts with a space, and the flags
    // are listed in check box order.
    ASSERT_EQ(AmenityFlags().size(), kFlagCount);
    for (int i = 0; i < kFlagCount; ++i) {
        EXPECT_EQ(AmenityFlags()[i].column, expected[i].first) << "box " << i;
        EXPECT_EQ(AmenityFlags()[i].label, expected[i].second) << "box " << i;
        // The flag columns sit together among the store's columns, starting at kFirstFlagColumn
        // and following the same order as the check boxes.
        EXPECT_EQ(ColumnNames()[kFirstFlagColumn + i], expected[i].first) << "column of box " << i;
    }
}

TEST(UnitRecord, FlagTextIsYesExactlyWhenChecked) {
    EXPECT_EQ(FlagText(true), "YES");
    EXPECT_EQ(FlagText(false), "NO");
}

// Elements 0 to 37 of both layouts, element by element.
TEST(UnitRecord, FieldsOfTheAddAndTheUpdateLayout) {
    const UnitEntry entry = sampleEntry();
    QStringList common{"Elm Court", "Loft", "2B", "2nd", "P-7", "555-0100", "555-0101", "555-0102",
                       "555-0103", "555-0104", "555-0105", "555-0106"};
    // The shared part is twelve texts and then one YES or NO per flag. The asserted size of 36
    // means there are 24 flags, and the flags begin at element 12.
    for (int i = 0; i < kFlagCount; ++i) common << ((i == 0 || i == 5 || i == kInServiceFlag) ? "YES" : "NO");
    ASSERT_EQ(common.size(), 36);

    // The add layout leaves a mismatch at 0 and the update layout raises. With valid boxes both
    // give the same arrays, and only the key order differs: add has building then unit, update has
    // unit then building, and each ends with an empty element, 39 elements in all.
    UnitArrays add = MakeUnitArrays(entry, Mismatch::LeaveZero);
    SetAddKeys(add, "B-3", "U-12");
    UnitArrays update = MakeUnitArrays(entry, Mismatch::Raise);
    SetUpdateKeys(update, "U-9", "B-3");

    EXPECT_EQ(add.fields, (common + QStringList{"B-3", "U-12", ""}));
    EXPECT_EQ(update.fields, (common + QStringList{"U-9", "B-3", ""}));
    for (const UnitArrays* a : {&add, &update}) {
        ASSERT_EQ(a->fields.size(), kFieldCount);
        // The counts are square feet, rooms and bedrooms, plus a fourth element left at 0. The
        // amounts are rent, deposit and baths, plus a fourth 0.0.
        EXPECT_EQ(a->counts, (QList<std::int32_t>{850, 4, 2, 0}));
        EXPECT_EQ(a->amounts, (QList<float>{650.0f, 500.5f, 1.5f, 0.0f}));
    }
}

TEST(UnitRecord, NoBoxCheckedStoresEveryFlagNo) {
    UnitEntry entry = sampleEntry();
    entry.checks = QList<bool>(kFlagCount, false);
    const UnitArrays a = MakeUnitArrays(entry, Mismatch::Raise);
    // Every flag element, from kFirstFlagElement on, must read NO when no box is checked.
    for (int i = 0; i < kFlagCount; ++i) EXPECT_EQ(a.fields[kFirstFlagElement + i], "NO") << "box " << i;
}

TEST(UnitRecord, UnitNumberUpperCasedOtherTextsAsTyped) {
    UnitEntry entry = sampleEntry();
    entry.boxes[Unit] = "apt 4b é";
    entry.boxes[Levels] = "second floor";
    entry.unitType = "  my type ";
    const UnitArrays a = MakeUnitArrays(entry, Mismatch::Raise);
    // Only the unit number is upper-cased, accented letter included. Levels and the unit type keep
    // their case, and the unit type keeps its spaces.
    EXPECT_EQ(a.fields[2], "APT 4B É");
    EXPECT_EQ(a.fields[3], "second floor");
    EXPECT_EQ(a.fields[1], "  my type ");
}

// Counts round half to even in both locales; baths keep their fraction.
TEST(UnitRecord, CountsRoundHalfToEvenAndBathsKeepTheirFraction) {
    struct Case {
        const char* locale;
        const char* sqFeet;
        const char* rooms;
        const char* baths;
        std::int32_t sqFeetCount;
        std::int32_t roomsCount;
        float bathsAmount;
    };
    // Half to even gives 2.5 → 2, 3.5 → 4, 0.5 → 0 and "5,5" → 6, while 850.49 gives 850. "1,250"
    // in en_US and "1.250" in de_DE are both 1250, and baths keep 2.25 and "0,75" as fractions.
    const Case cases[] = {
        {"en_US", "2.5", "3.5", "1.5", 2, 4, 1.5f},
        {"en_US", "850.49", "0.5", "2.25", 850, 0, 2.25f},
        {"en_US", "1,250", "4", "1", 1250, 4, 1.0f},
        {"de_DE", "2,5", "3,5", "1,5", 2, 4, 1.5f},
        {"de_DE", "1.250", "5,5", "0,75", 1250, 6, 0.75f},
    };
    for (const Case& c : cases) {
        LocaleScope scope(c.locale);
        UnitEntry entry = sampleEntry();
        entry.boxes[SqFeet] = c.sqFeet;
        entry.boxes[Rooms] = c.rooms;
        entry.boxes[Baths] = c.baths;
        // Rent and deposit get texts with no separator, so they read the same in both locales and
        // cannot raise here.
        entry.boxes[RentRate] = "650";
        entry.boxes[Deposit] = "500";
        const UnitArrays a = MakeUnitArrays(entry, Mismatch::Raise);
        EXPECT_EQ(a.counts[0], c.sqFeetCount) << c.locale << " " << c.sqFeet;
        EXPECT_EQ(a.counts[1], c.roomsCount) << c.locale << " " << c.rooms;
        EXPECT_FLOAT_EQ(a.amounts[2], c.bathsAmount) << c.locale << " " << c.baths;
    }
}

// A text that is no number: the add window's arrays leave it at 0 and go on, the update
// window's raise 13; a number beyond 32 bits raises 6 in both.
TEST(UnitRecord, ConversionErrorsPerLayout) {
    struct Case {
        int box;
        const char* text;
        Mismatch mismatch;
        int error;
    };
    // A text that is no number, an empty text included, is left at 0 under LeaveZero and raises 13
    // under Raise. Numbers beyond 32 bits, and "1e39" beyond the range of a float, raise 6 under
    // either mode.
    const Case cases[] = {
        {SqFeet, "abc", Mismatch::LeaveZero, 0},     {SqFeet, "abc", Mismatch::Raise, 13},
        {RentRate, "", Mismatch::LeaveZero, 0},      {RentRate, "", Mismatch::Raise, 13},
        {Baths, "x1", Mismatch::LeaveZero, 0},       {SqFeet, "1e10", Mismatch::LeaveZero, 6},
        {BR, "3000000000", Mismatch::Raise, 6},      {Deposit, "1e39", Mismatch::LeaveZero, 6},
    };
    for (const Case& c : cases) {
        UnitEntry entry = sampleEntry();
        entry.boxes[c.box] = c.text;
        // The arrays are declared outside the lambda so that what the call filled can still be
        // checked after RaisedError returns.
        UnitArrays a;
        EXPECT_EQ(RaisedError([&] { a = MakeUnitArrays(entry, c.mismatch); }), c.error) << c.box << " " << c.text;
        if (c.error == 0) {
            // The element concerned is 0; every other count and amount is still filled.
            const QList<std::int32_t> counts{c.box == SqFeet ? 0 : 850, 4, 2, 0};
            const QList<float> amounts{c.box == RentRate ? 0.0f : 650.0f, 500.5f, c.box == Baths ? 0.0f : 1.5f, 0.0f};
            EXPECT_EQ(a.counts, counts) << c.box << " " << c.text;
            EXPECT_EQ(a.amounts, amounts) << c.box << " " << c.text;
        }
    }
}

TEST(UnitRecord, IdentifierFollowsTheCounter) {
    struct Case {
        QVariant value;
        const char* id;
    };
    const Case cases[] = {
        {QVariant(), "U-1"},
        {QVariant(qlonglong(0)), "U-1"},
        {QVariant(qlonglong(7)), "U-8"},
        {QVariant(QString("12")), "U-13"},
        {QVariant(QString("abc")), "U-0"},
        {QVariant(qlonglong(std::numeric_limits<std::int32_t>::max())), "U-0"},
    };
    // A null counter and 0 both give "U-1", the text "12" gives "U-13", and "abc" and the 32-bit
    // maximum give "U-0".
    for (const Case& c : cases) EXPECT_EQ(RecordIDAfter("U-", c.value), c.id) << c.value.toString().toStdString();
}

TEST(UnitRecord, CellsAndMoneyTextsInBothLocales) {
    struct Case {
        const char* locale;
        QVariant stored;
        const char* cell;
        const char* money;
    };
    const Case cases[] = {
        {"en_US", QVariant(650.0), "650", "650.00"},
        {"en_US", QVariant(500.5), "500.5", "500.50"},
        {"en_US", QVariant(12345.25), "12345.25", "12345.25"},
        {"en_US", QVariant(), "", ""},
        {"en_US", QVariant(qlonglong(850)), "850", "850.00"},
        {"de_DE", QVariant(500.5), "500,5", "500,50"},
        {"de_DE", QVariant(0.0), "0", "0.00"},
    };
    for (const Case& c : cases) {
        LocaleScope scope(c.locale);
        // ValueText writes a stored number with the locale's decimal point and no trailing zeros,
        // and writes a null as empty. MoneyText then turns that cell text into two decimals.
        const QString cell = ValueText(c.stored);
        QString money = c.money;
        // The expected money is written with '.', which is replaced here by the locale's decimal
        // point, so "0.00" is checked as "0,00" under de_DE.
        money.replace('.', QLocale().decimalPoint());
        EXPECT_EQ(cell, c.cell) << c.locale;
        EXPECT_EQ(Money::MoneyText(cell), money) << c.locale << " " << c.cell;
    }
    // Text that is no number passes through both ValueText and MoneyText unchanged.
    EXPECT_EQ(ValueText(QVariant(QString("YES"))), "YES");
    EXPECT_EQ(Money::MoneyText("call us"), "call us");
}
