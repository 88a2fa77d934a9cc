// What the save and delete roads do for every window on them, shown on the building and unit
// windows: text that cannot be stored as typed stops the save at its field, a database that
// another program holds locked fails the save with the input kept for another try, and fails a
// delete with the lock named and nothing deleted.
#include "BuildingFixture.h"

#include "kit/RecordList.h"
#include "property/UnitRecord.h"
#include "store/StoreFixture.h"
#include "kit/modGlobal.h"
#include "support/NamedCase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// Named as the window's class.
struct RoadCase : NamedCase {
    const char* command;
    const char* table;
    bool chooses;       // an update window: its one record is chosen from its list first
    int box;            // the text box the case types into
    const char* label;  // that box's label, as a message names it
};

const RoadCase kCases[] = {
    {"frmAddBuilding", "mnuFileAddBuilding", "tblBuildings", false, 9, "Insured By"},
    {"frmUpdateBuilding", "mnuUtilsUpdateBuildingRecords", "tblBuildings", true, 1, "Building Owner"},
    {"frmAddUnit", "mnuFileAddUnits", "tblUnits", false, UnitRecord::Unit, "Unit Number or Name"},
    {"frmUpdateUnit", "mnuUtilsUpdateUnitRecords", "tblUnits", true, UnitRecord::Phone1, "Manager Office Phone"},
};

class SaveRoad : public BuildingFixture, public ::testing::WithParamInterface<RoadCase> {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        // One building with one unit, so that every window opens and each update window lists one.
        folder->newStore();
        ASSERT_TRUE(Store().AddBuilding(storetest::buildingFields("B-1"), 12000, 24));
        ASSERT_TRUE(Store().AddUnit(storetest::unitFieldsAdd("B-1", "U-1"), storetest::unitAmounts(),
                                    storetest::unitCounts()));
        RecordStore.reset();
    }

    // Opens the case's window and makes a save that would be stored, with `typed` in its box.
    DataWindow* openAndFill(const QString& typed) {
        const RoadCase& c = GetParam();
        DataWindow* w = openByMenu(c.command, c.name);
        if (!w) return nullptr;
        if (c.chooses) {
            auto* list = w->findChild<RecordList*>();
            const QRect row = list->visualRect(list->rows()->index(0, 1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        } else if (QLatin1String(c.table) == QLatin1String("tblBuildings")) {
            type(w, ValidBuildingBoxes());
        } else {
            using namespace UnitRecord;
            w->cboBox(1)->setEditText("Loft");
            const QStringList texts{"2B", "850", "4", "2", "1.5", "2nd", "P-7"};
            for (int b = 0; b < texts.size(); ++b) w->txtBox(b)->setText(texts[b]);
            w->txtBox(RentRate)->setText("650");
            w->txtBox(Deposit)->setText("500.5");
        }
        w->txtBox(c.box)->setText(typed);
        return w;
    }
    void save(DataWindow* w) { QTest::mouseClick(w->cmdSave(), Qt::LeftButton); }
    // Runs the step while another program is in the middle of a save: it holds the write lock.
    void whileAnotherProgramSaves(const std::function<void()>& step) const {
        sql::Database other = folder->openSecondConnection();
        other.exec("BEGIN IMMEDIATE");
        other.exec("UPDATE tblCounters SET NewUnitID = NewUnitID");
        step();
        other.exec("ROLLBACK");
    }
    // The stored rows of the case's table, each "column=value ..." in the table's order.
    QStringList stored() const {
        QStringList rows;
        for (const QVariantMap& row : storedRows(
                 QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(GetParam().table).toUtf8().constData())) {
            QStringList cells;
            for (auto it = row.cbegin(); it != row.cend(); ++it) cells << it.key() + "=" + it.value().toString();
            rows << cells.join(' ');
        }
        return rows;
    }
    // Every field as the window shows it: the texts, the lists' texts and the boxes' checks.
    static QStringList fieldsOf(const DataWindow* w) {
        QStringList shown;
        for (const QLineEdit* box : w->findChildren<QLineEdit*>()) shown << box->objectName() + "=" + box->text();
        for (const QComboBox* list : w->findChildren<QComboBox*>())
            shown << list->objectName() + "=" + list->currentText();
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isCheckable()) shown << b->objectName() + (b->isChecked() ? "=on" : "=off");
        return shown;
    }
};

TEST_P(SaveRoad, TextThatCannotBeStoredAsTypedNamesItsFieldAndStoresNothing) {
    const QStringList before = stored();
    // Half of a character pair, as a broken paste leaves it: it would be stored as "?".
    DataWindow* w = openAndFill(QStringLiteral("North") + QChar(0xD83D) + QStringLiteral("side"));
    ASSERT_NE(w, nullptr);
    boxes->clear();
    save(w);
    ASSERT_EQ(boxes->count(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->last().text,
              QString(GetParam().label) + " contains characters that cannot be stored! Please type them again. ");
    EXPECT_EQ(boxes->last().icon, Msg::Critical);
    EXPECT_EQ(boxes->last().buttons, Msg::OKOnly);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(QApplication::focusWidget(), w->txtBox(GetParam().box));
    EXPECT_EQ(stored(), before);
}

// The wait for the lock lasts some six seconds, as it does for a user.
TEST_P(SaveRoad, ASaveThatFindsTheDatabaseLockedKeepsTheInputForAnotherTry) {
    const QStringList before = stored();
    DataWindow* w = openAndFill(QStringLiteral("Northside"));
    ASSERT_NE(w, nullptr);
    const QStringList typed = fieldsOf(w);
    boxes->clear();
    whileAnotherProgramSaves([&] { save(w); });
    ASSERT_EQ(boxes->count(), 1) << boxes->texts().join(" | ").toStdString();
    const QString text = boxes->last().text;
    EXPECT_TRUE(text.contains("3218 - Another program is using the database file " + folder->databasePath()))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("\n\nYour input is kept, so you can try the save again.")) << text.toStdString();
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(fieldsOf(w), typed);

    // The lock is gone: the same input saves.
    boxes->clear();
    save(w);
    ASSERT_EQ(boxes->count(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->last().icon, Msg::Question) << boxes->last().text.toStdString();
    EXPECT_NE(stored(), before);
}

INSTANTIATE_TEST_SUITE_P(Windows, SaveRoad, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The delete road of the update windows.
class DeleteRoad : public SaveRoad {};

// The wait for the lock lasts some six seconds, as it does for a user.
TEST_P(DeleteRoad, ADeleteThatFindsTheDatabaseLockedNamesTheLockAndDeletesNothing) {
    // The building can go once it has no unit; the unit has no renter.
    if (QLatin1String(GetParam().table) == QLatin1String("tblBuildings"))
        folder->openSecondConnection().exec("DELETE FROM tblUnits");
    const QStringList before = stored();
    DataWindow* w = openAndFill(QStringLiteral("Northside"));
    ASSERT_NE(w, nullptr);
    const QString chosen = w->findChild<QLabel*>("lblID")->text();
    ASSERT_FALSE(chosen.isEmpty());
    boxes->clear();
    whileAnotherProgramSaves([&] { QTest::mouseClick(w->cmdDelete(), Qt::LeftButton); });
    ASSERT_EQ(boxes->count(), 1) << boxes->texts().join(" | ").toStdString();
    const QString text = boxes->last().text;
    EXPECT_TRUE(text.startsWith("Error: 3218 - Another program is using the database file " + folder->databasePath()))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("\n\nNothing was deleted.")) << text.toStdString();
    EXPECT_EQ(boxes->last().icon, Msg::NoIcon);
    EXPECT_EQ(boxes->last().title, "Tenvora");
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->findChild<QLabel*>("lblID")->text(), chosen);

    // The lock is gone: the same delete is made (the emptied list may say so first).
    boxes->clear();
    boxes->answer(Msg::Yes);
    QTest::mouseClick(w->cmdDelete(), Qt::LeftButton);
    ASSERT_FALSE(boxes->empty());
    EXPECT_EQ(boxes->last().title, "Record Removed Successfully") << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(stored().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(UpdateWindows, DeleteRoad, ::testing::Values(kCases[1], kCases[3]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
