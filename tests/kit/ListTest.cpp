// The record list: columns, rows from a store result, the choice of a row and the sort rule.

#include "KitTestWindow.h"

#include "kit/Look.h"
#include "platform/Recordset.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

namespace {

// In the store's order: sorting as text puts "100" before "90".
const QList<QVariantList> kStoreRows{
    {"T-1", "Shed", "90", "650"},
    {"T-2", QVariant(), "100", "500.5"},
    {"T-3", "barn", "5", QVariant()},
    {"T-4", "Attic", "100", "80"},
};

// Collects the text of column c for every row in the order the list shows them now, so a sort can
// be checked as one list.
QStringList column(const RecordList* list, int c) {
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r) out << list->cell(r, c);
    return out;
}

// Collects the key kept with each row in the shown order; because each key travels with its row,
// comparing keys shows whole rows moved together.
QStringList keys(const RecordList* list) {
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r) out << list->key(r);
    return out;
}

// Clicks the middle of header section c in the header's own viewport coordinates, so the sort runs
// through the same handling a user's click does.
void clickHeader(RecordList* list, int c) {
    QHeaderView* head = list->header();
    const QPoint at(head->sectionViewportPosition(c) + head->sectionSize(c) / 2, head->height() / 2);
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, at);
}

// Clicks the centre of row r's cell in column 1; row r is taken in the list's current order.
void clickRow(RecordList* list, int r) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->rows()->index(r, 1)).center());
}

}  // namespace

// Column widths are given in points and the list's height in twips, each converted by the kit, so
// the expected pixels follow the screen's conversion.
TEST_F(KitTest, ListHasHeadersWidthsInPointsAlignmentAndWholeRows) {
    open();
    w->LoadList(kStoreRows);
    RecordList* list = w->lvThings;
    EXPECT_EQ(list->objectName(), "lvThings");
    const QStringList headers{"ID", "NAME", "SQ FT", "RATE"};
    const QList<int> widths{Points(40), Points(100), Points(40), Points(50)};
    const QList<Qt::Alignment> aligns{Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(list->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
        EXPECT_EQ(list->header()->sectionSize(c), widths[c]);
        // The alignment role holds flags; only the horizontal bits are compared, so any vertical
        // flag the list adds does not change the result.
        const auto cellAlign = Qt::Alignment(list->model()->index(0, c).data(Qt::TextAlignmentRole).toInt());
        const auto headAlign = Qt::Alignment(list->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(cellAlign & Qt::AlignHorizontal_Mask, aligns[c]);
        EXPECT_EQ(headAlign & Qt::AlignHorizontal_Mask, aligns[c]);
    }
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list->height(), Twips(1905));
    // Rows in the store's order, the key kept with each; a null cell shows empty.
    EXPECT_EQ(keys(list), (QStringList{"T-1", "T-2", "T-3", "T-4"}));
    EXPECT_EQ(column(list, 1), (QStringList{"Shed", "", "barn", "Attic"}));
    EXPECT_EQ(column(list, 3), (QStringList{"650", "500.5", "", "80"}));
    // Four rows were added, so the shared item must point at the fourth, row 3.
    EXPECT_EQ(SharedListItem.row(), 3) << "the last row added";
}

TEST_F(KitTest, ClickOrEnterChoosesARowArrowsOnlyMoveTheHighlight) {
    open();
    w->LoadList(kStoreRows);
    RecordList* list = w->lvThings;
    // Row 2 is T-3, whose Name "barn" and SqFeet "5" fill the first two boxes; the choice also
    // moves the focus to the first box with its text selected.
    clickRow(list, 2);
    EXPECT_EQ(w->lblID->text(), "T-3");
    EXPECT_EQ(w->txtBox(0)->text(), "barn");
    EXPECT_EQ(w->txtBox(1)->text(), "5");
    EXPECT_EQ(QApplication::focusWidget(), w->txtBox(0));
    EXPECT_EQ(w->txtBox(0)->selectedText(), "barn");
    EXPECT_EQ(SharedListItem.row(), 2);

    // Down only moves the highlight to row 3; Return then chooses that highlighted row, T-4.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->selectedRow(), 3);
    EXPECT_EQ(w->lblID->text(), "T-3") << "arrows fill nothing";
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(w->lblID->text(), "T-4");
    EXPECT_EQ(w->txtBox(0)->text(), "Attic");
    // No message box appeared anywhere in the test.
    EXPECT_TRUE(boxes->empty());
}

TEST_F(KitTest, ClickOrEnterInAnEmptyListDoesNothing) {
    open();
    w->txtBox(0)->setText("kept");
    // A click at (20, 20) of an empty list hits no row, and Return chooses nothing, so the typed
    // text and the empty lblID stay.
    QTest::mouseClick(w->lvThings->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    w->lvThings->setFocus();
    QTest::keyClick(w->lvThings, Qt::Key_Return);
    // On failure the message joins the texts of any boxes with "|" to show what was shown.
    EXPECT_TRUE(boxes->empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(w->lblID->text(), "");
    EXPECT_EQ(w->txtBox(0)->text(), "kept");
}

// T-2 is chosen and its first field edited before sorting, so the test can show that sorting
// touches neither the choice nor the fields.
TEST_F(KitTest, SortRuleReversesTheListsOneOrderAndSortsOnceAsText) {
    open();
    w->LoadList(kStoreRows);
    RecordList* list = w->lvThings;
    clickRow(list, 1);  // T-2 chosen
    ASSERT_EQ(w->lblID->text(), "T-2");
    w->txtBox(0)->setText("edited");
    EXPECT_EQ(list->sortOrder(), Qt::AscendingOrder) << "ascending when the window opens";

    // First click: descending, comparing text ("90" > "5" > "100").
    clickHeader(list, 2);
    // SqFeet compared as text, descending: "90" > "5" > "100" = "100"; T-2 and T-4 share "100" and
    // keep their store order, so T-2 lands on row 2 and the highlight goes with it.
    EXPECT_EQ(list->sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(column(list, 2), (QStringList{"90", "5", "100", "100"}));
    EXPECT_EQ(keys(list), (QStringList{"T-1", "T-3", "T-2", "T-4"})) << "equal texts keep their order";
    EXPECT_EQ(list->selectedRow(), 2) << "the highlight follows its row";
    EXPECT_EQ(w->lblID->text(), "T-2") << "a sort leaves the choice and the fields";
    EXPECT_EQ(w->txtBox(0)->text(), "edited");

    // A click on another column goes on alternating: ascending, letter case ignored.
    clickHeader(list, 1);
    // The order flips to ascending and ignores case: T-2's null name sorts first as "", then
    // "Attic" < "barn" < "Shed".
    EXPECT_EQ(column(list, 1), (QStringList{"", "Attic", "barn", "Shed"}));

    // Rows loaded later come in the store's order; the order stays for the next click.
    w->LoadList(kStoreRows);
    // Loading again ignores the sort, but the remembered order (ascending) is flipped by the next
    // click, giving descending keys T-4 to T-1.
    EXPECT_EQ(keys(list), (QStringList{"T-1", "T-2", "T-3", "T-4"}));
    clickHeader(list, 0);
    EXPECT_EQ(keys(list), (QStringList{"T-4", "T-3", "T-2", "T-1"}));
    EXPECT_TRUE(boxes->empty());
}

// The window's formatter writes column 3 as a number with two decimals, so 500.5 shows "500.50";
// other columns use plain text, so 650.0 shows "650".
TEST_F(KitTest, FillWritesCellsAsTheWindowSaysAndKeepsRowsReadBeforeAnError) {
    open();
    RecordList* list = w->lvThings;
    Recordset amounts(kThingFields, {{"T-9", "Loft", 650.0, 500.5}});
    list->fill(amounts, kThingFields,
               [](int c, const QVariant& v) { return c == 3 ? QString::number(v.toDouble(), 'f', 2) : v.toString(); });
    EXPECT_EQ(list->cell(0, 3), "500.50");
    EXPECT_EQ(list->cell(0, 2), "650");

    Recordset result(kThingFields, kStoreRows);
    int error = 0;
    try {
        // The formatter throws when it meets "barn", the name of the third row; the error number
        // reaches the caller and the two rows written before it stay.
        list->fill(result, kThingFields, [](int c, const QVariant& v) {
            if (v.toString() == "barn") throw RunError(13, "Type mismatch");
            return v.toString();
        });
    } catch (const RunError& e) {
        error = e.number();
    }
    EXPECT_EQ(error, 13);
    EXPECT_EQ(keys(list), (QStringList{"T-1", "T-2"}));
}

// 10,000 rows of 20 columns; each row's cells take (r * 7919) % 10007, which does not rise with r,
// so the sort has real work to do.
TEST_F(KitTest, TenThousandRowsOpenAndSortQuickly) {
    QList<QVariantList> rows;
    QStringList fields{"ID"};
    for (int c = 1; c < 20; ++c) fields << QString("F%1").arg(c);
    for (int r = 0; r < 10000; ++r) {
        QVariantList row{QString("U-%1").arg(r)};
        for (int c = 1; c < 20; ++c) row << QString("cell %1 %2").arg((r * 7919) % 10007).arg(c);
        rows << row;
    }
    open();
    QElapsedTimer clock;
    clock.start();
    Recordset result(fields, rows);
    // A list built directly with 20 columns of 60 points each, parented to the window so it closes
    // with it.
    RecordList list(QList<ListColumn>(20, ListColumn{"COL", Points(60)}), w.get());
    list.fill(result, fields);
    list.show();
    QApplication::processEvents();
    // restart() returns the time so far and starts again, so sorted measures only the sort.
    const qint64 opened = clock.restart();
    // The first sort of a fresh list is descending, as the header test shows.
    list.SortListOnColumnClick(1);
    QApplication::processEvents();
    const qint64 sorted = clock.elapsed();
    EXPECT_EQ(list.rowCount(), 10000);
    EXPECT_LT(opened, 1500) << "ms to fill and show";
    EXPECT_LT(sorted, 1500) << "ms to sort";
    // Descending as text: the first row's cell must not be below the last row's.
    EXPECT_GE(list.cell(0, 1), list.cell(9999, 1));
}
