#pragma once

// What the renter window tests share: the window fixture (an application folder with a new
// database, the business name, United States formats, recorded message boxes), the tax rate,
// buildings and units seeded through the store and the stored rows read back through a second
// connection.

#include "store/IRecordStore.h"
#include "support/Fixtures.h"
#include "support/ForwardingStore.h"
#include "support/WindowFixture.h"
#include "tenancy/RenterWindow.h"

#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// A renter's three check boxes, Married, Children and Pets, as the store is to hold them.
struct RenterFlags {
    bool married = false;
    bool children = false;
    bool pets = false;
};

class RenterTest : public MainWindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A building through the store.
    QString addBuilding(const QString& name);
    // A unit through the store, vacant and in service unless told otherwise.
    QString addUnit(const QString& buildingId, const QString& building, const QString& unit,
                    bool vacant = true, bool inService = true);
    // A renter through the store in unitId (the add layout, every required text filled).
    QString addRenter(const QString& lastName, const QString& unitId, const QString& building,
                      const QString& unit, RenterFlags flags = {});
    // Every column of the stored renter (or unit), by name; empty when there is none.
    QVariantMap storedRenter(const QString& renterId) const;
    QVariantMap storedUnit(const QString& unitId) const;
    int storedRenterCount() const;

    // Shows the window and waits until it is active.
    template <class W>
    W* show(W* w) {
        window.reset(w);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // Every field a save requires, filled with valid texts.
    static void fillValid(RenterWindow* w);

    std::unique_ptr<RenterWindow> window;
};

// The field that shows the focus: a drop-down list whose inner editor holds it counts as the list.
QWidget* FocusedField();
// The texts of a drop-down list's entries.
QStringList Entries(const QComboBox* box);
