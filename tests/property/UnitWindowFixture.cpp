/*
 * Seeds buildings and units through the program's store and reads stored units back over a second
 * connection. It can also put a logging, failing store in front of the record store. Units are
 * made with the same MakeUnitArrays and SetAddKeys calls as the add window, so seeded rows take
 * the same shape as saved ones. Each test starts with a new store and destroys its window before
 * the base fixture tears down.
 */
#include "UnitWindowFixture.h"

#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QComboBox>
#include <QLineEdit>

using namespace UnitRecord;

WatchedStore& WatchTheStore() {
    // The current record store is moved into the wrapper, which forwards to it and writes each
    // call into a fresh shared log.
    auto watched = std::make_unique<WatchedStore>(std::move(RecordStore), std::make_shared<QStringList>());
    // The reference is taken before the pointer is moved, because the pointer is empty afterwards.
    // The reference stays valid for as long as RecordStore owns the wrapper.
    WatchedStore& store = *watched;
    RecordStore = std::move(watched);
    return store;
}

void UnitWindowTest::SetUp() {
    WindowFixture::SetUp();
    folder->newStore();
}

void UnitWindowTest::TearDown() {
    // The window is destroyed before the base teardown runs.
    window.reset();
    WindowFixture::TearDown();
}

QString UnitWindowTest::addBuilding(const QString& name, const QString& tag) {
    const QVariant last = Store().GetNewBuildingID().value(QStringLiteral("NewBuildingID"));
    // This numbers the same way as the program's identifiers: a null counter gives "B-1", and a
    // counter of 3 gives "B-4".
    const QString id = QStringLiteral("B-%1").arg(last.isNull() ? 1 : last.toInt() + 1);
    QStringList fields(20);
    fields[0] = name;
    // Elements 10 to 17 hold the eight telephones, element 18 the identifier, and element 19 stays
    // empty. The two numbers go to AddBuilding separately.
    for (int k = 0; k < 8; ++k) fields[10 + k] = QStringLiteral("%1 %2").arg(tag).arg(k);
    fields[18] = id;
    EXPECT_TRUE(Store().AddBuilding(fields, 12000, 20)) << name.toStdString();
    return id;
}

QString UnitWindowTest::addUnit(const QString& buildingId, const QString& building, const QString& unit,
                                const QList<int>& checked) {
    UnitEntry e;
    e.building = building;
    e.unitType = QStringLiteral("Condo");
    e.boxes = QStringList{unit, "850", "4", "2", "1.5", "2nd", "P-7"};
    // Seven telephones follow the first seven boxes, then rent and deposit come last, which makes
    // sixteen boxes in box order.
    for (int k = 0; k < 7; ++k) e.boxes << QStringLiteral("%1 phone %2").arg(unit).arg(k);
    e.boxes << "650" << "500.5";
    for (int i = 0; i < kFlagCount; ++i) e.checks << checked.contains(i);
    UnitArrays a = MakeUnitArrays(e, Mismatch::Raise);
    // The unit identifier is taken from the store's counter in the same way the add window takes
    // it.
    const QString id = MakeUnitID();
    SetAddKeys(a, buildingId, id);
    EXPECT_TRUE(Store().AddUnit(a.fields, a.amounts, a.counts)) << unit.toStdString();
    return id;
}

QVariantMap UnitWindowTest::storedUnit(const QString& unitId) const {
    Recordset rs = folder->openSecondConnection().query("SELECT * FROM tblUnits WHERE UnitID = ?", {unitId});
    QVariantMap row;
    // A unit that is not found gives an empty map, which tests can check for directly.
    if (rs.isEmpty()) return row;
    for (const QString& c : rs.columns()) row.insert(c, rs.value(c));
    return row;
}

int UnitWindowTest::storedUnitCount() const {
    return folder->openSecondConnection().scalar("SELECT COUNT(*) FROM tblUnits").toInt();
}

void UnitWindowTest::fillValid(UnitWindow* w, const QString& unit) {
    w->cboBox(1)->setEditText(QStringLiteral("Loft"));
    const QStringList texts{unit, "850", "4", "2", "1.5", "2nd", "P-7"};
    for (int b = 0; b < texts.size(); ++b) w->txtBox(b)->setText(texts[b]);
    w->txtBox(RentRate)->setText(QStringLiteral("650"));
    w->txtBox(Deposit)->setText(QStringLiteral("500.5"));
}

QWidget* FocusedField() {
    QWidget* f = QApplication::focusWidget();
    while (f && f->parentWidget() && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
    return f;
}
