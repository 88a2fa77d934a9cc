#pragma once

// What the building window tests share beside the main-window fixture: valid and failing
// buildings, and the buildings put into and read back from the database.

#include "kit/DataWindow.h"
#include "support/WindowFixture.h"

#include <QLocale>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class QLineEdit;

inline const QString kBusiness = QStringLiteral("Harbor Lane Rentals");

// A complete building as typed into txtBox(0) .. txtBox(19).
QStringList ValidBuildingBoxes();

// One check of ValidateBuilding as a test case: what to type into the box, and the message of
// each window.
struct ValidationCase {
    int box;
    const char* typed;
    const char* addMessage;
    const char* updateMessage;
    bool selects;  // the number checks select the box's text
};
extern const QList<ValidationCase> kValidationCases;
// A valid building with the case's box typed to fail, and every later check's box too: only the
// first failure may be reported.
QStringList TypedToFail(const ValidationCase& c);

inline void PrintTo(const ValidationCase& c, std::ostream* os) {
    *os << "txtBox(" << c.box << ") typed \"" << c.typed << '"';
}

class BuildingFixture : public MainWindowFixture {
protected:
    BuildingFixture() : MainWindowFixture(kBusiness) {}

    // The stored buildings in the store's order, each row the 21 columns by name.
    QList<QVariantMap> storedBuildings() const;
    // Puts a building (and optionally units) into the database through the second connection.
    void seedBuilding(const QString& id, const QStringList& boxes) const;
    void seedUnit(const QString& unitId, const QString& buildingId) const;
    void setBuildingCounter(qint64 value) const;

    static void type(DataWindow* w, const QStringList& boxes);
    static void press(QWidget* w, Qt::Key key);
};
