// The kit's record side: fields bound to record columns (shown from a list row, given back in
// the store's order), the check table of a save, and the one load from the store.
#include "kit/DataWindow.h"
#include "kit/FieldCheck.h"
#include "kit/Picker.h"
#include "kit/RecordList.h"
#include "kit/StoreLoad.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

namespace {

// A window of bound fields, one of each format.
class BoundWindow : public DataWindow {
public:
    // Five text fields (indexes 0 to 4), one check box, one edit list and one date field. Notes
    // has no record column, so the row display and fieldTexts leave it out.
    BoundWindow() : DataWindow(QStringLiteral("Bound")) {
        addFields({
            {.label = " Name", .index = 0, .maxLength = 40, .record = "Name"},
            {.label = " State", .index = 1, .record = "State", .format = FieldFormat::Upper},
            {.label = " Rental Rate", .index = 2, .record = "RentRate", .format = FieldFormat::Money},
            {.label = " Rooms", .index = 3, .record = "Rooms", .format = FieldFormat::Count},
            {.label = " Notes", .index = 4},
            {.label = " Vacant", .index = 0, .kind = FieldKind::Check, .record = "Vacant", .format = FieldFormat::Flag},
            {.label = " Unit Type", .index = 0, .kind = FieldKind::EditList, .items = {"Condo", "Loft"},
             .record = "UnitType"},
            {.label = " Move In", .index = 0, .kind = FieldKind::Date, .record = "MoveIn", .format = FieldFormat::Date},
        });
        // A list of seven columns, as many as kColumns.
        list = addList("lvThings", QList<ListColumn>(7, ListColumn{"COL", 60}), 1500);
        addButtons({Button::Save, Button::Clear, Button::Exit});
    }
    RecordList* list;
};

// The same order that shown() returns the fields in, so one list of rows can be compared with it
// directly.
const QStringList kColumns{"Name", "State", "RentRate", "Rooms", "Vacant", "UnitType", "MoveIn"};

class Binding : public WindowFixture {
protected:
    Binding() : WindowFixture(QStringLiteral("Velmora Rentals"), false) {}
    void SetUp() override {
        WindowFixture::SetUp();
        w = std::make_unique<BoundWindow>();
        w->show();
        w->activateWindow();
        // The focus checks below need an active window; if it never becomes active, the test stops
        // here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override {
        w.reset();
        WindowFixture::TearDown();
    }
    // Gives the check box as "checked" or "unchecked", so it compares as text beside the other
    // fields.
    QStringList shown() const {
        return {w->txtBox(0)->text(), w->txtBox(1)->text(), w->txtBox(2)->text(), w->txtBox(3)->text(),
                w->chkBox(0)->isChecked() ? "checked" : "unchecked", w->cboBox(0)->currentText(),
                w->datBox(0)->text()};
    }
    std::unique_ptr<BoundWindow> w;
};

// Shown rows are formatted one way only: Money gets two decimals ("500.5" shows as "500.50"),
// dates read M/D/YYYY from a QDate or an ISO text, null values show empty, "Yes" leaves the box
// unchecked, and Upper leaves "il" as it is.
TEST_F(Binding, AListRowShowsInItsFieldsAsTheirFormatsSay) {
    const QList<QVariantList> rows{
        {"Elm Court", "il", 650.0, 4, "YES", "Loft", QDate(2026, 3, 2)},
        {"Oak Row", QVariant(), "500.5", QVariant(), "Yes", "Castle", "2026-04-01"},
    };
    const QList<QStringList> want{
        {"Elm Court", "il", "650.00", "4", "checked", "Loft", "3/2/2026"},
        {"Oak Row", "", "500.50", "", "unchecked", "Castle", "4/1/2026"},
    };
    Recordset result(kColumns, rows);
    w->list->fill(result, kColumns);
    for (int r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        // Every field is set to something else first, and the check box to the opposite of what
        // the row expects, so each expectation proves that showRow wrote the field.
        for (QLineEdit* box : w->txtBoxes()) box->setText("other");
        w->txtBox(4)->setText("not bound");
        w->chkBox(0)->setChecked(r == 1);
        w->cboBox(0)->setCurrentIndex(0);
        w->datBox(0)->setDate(QDate(2000, 1, 1));
        w->showRow(*w->list, r);
        EXPECT_EQ(shown(), want[r]);
        EXPECT_EQ(w->txtBox(4)->text(), "not bound") << "a field without a column keeps its text";
        // "Castle" is not among the items, so findText gives -1 and the list must show it as
        // edited text with no item chosen.
        EXPECT_EQ(w->cboBox(0)->currentIndex(), w->cboBox(0)->findText(want[r][5]));
    }
    // boxes records the message boxes the fixture caught; no row may raise one.
    EXPECT_TRUE(boxes->empty());
}

TEST_F(Binding, FieldTextsComeInTheOrderAskedAsTheFormatsGiveThemBack) {
    w->txtBox(0)->setText("Elm Court");
    w->txtBox(1)->setText("il");
    w->txtBox(2)->setText("650");
    w->txtBox(3)->setText("4");
    w->chkBox(0)->setChecked(true);
    w->cboBox(0)->setEditText("Castle");
    w->datBox(0)->setDate(QDate(2026, 3, 2));
    // Names give their fields in the order asked; an empty or unknown name gives "". Upper turns
    // "il" into "IL", Money gives back "650" as typed, the flag gives "YES", and the date gives
    // "3/2/2026".
    EXPECT_EQ(w->fieldTexts({"MoveIn", "State", "", "Vacant", "Name", "NoSuchColumn", "UnitType", "RentRate", "Rooms"}),
              (QStringList{"3/2/2026", "IL", "", "YES", "Elm Court", "", "Castle", "650", "4"}));
    w->chkBox(0)->setChecked(false);
    EXPECT_EQ(w->fieldTexts({"vacant"}), QStringList{"NO"}) << "columns are found without regard to letter case";
    EXPECT_EQ(w->txtBox(1)->text(), "il") << "the box keeps what was typed";
}

// length matters only for Rule::Length and is 0 otherwise.
struct RuleCase {
    Rule rule;
    const char* text;
    bool passes;
    int length = 0;
};

TEST_F(Binding, EachRuleAcceptsAndRefusesItsTexts) {
    // Numeric accepts a thousands separator but not trailing words; Date accepts only M/D/YYYY,
    // and a month of 13 fails.
    const RuleCase cases[] = {
        {Rule::NotEmpty, "", false},          {Rule::NotEmpty, "x", true},
        {Rule::Numeric, "", false},           {Rule::Numeric, "1,234.5", true},
        {Rule::Numeric, "12 units", false},   {Rule::NumericOrEmpty, "", true},
        {Rule::NumericOrEmpty, "-3", true},   {Rule::NumericOrEmpty, "abc", false},
        {Rule::Date, "3/2/2026", true},       {Rule::Date, "2026-03-02", false},
        {Rule::Date, "13/45/2026", false},    {Rule::Date, "", false},
        {Rule::Length, "abc", true, 3},       {Rule::Length, "abcd", false, 3},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" rule " + std::to_string(int(c.rule)));
        boxes->clear();
        w->txtBox(0)->setText(QString::fromUtf8(c.text));
        // Focus is put on another box, so a pass can be seen to leave it there and a failure to
        // move it to the checked box.
        w->txtBox(3)->setFocus();
        const bool passed = ValidateInOrder({{w->txtBox(0), c.rule, "Name is wrong! ", Select::Text, c.length}});
        EXPECT_EQ(passed, c.passes);
        if (c.passes) {
            EXPECT_TRUE(boxes->empty());
            EXPECT_EQ(QApplication::focusWidget(), w->txtBox(3));
            continue;
        }
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().text, "Name is wrong! ");
        EXPECT_EQ(boxes->last().icon, Msg::Critical);
        EXPECT_EQ(boxes->last().title, "Tenvora");
        EXPECT_EQ(QApplication::focusWidget(), w->txtBox(0));
        // With Select::Text a failing check selects the whole text of its box.
        EXPECT_EQ(w->txtBox(0)->selectedText(), QString::fromUtf8(c.text));
    }
}

TEST_F(Binding, ChecksStopAtTheFirstFailureAndSelectOnlyWhenTheyAsk) {
    w->txtBox(0)->setText("Elm Court");
    w->txtBox(2)->setText("abc");
    w->txtBox(3)->setText("xyz");
    // The first check passes and the second fails, so the third's message never appears. The
    // second asks for no selection, yet focus still moves to its box.
    const QList<FieldCheck> checks{
        {w->txtBox(0), Rule::NotEmpty, "Name is missing! "},
        {w->txtBox(3), Rule::Numeric, "Rooms must be a number! "},
        {w->txtBox(2), Rule::Numeric, "Rate must be a number! ", Select::Text},
    };
    EXPECT_FALSE(ValidateInOrder(checks));
    EXPECT_EQ(boxes->texts(), QStringList{"Rooms must be a number! "});
    EXPECT_EQ(QApplication::focusWidget(), w->txtBox(3));
    EXPECT_EQ(w->txtBox(3)->selectedText(), "") << "this check does not select";
}

// ---- the load from the store ----

struct LoadCase {
    const char* name;
    std::function<Recordset()> read;
    NoRows noRows;
    // Every case starts from a list that holds one row, so 0 proves the load emptied the list.
    int rows;           // what the list shows afterwards
    const char* box;    // the start of the box's text, or nullptr: no box
    int icon = Msg::NoIcon;
};

TEST_F(Binding, ALoadReleasesTheResultAndRestoresThePointerOnEveryPath) {
    // A failed read or a missing field gives a box starting with the error's number; cases that
    // name no icon expect Msg::NoIcon.
    const LoadCase cases[] = {
        {"rows", [] { return Recordset(kColumns, {{"Elm", "IL"}, {"Oak", "OR"}}); }, {}, 2, nullptr},
        {"no rows, nothing said", [] { return Recordset(kColumns, {}); }, {}, 0, nullptr},
        {"no rows, a notice", [] { return Recordset(kColumns, {}); }, {.notice = "No Thing Records Were Found! "},
         0, "No Thing Records Were Found! ", Msg::Exclamation},
        {"no rows, the missing row", [] { return Recordset(kColumns, {}); }, {.missingRow = true}, 0,
         "3021 - "},
        {"the read fails", []() -> Recordset { throw RunError(3709, "The connection cannot be used"); }, {}, 0,
         "3709 - The connection cannot be used"},
        {"a field the result lacks", [] { return Recordset({"Name"}, {{"Elm"}}); }, {}, 0,
         "3265 - "},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        boxes->clear();
        Recordset before(kColumns, {{"Old", "XX"}});
        w->list->fill(before, kColumns);
        Pointer duringRead = Pointer::Default;
        // The read records the pointer while it runs, to prove it is the hourglass during the read
        // and back to the default afterwards.
        const bool loaded = LoadList(w->list, [&] {
            duringRead = ScreenPointer();
            return c.read();
        }, kColumns, c.noRows);
        // A load counts as done only when rows were shown.
        EXPECT_EQ(loaded, c.rows > 0);
        EXPECT_EQ(duringRead, Pointer::Hourglass);
        EXPECT_EQ(ScreenPointer(), Pointer::Default);
        EXPECT_FALSE(SharedRecordset.has_value()) << "the shared result is released";
        EXPECT_EQ(w->list->rowCount(), c.rows);
        if (!c.box) {
            EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
            continue;
        }
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_TRUE(boxes->last().text.startsWith(QString::fromUtf8(c.box))) << boxes->last().text.toStdString();
        EXPECT_EQ(boxes->last().icon, c.icon);
        EXPECT_EQ(boxes->last().title, "Tenvora");
    }
}

// A load empties the picker before filling it; an empty result leaves it empty, returns false and,
// with missingRow, shows the 3021 box.
TEST_F(Binding, APickerLoadEmptiesThePickerFirst) {
    Picker picker(w->cboBox(0));
    picker.add("Stale");
    EXPECT_TRUE(LoadPicker(&picker, [] { return Recordset({"Building", "BuildingID"}, {{"Elm", "B-1"}}); },
                           "Building", "BuildingID"));
    EXPECT_EQ(picker.count(), 1);
    EXPECT_EQ(w->cboBox(0)->itemText(0), "Elm");
    EXPECT_FALSE(LoadPicker(&picker, [] { return Recordset({"Building", "BuildingID"}, {}); }, "Building",
                            "BuildingID", {.missingRow = true}));
    EXPECT_EQ(picker.count(), 0);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().text.startsWith("3021 - "));
}

}  // namespace
