#pragma once

// A new application folder with its own record store, a second connection for reading back,
// and the arrays the windows hand to the store, filled with values a test can check.

#include "platform/RunError.h"
#include "store/StoreLibrary.h"
#include "store/IRecordStore.h"
#include "support/Fixtures.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace storetest {

// BuildingFields (20): element 0 the name, 18 the id, the others "b<k>".
inline QStringList buildingFields(const QString& id, const QString& name = QStringLiteral("Maple Court")) {
    QStringList f;
    for (int k = 0; k < 20; ++k) f << QStringLiteral("b%1").arg(k);
    f[0] = name;
    f[18] = id;
    f[19] = QString();
    return f;
}

// UnitFields (39) in the add layout: 36 the building, 37 the new unit.
inline QStringList unitFieldsAdd(const QString& buildingId, const QString& unitId,
                                 const QString& number = QStringLiteral("1A"),
                                 const QString& buildingName = QStringLiteral("Maple Court"),
                                 const QString& vacant = QStringLiteral("YES"),
                                 const QString& inService = QStringLiteral("YES")) {
    QStringList f;
    f << buildingName << QStringLiteral("Apartment") << number << QStringLiteral("Second")
      << QStringLiteral("P-12");
    for (int k = 5; k <= 11; ++k) f << QStringLiteral("555-01%1").arg(k, 2, 10, QLatin1Char('0'));
    for (int k = 12; k <= 33; ++k) f << ((k % 2) ? QStringLiteral("YES") : QStringLiteral("NO"));
    f << vacant << inService << buildingId << unitId << QString();
    return f;
}

// The same unit in the update layout: 36 the unit, 37 the building.
inline QStringList unitFieldsUpdate(const QString& unitId, const QString& buildingId,
                                    const QString& number = QStringLiteral("1A"),
                                    const QString& buildingName = QStringLiteral("Maple Court"),
                                    const QString& vacant = QStringLiteral("YES"),
                                    const QString& inService = QStringLiteral("YES")) {
    QStringList f = unitFieldsAdd(buildingId, unitId, number, buildingName, vacant, inService);
    f[36] = unitId;
    f[37] = buildingId;
    return f;
}

inline QList<float> unitAmounts(float rent = 650.0f, float deposit = 325.5f, float baths = 1.5f) {
    return {rent, deposit, baths, 0.0f};
}

inline QList<std::int32_t> unitCounts(std::int32_t sqFeet = 850, std::int32_t rooms = 4, std::int32_t br = 2) {
    return {sqFeet, rooms, br, 0};
}

// RenterFields (37) in the add layout.
inline QStringList renterFieldsAdd(const QString& renterId, const QString& unitId, const QString& buildingId,
                                   const QString& lastName = QStringLiteral("Moreau"),
                                   const QString& unitNumber = QStringLiteral("1A")) {
    QStringList f;
    for (int k = 0; k < 37; ++k) f << QStringLiteral("r%1").arg(k);
    f[0] = lastName;
    f[1] = QStringLiteral("Lena");
    f[2] = QString();
    f[23] = QStringLiteral("NO");
    f[25] = QStringLiteral("YES");
    f[26] = QStringLiteral("NO");
    f[28] = QStringLiteral("Maple Court");
    f[30] = unitNumber;
    f[31] = renterId;
    f[32] = QStringLiteral("Lena  ") + lastName;
    f[33] = unitId;
    f[34] = QStringLiteral("MB-7");
    f[35] = buildingId;
    f[36] = QString();
    return f;
}

// RenterAmounts (10): deposit, rent, pet, credit check, processing, parking, other, tax, total.
inline QList<float> renterAmounts(float tax = 52.5f, float total = 1052.5f) {
    return {300.0f, 650.0f, 25.0f, 15.0f, 10.0f, 20.0f, 5.0f, tax, total, 0.0f};
}

class StoreTest : public ::testing::Test {
protected:
    StoreTest() : store(StoreLibrary::Create(folder.path())) {}

    sql::Database second() const { return folder.openSecondConnection(); }
    qlonglong count(const char* sqlText, const QVariantList& params = {}) const {
        sql::Database db = second();
        return db.scalar(sqlText, params).toLongLong();
    }
    // A building B-1 with unit U-1 ("1A"), vacant and in service, and contractor C-1 for the
    // orders of that unit.
    void addBuildingAndUnit() {
        ASSERT_TRUE(store->AddBuilding(buildingFields(QStringLiteral("B-1")), 12000, 24));
        ASSERT_TRUE(store->AddUnit(unitFieldsAdd(QStringLiteral("B-1"), QStringLiteral("U-1")), unitAmounts(),
                                   unitCounts()));
        QStringList contractor(20);
        contractor[0] = QStringLiteral("Ace Plumbing");
        contractor[18] = QStringLiteral("C-1");
        ASSERT_TRUE(store->AddContractor(contractor));
    }

    TempAppFolder folder;
    std::unique_ptr<IRecordStore> store;
};

}  // namespace storetest
