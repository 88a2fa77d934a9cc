// Opening each building and unit window while a new record store cannot be made: the window
// opens on the store already in place, with its lists filled.
#include "BuildingFixture.h"

#include "kit/Picker.h"
#include "kit/RecordList.h"
#include "property/frmAddBuilding.h"
#include "property/frmAddUnit.h"
#include "property/frmUpdateBuilding.h"
#include "property/frmUpdateUnit.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"

#include <functional>

namespace {

// One row of the parameterised test: the window's name, a factory that makes it, a reader of how
// many rows its list shows after loading, and the count expected. With one building and one unit
// seeded, every window except frmAddBuilding expects 1.
struct LoadCase {
    const char* name;
    std::function<DataWindow*()> make;
    std::function<int(DataWindow*)> listed;  // what the window's lists show after Load
    int wantListed;
};

// googletest calls this to print a case, so failures name the window instead of dumping its bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

const LoadCase kWindows[] = {
    {"frmAddBuilding", [] { return new frmAddBuilding; }, [](DataWindow*) { return 0; }, 0},
    {"frmUpdateBuilding", [] { return new frmUpdateBuilding; },
     [](DataWindow* w) { return static_cast<frmUpdateBuilding*>(w)->lvBuildings()->rowCount(); }, 1},
    {"frmAddUnit", [] { return new frmAddUnit; },
     [](DataWindow* w) { return static_cast<frmAddUnit*>(w)->buildingPicker()->count(); }, 1},
    {"frmUpdateUnit", [] { return new frmUpdateUnit; },
     [](DataWindow* w) { return static_cast<frmUpdateUnit*>(w)->lvUnits()->rowCount(); }, 1},
};

class WindowLoad : public BuildingFixture, public testing::WithParamInterface<LoadCase> {
protected:
    // Clears the store factory before the fixture's own teardown, so the throwing factory does not
    // outlive this test.
    void TearDown() override {
        setStoreFactoryForTesting({});
        BuildingFixture::TearDown();
    }
};

}  // namespace

TEST_P(WindowLoad, AStoreThatCannotBeMadeLeavesThePreviousOneInPlace) {
    const LoadCase& c = GetParam();
    seedBuilding("B-1", ValidBuildingBoxes());
    seedUnit("U-1", "B-1");
    main = std::make_unique<frmMain>();  // the program's store
    // From here on every attempt to make a store throws, so each window must load from the store
    // that frmMain already made.
    setStoreFactoryForTesting([]() -> std::unique_ptr<IRecordStore> {
        throw RunError(429, QStringLiteral("ActiveX component can't create object"));
    });
    DataWindow* w = nullptr;
    // showChild must catch the factory's error, return the window and register it under the name
    // that child() looks up.
    EXPECT_NO_THROW(w = main->showChild(QString::fromLatin1(c.name), c.make));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child(QString::fromLatin1(c.name)), w);
    EXPECT_EQ(c.listed(w), c.wantListed);
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachWindow, WindowLoad, testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });
