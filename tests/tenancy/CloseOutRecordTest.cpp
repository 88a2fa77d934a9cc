// The close-out record: its sixteen texts, the balance the store is handed and the new
// identifier from the store's counter.

#include "CloseOutFixture.h"

#include "platform/RunError.h"
#include "kit/modGlobal.h"
#include "support/RaisedError.h"
#include "tenancy/CloseOutRecord.h"

#include <charconv>
#include <string>

using namespace CloseOutRecord;

namespace {

// Builds one entry with five name texts, five box texts and three keys; only the paid flag
// changes, so one entry serves both cases of the fields test.
CloseOutEntry sampleEntry(bool paid) {
    CloseOutEntry e;
    e.names = {"Moreau", "Lena", "j", "Maple Court", "1a"};
    e.paidInFull = paid;
    e.boxes = {"9 far Rd", "HULL", "qc", "819-555-0000", "Bought a House"};
    e.unitId = "U-3";
    e.renterId = "R-2";
    e.buildingId = "B-1";
    return e;
}

// Gives the shortest text that reads back as the same float, which is what std::to_chars does when
// no format is given; 32 characters hold any float, and the text ends where to_chars stopped
// writing.
std::string shortest(float value) {
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

}  // namespace

// Expects sixteen texts in this order: the five names, then YES or NO for paid in full, then the
// five boxes in the case they were typed, then the unit, renter and building keys, the record
// identifier and an empty last text.
TEST(CloseOutRecord, FieldsStandInTheirPlacesWithTheirCase) {
    for (const bool paid : {true, false}) {
        SCOPED_TRACE(paid ? "paid in full" : "not paid");
        const QStringList f = CloseOutFields(sampleEntry(paid), "CR-7");
        const QStringList expected{"Moreau", "Lena", "j", "Maple Court", "1a", paid ? "YES" : "NO",
                                   "9 far Rd", "HULL", "qc", "819-555-0000", "Bought a House",
                                   "U-3", "R-2", "B-1", "CR-7", ""};
        EXPECT_EQ(f, expected);
        EXPECT_EQ(f.size(), kFieldCount);
    }
}

TEST(CloseOutRecord, TheShownBalanceBecomesTheFloatOfItsCents) {
    struct Case {
        const char* locale;
        const char* caption;
        const char* sent;  // the float's shortest text; empty when it raises
        int error;
    };
    // Under de_DE the comma is read as the decimal point and gives the same 125.5 as en_US. An
    // empty caption raises a type mismatch and the largest caption raises an overflow, so neither
    // has a sent text.
    const Case cases[] = {
        {"en_US", "125.50", "125.5", 0},       {"en_US", "0.00", "0", 0},
        {"en_US", "-49.00", "-49", 0},         {"de_DE", "125,50", "125.5", 0},
        {"en_US", "651.53", "651.53", 0},      {"en_US", "", "", ErrNo::TypeMismatch},
        {"en_US", "131072.00", "", ErrNo::Overflow},
    };
    // The default locale is saved here and restored after the loop; only EXPECT checks run inside
    // the loop, so the restore is always reached.
    const QLocale saved;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.caption);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        float sent = 0;
        EXPECT_EQ(RaisedError([&] { sent = BalanceOf(QString::fromLatin1(c.caption)); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(shortest(sent), c.sent);
        }
    }
    QLocale::setDefault(saved);
}

using CloseOutID = CloseOutTest;

TEST_F(CloseOutID, FollowsTheCounterAndRaisesWhenItCannotBeRead) {
    struct Case {
        const char* name;
        std::function<Recordset()> answer;
        QString id;  // empty when it raises
        int error;
    };
    // An empty answer stands for a new store. A zero or null counter gives CR-1 just as a new
    // store does, and 41 gives CR-42, one past the counter. A counter with no row and a store that
    // throws both raise, and the id stays empty.
    const Case cases[] = {
        {"a new store", {}, "CR-1", 0},
        {"zero", [] { return CounterResult(0); }, "CR-1", 0},
        {"no value", [] { return CounterResult(QVariant()); }, "CR-1", 0},
        {"forty-one", [] { return CounterResult(41); }, "CR-42", 0},
        {"no row", [] { return Recordset({"NewCloseOutID"}, {}); }, "", ErrNo::NoCurrentRecord},
        {"unreadable", []() -> Recordset { throw RunError(3709, "The database could not be used"); }, "", 3709},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CounterStore::CounterAnswer = c.answer;
        QString id;
        EXPECT_EQ(RaisedError([&] { id = MakeCloseOutID(); }), c.error);
        EXPECT_EQ(id, c.id);
        EXPECT_FALSE(SharedRecordset.has_value()) << "released on every road";
    }
}
