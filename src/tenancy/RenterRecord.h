#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The renter record (tblRenters) as the renter windows hand it to the store and read it back
// from the renter list. Everything here works without a window.
namespace RenterRecord {

// ---- columns ----
// The 44 columns of the renter list, in order: RenterID .. MailBox, UnitID.
const QStringList& ColumnNames();
inline constexpr int kColumnCount = 44;
inline constexpr int kPetTypeColumn = 28;
inline constexpr int kBuildingColumn = 29;
inline constexpr int kUnitColumn = 31;
inline constexpr int kMoveInColumn = 32;
inline constexpr int kFirstAmountColumn = 33;  // Deposit .. OtherFee, then Tax, BalDue
inline constexpr int kTaxColumn = 40;
inline constexpr int kBalDueColumn = 41;
inline constexpr int kMailBoxColumn = 42;
inline constexpr int kUnitIdColumn = 43;
// The list keeps the renter's BuildingID as a 45th cell that no column shows.
inline constexpr int kBuildingIdCell = 44;

// ---- the window's text boxes txtBox(0) .. txtBox(29), named after what they hold ----
enum Box {
    LName, FName, MName, Add1, Add2, City, State, Zip, Country, Phone1, SSN,
    DL, DLState, Contact, ContactPhone, ContactAdd1, ContactCity, ContactState, ContactZip,
    ContactCountry, Employer, EmployerPhone, Spouse,
    Deposit, RentRate, PetFee, CreditCheckFee, SetupFee, ParkingFee, OtherFee,
};
inline constexpr int kBoxCount = 30;
inline constexpr int kFirstChargeBox = Deposit;
inline constexpr int kLastChargeBox = OtherFee;
inline constexpr int kChargeCount = 7;
// The date of birth of the update window and the mail boxes of the two windows.
inline constexpr int kUpdateBirthDateBox = 30;
inline constexpr int kAddMailBox = 30;
inline constexpr int kUpdateMailBox = 31;

// ---- the arrays handed to AddRenter, UpdateRenter and DeleteRenter ----
inline constexpr int kFieldCount = 37;
inline constexpr int kAmountCount = 10;
inline constexpr int kIdElement = 31;
inline constexpr int kFullNameElement = 32;
inline constexpr int kUnitIdElement = 33;

// What a renter window holds after its save has trimmed the text boxes.
struct RenterEntry {
    QStringList boxes;       // txtBox(0) .. txtBox(29)
    QString dateOfBirth;     // add: the masked box's text; update: txtBox(30)
    bool married = false;    // chkBox(0) .. chkBox(2)
    bool children = false;
    bool pets = false;
    QString petType;         // the texts of cboBox(0) .. cboBox(3), not trimmed
    QString building;
    QString unitType;
    QString unit;
};

// RenterFields elements 0 to 30 and the full name (32), with the state and province, postal
// codes, countries and driver licence texts in upper case. 31 and 33 to 35 are left empty for
// the layout; 36 is always empty.
QStringList MakeRenterFields(const RenterEntry& entry);
// The add layout: 31 the new identifier, 33 the chosen unit, 34 the mail box (upper case),
// 35 the chosen building.
void SetAddKeys(QStringList& fields, const QString& renterId, const QString& unitId, const QString& mailBox,
                const QString& buildingId);
// The update layout: 31 the renter, 33 the unit, 34 the unit number shown when the renter was
// picked, 35 the mail box (upper case).
void SetUpdateKeys(QStringList& fields, const QString& renterId, const QString& unitId, const QString& unitShown,
                   const QString& mailBox);

// The first name, one blank, the middle name, one blank, the last name: two blanks without a
// middle name.
QString FullName(const QString& first, const QString& middle, const QString& last);

// DeleteRenterKeys: the renter, the unit list's current identifier, an empty text.
QStringList DeleteRenterKeys(const QString& renterId, const QString& unitListId);

// ---- the amounts ----
// RenterAmounts: the seven charges, the tax and the total as their amounts in cents handed to the
// store as floats (Money), 9 always 0. A text that is no number (an empty box, error 13) stays 0;
// an amount of 131,072.00 or more raises 6, so the save ends in its error box.
QList<float> MakeRenterAmounts(const QStringList& charges, const QString& tax, const QString& total);

// ---- identifiers ----
// "R-" and the store's highest renter number plus one, "R-1" while there is none. A counter
// that cannot be read raises its error (the raising form of NextRecordID), so the save ends
// in its error box and no "R-0" is ever made.
QString MakeRenterID();

// ---- dates of birth ----
// The add window's masked text ("12/31/1990") read as month/day/year, whatever the locale.
QDate MaskedBirthDate(const QString& masked);
// A date as the locale writes it (short or long form, two- or four-digit year), or the
// masked form, or the store's yyyy-MM-dd; invalid when none reads it.
QDate ReadDate(const QString& text);

}  // namespace RenterRecord
