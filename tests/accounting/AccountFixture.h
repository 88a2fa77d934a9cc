#pragma once

// What the statement and payment window tests share: the window fixture (an application folder
// with a new database, the business name, United States formats unless a test sets another
// locale, recorded message boxes), a tax rate of 5 %, renters seeded through the store, and the
// stored rows read back through a second connection.

#include "accounting/AccountWindow.h"
#include "support/Fixtures.h"
#include "support/WindowFixture.h"

#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// A renter as the tests seed it: the charges are RentRate, UtilitiesFee, PetFee, ParkingFee,
// CreditCheckFee, SetupFee, OtherFee and LateFee, in the order of the windows' charge boxes;
// a value without a value (QVariant()) is stored as NULL.
struct SeedRenter {
    QString last = QStringLiteral("Moreau");
    QString first = QStringLiteral("Lena");
    QString middle;
    QVariant balance = 120.0;
    QList<QVariant> charges = {500.0, QVariant(), QVariant(), QVariant(), 15.0, 10.0, 5.0, 2.5};
};

class AccountWindowTest : public MainWindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The renter through the store; returns its RenterID ("R-1", "R-2" ...).
    QString addRenter(const SeedRenter& renter = {});
    QVariantMap storedRow(const char* table, const char* key, const QString& id) const;
    QVariantMap storedRenter(const QString& renterId) const { return storedRow("tblRenters", "RenterID", renterId); }
    int storedCount(const char* table) const;

    // Shows the window and waits until it is active.
    AccountWindow* open(AccountRecord::Kind kind);
    void clickRow(int row);
    void enterOnRow(int row);
    int rowOf(const QString& renterId) const;
    // The renter's row chosen by a click.
    void choose(const QString& renterId) { clickRow(rowOf(renterId)); }
    // Presses a button with the mouse, as a user does (the focus goes to it).
    static void press(QWidget* button);
    // Types a text into a box after emptying it.
    static void typeInto(QWidget* box, const QString& text);

    std::unique_ptr<AccountWindow> window;
    int renters = 0;
};

namespace AccountRecord {
// Failure messages name the window, not the parameter's bytes.
inline void PrintTo(Kind kind, std::ostream* os) {
    *os << (kind == Kind::Statement ? "Statement" : "Payment");
}
}  // namespace AccountRecord

// The name of a parameterised case of either window.
inline std::string KindName(AccountRecord::Kind kind) {
    return kind == AccountRecord::Kind::Statement ? "Statement" : "Payment";
}
