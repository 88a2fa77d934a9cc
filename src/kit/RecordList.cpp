/*
 * A list of records in two parts: RecordListModel holds the rows, and RecordList is the view over
 * it. A row is either ready texts (setRows, texts_ true) or a result row's raw values read through
 * the at_ column map (setResultRows, texts_ false); cellText reads both kinds, so the view,
 * sorting and row() use a single path. fill chooses the kind: with no text function it shares the
 * result's rows, otherwise it builds texts row by row. A header click reverses the list's one sort
 * order and calls sortOnce, which moves keys_, values_ and texts_ together. The mouse and key
 * handlers keep a row highlighted and emit chosen.
 */
#include "kit/RecordList.h"

#include "platform/Numbers.h"
#include "platform/Pointer.h"
#include "platform/Recordset.h"
#include "kit/modGlobal.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <numeric>

QString ValueText(const QVariant& value) {
    if (value.isNull()) return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Doubles go through Num::DoubleText. Integer types are widened to long long so they print
        // without a decimal part, and every other type uses QVariant's own text.
        return Num::DoubleText(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    default:
        return value.toString();
    }
}

RecordListModel::RecordListModel(QList<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: an index with a parent has no rows or columns below it.
    return parent.isValid() ? 0 : int(values_.size());
}

int RecordListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QString RecordListModel::cellText(int r, int column) const {
    // An unknown row or a negative column reads as an empty cell.
    if (r < 0 || r >= values_.size() || column < 0) return QString();
    const QVariantList& values = values_.at(r);
    // A text row holds its cells in list-column order, and value() gives an empty text past the
    // last cell.
    if (texts_.at(r)) return values.value(column).toString();
    // With at_ = {2, -1}, column 0 shows value 2, column 1 is empty, and column 5 maps to -1 and
    // is empty too.
    const int at = at_.isEmpty() ? column : at_.value(column, -1);
    if (at < 0 || at >= values.size()) return QString();
    return ValueText(values.at(at));
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= values_.size()) return {};
    if (role == Qt::DisplayRole) return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(columns_.value(index.column()).align | Qt::AlignVCenter);
    return {};
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size()) return {};
    if (role == Qt::DisplayRole) return columns_.at(section).header;
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(columns_.at(section).align | Qt::AlignVCenter);
    return {};
}

void RecordListModel::clear() {
    // An empty model is not reset, which spares the views a reset that changes nothing.
    if (values_.isEmpty()) return;
    beginResetModel();
    keys_.clear();
    values_.clear();
    texts_.clear();
    endResetModel();
}

void RecordListModel::setRows(QList<Row> rows) {
    beginResetModel();
    keys_.clear();
    values_.clear();
    texts_.clear();
    // Clearing fields_ and at_ makes fieldColumn return -1 for text rows.
    fields_.clear();
    at_.clear();
    for (Row& row : rows) {
        keys_.append(std::move(row.key));
        values_.append(QVariantList(row.cells.cbegin(), row.cells.cend()));
        texts_.append(true);
    }
    endResetModel();
}

RecordListModel::Row RecordListModel::row(int r) const {
    // The cells are rebuilt through cellText for each column, so the Row has one cell per column
    // for either kind of row.
    Row out{key(r), {}};
    for (int c = 0; c < columns_.size(); ++c) out.cells << cellText(r, c);
    return out;
}

void RecordListModel::setResultRows(const QList<QVariantList>& rows, QList<int> fieldAt, const QStringList& fields) {
    beginResetModel();
    values_ = rows;  // shared with the result: no cell is copied
    at_ = std::move(fieldAt);
    fields_ = fields;
    // All rows are raw values here, read through at_ when shown.
    texts_ = QList<bool>(values_.size(), false);
    keys_.clear();
    keys_.reserve(values_.size());
    // Each key is column 0's text, computed once at load time.
    for (int r = 0; r < values_.size(); ++r) keys_.append(cellText(r, 0));
    endResetModel();
}

int RecordListModel::fieldColumn(const QString& field) const {
    for (int c = 0; c < fields_.size(); ++c)
        if (fields_.at(c).compare(field, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

void RecordListModel::sortOnce(int column, Qt::SortOrder order) {
    // Fewer than two rows, or an unknown column, leave the order alone and emit no layout signals.
    if (column < 0 || column >= columns_.size() || values_.size() < 2) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    // Each row's text of the column is made once for the whole sort.
    QStringList text;
    text.reserve(values_.size());
    for (int r = 0; r < values_.size(); ++r) text.append(cellText(r, column));

    QList<int> order_of(values_.size());  // new position -> old row
    std::iota(order_of.begin(), order_of.end(), 0);
    // stable_sort keeps tied texts in their old order: texts "b", "A", "a" sort ascending to rows
    // 1, 2, 0, because "A" and "a" compare equal.
    std::stable_sort(order_of.begin(), order_of.end(), [&](int a, int b) {
        const int c = QString::compare(text.at(a), text.at(b), Qt::CaseInsensitive);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });

    QList<int> newRowOf(values_.size());  // old row -> new position
    QStringList keys;
    QList<QVariantList> values;
    QList<bool> texts;
    keys.reserve(values_.size());
    values.reserve(values_.size());
    texts.reserve(values_.size());
    for (int pos = 0; pos < order_of.size(); ++pos) {
        const int old = order_of[pos];
        // newRowOf is the inverse of order_of; for order_of [1, 2, 0] it becomes [2, 0, 1].
        newRowOf[old] = pos;
        // The three lists are moved in the same order, so each key stays with its values and its
        // kind.
        keys.append(std::move(keys_[old]));
        values.append(std::move(values_[old]));
        texts.append(texts_[old]);
    }
    keys_ = std::move(keys);
    values_ = std::move(values);
    texts_ = std::move(texts);

    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    // Persistent indexes, such as the selection and the current row, are moved to the new
    // positions of their rows.
    for (const QModelIndex& i : before) after << index(newRowOf.value(i.row()), i.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

RecordList::RecordList(const QList<ListColumn>& columns, QWidget* parent)
    : QTreeView(parent), model_(new RecordListModel(columns, this)) {
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view's own sorting stays off; header clicks sort once through SortListOnColumnClick.
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QHeaderView* head = header();
    head->setSectionsClickable(true);
    head->setSortIndicatorShown(false);
    head->setStretchLastSection(false);
    head->setSectionsMovable(false);
    head->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].width > 0) head->resizeSection(c, columns[c].width);
    connect(head, &QHeaderView::sectionClicked, this, &RecordList::SortListOnColumnClick);
}

int RecordList::fill(Recordset& result, const QStringList& fields, const CellText& text) {
    const auto publish = [&] {
        if (model_->rowCount() == 0) return;
        // SharedListItem ends on the last row, while the first row becomes current and selected.
        SharedListItem = model_->index(model_->rowCount() - 1, 0);
        selectionModel()->setCurrentIndex(model_->index(0, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    // The fields are found by name once; a name the result lacks still raises on its first row.
    QList<int> at;
    // A negative index marks a field name the result does not have.
    for (const QString& f : fields) at << result.columnIndex(f);
    if (!result.isEmpty()) {
        result.moveFirst();
        for (int c = 0; c < fields.size(); ++c)
            if (at[c] < 0) result.value(fields[c]);
    }
    if (!text) {
        // The list keeps the result's rows and writes each cell when it is shown.
        model_->setResultRows(result.rows(), at, fields);
        while (!result.eof()) result.moveNext();
        // By now the result has been walked to its end, the same position the row-by-row path
        // leaves it at.
        publish();
        return model_->rowCount();
    }

    QList<RecordListModel::Row> rows;
    // keep runs on success and on error alike, so rows read before a failure stay in the list with
    // the first one highlighted.
    const auto keep = [&] {
        model_->setRows(std::move(rows));
        publish();
    };
    try {
        while (!result.eof()) {
            RecordListModel::Row row;
            row.cells.reserve(fields.size());
            for (int c = 0; c < fields.size(); ++c) {
                const QVariant value = result.value(at[c]);
                // A value with no content becomes an empty cell without calling text.
                if (value.isNull()) row.cells << QString();
                else row.cells << text(c, value);
            }
            // With no fields a row has no cells, and its key is empty.
            row.key = row.cells.value(0);
            rows.append(std::move(row));
            result.moveNext();
        }
    } catch (...) {
        keep();
        // The rows are kept first, then the original exception goes on to the caller.
        throw;
    }
    keep();
    return model_->rowCount();
}

int RecordList::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    // Single selection leaves at most one selected row.
    return rows.isEmpty() ? -1 : rows.first().row();
}

QModelIndex RecordList::selectedItem() const {
    const int r = selectedRow();
    return r < 0 ? QModelIndex() : model_->index(r, 0);
}

void RecordList::selectRow(int row) {
    const QModelIndex i = model_->index(row, 0);
    // A row outside the list changes nothing.
    if (!i.isValid()) return;
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
}

void RecordList::SortListOnColumnClick(int column) {
    SetScreenPointer(Pointer::Hourglass);
    // order_ is reversed before sorting, and all columns share it: the first click sorts
    // descending, and the next click on any column sorts ascending.
    order_ = order_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    model_->sortOnce(column, order_);
    SetScreenPointer(Pointer::Default);
}

void RecordList::keepHighlight(int row) {
    // The old row is put back only when the base handler left nothing selected.
    if (row >= 0 && selectedRow() < 0)
        selectionModel()->select(model_->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void RecordList::mousePressEvent(QMouseEvent* event) {
    // Only a left press inside this view can make the matching release choose.
    pressed_ = event->button() == Qt::LeftButton;
    // A click beside the rows (below the last one, or one that would only take the highlight
    // away) leaves the highlighted row highlighted: it stays until another row is clicked.
    highlighted_ = selectedRow();
    QTreeView::mousePressEvent(event);
    keepHighlight(highlighted_);
}

void RecordList::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    keepHighlight(highlighted_);
    // highlighted_ is reset so that it belongs to a single press.
    highlighted_ = -1;
    // Any click in a list with rows chooses, also one below the last row; the handler then
    // finds the row still highlighted. A list without rows has nothing to choose.
    if (pressed_ && event->button() == Qt::LeftButton && rowCount() > 0) emit chosen(selectedRow());
    pressed_ = false;
}

void RecordList::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && chooseOnEnter_) {
        event->accept();
        // The key is accepted even with no rows, so Enter never reaches the base view while
        // choosing on Enter is on.
        if (rowCount() > 0) emit chosen(selectedRow());
        return;
    }
    QTreeView::keyPressEvent(event);
}
