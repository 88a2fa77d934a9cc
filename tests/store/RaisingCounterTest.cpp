// The identifier for saves that must not go on without a real number: what the counter gives,
// and each way of not giving one, as the error the save's box then shows.
#include "kit/NextRecordID.h"
#include "kit/modGlobal.h"
#include "support/Fixtures.h"
#include "support/ForwardingStore.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

// What the renter counter answers in the current case: a result with these rows, or an error.
struct CounterAnswer {
    std::optional<QList<QVariantList>> rows;  // nullopt: the store raises 3709
};
CounterAnswer gAnswer;

class CounterStore : public ForwardingStore {
public:
    using ForwardingStore::ForwardingStore;
    Recordset GetNewRenterID() override {
        if (!gAnswer.rows) throw RunError(ErrNo::DatabaseError, "database disk image is malformed");
        return Recordset({"NewRenterID"}, *gAnswer.rows);
    }
};

struct RaisingCase : NamedCase {
    CounterAnswer answer;
    const char* want;  // the identifier, or empty when an error is raised
    int error;
    const char* description = "";  // when the store's own error must come back unchanged
};

class RaisingCounter : public testing::TestWithParam<RaisingCase> {
protected:
    TempAppFolder app;
};

TEST_P(RaisingCounter, GivesTheNumberOrTheError) {
    const RaisingCase& c = GetParam();
    gAnswer = c.answer;
    StoreOverride<CounterStore> store;
    if (c.error == 0) {
        EXPECT_EQ(NextRecordIDOrRaise("R-", &IRecordStore::GetNewRenterID, "NewRenterID"), QString(c.want));
    } else {
        try {
            NextRecordIDOrRaise("R-", &IRecordStore::GetNewRenterID, "NewRenterID");
            ADD_FAILURE() << "no error raised";
        } catch (const RunError& e) {
            EXPECT_EQ(e.number(), c.error);
            if (*c.description) {
                EXPECT_EQ(e.description(), QString(c.description));
            }
        }
    }
    EXPECT_FALSE(SharedRecordset.has_value() && SharedRecordset->isOpen());
}

const qint64 kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, RaisingCounter,
    testing::Values(
        RaisingCase{"NoValue", {QList<QVariantList>{{QVariant()}}}, "R-1", 0},
        RaisingCase{"Zero", {QList<QVariantList>{{qint64(0)}}}, "R-1", 0},
        RaisingCase{"FortyOne", {QList<QVariantList>{{qint64(41)}}}, "R-42", 0},
        RaisingCase{"NoRow", {QList<QVariantList>{}}, "", ErrNo::NoCurrentRecord},
        RaisingCase{"NotANumber", {QList<QVariantList>{{QString("abc")}}}, "", ErrNo::DatabaseError},
        RaisingCase{"PastThirtyTwoBits", {QList<QVariantList>{{kMax}}}, "", ErrNo::Overflow},
        RaisingCase{"StoreError", {std::nullopt}, "", ErrNo::DatabaseError, "database disk image is malformed"}),
    [](const testing::TestParamInfo<RaisingCase>& info) { return std::string(info.param.name); });

}  // namespace
