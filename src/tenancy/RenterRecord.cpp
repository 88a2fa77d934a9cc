/*
 * Turns a renter window's contents into what the store takes. MakeRenterFields fills the 37 field
 * texts except the key places, which SetAddKeys or SetUpdateKeys then fills for its own layout;
 * places 34 and 35 hold different things in the two layouts. MakeRenterAmounts converts the charge
 * texts to floats, and ReadDate and MaskedBirthDate read dates of birth.
 */
#include "tenancy/RenterRecord.h"

#include "platform/Money.h"
#include "platform/RunError.h"
#include "kit/NextRecordID.h"

#include <QLocale>

namespace RenterRecord {

const QStringList& ColumnNames() {
    static const QStringList names{
        "RenterID",    "LName",        "FName",       "MName",       "Add1",         "Add2",
        "City",        "State",        "Zip",         "Country",     "Phone1",       "SSN",
        "DOB",         "DL",           "DLState",     "Contact",     "ContactPhone", "ContactAdd1",
        "ContactCity", "ContactState", "ContactZip",  "ContactCountry", "Employer",  "EmployerPhone",
        "Married",     "Spouse",       "Children",    "Pets",        "PetType",      "Building",
        "UnitType",    "Unit",         "MoveInDate",  "Deposit",     "RentRate",     "PetFee",
        "CreditCheckFee", "SetupFee",  "ParkingFee",  "OtherFee",    "Tax",          "BalDue",
        "MailBox",     "UnitID",
    };
    return names;
}

namespace {

QString flag(bool checked) {
    return checked ? QStringLiteral("YES") : QStringLiteral("NO");
}

}  // namespace

QStringList MakeRenterFields(const RenterEntry& e) {
    // Every place starts empty, so 31 and 33 to 36 stay empty until a key setter runs.
    QStringList f(kFieldCount, QString());
    const auto box = [&](int i) { return e.boxes.value(i); };
    // Boxes LName to SSN map straight to elements 0 to 10.
    for (int i = LName; i <= SSN; ++i) f[i] = box(i);  // elements 0 to 10
    f[11] = e.dateOfBirth;
    // Each box from DL on is shifted one place because element 11 holds the date of birth: DL (box
    // 11) goes to 12, EmployerPhone (21) to 22.
    for (int i = DL; i <= EmployerPhone; ++i) f[i + 1] = box(i);  // elements 12 to 22
    f[23] = flag(e.married);
    f[24] = box(Spouse);
    f[25] = flag(e.children);
    f[26] = flag(e.pets);
    f[27] = e.petType;
    f[28] = e.building;
    f[29] = e.unitType;
    f[30] = e.unit;
    // After the shift these are State, Zip, Country, DL, DLState and the contact's state, postal
    // code and country.
    for (int i : {6, 7, 8, 12, 13, 18, 19, 20}) f[i] = f[i].toUpper();
    // Passed as first, middle, last: "Lena", "", "Moreau" gives "Lena  Moreau".
    f[kFullNameElement] = FullName(f[1], f[2], f[0]);
    return f;
}

void SetAddKeys(QStringList& fields, const QString& renterId, const QString& unitId, const QString& mailBox,
                const QString& buildingId) {
    fields[kIdElement] = renterId;
    fields[kUnitIdElement] = unitId;
    // In the add layout 34 is the mail box and 35 the building; the update layout puts the shown
    // unit at 34 and the mail box at 35.
    fields[34] = mailBox.toUpper();
    fields[35] = buildingId;
}

void SetUpdateKeys(QStringList& fields, const QString& renterId, const QString& unitId, const QString& unitShown,
                   const QString& mailBox) {
    fields[kIdElement] = renterId;
    fields[kUnitIdElement] = unitId;
    fields[34] = unitShown;
    fields[35] = mailBox.toUpper();
}

QString FullName(const QString& first, const QString& middle, const QString& last) {
    return first + QLatin1Char(' ') + middle + QLatin1Char(' ') + last;
}

QStringList DeleteRenterKeys(const QString& renterId, const QString& unitListId) {
    return {renterId, unitListId, QString()};
}

QList<float> MakeRenterAmounts(const QStringList& charges, const QString& tax, const QString& total) {
    // Elements 0 to 6 take the charges, 7 the tax, 8 the total; 9 is never written and stays 0.
    QList<float> amounts(kAmountCount, 0.0f);
    const auto put = [&](int element, const QString& text) {
        try {
            amounts[element] = Money::ToStore(Money::ToCents(text));
        } catch (const RunError& e) {
            // Only a type mismatch leaves the element at 0; any other error, such as 6 for too
            // large an amount, reaches the caller.
            if (e.number() != ErrNo::TypeMismatch) throw;  // 13 lets the step pass
        }
    };
    // A charge missing from a short list is passed as an empty text.
    for (int i = 0; i < kChargeCount; ++i) put(i, charges.value(i));
    put(7, tax);
    put(8, total);
    return amounts;
}

QString MakeRenterID() {
    return NextRecordIDOrRaise(QStringLiteral("R-"), &IRecordStore::GetNewRenterID, QStringLiteral("NewRenterID"));
}

QDate MaskedBirthDate(const QString& masked) {
    // The fixed format reads "12/31/1990" whatever the locale; any other shape gives an invalid
    // date.
    return QDate::fromString(masked, QStringLiteral("MM/dd/yyyy"));
}

QDate ReadDate(const QString& text) {
    const QString t = text.trimmed();
    // A blank text gives an invalid date without trying any format.
    if (t.isEmpty()) return {};
    const QLocale locale;
    QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QString fullYear = shortFormat;
    // A short form with a two-digit year ("M/d/yy") is also tried as "M/d/yyyy", first, so a typed
    // four-digit year is read.
    if (!fullYear.contains(QLatin1String("yyyy"))) fullYear.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    for (const QString& format : {fullYear, shortFormat, locale.dateFormat(QLocale::LongFormat)}) {
        const QDate d = locale.toDate(t, format);
        if (d.isValid()) return d;
    }
    // After the locale forms come the store's yyyy-MM-dd and, last, the masked month/day/year
    // form.
    const QDate iso = QDate::fromString(t, Qt::ISODate);
    if (iso.isValid()) return iso;
    return MaskedBirthDate(t);
}

}  // namespace RenterRecord
