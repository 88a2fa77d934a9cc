#pragma once

// A small data window built with the kit the way the program's windows are: a field table, a
// list, a picker, a hidden lblID, the button row and its own handlers.

#include "kit/DataWindow.h"
#include "kit/Picker.h"
#include "kit/RecordList.h"
#include "platform/Recordset.h"
#include "platform/RunError.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QLocale>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

class KitTestWindow : public DataWindow {
    Q_OBJECT
public:
    explicit KitTestWindow(bool selectOnArrival = false);

    RecordList* lvThings = nullptr;
    QLabel* lblID = nullptr;
    Picker* buildings = nullptr;  // cboBox(0) with the hidden cboBox(2)
    Picker* unitTypes = nullptr;  // cboBox(1), editable, no hidden list
    QList<int> buildingChoices;         // every run of the building choice, with its position
    QStringList phonesShown;            // what the building choice copied in, one per run

    // What the store answers to a save: true, false, or an error raised.
    std::function<bool()> store = [] { return true; };
    int saves = 0;
    // The texts of the thing's save; a test adds the road's options.
    SaveRoad road{.refused = "Thing Record was NOT Saved! ",
                  .done = "Thing Record Saved! ",
                  .another = "Do you want to add another Thing record? "};
    int reloads = 0;

    void LoadList(const QList<QVariantList>& rows);
    void lvThings_Choose(int row);

protected:
    void onSave() override;
    void onDelete() override;
    void onReload() override { ++reloads; }
    void onClear() override;

private:
    bool ValidateThing();
};

// The window fixture (an application folder without a database) with the two pictures of its
// own, and the window shown and active.
class KitTest : public WindowFixture {
protected:
    KitTest() : WindowFixture(QStringLiteral("Velmora Rentals"), false) {}
    void SetUp() override;
    void TearDown() override;
    void open(bool selectOnArrival = false);
    static void writeIcon(const QString& path, const QColor& color);

    std::unique_ptr<KitTestWindow> w;
};

inline const QStringList kThingFields{"ThingID", "Name", "SqFeet", "Rate"};
