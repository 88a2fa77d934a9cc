#include "kit/RecordList.h"

#include "platform/Pointer.h"
#include "platform/Recordset.h"
#include "store/modGlobal.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <numeric>

RecordListModel::RecordListModel(QList<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int RecordListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    if (role == Qt::DisplayRole) return rows_.at(index.row()).cells.value(index.column());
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
    if (rows_.isEmpty()) return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

QModelIndex RecordListModel::addRow(const QString& key, const QStringList& cells) {
    const int r = int(rows_.size());
    beginInsertRows({}, r, r);
    rows_.append(Row{key, cells});
    endInsertRows();
    return index(r, 0);
}

void RecordListModel::setRows(QList<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void RecordListModel::sortOnce(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columns_.size() || rows_.size() < 2) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    QList<int> order_of(rows_.size());  // new position -> old row
    std::iota(order_of.begin(), order_of.end(), 0);
    const auto text = [&](int r) -> const QString& {
        static const QString empty;
        const QStringList& cells = rows_.at(r).cells;
        return column < cells.size() ? cells.at(column) : empty;
    };
    std::stable_sort(order_of.begin(), order_of.end(), [&](int a, int b) {
        const int c = QString::compare(text(a), text(b), Qt::CaseInsensitive);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });

    QList<int> newRowOf(rows_.size());  // old row -> new position
    QList<Row> sorted;
    sorted.reserve(rows_.size());
    for (int pos = 0; pos < order_of.size(); ++pos) {
        newRowOf[order_of[pos]] = pos;
        sorted.append(std::move(rows_[order_of[pos]]));
    }
    rows_ = std::move(sorted);

    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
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
    QList<RecordListModel::Row> rows;
    const auto publish = [&] {
        model_->setRows(std::move(rows));
        if (model_->rowCount() == 0) return;
        SharedListItem = model_->index(model_->rowCount() - 1, 0);
        selectionModel()->setCurrentIndex(model_->index(0, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    try {
        if (!result.isEmpty()) result.moveFirst();
        // The fields are found by name once; a name the result lacks still raises on its first row.
        QList<int> at;
        for (const QString& f : fields) at << result.columnIndex(f);
        while (!result.eof()) {
            RecordListModel::Row row;
            row.cells.reserve(fields.size());
            for (int c = 0; c < fields.size(); ++c) {
                const QVariant value = at[c] < 0 ? result.value(fields[c]) : result.value(at[c]);
                if (value.isNull()) row.cells << QString();
                else row.cells << (text ? text(c, value) : value.toString());
            }
            row.key = row.cells.value(0);
            rows.append(std::move(row));
            result.moveNext();
        }
    } catch (...) {
        publish();
        throw;
    }
    publish();
    return model_->rowCount();
}

int RecordList::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QModelIndex RecordList::selectedItem() const {
    const int r = selectedRow();
    return r < 0 ? QModelIndex() : model_->index(r, 0);
}

void RecordList::selectRow(int row) {
    const QModelIndex i = model_->index(row, 0);
    if (!i.isValid()) return;
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
}

void RecordList::SortListOnColumnClick(int column) {
    SetScreenPointer(Pointer::Hourglass);
    order_ = order_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    model_->sortOnce(column, order_);
    SetScreenPointer(Pointer::Default);
}

void RecordList::keepHighlight(int row) {
    if (row >= 0 && selectedRow() < 0)
        selectionModel()->select(model_->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void RecordList::mousePressEvent(QMouseEvent* event) {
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
    highlighted_ = -1;
    // Any click in the list chooses, also one below the last row; the handler then finds the
    // row still highlighted, or none.
    if (pressed_ && event->button() == Qt::LeftButton) emit chosen(selectedRow());
    pressed_ = false;
}

void RecordList::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && chooseOnEnter_) {
        event->accept();
        emit chosen(selectedRow());
        return;
    }
    QTreeView::keyPressEvent(event);
}
