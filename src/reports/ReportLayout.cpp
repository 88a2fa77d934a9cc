/*
 * Builds layout pieces as plain data. FontSpec becomes a QFont measured in twips. The item
 * factories fill an Item's kind, box, text, font and colour; Field and Count start from a Label
 * and change its kind. KeepTogether and AddCaptionRows give items block and line numbers that
 * decide how sections grow and split over pages. BoxedGrid writes a grid's rules, heading labels
 * and detail fields into a section.
 */
#include "reports/ReportLayout.h"

#include <algorithm>
#include <cmath>

namespace rpt {

QFont FontSpec::font() const {
    QFont f(family);
    // The pixel size is points × 20, rounded: 8.25 pt gives 165 and 9.75 pt gives 195, so one font
    // unit is one twip.
    f.setPixelSize(int(std::lround(points * 20.0)));
    f.setBold(bold);
    if (family == QLatin1String("Arial Black")) {
        // Drawn as the heaviest face of the Arial family at hand.
        f.setFamily(QStringLiteral("Arial"));
        f.setWeight(QFont::Black);
    }
    f.setKerning(false);
    return f;
}

FontSpec Arial(double points, bool bold) {
    return FontSpec{QStringLiteral("Arial"), points, bold};
}

Item Label(int left, int top, int width, int height, const QString& text, Align align, FontSpec font,
           QColor colour) {
    Item i;
    i.kind = Item::Kind::Label;
    i.left = left;
    i.top = top;
    i.width = width;
    i.height = height;
    i.text = text;
    i.align = align;
    i.font = font;
    i.colour = colour;
    return i;
}

Item Field(int left, int top, int width, int height, const QString& column, Align align, FontSpec font,
           const QString& format) {
    // A field keeps its bound column name in text. It uses a Label's default black colour and has
    // no format until one is set just below.
    Item i = Label(left, top, width, height, column, align, font);
    i.kind = Item::Kind::Field;
    i.format = format;
    return i;
}

Item Count(int left, int top, int width, int height, Align align, FontSpec font, const QString& format) {
    // A count has no text; the painter gets its value from the group's rows.
    Item i = Label(left, top, width, height, QString(), align, font);
    i.kind = Item::Kind::Count;
    i.format = format;
    return i;
}

// HRule leaves the height at 0 and VRule leaves the width at 0; that zero is what marks a rule as
// horizontal or vertical.
Item HRule(int left, int top, int width) {
    Item i;
    i.kind = Item::Kind::Rule;
    i.left = left;
    i.top = top;
    i.width = width;
    return i;
}

Item VRule(int left, int top, int height) {
    Item i;
    i.kind = Item::Kind::Rule;
    i.left = left;
    i.top = top;
    i.height = height;
    return i;
}

void KeepTogether(Section& section, int top, int bottom) {
    // The new block number is one above the highest in the section, so it never joins an existing
    // block. With blocks 0 and 2 already present, the range becomes block 3.
    int block = 0;
    for (const Item& item : section.items) block = std::max(block, item.block);
    ++block;
    // Both bounds are inclusive and only an item's top is tested. An item in range that already
    // had a block moves to the new one.
    for (Item& item : section.items)
        if (item.top >= top && item.top <= bottom) item.block = block;
}

void AddCaptionRows(Section& section, int captionLeft, std::initializer_list<CaptionRow> rows, const FontSpec& font) {
    for (const CaptionRow& r : rows) {
        // A caption with captionHeight 0 takes the row's height.
        Item caption = Label(captionLeft, r.top, r.captionWidth, r.captionHeight > 0 ? r.captionHeight : r.height,
                             r.caption, Align::Left, font);
        Item field = Field(r.fieldLeft, r.top, r.fieldWidth, r.height, r.column, r.align, font, r.format);
        field.grows = r.grows;
        // The line number is the item count plus one before the pair is added. Each row adds two
        // items, so rows in one call get different numbers: 1, 3, 5 in an empty section.
        caption.line = field.line = int(section.items.size()) + 1;
        section.items << caption << field;
    }
}

BoxedGrid::BoxedGrid(int gridRight, QList<GridColumn> columns, int gridLeft)
    : left_(gridLeft), right_(gridRight), columns_(std::move(columns)) {}

int BoxedGrid::ruleWidth() const {
    // The landscape grids' rules stop 6 twips short of the right edge, as they are drawn.
    return right_ == 14400 ? 14250 : right_ - left_;
}

void BoxedGrid::addHeadingRow(Section& section, int top) const {
    const int width = ruleWidth();
    // The rules sit 432 apart, and the vertical rules below are 435 long, so they reach past the
    // bottom rule. Each column gets a left rule whether or not it has a heading.
    section.items << HRule(left_, top, width) << HRule(left_, top + 432, width);
    for (const GridColumn& c : columns_) {
        section.items << VRule(c.cellLeft, top, 435);
        if (!c.heading.isEmpty())
            section.items << Label(c.cellLeft, top + 144, c.cellRight - c.cellLeft, 285, c.heading, Align::Centre,
                                   Arial(9, true), QColor(0, 0, 128));
    }
    section.items << VRule(right_, top, 435);
}

void BoxedGrid::addDetailRow(Section& section, int rowHeight) const {
    const int width = ruleWidth();
    // Replaces the section's height with the row height (507 by default) and appends the grid's
    // items after any items already there.
    section.height = rowHeight;
    section.items << HRule(left_, 0, width) << HRule(left_, 432, width);
    for (const GridColumn& c : columns_) {
        section.items << VRule(c.cellLeft, 0, 435);
        if (!c.field.isEmpty())
            section.items << Field(c.fieldLeft, 144, c.fieldWidth, 285, c.field, c.align, Arial(8.25, true),
                                   c.format);
    }
    section.items << VRule(right_, 0, 435);
}

}  // namespace rpt
