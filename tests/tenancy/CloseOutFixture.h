#pragma once

// What the close-out tests share: an application folder with a new database, the business name,
// United States formats, a driven clock, recorded message boxes, buildings, units and renters
// seeded through the store, the stored rows read back through a second connection, and a store
// whose close-out counter can be made to answer or fail as a test needs.

#include "support/Fixtures.h"
#include "support/ForwardingStore.h"
#include "tenancy/frmAddCloseOut.h"

#include <QLocale>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>

// The real store; GetNewCloseOutID answers from CounterAnswer while it is set (a value, a
// null or an error it raises).
class CounterStore : public ForwardingStore {
public:
    using ForwardingStore::ForwardingStore;
    static std::function<Recordset()> CounterAnswer;
    Recordset GetNewCloseOutID() override {
        if (CounterAnswer) {
            ForwardingStore::GetNewCloseOutID();  // logged as asked
            return CounterAnswer();
        }
        return ForwardingStore::GetNewCloseOutID();
    }
};

// A counter result of one row holding `value` (a null QVariant for no value).
Recordset CounterResult(const QVariant& value);

struct SeededRenter {
    QString id;      // "R-1"
    QString unitId;  // "U-1"
    QString buildingId;
};

class CloseOutTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString addBuilding(const QString& name);
    QString addUnit(const QString& buildingId, const QString& building, const QString& unit);
    // A renter through the store, in a new unit of its own; the move-in total is its balance.
    SeededRenter addRenter(const QString& last, const QString& first, const QString& middle, float balance,
                           const QString& building = QStringLiteral("Maple Court"),
                           const QString& unit = QStringLiteral("1A"));
    // A payment through the store that leaves the renter owing `balanceAfter`.
    void addPayment(const QString& renterId, float balanceAfter);

    // Every column of one stored row, by name; empty when there is none.
    QVariantMap storedRow(const char* sqlText, const QVariantList& params = {}) const;
    qlonglong storedCount(const char* sqlText, const QVariantList& params = {}) const;

    frmAddCloseOut* open();
    // Types into a box by keyboard, as a user would.
    static void type(QWidget* field, const QString& text);
    // The five typed fields filled by keyboard, the focus ending on the reason.
    void typeValidFields();

    std::unique_ptr<TempAppFolder> folder;
    std::unique_ptr<StoreOverride<CounterStore>> store;
    std::unique_ptr<FakeClock> clock;
    std::unique_ptr<MsgRecorder> boxes;
    std::unique_ptr<frmAddCloseOut> window;
    QLocale savedLocale;
    QMap<QString, QString> buildings;  // name -> identifier
};
