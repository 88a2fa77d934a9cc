#pragma once

// A report layout as data: sections of labels, bound fields and rules placed in twips
// (1440 to the inch), left from the left edge of the report width, top from the top of the
// section. One painting code draws it on the preview, a printer and a PDF file.
//
//   Layout layout = ReportFrameLayout("rptContractor");      // frame: title block, footer
//   BoxedGrid grid(14400, {{"Contractor", "Contractor", 144, 3168, 288, 2880, Align::Left}});
//   grid.addHeadingRow(layout.pageHeader, 1584);
//   grid.addDetailRow(layout.detail);

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <initializer_list>

namespace rpt {

enum class Align { Left, Centre, Right };

// A font by name and stored point size ("Arial" 8.25, bold or not).
struct FontSpec {
    QString family = QStringLiteral("Arial");
    double points = 8.25;
    bool bold = false;
    // The font in twip units: a point is 20 twips, so 8.25 pt is a 165-unit font.
    QFont font() const;
};
FontSpec Arial(double points, bool bold = false);

struct Item {
    enum class Kind {
        Label,  // fixed text, or one of the codes "%i" (title), "%D" (date), "%p", "%P" (pages)
        Field,  // the value of a column of the current row (a group header: its key)
        Count,  // a group footer's number of child rows
        Rule,   // a line: width 0 is vertical, height 0 horizontal
    };
    Kind kind = Kind::Label;
    int left = 0, top = 0, width = 0, height = 0;
    QString text;    // the caption or the bound column
    QString format;  // "0", "0.00", "#,##0.00", "MM/dd/yyyy", "dddddd"; empty prints as stored
    Align align = Align::Left;
    FontSpec font;
    QColor colour = Qt::black;
    // grows: wraps and grows downward, moving down what stands under it. wraps: wraps inside its
    // box, which never grows, and cuts off the lines below its foot. Neither: one line, cut at
    // its right edge.
    bool grows = false;
    bool wraps = false;
    // Items of one line (the same number, 0 for none) move down together, so a caption stays
    // beside its field when something above the field grows.
    int line = 0;
    // Items of one block (the same number, 0 for none) print on one page: a band taller than a
    // page is never cut between them, nor between the items of one line.
    int block = 0;
    int right() const { return left + width; }
};

Item Label(int left, int top, int width, int height, const QString& text, Align align, FontSpec font,
           QColor colour = Qt::black);
Item Field(int left, int top, int width, int height, const QString& column, Align align, FontSpec font,
           const QString& format = QString());
// A group footer's count of the group's rows, printed through a number format.
Item Count(int left, int top, int width, int height, Align align, FontSpec font, const QString& format);
Item HRule(int left, int top, int width);
Item VRule(int left, int top, int height);

struct Section {
    int height = 0;
    QList<Item> items;
    bool empty() const { return items.isEmpty(); }
};

// Makes the items whose tops lie from `top` to `bottom` (twips) one block of their own.
void KeepTogether(Section& section, int top, int bottom);

struct Layout {
    QString name;        // "rptContractor"
    QString command;     // "cmdContractors"
    int width = 14500;   // the report width
    bool landscape = true;
    QString captionSuffix;  // " - Contractor List"
    QString pageTitle;      // "Contractor List"
    FontSpec reportFont;
    bool grouped = false;
    Section pageHeader, groupHeader, detail, groupFooter, pageFooter;
    // Page margins in twips.
    int marginTop = 1000, marginBottom = 400, marginLeft = 500, marginRight = 500;
};

// A caption and its field on one row of a document, as the document's tables give them: both
// share the row's top and height, the caption left-aligned; the captions of one column of rows
// share their left edge. A table of them:
//
//   AddCaptionRows(l.detail, 288, {{144, "Invoice Number", 1584, "InvoiceNo", 1872, 2445, 285},
//                                  {576, "Renter", 1584, "Renter", 1872, 3888, 285, Align::Left, "", true}},
//                  Arial(9.75, true));
struct CaptionRow {
    int top;
    const char* caption;
    int captionWidth;
    const char* column;
    int fieldLeft, fieldWidth;
    int height;
    Align align = Align::Left;
    const char* format = "";
    bool grows = false;
    int captionHeight = 0;  // a caption of its own height; 0: the row's
};
// Adds each row's caption and field in the font, the two as one line that moves down together.
void AddCaptionRows(Section& section, int captionLeft, std::initializer_list<CaptionRow> rows, const FontSpec& font);

// A boxed grid of columns: a heading row of centred dark-blue labels between two rules, and
// detail rows of boxed cells holding one field each, which never grow.
struct GridColumn {
    QString heading;  // empty: a cell with no heading and no field
    QString field;
    int cellLeft = 0, cellRight = 0;
    int fieldLeft = 0, fieldWidth = 0;
    Align align = Align::Left;
    QString format;
};

class BoxedGrid {
public:
    BoxedGrid(int gridRight, QList<GridColumn> columns, int gridLeft = 144);
    // The heading row: rules at top and top + 432, vertical rules 435 long, labels at top + 144.
    void addHeadingRow(Section& section, int top) const;
    // The detail row: rules at 0 and 432, vertical rules 435 long, fields at 144 (285 high).
    void addDetailRow(Section& section, int rowHeight = 507) const;

private:
    int ruleWidth() const;
    int left_;
    int right_;
    QList<GridColumn> columns_;
};

}  // namespace rpt
