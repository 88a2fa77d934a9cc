#pragma once

// The labelled fields of a data window, built from the window's field table, and the control
// arrays (txtBox, chkBox, cboBox, datBox, optBox) that the window's code indexes.

#include "kit/YesCheckBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QWidget>

class QGridLayout;

enum class FieldKind {
    Text,      // QLineEdit, txtBox(index)
    Check,     // YesCheckBox ("YES"), chkBox(index)
    List,      // drop-down list without typing, cboBox(index)
    EditList,  // drop-down list that also takes typing, cboBox(index)
    Date,      // date picker with a drop-down calendar, datBox(index)
    Own,       // a control the window made itself (Field::widget), in no array
};

// How a field shows a record's value and gives back its text for the store's arrays:
//   Text   as it stands
//   Upper  shown as stored, given back upper-cased (a state, a postal code)
//   Money  shown as "####0.#0" (650 -> "650.00"), given back as typed
//   Count  a whole number, shown and given back as such
//   Flag   a "YES" check box: checked exactly for "YES"; gives back "YES" or "NO"
//   Date   a date picker: shown from a date or its text; gives back the short date text
enum class FieldFormat { Text, Upper, Money, Count, Flag, Date };

// One row of a window's field table. Positional for the common text box:
//   {" Building Name", 0, 40}                         txtBox(0), at most 40 characters
//   {" Square Feet", 1, 25, Qt::AlignHCenter}          centred
// and designated (in this order) for the rest:
//   {.label = " Licensed", .index = 0, .tooltip = " Leave unchecked to indicate NO ",
//    .column = 1, .kind = FieldKind::Check}
// A field that shows a record column names it (and its format) last:
//   {.label = " Rental Rate", .index = 14, .maxLength = 10, .align = Qt::AlignRight,
//    .record = "RentRate", .format = FieldFormat::Money}
struct Field {
    QString label;                          // the caption, leading blank included
    int index = 0;                          // the control's index in its array
    int maxLength = 0;                      // the longest text that can be typed; 0: no limit
    Qt::Alignment align = Qt::AlignLeft;    // the text in the box
    QString tooltip = {};                   // on the field
    int column = 0;                         // 0 is the leftmost column; rows follow table order
    FieldKind kind = FieldKind::Text;
    QStringList items = {};                 // entries of a drop-down list, in order
    QString labelTooltip = {};              // on the label
    int widthTwips = 0;                     // this field's width; 0: the column's field width
    QWidget* widget = nullptr;              // FieldKind::Own: the control to place
    QWidget* beside = nullptr;              // an extra control right of the field (a note, lblRate)
    QString record = {};                    // the record column the field shows; empty: none
    FieldFormat format = FieldFormat::Text;
};

class RecordList;

// The text a field holds: a text box's text, a drop-down list's or date picker's shown text,
// a "YES" box's "YES" or "NO". Empty for any other control.
QString FieldText(const QWidget* field);
// Shows a text in a field as its format asks (see FieldFormat).
void ShowFieldText(QWidget* field, const QString& text, FieldFormat format = FieldFormat::Text);

// Widths of one column of labels and fields, in twips.
struct ColumnWidths {
    int label = 2175;
    int field = 4425;
    int check = 1275;  // check boxes are narrower than the other fields
};

// The grid's geometry in twips. Rows are rowHeight high and touch (as the window designs
// place them 360 twips apart); the label is a little apart from its field and the columns
// from each other. Labels grow when the font needs more room than the design gave.
struct GridGeometry {
    int rowHeight = 360;
    int labelGap = 75;
    int columnGap = 165;
    ColumnWidths widths = {};
    QMap<int, ColumnWidths> columns = {};  // widths of particular columns
    ColumnWidths of(int column) const { return columns.value(column, widths); }
};

// The indexed control arrays of a window. Asking for an element that does not exist raises
// ErrNo::NoSuchControlArrayElement, as a missing control array element does.
class ControlArrays {
public:
    QLineEdit* txtBox(int index) const;
    YesCheckBox* chkBox(int index) const;
    QComboBox* cboBox(int index) const;
    QDateEdit* datBox(int index) const;
    QRadioButton* optBox(int index) const;

    // Every element, lowest index first; also as plain widgets for focus chains and tab order.
    QList<QLineEdit*> txtBoxes() const;
    QList<YesCheckBox*> chkBoxes() const;
    QList<QWidget*> txtBoxRange(int first, int last) const;
    QList<QWidget*> chkBoxRange(int first, int last) const;

    // The label standing left of a field, or nullptr.
    QLabel* labelOf(const QWidget* field) const;
    // That label's caption without its blanks (" Deposit Amount" -> "Deposit Amount"); empty
    // without a label.
    QString captionOf(const QWidget* field) const;
    // Every field label, in the order of the tables that made them.
    QList<QLabel*> labels() const;

    // Put a control the window made itself into an array (objectName "txtBox_3" and so on).
    void adopt(int index, QLineEdit* box);
    void adopt(int index, YesCheckBox* box);
    void adopt(int index, QComboBox* box);
    void adopt(int index, QDateEdit* box);
    void adopt(int index, QRadioButton* box);
    void adoptLabel(QWidget* field, QLabel* label);

    // ---- fields bound to record columns ----
    // The field shows the record column (FieldGrid binds every field whose table row names one).
    void bind(QWidget* field, const QString& column, FieldFormat format = FieldFormat::Text);
    // Every bound field shows its column of a list's row, as the list wrote the cell. A column
    // the row lacks leaves its field as it is.
    void showRow(const RecordList& list, int row);
    // The fields' texts for the columns, in the order given (the store's array order), each as
    // its format gives it back; a column without a field gives an empty text.
    QStringList fieldTexts(const QStringList& columns) const;

private:
    struct Binding {
        QPointer<QWidget> field;
        QString column;
        FieldFormat format;
    };
    QList<Binding> bindings_;

    QMap<int, QPointer<QLineEdit>> txt_;
    QMap<int, QPointer<YesCheckBox>> chk_;
    QMap<int, QPointer<QComboBox>> cbo_;
    QMap<int, QPointer<QDateEdit>> dat_;
    QMap<int, QPointer<QRadioButton>> opt_;
    QList<QPair<QPointer<QWidget>, QPointer<QLabel>>> labels_;
};

// The labelled grid: each field with its framed label on its left, in columns side by side.
// The controls go into the given arrays as the table's indexes say.
class FieldGrid : public QWidget {
    Q_OBJECT
public:
    FieldGrid(const QList<Field>& table, ControlArrays& arrays, const GridGeometry& geometry = {},
              QWidget* parent = nullptr);

private:
    QMap<int, QGridLayout*> columns_;
};
