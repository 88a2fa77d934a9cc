// The statement and payment arrays made from what the window holds, without a window.
#include "accounting/AccountRecord.h"
#include "support/RaisedError.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace AccountRecord;

namespace {

// Builds one renter's window contents. There are sixteen data labels: index 12 is the old balance,
// 13 the sub total, 14 the tax and 15 the total. There are also eight charge boxes, with rent
// first. A payment adds a seventeenth label, a ninth box holding the amount paid, and a pay type.
AccountEntry entry(Kind kind) {
    AccountEntry e;
    e.data = QStringList{"Moreau", "Lena", "", "1 Elm Street", "Apt 1", "Hull", "QC", "J8Y 3R1", "CANADA",
                         "Elm Court", "1A", "Condo", "120.00", "620.00", "25.00", "645.00"};
    e.boxes = QStringList{"500.00", "", "", "", "", "", "", ""};
    if (kind == Kind::Payment) {
        e.data << "0.00";
        e.boxes << "645";
        e.payType = "Cash";
    }
    e.renterId = "R-7";
    return e;
}

// Sets the default locale to US English for each test so amounts read with a dot; saved_ is built
// before SetUp, so it holds the default in force then, and TearDown restores it.
class Locales : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(saved_); }
    QLocale saved_;
};

}  // namespace

TEST_F(Locales, StatementArraysTakeTheWindowsElements) {
    // Amounts trace as: old balance 120, then the eight boxes with empty ones as 0, then sub total
    // 620, tax 25 and total 645, and a trailing 0, which makes thirteen.
    AccountArrays a = MakeAccountArrays(Kind::Statement, entry(Kind::Statement), Mismatch::Raise);
    SetRecordNumber(Kind::Statement, a, "S-42");
    ASSERT_EQ(a.fields.size(), 17);
    ASSERT_EQ(a.amounts.size(), 13);
    EXPECT_EQ(a.fields.mid(0, 12), entry(Kind::Statement).data.mid(0, 12));
    // The middle name is empty, so first and last name are joined with two blanks between them.
    EXPECT_EQ(a.fields[12], "Lena  Moreau");
    EXPECT_EQ(a.fields[13], "R-7");
    EXPECT_EQ(a.fields[14], "S-42");
    EXPECT_EQ(a.fields[15], "S-42");
    EXPECT_EQ(a.fields[16], "");
    EXPECT_EQ(a.amounts, (QList<float>{120, 500, 0, 0, 0, 0, 0, 0, 0, 620, 25, 645, 0}));
}

TEST_F(Locales, PaymentArraysTakeTheTypeAndThePayment) {
    AccountEntry e = entry(Kind::Payment);
    // A middle name of J is set so the payment's full name has one blank on each side of it.
    e.data[2] = "J";
    AccountArrays a = MakeAccountArrays(Kind::Payment, e, Mismatch::LeaveZero);
    SetRecordNumber(Kind::Payment, a, "P-1");
    ASSERT_EQ(a.fields.size(), 17);
    ASSERT_EQ(a.amounts.size(), 15);
    EXPECT_EQ(a.fields[12], "Cash");
    EXPECT_EQ(a.fields[13], "Lena J Moreau");
    EXPECT_EQ(a.fields[14], "R-7");
    EXPECT_EQ(a.fields[15], "P-1");
    EXPECT_EQ(a.fields[16], "");
    // After the total of 645, the paid amount 645 sits at index 12, followed by two zeros, which
    // makes fifteen.
    EXPECT_EQ(a.amounts, (QList<float>{120, 500, 0, 0, 0, 0, 0, 0, 0, 620, 25, 645, 645, 0, 0}));
}

// An empty old balance or charge is 0 without a conversion; any other text that is no number is
// the statement's error and the payment's 0.
TEST_F(Locales, AmountsThatAreNoNumber) {
    struct Case {
        const char* name;
        int label;  // -1: the payment amount box
        const char* text;
        int statementError;
        float paymentAmount;
    };
    const Case cases[] = {
        {"empty old balance", 12, "", 0, 0},
        {"empty sub total", 13, "", 13, 0},
        {"letters as the tax", 14, "abc", 13, 0},
        {"empty payment amount", -1, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Kind kind : {Kind::Statement, Kind::Payment}) {
            if (c.label < 0 && kind == Kind::Statement) continue;
            AccountEntry e = entry(kind);
            if (c.label < 0) e.boxes[8] = c.text;
            else e.data[c.label] = c.text;
            // Gives the position in amounts that the changed text lands in. The payment box maps
            // to 12 and the old balance label maps to 0. Labels 13 and 14 move down by four.
            const int element = c.label < 0 ? 12 : c.label == 12 ? 0 : c.label - 4;  // lblData(13) is amount 9
            if (kind == Kind::Statement) {
                // RaisedError's result is compared with the expected error number, where 0 means
                // the build raised nothing.
                EXPECT_EQ(RaisedError([&] { MakeAccountArrays(kind, e, Mismatch::Raise); }), c.statementError);
                if (c.statementError == 0) {
                    EXPECT_EQ(MakeAccountArrays(kind, e, Mismatch::Raise).amounts[element], 0.0f);
                }
            } else {
                EXPECT_EQ(MakeAccountArrays(kind, e, Mismatch::LeaveZero).amounts[element], c.paymentAmount);
            }
        }
    }
}

TEST(AccountRecord, FullNameJoinsUntrimmed) {
    EXPECT_EQ(FullName("Moreau", "Lena", ""), "Lena  Moreau");
    EXPECT_EQ(FullName("Moreau", "Lena", "J"), "Lena J Moreau");
    // Even all-empty parts keep both blanks, since the parts are joined without trimming.
    EXPECT_EQ(FullName("", "", ""), "  ");
}
