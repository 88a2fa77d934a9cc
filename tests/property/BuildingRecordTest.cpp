// The building record without a window: the array, the two numbers and the identifier.
#include "property/BuildingRecord.h"
#include "kit/NextRecordID.h"
#include "platform/RunError.h"
#include "kit/modGlobal.h"
#include "support/Fixtures.h"
#include "support/RaisedError.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

using namespace BuildingRecord;

namespace {

// Makes a locale the default for one test and puts the previous one back.
class LocaleScope {
public:
    // The previous default is copied in the member initializer, which runs before the body
    // installs the new one. In the other order the destructor would put back the test's own
    // locale, and that locale would stay the default for later tests.
    explicit LocaleScope(const QLocale& locale) : previous_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

// Twenty box texts in box order, each one distinct so a misplaced element shows. State "il", zip
// "62704x" and country "usa" are lower case so the upper-casing can be seen, and "12000" and "14"
// are the two texts the fields leave out.
QStringList sampleBoxes() {
    return {"Elm Court",   "Dana Smith",  "12 Elm St", "Rear",        "Springfield", "il",     "62704x",
            "usa",         "Pat Agent",   "Acme Ins",  "12000",       "14",          "555-0100", "555-0101",
            "555-0102",    "555-0103",    "555-0104",  "555-0105",    "555-0106",    "555-0107"};
}

}  // namespace

TEST(BuildingRecord, ColumnsAreTheStoresBuildingListColumns) {
    TempAppFolder folder;
    folder.newStore();
    // The store's building list has the identifier column first and then one column per box, so it
    // has kBoxCount + 1 names.
    const QStringList stored = Store().GetBuildings().columns();
    EXPECT_EQ(ColumnNames(), stored);
    ASSERT_EQ(stored.size(), kBoxCount + 1);
    EXPECT_EQ(stored.first(), "BuildingID");
}

// From the twenty boxes, "12000" and "14" are dropped and state, zip and country come out
// upper-cased. The identifier "B-7" and an empty element close the list, which gives 18 texts plus
// 2, or 20 elements.
TEST(BuildingRecord, FieldsLeaveOutTheNumbersAndEndWithTheIdentifierAndAnEmptyElement) {
    const QStringList fields = MakeBuildingFields(sampleBoxes(), "B-7");
    EXPECT_EQ(fields, (QStringList{"Elm Court", "Dana Smith", "12 Elm St", "Rear", "Springfield", "IL", "62704X",
                                   "USA", "Pat Agent", "Acme Ins", "555-0100", "555-0101", "555-0102", "555-0103",
                                   "555-0104", "555-0105", "555-0106", "555-0107", "B-7", ""}));
}

TEST(BuildingRecord, OnlyStateZipAndCountryAreUpperCased) {
    // Every box gets the same mixed-case text with an accented letter, so the test also shows that
    // upper-casing reaches non-ASCII letters.
    QStringList boxes(kBoxCount, "mixed Case é");
    const QStringList fields = MakeBuildingFields(boxes, "B-1");
    ASSERT_EQ(fields.size(), 20);
    // Elements 0 to 17 are the texts. Comparing an element index with State, Zip or Country works
    // because those boxes come before the two dropped number boxes and keep their position.
    // Element 18, the identifier, is not checked here.
    for (int e = 0; e < 18; ++e) {
        const bool upper = e == State || e == Zip || e == Country;
        EXPECT_EQ(fields[e], upper ? "MIXED CASE É" : "mixed Case é") << "element " << e;
    }
    EXPECT_TRUE(fields[19].isEmpty());
}

struct NumberCase {
    const char* locale;
    const char* sqFeet;
    const char* units;
    std::int32_t wantSqFeet;
    std::int32_t wantUnits;
    int error;  // 0: converts
    const char* name;
};

class BuildingNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(BuildingNumbers, ConvertLocaleAwareWithHalfToEven) {
    const NumberCase& c = GetParam();
    // The numbers are read in the default locale, so each case installs its own locale for the
    // length of the test.
    LocaleScope scope{QLocale(QString::fromLatin1(c.locale))};
    // The other boxes are left empty, and each case puts text only in the two number boxes.
    QStringList boxes(kBoxCount);
    boxes[SqFeet] = c.sqFeet;
    boxes[Units] = c.units;
    if (c.error) {
        // RaisedError returns the number of the error the call raised. A failing case ends here
        // because there are no values to check.
        EXPECT_EQ(RaisedError([&] { MakeNumbers(boxes); }), c.error) << c.sqFeet << " / " << c.units;
        return;
    }
    const Numbers n = MakeNumbers(boxes);
    EXPECT_EQ(n.sqFeet, c.wantSqFeet);
    EXPECT_EQ(n.units, c.wantUnits);
}

// Rounding is half to even: 12.5 gives 12 and 13.5 gives 14. "1,250" is grouped in en_US, while in
// de_DE "12,5" is a decimal and "1.250" is 1250. The 32-bit limits still convert, one past them
// raises Overflow, and text that is no number raises TypeMismatch.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingNumbers,
    testing::Values(NumberCase{"en_US", "12.5", "13.5", 12, 14, 0, "HalvesToEven"},
                    NumberCase{"en_US", "1,250", "12.5", 1250, 12, 0, "GroupSeparator"},
                    NumberCase{"en_US", "-3", "-3", -3, -3, 0, "Negative"},
                    NumberCase{"en_US", "2147483647", "-2147483648", 2147483647, -2147483648, 0, "Limits"},
                    NumberCase{"de_DE", "12,5", "1.250", 12, 1250, 0, "GermanLocale"},
                    NumberCase{"en_US", "100", "9999999999", 0, 0, ErrNo::Overflow, "UnitsOverflow"},
                    NumberCase{"en_US", "2147483648", "1", 0, 0, ErrNo::Overflow, "SqFeetOverflow"},
                    NumberCase{"en_US", "abc", "1", 0, 0, ErrNo::TypeMismatch, "NotANumber"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CounterCase {
    std::optional<QVariant> value;  // nullopt: a value that is null
    const char* want;
    const char* name;
};

class BuildingIdentifier : public testing::TestWithParam<CounterCase> {};

TEST_P(BuildingIdentifier, FollowsTheCounter) {
    const CounterCase& c = GetParam();
    // The identifier is the prefix plus the counter plus one, with a null counter counted as 0.
    // For example, 41 as a number or as text gives "B-42". At the 32-bit maximum, and on text that
    // is no number, the number part is 0.
    EXPECT_EQ(RecordIDAfter("B-", c.value ? *c.value : QVariant()), QString::fromLatin1(c.want));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingIdentifier,
    testing::Values(CounterCase{std::nullopt, "B-1", "NullCounter"},
                    CounterCase{QVariant(qint64(0)), "B-1", "CounterZero"},
                    CounterCase{QVariant(qint64(41)), "B-42", "CounterNumber"},
                    CounterCase{QVariant(QString("41")), "B-42", "CounterText"},
                    CounterCase{QVariant(qint64(std::numeric_limits<std::int32_t>::max() - 1)), "B-2147483647",
                                "LastNumber"},
                    CounterCase{QVariant(qint64(std::numeric_limits<std::int32_t>::max())), "B-0", "PastTheLast"},
                    CounterCase{QVariant(QString("abc")), "B-0", "NotANumber"}),
    [](const auto& info) { return std::string(info.param.name); });
