#pragma once

// The list of records of a list window (a list view in report mode): column headers over rows
// of texts, each row keeping its record's key. A table model holds the rows, so a list of
// thousands of records opens at about the cost of reading them.

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QTreeView>
#include <functional>

class Recordset;

// One column: its header text, its width in pixels (write it as the design gives it:
// Points(100) or Twips(1440)) and the alignment of its header and cells.
struct ListColumn {
    QString header;
    int width = 0;
    Qt::Alignment align = Qt::AlignLeft;
};

// A stored value as a list cell shows it: empty for no value, whole numbers and amounts in the
// locale's plain form (650, 500.5), everything else as its text.
QString ValueText(const QVariant& value);

// The rows of a list. A list filled from a result keeps the result's own rows (shared, not
// copied) and makes a cell's text only when the cell is shown, sorted or read; rows added one
// by one keep their texts.
class RecordListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Row {
        QString key;
        QStringList cells;  // cell 0 is the row's text, cell k its sub-item k
    };

    explicit RecordListModel(QList<ListColumn> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const QList<ListColumn>& columns() const { return columns_; }
    void clear();
    void setRows(QList<Row> rows);
    Row row(int r) const;
    QString key(int r) const { return keys_.value(r); }
    QString cellText(int r, int column) const;

    // Every row from the result's rows: column k shows the result's field fieldAt[k] (-1: an
    // empty cell), as ValueText writes it; `fields` names the columns for fieldColumn.
    void setResultRows(const QList<QVariantList>& rows, QList<int> fieldAt, const QStringList& fields);
    // The list column that shows a record column (letter case ignored), or -1.
    int fieldColumn(const QString& field) const;

    // Sorts the rows once by the column's texts (letter case ignored; equal texts keep their
    // order). Selections and persistent indexes follow their rows.
    void sortOnce(int column, Qt::SortOrder order);

private:
    QList<ListColumn> columns_;
    QStringList fields_;        // the record column of each list column, when filled from a result
    QList<int> at_;             // list column -> position in a row's values; empty: the same position
    QStringList keys_;
    QList<QVariantList> values_;
    QList<bool> texts_;         // the row holds ready texts (set as rows) in list-column order
};

class RecordList : public QTreeView {
    Q_OBJECT
public:
    explicit RecordList(const QList<ListColumn>& columns, QWidget* parent = nullptr);

    RecordListModel* rows() const { return model_; }
    int rowCount() const { return model_->rowCount(); }
    QString key(int row) const { return model_->key(row); }
    // The text of a row's column (column 0 is the row's text); empty beyond the row's cells.
    QString cell(int row, int column) const { return model_->cellText(row, column); }
    // The list column that shows a record column after a fill, or -1.
    int fieldColumn(const QString& field) const { return model_->fieldColumn(field); }

    void clear() { model_->clear(); }

    // Replaces every row by the records of the result, read forward from its first row: one row
    // per record, one cell per named field, the first field being the row's text and key. A
    // field without a value leaves its cell empty; other values show as ValueText writes them,
    // or as `text` writes them (which then runs for every cell at once). SharedListItem ends on
    // the last row added. The first row becomes the list's
    // highlighted (selected) row, so a list with rows always has one. An error ends the filling
    // and is raised again; the rows read so far stay. Returns the number of rows.
    using CellText = std::function<QString(int column, const QVariant& value)>;
    int fill(Recordset& result, const QStringList& fields, const CellText& text = {});

    // The highlighted row, or -1 when none is.
    int selectedRow() const;
    QModelIndex selectedItem() const;  // column 0 of the highlighted row; invalid when none
    void selectRow(int row);

    // Enter chooses the highlighted row as a click does (the key is swallowed). Off by default.
    void setChooseOnEnter(bool on) { chooseOnEnter_ = on; }

    // The sort rule of every list: the list's one order (ascending when the window opens) is
    // reversed, then the rows are sorted once, as text, by the clicked column. Nothing sorts
    // afterwards: rows loaded later come in the store's order. A header click runs it.
    void SortListOnColumnClick(int column);
    Qt::SortOrder sortOrder() const { return order_; }

signals:
    // The user chose a row: a mouse click in the list, or Enter when the list takes it. row is
    // the highlighted row. A click beside the rows keeps the highlighted row, so it chooses that
    // row again. A click (or Enter) in a list without rows chooses nothing: no signal.
    void chosen(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    RecordListModel* model_;
    Qt::SortOrder order_ = Qt::AscendingOrder;
    bool chooseOnEnter_ = false;
    bool pressed_ = false;
    int highlighted_ = -1;  // the row highlighted when the mouse was pressed
    void keepHighlight(int row);
};
