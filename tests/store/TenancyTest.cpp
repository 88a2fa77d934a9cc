// Renters, moves, deletes, close-outs, statements and payments, read back through a second
// connection.
#include "store/StoreFixture.h"

using namespace storetest;

namespace {

// The columns the renter elements go to, 0 to 30.
const char* const kRenterColumns[31] = {
    "LName",   "FName",        "MName",       "Add1",        "Add2",         "City",           "State",
    "Zip",     "Country",      "Phone1",      "SSN",         "DOB",          "DL",             "DLState",
    "Contact", "ContactPhone", "ContactAdd1", "ContactCity", "ContactState", "ContactZip", "ContactCountry",
    "Employer", "EmployerPhone", "Married",   "Spouse",      "Children",     "Pets",           "PetType",
    "Building", "UnitType",    "Unit"};

// Elements 0 to 11 are the placeholders "s0" to "s11", which can be traced to their columns: the
// statement test reads "s3" back as Add1 and "s8" as Country. Element 12 is the renter's full
// name, 13 the renter id, 14 and 15 the statement id, and 16 stays empty.
QStringList statementFields(const QString& id, const QString& renterId) {
    QStringList f;
    for (int k = 0; k < 17; ++k) f << QStringLiteral("s%1").arg(k);
    f[12] = "Lena  Moreau";
    f[13] = renterId;
    // Both slots hold the same id, so InvoiceID and InvoiceNo both come back as that id whichever
    // slot each is read from.
    f[14] = f[15] = id;
    f[16] = QString();
    return f;
}

// Elements 0 to 11 are the placeholders "p0" to "p11". Element 12 is the pay type, 13 the full
// name, 14 the renter id and 15 the payment id, which the payment test reads back as PayID.
// Element 16 is empty.
QStringList paymentFields(const QString& id, const QString& renterId, const QString& payType) {
    QStringList f;
    for (int k = 0; k < 17; ++k) f << QStringLiteral("p%1").arg(k);
    f[12] = payType;
    f[13] = "Lena  Moreau";
    f[14] = renterId;
    f[15] = id;
    f[16] = QString();
    return f;
}

// The base fixture's building B-1, unit U-1 and contractor C-1 are joined by a second vacant,
// in-service unit U-2 ("2B"). The tests that move, let or refuse units need two lettable units.
class Tenancy : public StoreTest {
protected:
    // An ASSERT that fails inside addBuildingAndUnit returns only from that helper, so SetUp still
    // goes on to add U-2. The fatal failure is recorded, though, and gtest then skips the test
    // body.
    void SetUp() override {
        addBuildingAndUnit();
        ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-1", "U-2", "2B"), unitAmounts(), unitCounts()));
    }
    // Reads every column of the renter through the fixture's second connection rather than the
    // store. The result has no row when the id is absent.
    Recordset renterRow(const QString& id) const {
        return second().query("SELECT * FROM tblRenters WHERE RenterID = ?", {id});
    }
    // Only the two columns a letting changes: Vacant ("YES"/"NO") and Renter, the occupant's full
    // name or an empty text.
    Recordset unitRow(const QString& id) const {
        return second().query("SELECT Vacant, Renter FROM tblUnits WHERE UnitID = ?", {id});
    }
};

}  // namespace

// The amounts map as Deposit = element 0 (300), OtherFee = 6 (5), Tax = 7 and BalDue = 8, the
// move-in total. LastPayDate stays NULL until a payment is stored.
TEST_F(Tenancy, AddRenterStoresTheAddLayoutAndOccupiesTheUnit) {
    const QStringList f = renterFieldsAdd("R-1", "U-1", "B-1");
    ASSERT_TRUE(store->AddRenter(renterAmounts(52.5f, 1052.5f), f, QDate(2024, 3, 15)));

    const Recordset r = renterRow("R-1");
    ASSERT_EQ(r.rowCount(), 1);
    // Elements 0 to 30 go in order to the columns in kRenterColumns and are stored as the texts
    // given, so "r11" even lands in DOB. The streamed column name tells which element failed.
    for (int i = 0; i <= 30; ++i) EXPECT_EQ(r.value(kRenterColumns[i]).toString(), f[i]) << kRenterColumns[i];
    EXPECT_EQ(r.value("FullName").toString(), "Lena  Moreau");
    EXPECT_EQ(r.value("UnitID").toString(), "U-1");
    EXPECT_EQ(r.value("MailBox").toString(), "MB-7");
    EXPECT_EQ(r.value("BuildingID").toString(), "B-1");
    // Read raw, the date is ISO text. Read through GetRenters below, it is a QDate.
    EXPECT_EQ(r.value("MoveInDate").toString(), "2024-03-15");
    EXPECT_DOUBLE_EQ(r.value("Deposit").toDouble(), 300.0);
    EXPECT_DOUBLE_EQ(r.value("OtherFee").toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(r.value("Tax").toDouble(), 52.5);
    EXPECT_DOUBLE_EQ(r.value("BalDue").toDouble(), 1052.5);
    EXPECT_TRUE(r.value("LastPayDate").isNull());

    // Letting the unit sets Vacant to "NO" and Renter to element 32, the full name with its two
    // spaces.
    const Recordset u = unitRow("U-1");
    EXPECT_EQ(u.value("Vacant").toString(), "NO");
    EXPECT_EQ(u.value("Renter").toString(), "Lena  Moreau");

    // Read through the store: dates as dates, amounts as 32-bit floats.
    const Recordset list = store->GetRenters();
    ASSERT_EQ(list.rowCount(), 1);
    // GetRenters puts the columns in a fixed order: RenterID first and UnitID at position 43.
    EXPECT_EQ(list.columns().first(), "RenterID");
    EXPECT_EQ(list.columns().at(43), "UnitID");
    EXPECT_EQ(list.value("MoveInDate").toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(list.value("SetUpFee").typeId(), QMetaType::Float);
    // BalDue is typed as a 32-bit float, yet 1052.5 is exact in float and prints without noise.
    EXPECT_EQ(list.text("BalDue"), "1052.5");
    // After R-1 the counter reads 1. The R-41 test reads 41, so the counter follows the number
    // inside the stored id.
    EXPECT_EQ(store->GetNewRenterID().value("NewRenterID").toLongLong(), 1);
}

// A renter gets only a unit the vacant-unit lists would offer, under a number the store has
// not given out; every refusal stores nothing and leaves the counter as it was.
namespace {

// A single refusal case: the name becomes the test's suffix, and the renter id and unit id are the
// ones sent.
struct AddRefusal {
    const char* name;
    const char* renterId;
    const char* unitId;
};

// gtest finds this overload by argument lookup because it sits in the same namespace as
// AddRefusal. Without it, failures would print the struct's raw bytes.
void PrintTo(const AddRefusal& c, std::ostream* os) {
    *os << c.name;
}


class AddRenterRefusal : public Tenancy, public ::testing::WithParamInterface<AddRefusal> {};

}  // namespace

// Before each case R-1 holds U-1, which the LetUnit and NumberTaken cases need, and leaves the
// counter at 1. U-2 stays the one lettable unit.
TEST_P(AddRenterRefusal, StoresNothing) {
    ASSERT_TRUE(store->AddRenter(renterAmounts(), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));
    // U-3 is vacant but out of service, U-4 in service but not vacant.
    ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-1", "U-3", "3C", "Maple Court", "YES", "NO"), unitAmounts(), unitCounts()));
    // The arguments after the ids are the unit number, the building name, vacant and in service,
    // so U-4 is "NO" vacant and "YES" in service.
    ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-1", "U-4", "4D", "Maple Court", "NO", "YES"), unitAmounts(), unitCounts()));
    const AddRefusal& c = GetParam();

    // Each refusal must return false, add no row for that renter and unit, leave the counter at 1
    // and leave U-2 vacant with no renter.
    EXPECT_FALSE(store->AddRenter(renterAmounts(), renterFieldsAdd(c.renterId, c.unitId, "B-1"), QDate(2024, 1, 1)));
    EXPECT_EQ(count("SELECT count(*) FROM tblRenters"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM tblRenters WHERE RenterID = ? AND UnitID = ?", {c.renterId, c.unitId}), 0);
    EXPECT_EQ(store->GetNewRenterID().value("NewRenterID").toLongLong(), 1);
    EXPECT_EQ(unitRow("U-2").value("Vacant").toString(), "YES");
    EXPECT_EQ(unitRow("U-2").value("Renter").toString(), "");
}

// NumberTaken sends the vacant U-2 with the existing id R-1, so only the id is at fault.
// NumberZero sends R-0, a number the store refuses. The name generator yields tests such as
// Cases/AddRenterRefusal.StoresNothing/UnknownUnit.
INSTANTIATE_TEST_SUITE_P(Cases, AddRenterRefusal,
                         ::testing::Values(AddRefusal{"EmptyUnit", "R-2", ""},
                                           AddRefusal{"UnknownUnit", "R-2", "U-8"},
                                           AddRefusal{"LetUnit", "R-2", "U-1"},
                                           AddRefusal{"OutOfService", "R-2", "U-3"},
                                           AddRefusal{"NotVacant", "R-2", "U-4"},
                                           AddRefusal{"NumberZero", "R-0", "U-2"},
                                           AddRefusal{"NumberTaken", "R-1", "U-2"}),
                         [](const ::testing::TestParamInfo<AddRefusal>& info) { return std::string(info.param.name); });

TEST_F(Tenancy, AddRenterLetsAVacantUnitAndTheListsStopOfferingIt) {
    ASSERT_EQ(store->GetVacantUnitsByBuilding("B-1").rowCount(), 2);
    // Element 35 names B-9, which has no units, yet the store takes the building from the unit.
    ASSERT_TRUE(store->AddRenter(renterAmounts(), renterFieldsAdd("R-41", "U-2", "B-9", "Moreau", "2B"), QDate(2024, 1, 1)));
    const Recordset r = renterRow("R-41");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value("UnitID").toString(), "U-2");
    EXPECT_EQ(r.value("BuildingID").toString(), "B-1");  // the unit's own building, not the one sent
    EXPECT_EQ(unitRow("U-2").value("Vacant").toString(), "NO");
    EXPECT_EQ(unitRow("U-2").value("Renter").toString(), "Lena  Moreau");
    // The counter jumps straight to 41, the number in "R-41", not to 2.
    EXPECT_EQ(store->GetNewRenterID().value("NewRenterID").toLongLong(), 41);
    const Recordset vacant = store->GetVacantUnitsByBuilding("B-1");
    ASSERT_EQ(vacant.rowCount(), 1);
    EXPECT_EQ(vacant.value("UnitID").toString(), "U-1");
    // GetVacantUnits covers every building. Only U-1 is left after U-2 is let.
    EXPECT_EQ(store->GetVacantUnits().rowCount(), 1);
}

TEST_F(Tenancy, UpdateRenterMovesToAnotherUnitAndGivesTheOldOneBack) {
    ASSERT_TRUE(store->AddRenter(renterAmounts(), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));
    QStringList f = renterFieldsAdd("R-1", "U-2", "", "Moreau-Roy", "2B");
    f[32] = "Lena  Moreau-Roy";
    f[34] = "1A";  // the unit shown when the renter was chosen
    f[35] = "MB-9";
    // The amounts (tax 1, total 2) are not checked here. Balance handling on update is covered by
    // the KeepsTheBalance test.
    ASSERT_TRUE(store->UpdateRenter(renterAmounts(1, 2), f, QDate(2024, 4, 1)));

    const Recordset r = renterRow("R-1");
    EXPECT_EQ(r.value("LName").toString(), "Moreau-Roy");
    EXPECT_EQ(r.value("Unit").toString(), "2B");
    EXPECT_EQ(r.value("UnitID").toString(), "U-2");
    EXPECT_EQ(r.value("BuildingID").toString(), "B-1");
    EXPECT_EQ(r.value("MailBox").toString(), "MB-9");
    EXPECT_EQ(r.value("MoveInDate").toString(), "2024-04-01");
    // The move frees the old unit (Vacant "YES", empty Renter) and lets the new one under the
    // updated full name from element 32.
    EXPECT_EQ(unitRow("U-1").value("Vacant").toString(), "YES");
    EXPECT_EQ(unitRow("U-1").value("Renter").toString(), "");
    EXPECT_EQ(unitRow("U-2").value("Vacant").toString(), "NO");
    EXPECT_EQ(unitRow("U-2").value("Renter").toString(), "Lena  Moreau-Roy");
    EXPECT_TRUE(store->FindOccupiedUnit("U-1").isEmpty());

    // A move into an occupied unit, or an unknown renter, is refused.
    ASSERT_TRUE(store->AddRenter(renterAmounts(), renterFieldsAdd("R-2", "U-1", "B-1"), QDate(2024, 1, 1)));
    // R-2 now holds U-1, so R-1 cannot move there. The next call names R-7, which does not exist.
    // After both refusals R-1 is still in U-2.
    EXPECT_FALSE(store->UpdateRenter(renterAmounts(), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 4, 1)));
    EXPECT_FALSE(store->UpdateRenter(renterAmounts(), renterFieldsAdd("R-7", "U-2", "B-1"), QDate(2024, 4, 1)));
    EXPECT_EQ(renterRow("R-1").value("UnitID").toString(), "U-2");
}

// The unit the record names comes from element 33 alone: Building and Unit are that unit's,
// whatever number was typed; an empty, unknown or unlettable unit is refused.
TEST_F(Tenancy, UpdateRenterNamesTheUnitByItsIdentifier) {
    ASSERT_TRUE(store->AddRenter(renterAmounts(), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));
    ASSERT_TRUE(store->AddUnit(unitFieldsAdd("B-1", "U-3", "3C", "Maple Court", "YES", "NO"), unitAmounts(), unitCounts()));

    QStringList typed = renterFieldsAdd("R-1", "U-1", "", "Moreau", "9Z");
    typed[28] = "Another Name";
    // The typed unit number "9Z" and building "Another Name" are replaced by U-1's own values,
    // "1A" and "Maple Court".
    ASSERT_TRUE(store->UpdateRenter(renterAmounts(), typed, QDate(2024, 1, 1)));
    Recordset r = renterRow("R-1");
    EXPECT_EQ(r.value("Unit").toString(), "1A");
    EXPECT_EQ(r.value("Building").toString(), "Maple Court");
    EXPECT_EQ(r.value("UnitID").toString(), "U-1");

    // Empty, unknown and out-of-service unit ids are each refused as a whole. The last name
    // "Changed" is not stored either, and U-1 stays occupied.
    for (const char* unitId : {"", "U-8", "U-3"}) {
        SCOPED_TRACE(unitId);
        EXPECT_FALSE(store->UpdateRenter(renterAmounts(), renterFieldsAdd("R-1", unitId, "", "Changed"), QDate(2024, 1, 1)));
        r = renterRow("R-1");
        EXPECT_EQ(r.value("LName").toString(), "Moreau");
        EXPECT_EQ(r.value("UnitID").toString(), "U-1");
        EXPECT_EQ(unitRow("U-1").value("Vacant").toString(), "NO");
    }
    EXPECT_EQ(unitRow("U-3").value("Renter").toString(), "");
}

// A renter's statements and payments each make the balance the accounts': an update then
// leaves BalDue and Tax as they stand.
TEST_F(Tenancy, UpdateRenterKeepsTheBalanceOnceAccountsExist) {
    // The two passes use separate renters and units so that each one starts with no statement or
    // payment.
    for (const bool payment : {false, true}) {
        SCOPED_TRACE(payment ? "a payment and no statement" : "a statement");
        const QString id = payment ? "R-2" : "R-1";
        const QString unit = payment ? "U-2" : "U-1";
        ASSERT_TRUE(store->AddRenter(renterAmounts(50, 1000), renterFieldsAdd(id, unit, "B-1"), QDate(2024, 1, 1)));
        // No account yet: the corrected move-in total is taken.
        ASSERT_TRUE(store->UpdateRenter(renterAmounts(60, 1200), renterFieldsAdd(id, unit, "B-1"), QDate(2024, 1, 1)));
        EXPECT_DOUBLE_EQ(renterRow(id).value("BalDue").toDouble(), 1200.0);
        EXPECT_DOUBLE_EQ(renterRow(id).value("Tax").toDouble(), 60.0);

        if (payment) {
            // Payment amounts have 15 elements: 0 is the old balance, which must match the stored
            // BalDue, and 13 the new balance. Statement amounts have 13: 0 is the old balance and
            // 11 the new one. The renter's BalDue becomes 549 or 651.
            QList<float> amounts(15, 0.0f);
            amounts[0] = 1200.0f;  // the renter's balance as the window showed it
            amounts[13] = 549.0f;
            ASSERT_TRUE(store->AddPayment(paymentFields("P-1", id, "Cash"), amounts, QDate(2024, 2, 5)));
        } else {
            QList<float> amounts(13, 0.0f);
            amounts[0] = 1200.0f;
            amounts[11] = 651.0f;
            ASSERT_TRUE(store->AddInvoice(statementFields("S-1", id), amounts, QDate(2024, 2, 1)));
        }
        const double balance = payment ? 549.0 : 651.0;
        ASSERT_DOUBLE_EQ(renterRow(id).value("BalDue").toDouble(), balance);
        // Once an account exists, total 1500 and tax 75 are ignored: BalDue keeps the account's
        // value and Tax stays 60.
        ASSERT_TRUE(store->UpdateRenter(renterAmounts(75, 1500), renterFieldsAdd(id, unit, "B-1"), QDate(2024, 1, 1)));
        EXPECT_DOUBLE_EQ(renterRow(id).value("BalDue").toDouble(), balance);
        EXPECT_DOUBLE_EQ(renterRow(id).value("Tax").toDouble(), 60.0);
    }
}

TEST_F(Tenancy, DeleteRenterGivesBackItsOwnUnit) {
    ASSERT_TRUE(store->AddRenter(renterAmounts(), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));
    // Element 1 is only where the window's unit list stood; the renter's own unit is freed.
    EXPECT_TRUE(store->DeleteRenter({"R-1", "U-2", ""}));
    EXPECT_EQ(count("SELECT count(*) FROM tblRenters"), 0);
    EXPECT_EQ(unitRow("U-1").value("Vacant").toString(), "YES");
    EXPECT_EQ(unitRow("U-1").value("Renter").toString(), "");
    // A second delete of the same id fails because the row is gone.
    EXPECT_FALSE(store->DeleteRenter({"R-1", "", ""}));
}

TEST_F(Tenancy, CloseOutKeepsTheAccountAndFreesTheUnit) {
    ASSERT_TRUE(store->AddRenter(renterAmounts(10, 125.5f), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));
    QStringList f;
    // The close-out array has 16 elements. The test checks 5 PaidInFull, 8 FwdState (lower-case
    // "qc" kept as typed), 10 Reason, 12 the renter id and 14 the close-out id.
    f << "Moreau" << "Lena" << "" << "Maple Court" << "1A" << "NO" << "9 Far Rd" << "Hull" << "qc"
      << "819-555-0000" << "Moved away" << "U-1" << "R-1" << "B-1" << "CR-1" << "";
    ASSERT_TRUE(store->CloseOutRenter(f, 125.5f, QDate(2024, 6, 30)));

    sql::Database db = second();
    const Recordset c = db.query("SELECT * FROM tblCloseOuts");
    ASSERT_EQ(c.rowCount(), 1);
    EXPECT_EQ(c.value("CloseOutID").toString(), "CR-1");
    EXPECT_EQ(c.value("RenterID").toString(), "R-1");
    EXPECT_EQ(c.value("FwdState").toString(), "qc");  // texts as typed
    EXPECT_EQ(c.value("Reason").toString(), "Moved away");
    EXPECT_EQ(c.value("PaidInFull").toString(), "NO");
    EXPECT_DOUBLE_EQ(c.value("Balance").toDouble(), 125.5);
    EXPECT_EQ(c.value("MoveOutDate").toString(), "2024-06-30");
    // The renter's row moves to tblClosedRenters under the close-out id. SSN "r10" is element 10
    // of the renter fields.
    EXPECT_EQ(db.scalar("SELECT SSN FROM tblClosedRenters WHERE CloseOutID = 'CR-1'").toString(), "r10");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblRenters").toInt(), 0);
    EXPECT_TRUE(store->GetRenters().isEmpty());
    EXPECT_EQ(unitRow("U-1").value("Vacant").toString(), "YES");
    EXPECT_EQ(store->GetNewCloseOutID().value("NewCloseOutID").toLongLong(), 1);

    // The same renter under a fresh id CR-2 is refused, since R-1 is no longer among the open
    // renters.
    f[14] = "CR-2";
    EXPECT_FALSE(store->CloseOutRenter(f, 0, QDate(2024, 6, 30)));  // closed already
}

// The close-out keeps the balance the renter owes as it stands when the account closes: a
// payment saved after the window read its list is in it, whatever balance the window sends.
TEST_F(Tenancy, CloseOutRecordsTheBalanceOwedAtClosing) {
    ASSERT_TRUE(store->AddRenter(renterAmounts(0, 651), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));
    // Element 13 (51.25) becomes the new BalDue as given. 651 less the 600 paid would be 51, so
    // the store does not recompute the balance.
    QList<float> a{651, 650, 0, 0, 0, 0, 0, 1, 0, 651, 0, 651, 600, 51.25f, 0};
    ASSERT_TRUE(store->AddPayment(paymentFields("P-1", "R-1", "Cash"), a, QDate(2024, 2, 5)));
    ASSERT_TRUE(store->AddRenter(renterAmounts(0, 80), renterFieldsAdd("R-2", "U-2", "B-1", "Okafor", "2B"),
                                 QDate(2024, 1, 1)));
    {
        // The braces limit this extra connection to the one update that blanks R-2's balance.
        sql::Database db = second();
        db.exec("UPDATE tblRenters SET BalDue = NULL WHERE RenterID = 'R-2'");
    }

    QStringList f;
    f << "Moreau" << "Lena" << "" << "Maple Court" << "1A" << "NO" << "9 Far Rd" << "Hull" << "QC"
      << "" << "Moved away" << "U-2" << "R-1" << "B-1" << "CR-1" << "";
    // The 651 passed is stale. The close-out must record 51.25, the BalDue at closing.
    ASSERT_TRUE(store->CloseOutRenter(f, 651.0f, QDate(2024, 6, 30)));  // the list still said 651
    // Element 11 named U-2: the renter's own unit U-1 is freed, U-2 keeps its renter.
    EXPECT_EQ(unitRow("U-1").value("Vacant").toString(), "YES");
    EXPECT_EQ(unitRow("U-2").value("Vacant").toString(), "NO");
    EXPECT_EQ(unitRow("U-2").value("Renter").toString(), "Lena  Okafor");
    f[0] = "Okafor";
    f[11] = "U-2";
    f[12] = "R-2";
    f[14] = "CR-2";
    // R-2 is closed with 80 passed but a NULL BalDue, so its close-out must keep NULL rather than
    // 80 or 0.
    ASSERT_TRUE(store->CloseOutRenter(f, 80.0f, QDate(2024, 6, 30)));

    sql::Database db = second();
    const Recordset c = db.query("SELECT c.CloseOutID, c.Balance, k.BalDue FROM tblCloseOuts c"
                                 " JOIN tblClosedRenters k ON k.CloseOutID = c.CloseOutID ORDER BY c.CloseOutID");
    ASSERT_EQ(c.rowCount(), 2);
    EXPECT_DOUBLE_EQ(c.value("Balance").toDouble(), 51.25);
    EXPECT_DOUBLE_EQ(c.value("BalDue").toDouble(), 51.25);
    // Ordered by CloseOutID, the first row is CR-1 and the next one, after moveNext, is CR-2.
    Recordset next = c;
    next.moveNext();
    EXPECT_EQ(next.value("CloseOutID").toString(), "CR-2");
    EXPECT_TRUE(next.value("Balance").isNull()) << "no balance stays no balance";
    EXPECT_TRUE(next.value("BalDue").isNull());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblPayments WHERE RenterID = 'R-1'").toInt(), 1) << "payments stay";
}

TEST_F(Tenancy, StatementStoresItsColumnsAndCarriesTheBalance) {
    ASSERT_TRUE(store->AddRenter(renterAmounts(0, 100), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));
    // Element 9 is the subtotal, 800 = 650+40+25+20+15+10+5+35. Element 11 is 942 = old 100 + 800
    // + tax 42. The test checks only that each element is stored as given and that element 11
    // becomes the renter's BalDue.
    QList<float> a{100, 650, 40, 25, 20, 15, 10, 5, 35, 800, 42, 942, 0};
    ASSERT_TRUE(store->AddInvoice(statementFields("S-1", "R-1"), a, QDate(2024, 2, 1)));

    sql::Database db = second();
    const Recordset s = db.query("SELECT * FROM tblInvoices WHERE InvoiceID = 'S-1'");
    ASSERT_EQ(s.rowCount(), 1);
    EXPECT_EQ(s.value("InvoiceNo").toString(), "S-1");
    EXPECT_EQ(s.value("InvoiceDate").toString(), "2024-02-01");
    EXPECT_EQ(s.value("Renter").toString(), "Lena  Moreau");
    EXPECT_EQ(s.value("Add1").toString(), "s3");
    EXPECT_EQ(s.value("Country").toString(), "s8");
    const char* amountColumns[] = {"OldBal",   "RentRate", "UtilitiesFee", "PetFee",   "ParkingFee", "CreditCheckFee",
                                   "SetupFee", "OtherFee", "LateFee",      "SubTotal", "Tax",        "BalDue"};
    for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(s.value(amountColumns[i]).toDouble(), a[i]) << amountColumns[i];
    EXPECT_DOUBLE_EQ(db.scalar("SELECT BalDue FROM tblRenters WHERE RenterID = 'R-1'").toDouble(), 942.0);
    EXPECT_EQ(store->GetNewInvoiceID().value("NewInvoiceID").toLongLong(), 1);

    // Reusing S-1 and naming the unknown renter R-9 are both refused, so one statement remains.
    EXPECT_FALSE(store->AddInvoice(statementFields("S-1", "R-1"), a, QDate(2024, 2, 1)));  // number taken
    EXPECT_FALSE(store->AddInvoice(statementFields("S-2", "R-9"), a, QDate(2024, 2, 1)));  // no such renter
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblInvoices").toInt(), 1);
}

TEST_F(Tenancy, PaymentStoresItsColumnsAndCarriesTheBalance) {
    ASSERT_TRUE(store->AddRenter(renterAmounts(0, 651), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));
    // Element 7 is OtherFee (1), 11 AmtDue, 12 PayAmount and 13 the new BalDue (0). InvoiceID
    // stays NULL because the payment is tied to no statement.
    QList<float> a{651, 650, 0, 0, 0, 0, 0, 1, 0, 651, 0, 651, 651, 0, 0};
    ASSERT_TRUE(store->AddPayment(paymentFields("P-1", "R-1", "Credit Card"), a, QDate(2024, 2, 5)));

    sql::Database db = second();
    const Recordset p = db.query("SELECT * FROM tblPayments WHERE PayID = 'P-1'");
    ASSERT_EQ(p.rowCount(), 1);
    EXPECT_EQ(p.value("PayType").toString(), "Credit Card");
    EXPECT_EQ(p.value("PayDate").toString(), "2024-02-05");
    EXPECT_EQ(p.value("Renter").toString(), "Lena  Moreau");
    EXPECT_TRUE(p.value("InvoiceID").isNull());
    EXPECT_DOUBLE_EQ(p.value("OldBal").toDouble(), 651.0);
    EXPECT_DOUBLE_EQ(p.value("OtherFee").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(p.value("AmtDue").toDouble(), 651.0);
    EXPECT_DOUBLE_EQ(p.value("PayAmount").toDouble(), 651.0);
    EXPECT_DOUBLE_EQ(p.value("BalDue").toDouble(), 0.0);
    const Recordset r = db.query("SELECT BalDue, LastPayDate FROM tblRenters WHERE RenterID = 'R-1'");
    EXPECT_DOUBLE_EQ(r.value("BalDue").toDouble(), 0.0);
    // A payment also stamps LastPayDate with the pay date. GetRenters returns it as a QDate.
    EXPECT_EQ(r.value("LastPayDate").toString(), "2024-02-05");
    EXPECT_EQ(store->GetRenters().value("LastPayDate").toDate(), QDate(2024, 2, 5));
    // R-1, the only renter, now owes 0, so the balance-due list is empty.
    EXPECT_TRUE(store->GetRecordsOfKind(RecordKind::BalanceDue).isEmpty());

    EXPECT_FALSE(store->AddPayment(paymentFields("P-2", "R-9", "Cash"), a, QDate(2024, 2, 5)));
    EXPECT_EQ(store->GetNewPaymentID().value("NewPaymentID").toLongLong(), 1);
}

// The old balance a window hands over must still be the renter's BalDue to the cent; otherwise
// the record is refused and nothing changes, so a balance stored meanwhile is never lost.
TEST_F(Tenancy, StaleOldBalanceIsRefused) {
    // Every case is tried twice, as a statement and as a payment. An accepted save sets BalDue to
    // 7, the new-balance element. A refused one leaves BalDue and the record count untouched.
    ASSERT_TRUE(store->AddRenter(renterAmounts(0, 100), renterFieldsAdd("R-1", "U-1", "B-1"), QDate(2024, 1, 1)));
    struct Case {
        const char* name;
        QVariant storedBalance;  // tblRenters.BalDue before the save
        float oldBalance;        // amounts element 0
        bool stored;
    };
    // The comparison is to the cent. 645.004 counts as 645.00, and 1052.4375 rounds to 1052.44,
    // which matches the float 1052.44f, itself about 1052.43994. NULL matches only 0.
    const Case cases[] = {
        {"the same balance", 645.0, 645.0f, true},
        {"the same to the cent", 645.004, 645.0f, true},
        {"a half cent shown rounded up", 1052.4375, 1052.44f, true},
        {"no balance counts as 0", QVariant(), 0.0f, true},
        {"a cent less", 645.0, 644.99f, false},
        {"a statement stored meanwhile", 645.0, 120.0f, false},
        {"no balance against an amount", QVariant(), 5.0f, false},
        {"a negative balance", -49.0, -49.0f, true},
    };
    // Each attempt gets its own id (P-n or S-n with a shared n), so a "number taken" refusal can
    // never hide the balance check.
    int number = 0;
    for (const Case& c : cases) {
        for (const bool payment : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (payment ? " (payment)" : " (statement)"));
            // The balance is reset on every attempt because an accepted save leaves it at 7.
            second().exec("UPDATE tblRenters SET BalDue = ? WHERE RenterID = 'R-1'", {c.storedBalance});
            ++number;
            bool answer = false;
            if (payment) {
                QList<float> a(15, 0.0f);
                a[0] = c.oldBalance;
                a[13] = 7.0f;
                answer = store->AddPayment(paymentFields(QStringLiteral("P-%1").arg(number), "R-1", "Cash"), a,
                                           QDate(2024, 2, 5));
            } else {
                QList<float> a(13, 0.0f);
                a[0] = c.oldBalance;
                a[11] = 7.0f;
                answer = store->AddInvoice(statementFields(QStringLiteral("S-%1").arg(number), "R-1"), a,
                                           QDate(2024, 2, 1));
            }
            EXPECT_EQ(answer, c.stored);
            sql::Database db = second();
            const QVariant balance = db.scalar("SELECT BalDue FROM tblRenters WHERE RenterID = 'R-1'");
            // Counts only the record with the id just tried, so earlier accepted records do not
            // count.
            const qlonglong records =
                db.scalar(payment ? "SELECT count(*) FROM tblPayments WHERE PayID = ?"
                                  : "SELECT count(*) FROM tblInvoices WHERE InvoiceID = ?",
                          {QString::fromLatin1(payment ? "P-%1" : "S-%1").arg(number)})
                    .toLongLong();
            if (c.stored) {
                EXPECT_DOUBLE_EQ(balance.toDouble(), 7.0);
                EXPECT_EQ(records, 1);
            } else {
                // A refused save must leave a NULL balance NULL, not turn it into 0.
                if (c.storedBalance.isNull()) EXPECT_TRUE(balance.isNull());
                else EXPECT_DOUBLE_EQ(balance.toDouble(), c.storedBalance.toDouble());
                EXPECT_EQ(records, 0);
            }
        }
    }
}
