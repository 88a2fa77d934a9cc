/*
 * Implements the shared fixture for the statement and payment window tests. SetUp gives each test
 * a 5 % tax rate and a new store. addRenter seeds a renter through the store, then writes its
 * charges and balance straight into tblRenters. storedRow and storedCount read the results back
 * over a second connection. open, clickRow, enterOnRow and typeInto drive the one open window with
 * QTest.
 */
#include "AccountFixture.h"

#include "accounting/frmAddInvoice.h"
#include "accounting/frmAddPayment.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QLineEdit>

void AccountWindowTest::SetUp() {
    MainWindowFixture::SetUp();
    // The rate is set before any window is opened in a test.
    CompanySettings.TaxRate = 0.05f;
    folder->newStore();
}

void AccountWindowTest::TearDown() {
    // The window is destroyed first, while the base fixture still stands.
    window.reset();
    MainWindowFixture::TearDown();
}

QString AccountWindowTest::addRenter(const SeedRenter& r) {
    // The counter is bumped first, so the first renter is R-1. The same number also gives it the
    // unit "1A" and the unit id U-1.
    const QString id = QStringLiteral("R-%1").arg(++renters);
    // The list has 37 empty fields, and those not set below stay empty.
    QStringList f(37);
    f[0] = r.last;
    f[1] = r.first;
    f[2] = r.middle;
    f[3] = QStringLiteral("%1 Elm Street").arg(renters);
    f[4] = QStringLiteral("Apt %1").arg(renters);
    f[5] = QStringLiteral("Hull");
    f[6] = QStringLiteral("QC");
    f[7] = QStringLiteral("J8Y 3R%1").arg(renters);
    f[8] = QStringLiteral("CANADA");
    f[28] = QStringLiteral("Elm Court");
    f[29] = QStringLiteral("Condo");
    f[30] = QStringLiteral("%1A").arg(renters);
    f[31] = id;
    f[32] = r.first + "  " + r.last;
    // A renter occupies a unit: each seeded renter gets a vacant unit of its own in Elm Court.
    sql::Database db = folder->openSecondConnection();
    // With OR IGNORE, every seed can run this same statement for the shared building B-1.
    db.exec("INSERT OR IGNORE INTO tblBuildings (BuildingID, Building) VALUES ('B-1', 'Elm Court')");
    const QString unitId = QStringLiteral("U-%1").arg(renters);
    db.exec("INSERT INTO tblUnits (UnitID, Building, UnitType, Unit, BuildingID, Vacant, InService)"
            " VALUES (?, 'Elm Court', 'Condo', ?, 'B-1', 'YES', 'YES')",
            {unitId, f[30]});
    f[33] = unitId;
    f[35] = QStringLiteral("B-1");
    // The store is given ten zero amounts. The real charges and balance are written afterwards so
    // that they can be NULL, which a float list cannot carry.
    EXPECT_TRUE(Store().AddRenter(QList<float>(10, 0.0f), f, QDate(2024, 1, 1)));
    // The amounts as the test gives them, NULL included.
    const char* columns[] = {"RentRate", "UtilitiesFee", "PetFee", "ParkingFee",
                             "CreditCheckFee", "SetupFee", "OtherFee", "LateFee"};
    // The column order matches SeedRenter::charges. QList::value returns an empty QVariant past
    // the end, so a shorter list stores NULL in the remaining columns.
    for (int c = 0; c < 8; ++c)
        db.exec(QStringLiteral("UPDATE tblRenters SET %1 = ? WHERE RenterID = ?").arg(columns[c]).toUtf8().constData(),
                {r.charges.value(c), id});
    db.exec("UPDATE tblRenters SET BalDue = ? WHERE RenterID = ?", {r.balance, id});
    return id;
}

QVariantMap AccountWindowTest::storedRow(const char* table, const char* key, const QString& id) const {
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, key);
    Recordset rs = folder->openSecondConnection().query(sql.toUtf8().constData(), {id});
    QVariantMap row;
    // An empty map comes back when no row has that key.
    if (rs.isEmpty()) return row;
    for (const QString& c : rs.columns()) row.insert(c, rs.value(c));
    return row;
}

int AccountWindowTest::storedCount(const char* table) const {
    const QString sql = QStringLiteral("SELECT count(*) FROM %1").arg(table);
    return folder->openSecondConnection().scalar(sql.toUtf8().constData()).toInt();
}

AccountWindow* AccountWindowTest::open(AccountRecord::Kind kind) {
    // A Statement kind opens frmAddInvoice, and every other kind opens frmAddPayment.
    AccountWindow* w = kind == AccountRecord::Kind::Statement ? static_cast<AccountWindow*>(new frmAddInvoice)
                                                              : static_cast<AccountWindow*>(new frmAddPayment);
    // This replaces and deletes any window that was open before.
    window.reset(w);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
}

void AccountWindowTest::clickRow(int row) {
    RecordList* lv = window->lvRenters();
    // The click lands at the centre of the row's first-column cell.
    const QRect rect = lv->visualRect(lv->rows()->index(row, 0));
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, rect.center());
}

void AccountWindowTest::enterOnRow(int row) {
    window->lvRenters()->setFocus();
    // The row is selected, and then Return is pressed: the keyboard path instead of a mouse click.
    window->lvRenters()->selectRow(row);
    QTest::keyClick(window->lvRenters(), Qt::Key_Return);
}

int AccountWindowTest::rowOf(const QString& renterId) const {
    for (int r = 0; r < window->lvRenters()->rowCount(); ++r)
        if (window->lvRenters()->key(r) == renterId) return r;
    // Returns -1 when no row's key equals the id.
    return -1;
}

void AccountWindowTest::press(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void AccountWindowTest::typeInto(QWidget* box, const QString& text) {
    // The box must be a QLineEdit. Select-all followed by Delete empties it through keystrokes.
    auto* edit = qobject_cast<QLineEdit*>(box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}
