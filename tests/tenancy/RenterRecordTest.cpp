// The renter record without a window: the two layouts of the arrays, the identifier from the
// store's counter, and the date of birth read the same way in every locale.
#include "kit/modGlobal.h"
#include "support/Fixtures.h"
#include "support/ForwardingStore.h"
#include "tenancy/RenterRecord.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <optional>

using namespace RenterRecord;

namespace {

// Every box first gets a "box N" placeholder so that all kBoxCount indexes exist, then the named
// boxes are overwritten with lower-case or mixed-case text. That lets the test see which fields
// MakeRenterFields upper-cases and which it keeps as typed. The middle name defaults to empty,
// which is what yields the double blank at field 32.
RenterEntry typedEntry(const QString& middle = QString()) {
    RenterEntry e;
    // Fill all boxes before the indexed assignments below, since assigning by index into a shorter
    // QStringList would fall outside the list.
    for (int b = 0; b < kBoxCount; ++b) e.boxes << QStringLiteral("box %1").arg(b);
    e.boxes[LName] = "Moreau";
    e.boxes[FName] = "Lena";
    e.boxes[MName] = middle;
    e.boxes[State] = "qc";
    e.boxes[Zip] = "j8y 3r5";
    e.boxes[Country] = "canada";
    e.boxes[DL] = "m123-ab";
    e.boxes[DLState] = "on";
    e.boxes[ContactState] = "nb";
    e.boxes[ContactZip] = "e1c 4m3";
    e.boxes[ContactCountry] = "usa";
    e.boxes[City] = "hull";
    e.boxes[Employer] = "acme ltd";
    e.dateOfBirth = "12/31/1990";
    e.married = true;
    e.pets = true;
    e.petType = "dog - small";
    e.building = "Maple Court";
    e.unitType = "Condo";
    e.unit = "1a";
    return e;
}

}  // namespace

TEST(RenterFields, BothLayoutsComeFromOneEntry) {
    QStringList add = MakeRenterFields(typedEntry());
    // The update list is copied before any keys are set, so both layouts start from the same
    // MakeRenterFields output and can differ only where the two key setters write.
    QStringList update = add;
    SetAddKeys(add, "R-7", "U-3", "box 9b", "B-2");
    SetUpdateKeys(update, "R-7", "U-3", "1A", "box 9b");

    // Positions 0 to 33 and 36 are checked through a pointer to each list in turn, because these
    // must agree in both layouts.
    for (const QStringList* f : {&add, &update}) {
        ASSERT_EQ(f->size(), 37);
        EXPECT_EQ((*f)[0], "Moreau");
        EXPECT_EQ((*f)[5], "hull");            // cities, names and employer keep their case
        EXPECT_EQ((*f)[21], "acme ltd");
        EXPECT_EQ((*f)[6], "QC");              // state, postal code, country, licence in upper case
        EXPECT_EQ((*f)[7], "J8Y 3R5");
        EXPECT_EQ((*f)[8], "CANADA");
        EXPECT_EQ((*f)[11], "12/31/1990");     // the date of birth as typed
        EXPECT_EQ((*f)[12], "M123-AB");
        EXPECT_EQ((*f)[13], "ON");
        EXPECT_EQ((*f)[18], "NB");
        EXPECT_EQ((*f)[19], "E1C 4M3");
        EXPECT_EQ((*f)[20], "USA");
        EXPECT_EQ((*f)[23], "YES");
        EXPECT_EQ((*f)[25], "NO");
        EXPECT_EQ((*f)[26], "YES");
        EXPECT_EQ((*f)[27], "dog - small");
        EXPECT_EQ((*f)[30], "1a");
        EXPECT_EQ((*f)[31], "R-7");
        EXPECT_EQ((*f)[32], "Lena  Moreau");   // two blanks without a middle name
        EXPECT_EQ((*f)[33], "U-3");
        // The last of the 37 fields is left empty by both key setters.
        EXPECT_TRUE((*f)[36].isEmpty());
    }
    // The mail box passed as "box 9b" comes back as "BOX 9B" in both layouts; only its position
    // differs, 34 in add and 35 in update.
    EXPECT_EQ(add[34], "BOX 9B");  // add: the mail box, then the building
    EXPECT_EQ(add[35], "B-2");
    EXPECT_EQ(update[34], "1A");   // update: the unit shown at the pick, then the mail box
    EXPECT_EQ(update[35], "BOX 9B");

    // FullName joins the three parts with single blanks, so an empty middle name leaves two
    // blanks, as in field 32.
    EXPECT_EQ(FullName("Lena", "J", "Moreau"), "Lena J Moreau");
    // DeleteRenterKeys always yields three keys; an empty second argument stays empty and the
    // third is empty too.
    EXPECT_EQ(DeleteRenterKeys("R-7", ""), (QStringList{"R-7", "", ""}));
}

// Each named column constant is an index into ColumnNames, so a reordered name list would fail
// here before any store query read the wrong column.
TEST(RenterColumns, ListTheFortyFourColumnsInOrder) {
    ASSERT_EQ(ColumnNames().size(), kColumnCount);
    EXPECT_EQ(ColumnNames()[0], "RenterID");
    EXPECT_EQ(ColumnNames()[kBuildingColumn], "Building");
    EXPECT_EQ(ColumnNames()[kUnitColumn], "Unit");
    EXPECT_EQ(ColumnNames()[kMoveInColumn], "MoveInDate");
    EXPECT_EQ(ColumnNames()[kTaxColumn], "Tax");
    EXPECT_EQ(ColumnNames()[kBalDueColumn], "BalDue");
    EXPECT_EQ(ColumnNames()[kMailBoxColumn], "MailBox");
    EXPECT_EQ(ColumnNames()[kUnitIdColumn], "UnitID");
}

namespace {

// What the renter counter answers in the current case.
std::optional<QList<QVariantList>> gCounterRows;  // nullopt: the store raises 3709

// Only GetNewRenterID is replaced; every other store call forwards. With no rows configured it
// throws like an unreadable store, otherwise it answers a one-column "NewRenterID" recordset
// holding the case's rows.
class CounterStore : public ForwardingStore {
public:
    using ForwardingStore::ForwardingStore;
    Recordset GetNewRenterID() override {
        if (!gCounterRows) throw RunError(ErrNo::DatabaseError, "database disk image is malformed");
        return Recordset({"NewRenterID"}, *gCounterRows);
    }
};

// An error of 0 means MakeRenterID must succeed and return want; any other value is the RunError
// number it must raise.
struct IdCase {
    const char* name;
    std::optional<QList<QVariantList>> rows;
    const char* want;  // empty: an error is raised
    int error;
};

// gtest prints only the case name for a failing parameter, instead of dumping the raw bytes of the
// struct.
void PrintTo(const IdCase& c, std::ostream* os) {
    *os << c.name;
}


class RenterID : public testing::TestWithParam<IdCase> {
protected:
    // Each case builds its own TempAppFolder before the test body runs and destroys it afterwards.
    TempAppFolder app;
};

}  // namespace

// The counter rows are set before StoreOverride installs CounterStore, so the very first counter
// query already sees this case's answer.
TEST_P(RenterID, FollowsTheCounterOrRaises) {
    const IdCase& c = GetParam();
    gCounterRows = c.rows;
    StoreOverride<CounterStore> store;
    if (c.error == 0) {
        EXPECT_EQ(MakeRenterID(), QString::fromUtf8(c.want));
    } else {
        try {
            const QString id = MakeRenterID();
            // Reaching this line means nothing was raised, so the made identifier is reported as
            // the failure.
            ADD_FAILURE() << "made " << id.toStdString();
        } catch (const RunError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
    // Whether MakeRenterID returns or raises, it must not leave the shared recordset open behind
    // it.
    EXPECT_FALSE(SharedRecordset.has_value() && SharedRecordset->isOpen());
}

// The identifier is "R-" plus the counter plus one: 41 gives R-42, and both 0 and a null value
// give R-1. A recordset with no row raises NoCurrentRecord rather than returning R-1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenterID,
    testing::Values(IdCase{"ZeroGivesOne", QList<QVariantList>{{0}}, "R-1", 0},
                    IdCase{"NoValueGivesOne", QList<QVariantList>{{QVariant()}}, "R-1", 0},
                    IdCase{"FortyOneGivesFortyTwo", QList<QVariantList>{{41}}, "R-42", 0},
                    IdCase{"UnreadableCounterRaises", std::nullopt, "", ErrNo::DatabaseError},
                    IdCase{"NoRowRaises", QList<QVariantList>{}, "", ErrNo::NoCurrentRecord}),
    [](const testing::TestParamInfo<IdCase>& info) { return std::string(info.param.name); });

namespace {

struct BirthCase {
    const char* name;
    const char* masked;
    // An invalid QDate means the masked text must be rejected.
    QDate want;  // invalid: not a date
};

void PrintTo(const BirthCase& c, std::ostream* os) {
    *os << c.name;
}


class MaskedBirth : public testing::TestWithParam<BirthCase> {};

}  // namespace

// Month, day, year whatever the locale: a day-first or comma-decimal locale reads the same.
TEST_P(MaskedBirth, ReadsMonthDayYearInEveryLocale) {
    // The default locale is saved and restored at the end. EXPECT_EQ does not return early, so the
    // restore runs even after a failure, and later tests are unaffected.
    const QLocale saved;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        // SCOPED_TRACE adds the locale name to any failure inside this iteration.
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        EXPECT_EQ(MaskedBirthDate(QString::fromUtf8(GetParam().masked)), GetParam().want);
    }
    QLocale::setDefault(saved);
}

// "05/04/1990" must read as May 4, and "13/01/1990" must be rejected, which it would not be under
// a day-first reading. The underscores are unfilled mask positions, so an untouched or partly
// typed mask is never a date.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskedBirth,
    testing::Values(BirthCase{"LastDayOfTheYear", "12/31/1990", QDate(1990, 12, 31)},
                    BirthCase{"MonthFirst", "05/04/1990", QDate(1990, 5, 4)},
                    BirthCase{"NoThirtiethOfFebruary", "02/30/1990", QDate()},
                    BirthCase{"NoThirteenthMonth", "13/01/1990", QDate()},
                    BirthCase{"Untouched", "__/__/____", QDate()},
                    BirthCase{"PartlyTyped", "12/3_/____", QDate()}),
    [](const testing::TestParamInfo<BirthCase>& info) { return std::string(info.param.name); });

// Under en_GB the locale form is day-first. "12/31/1990" still reads because 31 cannot be a month,
// so the month-first masked form is tried too, and the ISO form is accepted as well. "31/31/1990"
// fails in every form. Under en_US the short form "2/4/2010" reads month-first as February 4.
TEST(ReadDate, TakesTheLocaleFormTheStoreFormAndTheMaskedForm) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(ReadDate("31/12/1990"), QDate(1990, 12, 31));
    EXPECT_EQ(ReadDate("12/31/1990"), QDate(1990, 12, 31));  // a stored masked date still reads
    EXPECT_EQ(ReadDate("1990-12-31"), QDate(1990, 12, 31));
    EXPECT_FALSE(ReadDate("31/31/1990").isValid());
    EXPECT_FALSE(ReadDate("").isValid());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ReadDate("2/4/2010"), QDate(2010, 2, 4));
    QLocale::setDefault(saved);
}

TEST(RenterAmounts, EmptyChargesStayZeroAndTooLargeAnAmountRaises) {
    // The seven charges come first, empty strings becoming 0. The two further strings follow at
    // positions 7 and 8, and a tenth value stays 0.
    const QList<float> a = MakeRenterAmounts({"500", "", "", "", "", "", "12.25"}, "52.50", "1052.50");
    EXPECT_EQ(a, (QList<float>{500, 0, 0, 0, 0, 0, 12.25f, 52.5f, 1052.5f, 0}));
    // An empty charge list and empty strings still give ten zeros.
    EXPECT_EQ(MakeRenterAmounts({}, "", ""), QList<float>(10, 0.0f));
    try {
        // This amount must raise Overflow; if it returns, the next line records the failure.
        MakeRenterAmounts({"131072"}, "", "");
        ADD_FAILURE() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number(), ErrNo::Overflow);
    }
}
