#pragma once

// What the unit window tests share beside the window fixture: buildings and units seeded
// through the store, the stored rows read back through a second connection, and a store that
// can be made to fail.

#include "platform/RunError.h"
#include "property/UnitRecord.h"
#include "property/UnitWindow.h"
#include "store/IRecordStore.h"
#include "support/ForwardingStore.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QHash>
#include <QLocale>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// The real store with a log of every call by name; the two tests of a unit that the windows
// make (FindUnitInBuilding, FindOccupiedUnit) can be made to raise instead.
class WatchedStore : public ForwardingStore {
public:
    explicit WatchedStore(std::unique_ptr<IRecordStore> inner, std::shared_ptr<QStringList> log)
        : ForwardingStore(std::move(inner), log), calls(*log), log_(std::move(log)) {}

    const QStringList& calls;
    void fail(const QString& operation, int number, const QString& description) {
        failing_.insert(operation, {number, description});
    }

    Recordset FindUnitInBuilding(const QString& unitNumber, const QString& buildingId) override {
        raiseIfFailing(QStringLiteral("FindUnitInBuilding"));
        return ForwardingStore::FindUnitInBuilding(unitNumber, buildingId);
    }
    Recordset FindOccupiedUnit(const QString& unitId) override {
        raiseIfFailing(QStringLiteral("FindOccupiedUnit"));
        return ForwardingStore::FindOccupiedUnit(unitId);
    }

private:
    void raiseIfFailing(const QString& operation) {
        const auto it = failing_.constFind(operation);
        if (it != failing_.cend()) throw RunError(it->first, it->second);
    }
    std::shared_ptr<QStringList> log_;
    QHash<QString, QPair<int, QString>> failing_;
};

// Puts a watched store in place of the program's record store (windows replace the store when
// they load, so this comes after the window is open).
WatchedStore& WatchTheStore();

class UnitWindowTest : public WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A building through the store; its eight telephones read "<tag> 0" .. "<tag> 7".
    QString addBuilding(const QString& name, const QString& tag);
    // A unit through the store, made as the add window makes one; its telephones read
    // "<unit> phone 0" .. "<unit> phone 6", so they differ from the building's.
    QString addUnit(const QString& buildingId, const QString& building, const QString& unit,
                    const QList<int>& checked = {});
    // Every column of the stored unit, by name; empty when there is none.
    QVariantMap storedUnit(const QString& unitId) const;
    int storedUnitCount() const;

    // Shows the window made by `make` and waits until it is active.
    template <class W>
    W* open() {
        auto* w = new W;
        window.reset(w);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // Valid texts in the sixteen boxes and the unit type (the telephones are left as they are).
    static void fillValid(UnitWindow* w, const QString& unit = QStringLiteral("2b"));

    std::unique_ptr<UnitWindow> window;
};

// The field that shows the focus: a drop-down list whose inner editor holds it counts as the list.
QWidget* FocusedField();
