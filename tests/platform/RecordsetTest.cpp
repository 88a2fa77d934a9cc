/*
 * Checks the Recordset cursor over an in-memory result built from column names and rows of
 * QVariant. Values are read at the current row by case-insensitive name, and the cursor moves with
 * moveNext and moveFirst. Failures are raised as numbers that RaisedError captures.
 */
#include "platform/Recordset.h"
#include "platform/RunError.h"

#include "support/RaisedError.h"

#include <gtest/gtest.h>

namespace {

// Two rows, the first with a null Renter, so both the null path and the text path can be reached
// from one fixture.
Recordset twoRows() {
    return Recordset({"UnitID", "Renter"}, {{QVariant("U-1"), QVariant()}, {QVariant("U-2"), QVariant("Ann")}});
}

TEST(Recordset, EmptyResultIsAtItsEndAndBeginningAtOnce) {
    Recordset rs({"A"}, {});
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.isEmpty());
    // With no current row, reading and moving both raise the same number, 3021.
    EXPECT_EQ(RaisedError([&] { rs.value("A"); }), 3021);
    EXPECT_EQ(RaisedError([&] { rs.moveNext(); }), 3021);
}

TEST(Recordset, ReadsForwardByNameIgnoringCase) {
    Recordset rs = twoRows();
    EXPECT_FALSE(rs.eof());
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.text("unitid"), "U-1");
    rs.moveNext();
    EXPECT_EQ(rs.text("RENTER"), "Ann");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Stepping past the last row sets eof but not bof, and moveFirst then brings the first row
    // back.
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(RaisedError([&] { rs.value("UnitID"); }), 3021);
    rs.moveFirst();
    EXPECT_EQ(rs.text("UnitID"), "U-1");
}

TEST(Recordset, NullAsTextIsInvalidUseOfNullAndUnknownNameIsNotFound) {
    Recordset rs = twoRows();
    EXPECT_TRUE(rs.isNull("Renter"));
    EXPECT_EQ(RaisedError([&] { rs.text("Renter"); }), 94);
    EXPECT_EQ(RaisedError([&] { rs.value("Nope"); }), 3265);
}

TEST(Recordset, ClosedRecordsetRefusesUse) {
    Recordset rs = twoRows();
    EXPECT_TRUE(rs.isOpen());
    rs.close();
    EXPECT_FALSE(rs.isOpen());
    EXPECT_NE(RaisedError([&] { rs.eof(); }), 0);
    EXPECT_FALSE(Recordset().isOpen());
}

}  // namespace

// Float text must come from the float's own shortest digits, so 0.0525f reads "0.0525" and not the
// longer digits it shows once widened to double; 1.0f / 3 keeps seven threes.
TEST(Recordset, FloatFieldTextShowsTheFloatsOwnDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.0525f, "0.0525"}, {12.34f, "12.34"}, {650.0f, "650"}, {1052.5f, "1052.5"}, {1.0f / 3, "0.3333333"}};
    for (const auto& c : cases) {
        Recordset rs({"Amount"}, {{QVariant(c.value)}});
        EXPECT_EQ(rs.text("Amount"), c.text);
    }
    Recordset whole({"N"}, {{QVariant(qlonglong(42))}});
    EXPECT_EQ(whole.text("N"), "42");
}
