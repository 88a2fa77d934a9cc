/*
 * Builds a window's labelled fields from its field table and keeps the indexed control arrays
 * through which its code reaches them. FieldGrid lays out one grid per table column and asks
 * makeControl for each field's control, which makeControl files into ControlArrays by kind and
 * index. The grid then pairs the control with its label and, when the row names a record column,
 * binds it to that column. showRow later pushes a RecordList row into the bound fields through
 * ShowFieldText, and fieldTexts reads them back through FieldText in the store's column order. The
 * arrays hold QPointers, so a deleted control reads as absent rather than dangling.
 */
#include "kit/FieldGrid.h"

#include "kit/Look.h"
#include "kit/RecordList.h"
#include "kit/YesCheckBox.h"
#include "platform/Money.h"
#include "platform/RunError.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// A missing index and an element whose control has been deleted look the same here (a null
// QPointer). Both raise the error rather than return nullptr, so callers never test the result.
template <class T>
T* element(const QMap<int, QPointer<T>>& array, int index) {
    T* control = array.value(index).data();
    if (!control)
        throw RunError(ErrNo::NoSuchControlArrayElement,
                       QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return control;
}

// QMap iterates its keys in ascending order, so the list runs lowest index first; gaps and deleted
// controls are skipped.
template <class T>
QList<T*> elements(const QMap<int, QPointer<T>>& array) {
    QList<T*> out;
    for (const auto& control : array)
        if (control) out << control.data();
    return out;
}

// Unlike elements, every index from first to last must exist, because a gap throws through
// element. A first greater than last gives an empty list.
template <class T>
QList<QWidget*> range(const QMap<int, QPointer<T>>& array, int first, int last) {
    QList<QWidget*> out;
    for (int i = first; i <= last; ++i) out << element(array, i);
    return out;
}

// The object name (txtBox_3 for index 3) is set before insertion. A second control on a taken
// index trips the assertion in debug builds; otherwise it replaces the first one in the map.
template <class T>
void put(QMap<int, QPointer<T>>& array, const char* name, int index, T* control) {
    Q_ASSERT_X(!array.value(index), "ControlArrays", "two controls with one index");
    control->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    array.insert(index, control);
}

}  // namespace

QLineEdit* ControlArrays::txtBox(int index) const { return element(txt_, index); }
YesCheckBox* ControlArrays::chkBox(int index) const { return element(chk_, index); }
QComboBox* ControlArrays::cboBox(int index) const { return element(cbo_, index); }
QDateEdit* ControlArrays::datBox(int index) const { return element(dat_, index); }
QRadioButton* ControlArrays::optBox(int index) const { return element(opt_, index); }

QList<QLineEdit*> ControlArrays::txtBoxes() const { return elements(txt_); }
QList<YesCheckBox*> ControlArrays::chkBoxes() const { return elements(chk_); }
QList<QWidget*> ControlArrays::txtBoxRange(int first, int last) const { return range(txt_, first, last); }
QList<QWidget*> ControlArrays::chkBoxRange(int first, int last) const { return range(chk_, first, last); }

void ControlArrays::adopt(int index, QLineEdit* box) { put(txt_, "txtBox", index, box); }
void ControlArrays::adopt(int index, YesCheckBox* box) { put(chk_, "chkBox", index, box); }
void ControlArrays::adopt(int index, QComboBox* box) { put(cbo_, "cboBox", index, box); }
void ControlArrays::adopt(int index, QDateEdit* box) { put(dat_, "datBox", index, box); }
void ControlArrays::adopt(int index, QRadioButton* box) { put(opt_, "optBox", index, box); }

void ControlArrays::adoptLabel(QWidget* field, QLabel* label) {
    labels_.append({field, label});
}

// A linear search in adoption order: if a field was paired twice, its first pair wins. A label
// that has since been deleted gives nullptr.
QLabel* ControlArrays::labelOf(const QWidget* field) const {
    for (const auto& [f, label] : labels_)
        if (f == field) return label.data();
    return nullptr;
}

QString ControlArrays::captionOf(const QWidget* field) const {
    const QLabel* label = labelOf(field);
    return label ? label->text().trimmed() : QString();
}

// Pairs whose label has been deleted are skipped, and the rest keep the order in which adoptLabel
// was called.
QList<QLabel*> ControlArrays::labels() const {
    QList<QLabel*> out;
    for (const auto& pair : labels_)
        if (pair.second) out << pair.second.data();
    return out;
}

namespace {

// A date picker whose sections are walked by Left and Right: Tab and Shift+Tab leave it at
// once, so the windows' tab orders hold through it.
class DatePicker : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    // Calling QWidget's version skips QDateEdit's own handling of Tab, which would otherwise step
    // between the date's sections.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// Returns the new control, already placed in its array, or for Own the window's widget reparented
// to the holder. The result is nullptr for an Own field without a widget, and the caller then
// skips that field.
QWidget* makeControl(const Field& field, ControlArrays& arrays, QWidget* parent) {
    switch (field.kind) {
    case FieldKind::Text: {
        auto* box = new QLineEdit(parent);
        if (field.maxLength > 0) box->setMaxLength(field.maxLength);
        // The table's horizontal alignment is combined with vertical centring, so the text sits in
        // the middle of the row.
        box->setAlignment(field.align | Qt::AlignVCenter);
        arrays.adopt(field.index, box);
        return box;
    }
    case FieldKind::Check: {
        auto* box = new YesCheckBox(parent);
        arrays.adopt(field.index, box);
        return box;
    }
    case FieldKind::List:
    case FieldKind::EditList: {
        auto* box = new QComboBox(parent);
        if (field.kind == FieldKind::EditList) {
            box->setEditable(true);
            // NoInsert keeps typed text out of the entry list, and with no completer the typed
            // text is not completed from the entries.
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setCompleter(nullptr);
            if (field.maxLength > 0) box->lineEdit()->setMaxLength(field.maxLength);
        }
        box->addItems(field.items);
        // Index -1 leaves the list showing nothing until a value is chosen or shown, instead of
        // its first entry.
        box->setCurrentIndex(-1);
        box->setMaxVisibleItems(12);
        arrays.adopt(field.index, box);
        return box;
    }
    case FieldKind::Date: {
        auto* box = new DatePicker(parent);
        box->setCalendarPopup(true);
        // ShowFieldText parses dates with this same display format, so what the picker shows can
        // be read back into it.
        box->setDisplayFormat(Look::ShortDateFormat());
        arrays.adopt(field.index, box);
        return box;
    }
    case FieldKind::Own:
        Q_ASSERT_X(field.widget, "FieldGrid", "FieldKind::Own without a widget");
        if (field.widget) field.widget->setParent(parent);
        return field.widget;
    }
    return nullptr;
}

}  // namespace

// Works in two passes. The first finds the highest column number and makes one holder and grid for
// each number from 0 up to it, including numbers no field uses. The second places each field on
// the next free row of its column. For example, fields in columns 0, 1, 0 land at column 0 row 0,
// column 1 row 0, and column 0 row 1.
FieldGrid::FieldGrid(const QList<Field>& table, ControlArrays& arrays, const GridGeometry& geometry,
                     QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // Twips turns design units into pixels: the default gap of 165 twips gives 11 pixels.
    row->setSpacing(Twips(geometry.columnGap));

    QMap<int, int> rowsUsed;
    int lastColumn = -1;
    // A table with no fields leaves lastColumn at -1, so no columns are made.
    for (const Field& f : table) lastColumn = qMax(lastColumn, f.column);
    for (int c = 0; c <= lastColumn; ++c) {
        auto* holder = new QWidget(this);
        auto* grid = new QGridLayout(holder);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(Twips(geometry.labelGap));
        grid->setVerticalSpacing(0);
        columns_.insert(c, grid);
        // AlignTop keeps shorter columns at the top, and the stretch added after them takes any
        // spare width, so the columns stay packed to the left.
        row->addWidget(holder, 0, Qt::AlignTop);
    }
    row->addStretch(1);

    // Label and control share this height: the default 360 twips is 24 pixels, and with a vertical
    // spacing of 0 the rows touch.
    const int height = Twips(geometry.rowHeight);
    for (const Field& f : table) {
        QGridLayout* grid = columns_.value(f.column);
        QWidget* holder = grid->parentWidget();
        // Post-increment, so the first field of a column gets row 0 and the counter then points at
        // the next free row.
        const int r = rowsUsed[f.column]++;
        const ColumnWidths widths = geometry.of(f.column);

        QLabel* label = Look::MakeFieldLabel(f.label, holder);
        label->setFixedHeight(height);
        label->setMinimumWidth(Twips(widths.label));
        label->setToolTip(f.labelTooltip);

        QWidget* control = makeControl(f, arrays, holder);
        if (!control) continue;
        // An explicit width wins; otherwise a check box takes its column's check width and every
        // other kind takes the field width.
        const int width = f.widthTwips > 0 ? f.widthTwips
                          : f.kind == FieldKind::Check ? widths.check
                                                       : widths.field;
        control->setFixedSize(Twips(width), height);
        if (!f.tooltip.isEmpty()) control->setToolTip(f.tooltip);
        arrays.adoptLabel(control, label);
        if (!f.record.isEmpty()) arrays.bind(control, f.record, f.format);
        // The label's name is built from the name adopt gave the control, e.g. lbl_txtBox_0. An
        // Own control keeps whatever name the window gave it.
        label->setObjectName(QStringLiteral("lbl_") + control->objectName());

        grid->addWidget(label, r, 0);
        if (f.beside) {
            // The extra control stands right after its own field, however short the field is.
            auto* pair = new QHBoxLayout;
            pair->setContentsMargins(0, 0, 0, 0);
            pair->setSpacing(Twips(geometry.columnGap));
            pair->addWidget(control);
            f.beside->setParent(holder);
            pair->addWidget(f.beside, 0, Qt::AlignLeft | Qt::AlignVCenter);
            pair->addStretch(1);
            grid->addLayout(pair, r, 1);
        } else {
            grid->addWidget(control, r, 1, Qt::AlignLeft);
        }
    }
    // An empty stretching row after the last used row pushes each column's fields to its top.
    for (QGridLayout* grid : columns_) grid->setRowStretch(grid->rowCount(), 1);
}

// ---- fields bound to record columns ----

QString FieldText(const QWidget* field) {
    // A date picker gives the text it displays, which is in ShortDateFormat for the pickers the
    // grid makes.
    if (auto* box = qobject_cast<const QLineEdit*>(field)) return box->text();
    if (auto* box = qobject_cast<const YesCheckBox*>(field)) return box->flagText();
    if (auto* box = qobject_cast<const QComboBox*>(field)) return box->currentText();
    if (auto* box = qobject_cast<const QDateEdit*>(field)) return box->text();
    return QString();
}

void ShowFieldText(QWidget* field, const QString& text, FieldFormat format) {
    if (auto* box = qobject_cast<QLineEdit*>(field)) {
        // Only the Money format changes what a text box shows; Upper is applied when the text is
        // read back in fieldTexts, not here.
        box->setText(format == FieldFormat::Money ? Money::MoneyText(text) : text);
    } else if (auto* box = qobject_cast<YesCheckBox*>(field)) {
        box->setFlagText(text);
    } else if (auto* box = qobject_cast<QComboBox*>(field)) {
        // The entry of that text; a text that is no entry is shown alone in a list that takes
        // typing, from its start.
        const int entry = box->findText(text, Qt::MatchExactly);
        // Index -1 clears the choice when the text is no entry, so a list that takes no typing
        // then shows nothing.
        box->setCurrentIndex(entry);
        if (entry < 0 && box->isEditable()) box->setEditText(text);
        if (QLineEdit* edit = box->lineEdit()) edit->setCursorPosition(0);
    } else if (auto* box = qobject_cast<QDateEdit*>(field)) {
        // The picker's own display format is tried first, then the ISO form yyyy-MM-dd.
        const QDate date = QDate::fromString(text, box->displayFormat());
        box->setDate(date.isValid() ? date : QDate::fromString(text, Qt::ISODate));
    }
}

void ControlArrays::bind(QWidget* field, const QString& column, FieldFormat format) {
    bindings_.append({field, column, format});
}

// Each binding's column is looked up by name on every call. A name the list does not know gives
// -1, and that field is left as it is.
void ControlArrays::showRow(const RecordList& list, int row) {
    for (const Binding& b : bindings_) {
        const int column = list.fieldColumn(b.column);
        if (b.field && column >= 0) ShowFieldText(b.field, list.cell(row, column), b.format);
    }
}

// Column names match bindings case-insensitively. When several bindings share a column, the last
// one bound wins, because the loop keeps overwriting found. An empty column name gives an empty
// text even if a binding has that name.
QStringList ControlArrays::fieldTexts(const QStringList& columns) const {
    QStringList texts;
    texts.reserve(columns.size());
    for (const QString& column : columns) {
        const Binding* found = nullptr;
        for (const Binding& b : bindings_)
            if (b.field && b.column.compare(column, Qt::CaseInsensitive) == 0) found = &b;
        if (!found || column.isEmpty()) {
            texts << QString();
            continue;
        }
        const QString text = FieldText(found->field);
        // Only Upper alters the text: a Money field is returned as typed, not reformatted.
        texts << (found->format == FieldFormat::Upper ? text.toUpper() : text);
    }
    return texts;
}
