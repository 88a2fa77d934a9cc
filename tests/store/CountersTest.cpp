// The nine identifier counters: one row, one field named as the operation less "Get"; 0 while
// the kind has no record, then the highest number stored, advanced only by a stored record and
// in the same write.
#include "store/StoreFixture.h"

#include <functional>

using namespace storetest;

namespace {

struct CounterCase {
    const char* field;
    const char* table;  // where the records of the kind are stored
    std::function<Recordset(IRecordStore&)> get;
    // Stores one record of the kind under the identifier with number n; the answer of the store.
    std::function<bool(IRecordStore&, int n)> add;
};

QString id(const char* prefix, int n) {
    return QString::fromLatin1(prefix) + QString::number(n);
}

// A renter numbered n owing nothing, in a new vacant unit of its own: a renter needs a unit.
bool addRenterInOwnUnit(IRecordStore& s, int n, int unitNumber) {
    const QString unitId = id("U-", unitNumber);
    s.AddUnit(unitFieldsAdd("B-1", unitId), unitAmounts(), unitCounts());
    return s.AddRenter(renterAmounts(0, 0), renterFieldsAdd(id("R-", n), unitId, "B-1"), QDate(2024, 1, 1));
}

// Records the later kinds need: building B-1, unit U-1, renters in
// units U-2, U-4, U-6, U-8 and U-9 (none of the numbers the test stores), contractor C-1,
// work order WO-1.
void addPrerequisites(IRecordStore& s) {
    ASSERT_TRUE(s.AddBuilding(buildingFields("B-1"), 1, 1));
    ASSERT_TRUE(s.AddUnit(unitFieldsAdd("B-1", "U-1"), unitAmounts(), unitCounts()));
    for (auto [n, unit] : {std::pair{1, 2}, {2, 4}, {4, 6}, {6, 8}, {7, 9}}) ASSERT_TRUE(addRenterInOwnUnit(s, n, unit));
    QStringList contractor(20);
    contractor[18] = "C-1";
    ASSERT_TRUE(s.AddContractor(contractor));
    QStringList wo{"Maple Court", "B-1", "1A", "U-1", "Ace", "Fix", "Plumbing", "WO-1", "C-1", "YES", ""};
    ASSERT_TRUE(s.AddWorkOrder(wo, {1, 2, 3, 4, 5, 6, 0}, {QDate(2024, 2, 1), QDate(2024, 2, 1), QDate()}));
}

const CounterCase kCases[] = {
    {"NewRenterID", "tblRenters", [](IRecordStore& s) { return s.GetNewRenterID(); },
     [](IRecordStore& s, int n) {
         static int unit = 100;  // each renter a unit of its own, also two of one number
         return addRenterInOwnUnit(s, n, ++unit);
     }},
    {"NewBuildingID", "tblBuildings", [](IRecordStore& s) { return s.GetNewBuildingID(); },
     [](IRecordStore& s, int n) { return s.AddBuilding(buildingFields(id("B-", n)), 1, 1); }},
    {"NewCloseOutID", "tblCloseOuts", [](IRecordStore& s) { return s.GetNewCloseOutID(); },
     [](IRecordStore& s, int n) {
         QStringList f(16);
         f[12] = s.GetRenters().value("RenterID").toString();  // a renter still stored
         f[14] = id("CR-", n);
         return s.CloseOutRenter(f, 0.0f, QDate(2024, 5, 1));
     }},
    {"NewUnitID", "tblUnits", [](IRecordStore& s) { return s.GetNewUnitID(); },
     [](IRecordStore& s, int n) { return s.AddUnit(unitFieldsAdd("B-1", id("U-", n)), unitAmounts(), unitCounts()); }},
    {"NewWorkOrderID", "tblWorkOrders", [](IRecordStore& s) { return s.GetNewWorkOrderID(); },
     [](IRecordStore& s, int n) {
         QStringList wo{"Maple Court", "B-1", "1A", "U-1", "Ace", "Fix", "Plumbing", id("WO-", n), "C-1", "YES", ""};
         return s.AddWorkOrder(wo, {0, 0, 0, 0, 0, 0, 0}, {QDate(2024, 2, 1), QDate(2024, 2, 1), QDate()});
     }},
    {"NewChangeOrderID", "tblChangeOrders", [](IRecordStore& s) { return s.GetNewChangeOrderID(); },
     [](IRecordStore& s, int n) {
         QStringList co{"Maple Court", "B-1", "1A", "U-1", "Ace", "Plumbing", "More", "WO-1", id("CO-", n), "C-1", ""};
         return s.AddChangeOrder(co, {0, 0, 0, 0, 0, 0, 0},
                                 {QDate(2024, 2, 1), QDate(2024, 2, 2), QDate(2024, 2, 1), QDate()});
     }},
    {"NewContractorID", "tblContractors", [](IRecordStore& s) { return s.GetNewContractorID(); },
     [](IRecordStore& s, int n) {
         QStringList f(20);
         f[0] = "Ace Plumbing";
         f[18] = id("C-", n);
         return s.AddContractor(f);
     }},
    {"NewInvoiceID", "tblInvoices", [](IRecordStore& s) { return s.GetNewInvoiceID(); },
     [](IRecordStore& s, int n) {
         QStringList f(17);
         f[13] = "R-1";
         f[14] = f[15] = id("S-", n);
         return s.AddInvoice(f, QList<float>(13, 0.0f), QDate(2024, 3, 1));
     }},
    {"NewPaymentID", "tblPayments", [](IRecordStore& s) { return s.GetNewPaymentID(); },
     [](IRecordStore& s, int n) {
         QStringList f(17);
         f[14] = "R-1";
         f[15] = id("P-", n);
         return s.AddPayment(f, QList<float>(15, 0.0f), QDate(2024, 3, 1));
     }},
};

// Test names show the case, not its bytes.
void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << c.field;
}

class Counters : public StoreTest, public ::testing::WithParamInterface<CounterCase> {};

qlonglong counterValue(const Recordset& r, const char* field) {
    EXPECT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.columns(), QStringList{QString::fromLatin1(field)});
    if (r.isEmpty()) return -1;
    const QVariant v = r.value(QString::fromLatin1(field));
    EXPECT_EQ(v.typeId(), QMetaType::LongLong);
    return v.toLongLong();
}

}  // namespace

TEST_P(Counters, ZeroWhileEmptyThenTheHighestNumberStored) {
    const CounterCase& c = GetParam();
    EXPECT_EQ(counterValue(c.get(*store), c.field), 0);
    addPrerequisites(*store);
    const qlonglong base = counterValue(c.get(*store), c.field);  // the prerequisites' own number

    ASSERT_TRUE(c.add(*store, 5));
    EXPECT_EQ(counterValue(c.get(*store), c.field), std::max<qlonglong>(base, 5));
    ASSERT_TRUE(c.add(*store, 3));  // a lower number keeps the highest
    EXPECT_EQ(counterValue(c.get(*store), c.field), std::max<qlonglong>(base, 5));
    ASSERT_TRUE(c.add(*store, 12));
    EXPECT_EQ(counterValue(c.get(*store), c.field), 12);

    // A refused record (its identifier is stored already) leaves the counter alone.
    EXPECT_FALSE(c.add(*store, 12));
    EXPECT_EQ(counterValue(c.get(*store), c.field), 12);

    // The counter is a stored row, as another connection reads it.
    const QByteArray sqlText = "SELECT " + QByteArray(c.field) + " FROM tblCounters";
    EXPECT_EQ(count(sqlText.constData()), 12);
}

// The window reads the counter and sends the next number; another program stores that number
// first. The record is kept under the next free number, and LastStoredID names it: the record a
// print offer must show.
TEST_P(Counters, ANumberTakenMeanwhileIsKeptUnderTheNextOneThatLastStoredIDNames) {
    const CounterCase& c = GetParam();
    addPrerequisites(*store);
    ASSERT_TRUE(c.add(*store, 20));
    const QString plain = store->LastStoredID();
    ASSERT_TRUE(plain.endsWith("-20")) << plain.toStdString();
    const QString prefix = plain.chopped(2);

    const qlonglong drawn = counterValue(c.get(*store), c.field) + 1;
    {
        std::unique_ptr<IRecordStore> other = StoreLibrary::Create(folder.path());
        ASSERT_TRUE(c.add(*other, int(drawn)));
    }
    ASSERT_TRUE(c.add(*store, int(drawn)));
    EXPECT_EQ(store->LastStoredID(), prefix + QString::number(drawn + 1));
    const QByteArray sqlText = "SELECT " + QByteArray(c.field) + " FROM tblCounters";
    EXPECT_EQ(count(sqlText.constData()), drawn + 1);
}

namespace {

// Every stored row of the table, each as its cells joined.
QStringList storedRows(sql::Database& db, const QString& table) {
    QStringList rows;
    for (Recordset r = db.query(("SELECT * FROM " + table + " ORDER BY rowid").toUtf8().constData()); !r.eof();
         r.moveNext()) {
        QStringList cells;
        for (const QString& column : r.columns()) {
            const QVariant v = r.value(column);
            cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        rows << cells.join('|');
    }
    return rows;
}

}  // namespace

// The counter steps inside the add's own write: an add whose step fails stores nothing of the
// kind and leaves the counter where it was.
TEST_P(Counters, AnAddWhoseCounterCannotStepStoresNothing) {
    const CounterCase& c = GetParam();
    addPrerequisites(*store);
    const qlonglong base = counterValue(c.get(*store), c.field);
    const int number = 50;  // above every number the prerequisites stored
    sql::Database db = second();
    const QByteArray refuse = "CREATE TRIGGER counter_refused BEFORE UPDATE OF " + QByteArray(c.field) +
                              " ON tblCounters BEGIN SELECT RAISE(ABORT, 'counter refused'); END";
    db.exec(refuse.constData());
    const QStringList records = storedRows(db, c.table);
    const QByteArray counterText = "SELECT " + QByteArray(c.field) + " FROM tblCounters";

    bool stored = false;
    try {
        stored = c.add(*store, number);
    } catch (const RunError&) {
        // The trigger's error passed on: a refusal as good as False.
    }
    EXPECT_FALSE(stored);
    EXPECT_EQ(storedRows(db, c.table), records);
    EXPECT_EQ(db.scalar(counterText.constData()).toLongLong(), base);

    // Once the counter can step again, the same add stores the record and numbers it.
    db.exec("DROP TRIGGER counter_refused");
    ASSERT_TRUE(c.add(*store, number));
    EXPECT_EQ(storedRows(db, c.table).size(), records.size() + 1);
    EXPECT_EQ(db.scalar(counterText.constData()).toLongLong(), number);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, Counters, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CounterCase>& info) {
                             return std::string(info.param.field);
                         });

TEST_F(StoreTest, RefusedSaveDoesNotAdvanceTheCounter) {
    // A unit of a building that does not exist is refused and numbers nothing.
    EXPECT_FALSE(store->AddUnit(unitFieldsAdd("B-9", "U-4"), unitAmounts(), unitCounts()));
    EXPECT_EQ(store->GetNewUnitID().value("NewUnitID").toLongLong(), 0);
    EXPECT_EQ(count("SELECT count(*) FROM tblUnits"), 0);
}

TEST_F(StoreTest, IdentifierOfAnotherFormIsRefused) {
    for (const char* bad : {"", "B-", "B-x", "X-1", "B-01", "B-1 ", "b-1", "B-99999999999", "B-2147483648", "B-0"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(store->AddBuilding(buildingFields(QString::fromLatin1(bad)), 1, 1));
    }
    EXPECT_EQ(count("SELECT count(*) FROM tblBuildings"), 0);
    EXPECT_TRUE(store->AddBuilding(buildingFields("B-2147483647"), 1, 1));
    EXPECT_EQ(store->GetNewBuildingID().value("NewBuildingID").toLongLong(), 2147483647LL);
}
