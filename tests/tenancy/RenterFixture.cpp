/*
 * Seeds the renter tests' store and reads it back. Buildings, units and renters go in through the
 * store's own add calls, each under the identifier after the one its counter holds, and stored
 * rows come back through a second connection as maps from column to value. SetUp sets the tax rate
 * and makes a new store before anything is seeded, and TearDown destroys the window before the
 * base fixture's teardown runs. The form helpers fill a window's required fields and name the
 * control that holds the focus.
 */
#include "RenterFixture.h"

#include "kit/MaskedDateBox.h"
#include "kit/modGlobal.h"
#include "tenancy/RenterRecord.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

void RenterTest::SetUp() {
    MainWindowFixture::SetUp();
    CompanySettings.TaxRate = 0.0525f;
    folder->newStore();
}

void RenterTest::TearDown() {
    window.reset();
    MainWindowFixture::TearDown();
}

QString RenterTest::addBuilding(const QString& name) {
    const QVariant last = Store().GetNewBuildingID().value(QStringLiteral("NewBuildingID"));
    // A null counter gives B-1, otherwise the number one past it: a counter of 2 gives B-3.
    const QString id = QStringLiteral("B-%1").arg(last.isNull() ? 1 : last.toInt() + 1);
    // Twenty empty texts; only the name at 0 and the identifier at 18 are filled in.
    QStringList fields(20);
    fields[0] = name;
    fields[18] = id;
    EXPECT_TRUE(Store().AddBuilding(fields, 12000, 20)) << name.toStdString();
    return id;
}

QString RenterTest::addUnit(const QString& buildingId, const QString& building, const QString& unit, bool vacant,
                            bool inService) {
    const QVariant last = Store().GetNewUnitID().value(QStringLiteral("NewUnitID"));
    const QString id = QStringLiteral("U-%1").arg(last.isNull() ? 1 : last.toInt() + 1);
    QStringList f(39);
    f[0] = building;
    f[1] = QStringLiteral("Condo");
    f[2] = unit;
    // Texts 12 to 33 are all NO; 34 and 35 carry the vacant and in-service flags, 36 the building
    // key and 37 the unit's own identifier.
    for (int k = 12; k < 34; ++k) f[k] = QStringLiteral("NO");
    f[34] = vacant ? QStringLiteral("YES") : QStringLiteral("NO");
    f[35] = inService ? QStringLiteral("YES") : QStringLiteral("NO");
    f[36] = buildingId;
    f[37] = id;
    EXPECT_TRUE(Store().AddUnit(f, {650, 500, 1, 0}, {850, 4, 2, 0})) << unit.toStdString();
    return id;
}

QString RenterTest::addRenter(const QString& lastName, const QString& unitId, const QString& building,
                              const QString& unit, RenterFlags flags) {
    RenterRecord::RenterEntry e;
    // Every box starts as x so that each required text is filled; the charge boxes are then set to
    // 0, the deposit to 500 and the middle name to empty.
    e.boxes = QStringList(RenterRecord::kBoxCount, QStringLiteral("x"));
    e.boxes[RenterRecord::LName] = lastName;
    e.boxes[RenterRecord::FName] = QStringLiteral("Ada");
    e.boxes[RenterRecord::MName] = QString();
    for (int b = RenterRecord::kFirstChargeBox; b <= RenterRecord::kLastChargeBox; ++b) e.boxes[b] = QStringLiteral("0");
    e.boxes[RenterRecord::Deposit] = QStringLiteral("500");
    e.dateOfBirth = QStringLiteral("12/31/1990");
    e.married = flags.married;
    e.children = flags.children;
    e.pets = flags.pets;
    e.petType = QStringLiteral("Cat");
    e.building = building;
    e.unitType = QStringLiteral("Condo");
    e.unit = unit;
    QStringList f = RenterRecord::MakeRenterFields(e);
    // The identifier is drawn after the fields are made, and SetAddKeys writes it into them
    // together with the unit key and the mail box.
    const QString id = RenterRecord::MakeRenterID();
    RenterRecord::SetAddKeys(f, id, unitId, QStringLiteral("mb-1"), QString());
    EXPECT_TRUE(Store().AddRenter({500, 650, 0, 0, 0, 0, 0, 60, 1210, 0}, f, QDate(2024, 3, 1))) << lastName.toStdString();
    return id;
}

namespace {

QVariantMap rowOf(const TempAppFolder& folder, const char* sql, const QString& id) {
    // The second connection sees only what the store has written where other connections can read
    // it; no row gives an empty map.
    Recordset rs = folder.openSecondConnection().query(sql, {id});
    QVariantMap row;
    if (rs.isEmpty()) return row;
    for (const QString& c : rs.columns()) row.insert(c, rs.value(c));
    return row;
}

}  // namespace

QVariantMap RenterTest::storedRenter(const QString& renterId) const {
    return rowOf(*folder, "SELECT * FROM tblRenters WHERE RenterID = ?", renterId);
}

QVariantMap RenterTest::storedUnit(const QString& unitId) const {
    return rowOf(*folder, "SELECT * FROM tblUnits WHERE UnitID = ?", unitId);
}

int RenterTest::storedRenterCount() const {
    return folder->openSecondConnection().scalar("SELECT COUNT(*) FROM tblRenters").toInt();
}

void RenterTest::fillValid(RenterWindow* w) {
    using namespace RenterRecord;
    const QList<QPair<int, const char*>> texts{
        {LName, "Moreau"}, {FName, "Lena"}, {Add1, "12 Elm St"}, {City, "Hull"}, {State, "qc"},
        {Zip, "j8y 3r5"}, {Country, "canada"}, {Phone1, "819-555-0101"}, {Contact, "Paul Moreau"},
        {ContactPhone, "819-555-0199"}, {Employer, "Acme"}, {EmployerPhone, "819-555-0150"},
    };
    for (const auto& [box, text] : texts) w->txtBox(box)->setText(QString::fromUtf8(text));
    // The add window has the masked birth date; the update window has none, so its birth date goes
    // into a plain text box.
    if (w->mskBox()) w->mskBox()->setMaskedText(QStringLiteral("12/31/1990"));
    else w->txtBox(kUpdateBirthDateBox)->setText(QStringLiteral("12/31/1990"));
    w->cboBox(2)->setEditText(QStringLiteral("Condo"));
}

QWidget* FocusedField() {
    QWidget* f = QApplication::focusWidget();
    while (f && f->parentWidget() && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
    return f;
}

QStringList Entries(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}
