// The one company row and the authorized users.
#include "store/StoreFixture.h"

using namespace storetest;

namespace {

// GetCompany's 15 columns in order. The first twelve come from the text elements; Terms, LateFee
// and TaxRate come from the number arguments.
const QStringList kCompanyColumns = {"Business", "Owner", "Add1",    "Add2",  "City",        "State",
                                     "Zip",      "Country", "Phone1", "Email", "WebURL", "InsuranceCo",
                                     "Terms",    "LateFee", "TaxRate"};

QStringList companyFields(const QString& business) {
    return {business, "Ada Owner", "1 Main St", "Suite 4", "Ottawa", "ON", "K1A 0B1", "CANADA",
            "613-555-0100", "info@example.org", "www.example.org", "Safe Insurance", QString()};
}

}  // namespace

// The arguments are the tax rate, the late fee and the terms: 0.0525f, 25.5f and 5 land in
// TaxRate, LateFee and Terms.
TEST_F(StoreTest, AddCompanyStoresTheOneRow) {
    EXPECT_TRUE(store->GetCompany().isEmpty());
    ASSERT_TRUE(store->AddCompany(companyFields("Velmora Rentals"), 0.0525f, 25.5f, 5));

    sql::Database db = second();
    const Recordset raw = db.query("SELECT * FROM tblConfig");
    ASSERT_EQ(raw.rowCount(), 1);
    const QStringList sent = companyFields("Velmora Rentals");
    for (int i = 0; i < 12; ++i) EXPECT_EQ(raw.value(kCompanyColumns[i]).toString(), sent[i]) << i;
    EXPECT_EQ(raw.value("Terms").toLongLong(), 5);
    EXPECT_DOUBLE_EQ(raw.value("LateFee").toDouble(), 25.5);
    EXPECT_DOUBLE_EQ(raw.value("TaxRate").toDouble(), 0.0525);  // the typed value, not 0.05249999...

    const Recordset r = store->GetCompany();
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.columns(), kCompanyColumns);
    EXPECT_EQ(r.text("webURL"), "www.example.org");  // names match without regard to case
    EXPECT_EQ(r.value("Terms").typeId(), QMetaType::LongLong);
    // TaxRate comes back as a float whose text is "0.0525", and LateFee's text is "25.5".
    EXPECT_EQ(r.value("TaxRate").typeId(), QMetaType::Float);
    EXPECT_EQ(r.value("TaxRate").toFloat(), 0.0525f);
    EXPECT_EQ(r.text("TaxRate"), "0.0525");
    EXPECT_EQ(r.text("LateFee"), "25.5");
}

// While a company row exists, a second add fails and the first row is kept.
TEST_F(StoreTest, AddCompanyIsRefusedWhileACompanyRowExists) {
    ASSERT_TRUE(store->AddCompany(companyFields("First"), 0.05f, 0, 0));
    EXPECT_FALSE(store->AddCompany(companyFields("Second"), 0.06f, 1, 1));
    sql::Database db = second();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblConfig").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT Business FROM tblConfig").toString(), "First");
}

// The same argument order applies: 0.18 goes to the tax rate, 12.75 to the late fee and -2 to the
// terms, and the table still has one row.
TEST_F(StoreTest, UpdateCompanyRewritesTheRow) {
    ASSERT_TRUE(store->AddCompany(companyFields("First"), 0.05f, 10, 3));
    ASSERT_TRUE(store->UpdateCompany(companyFields("Renamed"), 0.18f, 12.75f, -2));
    sql::Database db = second();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblConfig").toInt(), 1);
    const Recordset r = db.query("SELECT Business, Terms, LateFee, TaxRate FROM tblConfig");
    EXPECT_EQ(r.value("Business").toString(), "Renamed");
    EXPECT_EQ(r.value("Terms").toLongLong(), -2);
    EXPECT_DOUBLE_EQ(r.value("LateFee").toDouble(), 12.75);
    EXPECT_DOUBLE_EQ(r.value("TaxRate").toDouble(), 0.18);
}

// With no row present, UpdateCompany inserts one, and a later AddCompany is then refused.
TEST_F(StoreTest, UpdateCompanyWithoutARowStoresIt) {
    ASSERT_TRUE(store->UpdateCompany(companyFields("Late Start"), 0.07f, 0, 0));
    EXPECT_EQ(count("SELECT count(*) FROM tblConfig WHERE Business = 'Late Start'"), 1);
    EXPECT_FALSE(store->AddCompany(companyFields("Another"), 0, 0, 0));
}

// A two-element list makes AddCompany throw RunError number 9 before anything is stored.
TEST_F(StoreTest, ShortCompanyArrayRaisesSubscriptOutOfRange) {
    try {
        store->AddCompany(QStringList{"Only", "two"}, 0, 0, 0);
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_EQ(count("SELECT count(*) FROM tblConfig"), 0);
}

// Users come back in insertion order, so Zoe comes first even though Adam sorts earlier.
// DeleteUser needs the id and the name of the same row, and deleting a removed user fails.
TEST_F(StoreTest, UsersAreListedAndDeletedByIdAndName) {
    EXPECT_TRUE(store->GetUsers().isEmpty());
    EXPECT_TRUE(store->GetRecordsOfKind(RecordKind::AuthorizedUsers).isEmpty());
    {
        sql::Database db = second();
        db.exec("INSERT INTO tblUsers (UserID, UserName) VALUES ('u7', 'Zoe'), ('u2', 'Adam'), ('u9', 'Mia')");
    }
    Recordset users = store->GetUsers();
    ASSERT_EQ(users.rowCount(), 3);
    EXPECT_EQ(users.text("UserName"), "Zoe");  // in the order they were stored
    EXPECT_EQ(users.text("UserID"), "u7");
    EXPECT_EQ(store->GetRecordsOfKind(RecordKind::AuthorizedUsers).rowCount(), 3);

    EXPECT_FALSE(store->DeleteUser("u2", "Zoe"));  // the name must belong to the id
    EXPECT_FALSE(store->DeleteUser("u5", "Adam"));
    EXPECT_TRUE(store->DeleteUser("u2", "Adam"));
    EXPECT_FALSE(store->DeleteUser("u2", "Adam"));
    EXPECT_EQ(count("SELECT count(*) FROM tblUsers"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM tblUsers WHERE UserID = 'u2'"), 0);
}
