/*
 * Seeds the close-out tests through the same store calls the application makes: buildings, units
 * in them, renters in new units of their own, and payments. Each add first draws its identifier
 * from the store's counter. SetUp builds the folder, the business name, the locale, a fixed clock,
 * the counter-answering store override and the message recorder, in that order. TearDown releases
 * them in the opposite order, window first, and clears CounterAnswer. Stored rows are read back
 * through a second connection rather than through the store under test.
 */
#include "CloseOutFixture.h"

#include "platform/Pointer.h"
#include "property/UnitRecord.h"
#include "kit/NextRecordID.h"
#include "kit/modGlobal.h"

#include <QLineEdit>

// Empty by default, so GetNewCloseOutID forwards to the real counter until a test sets an answer.
std::function<Recordset()> CounterStore::CounterAnswer;

Recordset CounterResult(const QVariant& value) {
    // One column named NewCloseOutID and one row; a null QVariant gives a row that holds no value.
    return Recordset({QStringLiteral("NewCloseOutID")}, {{value}});
}

void CloseOutTest::SetUp() {
    folder = std::make_unique<TempAppFolder>();
    CompanySettings.Business = QStringLiteral("Elm Court Rentals");
    savedLocale = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    clock = std::make_unique<FakeClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    store = std::make_unique<StoreOverride<CounterStore>>();
    boxes = std::make_unique<MsgRecorder>();
}

void CloseOutTest::TearDown() {
    window.reset();
    boxes.reset();
    // Cleared before the store override goes, so no answer carries over into a later test's
    // counter.
    CounterStore::CounterAnswer = {};
    store.reset();
    clock.reset();
    folder.reset();
    CompanySettings = {};
    SetScreenPointer(Pointer::Default);
    QLocale::setDefault(savedLocale);
}

QString CloseOutTest::addBuilding(const QString& name) {
    // The next B- identifier is drawn before the add and placed in slot 18. The name goes in slot
    // 0, and the other eighteen of the twenty fields stay empty.
    const QString id = NextRecordIDOrRaise(QStringLiteral("B-"), &IRecordStore::GetNewBuildingID,
                                           QStringLiteral("NewBuildingID"));
    QStringList fields(20);
    fields[0] = name;
    fields[18] = id;
    EXPECT_TRUE(Store().AddBuilding(fields, 12000, 20)) << name.toStdString();
    // Remembered by name, so addRenter reuses a building instead of adding a second one with the
    // same name.
    buildings.insert(name, id);
    return id;
}

QString CloseOutTest::addUnit(const QString& buildingId, const QString& building, const QString& unit) {
    using namespace UnitRecord;
    UnitEntry e;
    e.building = building;
    e.unitType = QStringLiteral("Condo");
    // Seven values starting with the unit name, then seven numbers built from k, then two amounts:
    // sixteen boxes in all.
    e.boxes = QStringList{unit, "850", "4", "2", "1.5", "2nd", "P-7"};
    for (int k = 0; k < 7; ++k) e.boxes << QStringLiteral("555-01%1").arg(k);
    e.boxes << "650" << "500";
    // Only the vacant and in-service flags are set, so every seeded unit starts vacant and in
    // service.
    for (int i = 0; i < kFlagCount; ++i) e.checks << (i == kVacantFlag || i == kInServiceFlag);
    UnitArrays a = MakeUnitArrays(e, Mismatch::Raise);
    const QString id = NextRecordIDOrRaise(QStringLiteral("U-"), &IRecordStore::GetNewUnitID,
                                           QStringLiteral("NewUnitID"));
    // The building and the unit identifier, drawn only just now, go into the arrays already built.
    SetAddKeys(a, buildingId, id);
    EXPECT_TRUE(Store().AddUnit(a.fields, a.amounts, a.counts)) << unit.toStdString();
    return id;
}

SeededRenter CloseOutTest::addRenter(const QString& last, const QString& first, const QString& middle,
                                     float balance, const QString& building, const QString& unit) {
    SeededRenter r;
    // A building already known by name is reused; an unknown name is added first.
    r.buildingId = buildings.contains(building) ? buildings.value(building) : addBuilding(building);
    // Every renter gets a new unit, so two renters never share one, even when both use the default
    // unit name 1A.
    r.unitId = addUnit(r.buildingId, building, unit);
    r.id = NextRecordIDOrRaise(QStringLiteral("R-"), &IRecordStore::GetNewRenterID, QStringLiteral("NewRenterID"));
    QStringList f(37);
    f[0] = last;
    f[1] = first;
    f[2] = middle;
    f[3] = QStringLiteral("12 Elm St");
    f[5] = QStringLiteral("Oakton");
    f[9] = QStringLiteral("555-0100");
    f[23] = QStringLiteral("NO");
    f[28] = building;
    f[29] = QStringLiteral("Condo");
    f[30] = unit;
    f[31] = r.id;
    // First name, two blanks, last name: the same full-name form the add window stores.
    f[32] = first + QStringLiteral("  ") + last;
    f[33] = r.unitId;
    f[34] = QStringLiteral("MB-1");
    f[35] = r.buildingId;
    // The balance sits at positions 0 and 8; with every other amount zero, the renter owes exactly
    // `balance`.
    const QList<float> amounts{balance, 0, 0, 0, 0, 0, 0, 0, balance, 0};
    EXPECT_TRUE(Store().AddRenter(amounts, f, QDate(2025, 9, 1))) << last.toStdString();
    return r;
}

void CloseOutTest::addPayment(const QString& renterId, float balanceAfter) {
    const QString id = NextRecordIDOrRaise(QStringLiteral("P-"), &IRecordStore::GetNewPaymentID,
                                           QStringLiteral("NewPaymentID"));
    QStringList f(17);
    f[12] = QStringLiteral("Cash");
    f[14] = renterId;
    f[15] = id;
    // Fifteen amounts, all zero except the old balance at position 0 and the balance after the
    // payment at position 13.
    QList<float> a(15, 0.0f);
    // The old balance is the renter's as it stands, as the payment window would show it.
    a[0] = folder->openSecondConnection()
               .scalar("SELECT coalesce(BalDue, 0) FROM tblRenters WHERE RenterID = ?", {renterId})
               .toFloat();
    a[13] = balanceAfter;
    EXPECT_TRUE(Store().AddPayment(f, a, QDate(2026, 3, 2)));
}

QVariantMap CloseOutTest::storedRow(const char* sqlText, const QVariantList& params) const {
    Recordset rs = folder->openSecondConnection().query(sqlText, params);
    QVariantMap row;
    // No row gives an empty map, which callers read as no such row.
    if (rs.isEmpty()) return row;
    for (const QString& c : rs.columns()) row.insert(c, rs.value(c));
    return row;
}

qlonglong CloseOutTest::storedCount(const char* sqlText, const QVariantList& params) const {
    return folder->openSecondConnection().scalar(sqlText, params).toLongLong();
}

frmAddCloseOut* CloseOutTest::open() {
    // Each open replaces the unique_ptr's earlier window, deleting it.
    window = std::make_unique<frmAddCloseOut>();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window.get();
}

void CloseOutTest::type(QWidget* field, const QString& text) {
    QTest::keyClicks(field, text);
}

void CloseOutTest::typeValidFields() {
    frmAddCloseOut* w = window.get();
    type(w->txtBox(0), "9 Far Rd");
    // Return after each of the first three boxes moves the focus on. The phone box gets no Return,
    // so the reason box is focused directly before its text is typed.
    QTest::keyClick(w->txtBox(0), Qt::Key_Return);
    type(w->txtBox(1), "Hull");
    QTest::keyClick(w->txtBox(1), Qt::Key_Return);
    type(w->txtBox(2), "qc");
    QTest::keyClick(w->txtBox(2), Qt::Key_Return);
    type(w->txtBox(3), "819-555-0000");
    w->txtBox(4)->setFocus();
    type(w->txtBox(4), "Bought a House");
}
