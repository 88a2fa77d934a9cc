#include "reports/ReportDocument.h"

#include "platform/Numbers.h"
#include "platform/RunError.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <numeric>

using rpt::Align;
using rpt::Item;
using rpt::Section;

namespace {

const QLocale& usLocale() {
    static const QLocale us(QLocale::English, QLocale::UnitedStates);
    return us;
}

bool isNumberFormat(const QString& format) {
    static const QRegularExpression digits(QStringLiteral("^[#0,]*0(\\.0+)?$"));
    return digits.match(format).hasMatch();
}

// A number read from a stored value: numbers as they are, texts when they hold a number alone.
bool readNumber(const QVariant& value, double& out) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        out = value.toDouble();
        return true;
    case QMetaType::QString: {
        bool ok = false;
        out = usLocale().toDouble(value.toString().trimmed(), &ok);
        return ok;
    }
    default:
        return false;
    }
}

QString storedText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Num::DoubleText(value.toDouble());
    case QMetaType::QDate:
        return Num::ShortDateText(value.toDate());
    default:
        return value.toString();
    }
}

// A date kept as text: ISO (yyyy-MM-dd), or month/day/year as the renter windows type it.
QDate textDate(const QString& stored) {
    const QString t = stored.trimmed();
    QDate date = QDate::fromString(t, Qt::ISODate);
    if (!date.isValid()) date = QDate::fromString(t, QStringLiteral("M/d/yyyy"));
    return date;
}

constexpr int kPenWidth = 15;  // a rule is three quarters of a point wide

// Draws the text wrapped at the box's width, line by line, as far as whole lines fit its height;
// the rest is cut off.
void drawInBox(QPainter& p, const QFont& font, const QRectF& box, Align align, QString text) {
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option(align == Align::Centre  ? Qt::AlignHCenter
                       : align == Align::Right ? Qt::AlignRight
                                               : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (y > box.height()) break;
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (line.y() + line.height() > box.height()) break;
        line.draw(&p, box.topLeft());
    }
}

// One line of text as the text layout shapes it: its glyph runs on the baseline from the
// line's left end, and its advance.
QList<QGlyphRun> layoutLine(const QString& text, const QFont& font, qreal* advance) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    layout.endLayout();
    *advance = 0;
    if (!line.isValid()) return {};
    *advance = line.horizontalAdvance();
    // The layout puts the baseline at the line's ascent.
    const qreal ascent = line.ascent();
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> at = run.positions();
        for (QPointF& pos : at) pos.ry() -= ascent;
        run.setPositions(at);
    }
    return runs;
}

// The glyphs and advances of a font's printable ASCII characters, for a font that shapes every
// pair of them as their two glyphs side by side (no ligature, no kerning, no other glyph): a
// text of those characters is then read from the table as the layout would shape it, and a list
// of thousands of identifiers needs no shaping. A font that shapes any pair otherwise, or lacks
// one of the characters, is never read so.
class AsciiGlyphs {
public:
    explicit AsciiGlyphs(const QFont& font) {
        QString chars;
        for (char16_t c = kFirst; c <= kLast; ++c) chars += QChar(c);
        QString pairs;
        pairs.reserve(2 * chars.size() * chars.size());
        for (QChar a : chars)
            for (QChar b : chars) pairs.append(a).append(b);
        qreal ignored = 0;
        const QList<QGlyphRun> runs = layoutLine(pairs, font, &ignored);
        if (runs.isEmpty()) return;
        font_ = runs[0].rawFont();
        QList<quint32> shaped;
        QList<QPointF> at;
        for (const QGlyphRun& run : runs) {
            if (!(run.rawFont() == font_)) return;
            shaped += run.glyphIndexes();
            at += run.positions();
        }
        const QList<quint32> ids = font_.glyphIndexesForString(chars);
        const QList<QPointF> advances = font_.advancesForGlyphIndexes(ids);
        if (ids.size() != kCount || advances.size() != kCount || ids.contains(0) || shaped.size() != pairs.size())
            return;
        for (int i = 0; i < kCount; ++i) {
            glyphs_[i] = ids[i];
            advances_[i] = advances[i].x();
        }
        qreal x = 0;
        for (qsizetype i = 0; i < pairs.size(); ++i) {
            const int c = pairs[i].unicode() - kFirst;
            if (shaped[i] != glyphs_[c] || at[i].x() != x || at[i].y() != 0) return;
            x += advances_[c];
        }
        usable_ = true;
    }

    // The text's glyphs from its left end on the baseline, and its advance; false when a
    // character is not in the table or the font is not read so.
    bool compose(QStringView text, QGlyphRun& run, qreal& advance) const {
        if (!usable_) return false;
        QList<quint32> ids;
        QList<QPointF> at;
        ids.reserve(text.size());
        at.reserve(text.size());
        qreal x = 0;
        for (QChar ch : text) {
            if (ch.unicode() < kFirst || ch.unicode() > kLast) return false;
            const int c = ch.unicode() - kFirst;
            ids << glyphs_[c];
            at << QPointF(x, 0);
            x += advances_[c];
        }
        run.setRawFont(font_);
        run.setGlyphIndexes(ids);
        run.setPositions(at);
        advance = x;
        return true;
    }

private:
    static constexpr char16_t kFirst = 0x20, kLast = 0x7e;
    static constexpr int kCount = kLast - kFirst + 1;
    QRawFont font_;
    std::array<quint32, kCount> glyphs_{};
    std::array<qreal, kCount> advances_{};
    bool usable_ = false;
};

// A font's table, made the first time a document asks for it.
const AsciiGlyphs& asciiGlyphs(const QFont& font) {
    static std::map<QString, std::unique_ptr<AsciiGlyphs>> made;
    std::unique_ptr<AsciiGlyphs>& table = made[font.key()];
    if (!table) table = std::make_unique<AsciiGlyphs>(font);
    return *table;
}

}  // namespace

QString ReportValueText(const QVariant& value, const QString& format) {
    if (value.isNull()) return QString();
    if (format.isEmpty()) return storedText(value);
    if (isNumberFormat(format)) {
        double number = 0;
        if (!readNumber(value, number)) return storedText(value);
        return Num::Format(number, format, usLocale());
    }
    QDate date = value.toDate();
    if (value.typeId() == QMetaType::QString) date = textDate(value.toString());
    if (value.typeId() != QMetaType::QDate && value.typeId() != QMetaType::QString) date = QDate();
    if (!date.isValid()) return storedText(value);
    if (format == QLatin1String("dddddd")) return usLocale().toString(date, QStringLiteral("dddd, MMMM d, yyyy"));
    return usLocale().toString(date, format);
}

ReportDocument::ReportDocument(std::shared_ptr<const rpt::Layout> layout, ReportRows rows, QString title,
                               QDate today)
    : layout_(std::move(layout)), rows_(std::move(rows)), title_(std::move(title)),
      dateText_(Num::LongDateText(today)) {
    paginate();
}

QSizeF ReportDocument::paperSize() const {
    return layout_->landscape ? QSizeF(15840, 12240) : QSizeF(12240, 15840);
}

const QList<ReportDocument::Prepared>& ReportDocument::prepared(const Section& section) const {
    auto it = prepared_.find(&section);
    if (it != prepared_.end()) return *it;
    QList<Prepared> list;
    for (const Item& item : section.items) {
        const bool pageCode = item.kind == Item::Kind::Label &&
                              (item.text == QLatin1String("%p") || item.text == QLatin1String("%P"));
        Prepared p{&item, item.font.font(), -1, -1, pageCode};
        if (item.kind != Item::Kind::Rule) {
            const QString key = p.font.key();
            auto m = metricsIndex_.find(key);
            if (m == metricsIndex_.end()) {
                m = metricsIndex_.insert(key, int(metrics_.size()));
                metrics_.append(QFontMetricsF(p.font));
                shapedTexts_.append(0);
            }
            p.metrics = *m;
        }
        if (item.kind == Item::Kind::Field) p.column = rows_.columnIndex(item.text);
        list << p;
    }
    return *prepared_.insert(&section, list);
}

ReportDocument::Flow ReportDocument::flowOf(const Section& section, int row) const {
    Flow flow;
    const QList<Prepared>& items = prepared(section);
    const bool anyGrows = std::any_of(items.begin(), items.end(), [](const Prepared& p) { return p.item->grows; });
    if (!anyGrows || row < 0) return flow;
    const int n = int(items.size());
    flow.grow.fill(0, n);
    flow.shift.fill(0, n);
    for (int i = 0; i < n; ++i) {
        const Prepared& p = items[i];
        if (!p.item->grows || p.column < 0) continue;
        const QString text = ReportValueText(rows_.rows()[row].value(p.column), p.item->format);
        const QRectF need = metrics_[p.metrics].boundingRect(QRectF(0, 0, p.item->width, 1e7),
                                                             Qt::TextWordWrap, text);
        flow.grow[i] = std::max(0, int(std::ceil(need.height())) - p.item->height);
    }
    // From the top down, an item moves as far as the lowest reach of those above it in its span
    // (a line counts one twip wide), and the items of one line as far as the furthest of them.
    // A growing item whose box already reaches into the top of one under it pushes that one
    // clear of its grown foot.
    QList<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return items[a].item->top < items[b].item->top; });
    const auto spanRight = [](const Item& item) { return item.width > 0 ? item.right() : item.left + 1; };
    const auto shiftOf = [&](int k) {
        const Item& below = *items[order[k]].item;
        int shift = 0;
        for (int j = 0; j < k; ++j) {
            const int a = order[j];
            const Item& above = *items[a].item;
            if (above.left >= spanRight(below) || below.left >= spanRight(above)) continue;
            const int foot = above.top + above.height;
            const int reach = flow.shift[a] + flow.grow[a];
            if (foot <= below.top) shift = std::max(shift, reach);
            else if (flow.grow[a] > 0 && above.top < below.top) shift = std::max(shift, reach + foot - below.top);
        }
        return shift;
    };
    QList<bool> placed(n, false);
    for (int k = 0; k < n; ++k) {
        if (placed[order[k]]) continue;
        const int line = items[order[k]].item->line;
        if (line == 0) {
            flow.shift[order[k]] = shiftOf(k);
            continue;
        }
        // The whole line moves as far as the one of its items that must move furthest.
        int shift = 0;
        for (int m = k; m < n; ++m)
            if (items[order[m]].item->line == line) shift = std::max(shift, shiftOf(m));
        for (int m = k; m < n; ++m)
            if (items[order[m]].item->line == line) {
                flow.shift[order[m]] = shift;
                placed[order[m]] = true;
            }
    }
    for (int i = 0; i < n; ++i) flow.total = std::max(flow.total, flow.shift[i] + flow.grow[i]);
    // A vertical rule reaches down as far as what ends inside its height now reaches.
    flow.stretch.fill(0, n);
    for (int i = 0; i < n; ++i) {
        const Item& rule = *items[i].item;
        if (rule.kind != Item::Kind::Rule || rule.height <= 0) continue;
        int reach = 0;
        for (int j = 0; j < n; ++j) {
            const Item& inside = *items[j].item;
            const int bottom = inside.top + inside.height;
            if (j != i && bottom > rule.top && bottom <= rule.top + rule.height)
                reach = std::max(reach, flow.shift[j] + flow.grow[j]);
        }
        flow.stretch[i] = std::max(0, reach - flow.shift[i]);
    }
    return flow;
}

void ReportDocument::paginate() {
    const rpt::Layout& l = *layout_;
    const int printable = int(paperSize().height()) - l.marginTop - l.marginBottom;
    const int bodyTop = l.pageHeader.height;
    const int bodyBottom = printable - l.pageFooter.height;

    pages_ = {QList<Band>()};
    int y = bodyTop;
    const auto newPage = [&] {
        pages_.append(QList<Band>());
        y = bodyTop;
    };
    const auto place = [&](const Section& s, int row, int group, int grow, int keepWith) {
        const int h = s.height + grow;
        if (y + h + keepWith > bodyBottom && y > bodyTop) newPage();
        // What prints of a band taller than a page goes on over the next pages, a part on each.
        const QList<int> cuts = h > bodyBottom - bodyTop ? cutsOf(s, row, bodyBottom - bodyTop) : QList<int>();
        if (cuts.isEmpty()) {
            pages_.last().append({&s, row, group, y, grow});
            y += h;
            return;
        }
        int from = 0;
        for (int cut : cuts) {
            pages_.last().append({&s, row, group, y, grow, from, cut});
            newPage();
            from = cut;
        }
        pages_.last().append({&s, row, group, y, grow, from, -1});
        y += h - from;
    };

    if (!l.grouped) {
        const bool grows =
            std::any_of(l.detail.items.begin(), l.detail.items.end(), [](const Item& i) { return i.grows; });
        for (int r = 0; r < rows_.rowCount(); ++r) place(l.detail, r, -1, grows ? growOf(l.detail, r) : 0, 0);
        return;
    }
    const QList<ReportRows::Group>& groups = rows_.groups();
    for (int g = 0; g < groups.size(); ++g) {
        const int first = groups[g].rows.value(0, -1);
        // A group header keeps its first detail row (or its footer) on the same page.
        const int next = groups[g].rows.isEmpty() ? l.groupFooter.height : l.detail.height;
        place(l.groupHeader, first, g, growOf(l.groupHeader, first), next);
        for (int r : groups[g].rows) place(l.detail, r, g, 0, 0);
        place(l.groupFooter, first, g, 0, 0);
    }
}

QList<int> ReportDocument::cutsOf(const Section& section, int row, int room) const {
    const QList<Prepared>& items = prepared(section);
    const Flow flow = flowOf(section, row);
    // Where each block and each line stands within the band as it grew: an item counts with its
    // block, one outside any block with its line, one in neither is a span of its own.
    struct Span {
        int top, bottom;
    };
    QList<Span> spans;
    QHash<int, qsizetype> spanOfBlock, spanOfLine;
    for (int i = 0; i < items.size(); ++i) {
        const Item& item = *items[i].item;
        const int top = item.top + flow.shift.value(i);
        const int bottom = top + item.height + flow.grow.value(i) + flow.stretch.value(i);
        QHash<int, qsizetype>& index = item.block != 0 ? spanOfBlock : spanOfLine;
        const int key = item.block != 0 ? item.block : item.line;
        const auto known = key != 0 ? index.constFind(key) : index.constEnd();
        if (known == index.constEnd()) {
            if (key != 0) index.insert(key, spans.size());
            spans.append({top, bottom});
            continue;
        }
        Span& span = spans[*known];
        span.top = std::min(span.top, top);
        span.bottom = std::max(span.bottom, bottom);
    }
    // The blank paper under the lowest item needs no room.
    int end = 0;
    for (const Span& span : spans) end = std::max(end, span.bottom);
    QList<int> cuts;
    for (int from = 0; end - from > room;) {
        // The next page begins at the lowest top of a span that no other span reaches across, with
        // all that stands above it on this page.
        int cut = -1;
        for (const Span& next : spans) {
            if (next.top <= from || next.top <= cut) continue;
            const bool clear = std::none_of(spans.begin(), spans.end(), [&](const Span& s) {
                return s.top < next.top && (s.bottom > next.top || (s.top >= from && s.bottom > from + room));
            });
            if (clear) cut = next.top;
        }
        // A span taller than a page is cut at the page's foot.
        from = cut > 0 ? cut : from + room;
        cuts << from;
    }
    return cuts;
}

QString ReportDocument::labelText(const Item& item, int page) const {
    if (item.text == QLatin1String("%i")) return title_;
    if (item.text == QLatin1String("%D")) return dateText_;
    if (item.text == QLatin1String("%p")) return QString::number(page + 1);
    if (item.text == QLatin1String("%P")) return QString::number(pageCount());
    return item.text;
}

// What a page draws, gathered: its one-line texts by font and colour, each batch drawn as one
// glyph run, and its rules, drawn as one set of lines. A PDF page then holds a few text objects
// and one path instead of one for every cell and band.
class ReportDocument::PageInk {
public:
    void addText(const ShapedLine& line, QPointF baseline, const QColor& colour) {
        for (const QGlyphRun& run : line.runs) {
            Batch& b = batchFor(run.rawFont(), colour);
            b.glyphs += run.glyphIndexes();
            // On the twip grid the layout is drawn on: a PDF page then writes whole numbers for
            // the glyphs' places, a third less to write and compress, a shift no print can show.
            for (const QPointF& at : run.positions())
                b.positions << QPointF(std::round(at.x() + baseline.x()), std::round(at.y() + baseline.y()));
        }
    }
    void addRule(const QLineF& rule) { rules_.append(rule); }
    // Draws the texts gathered so far, so that a text drawn on its own comes after them.
    void drawTexts(QPainter& p) {
        for (int i = 0; i < used_; ++i) {
            Batch& b = batches_[i];
            p.setPen(QPen(b.colour, 0));
            QGlyphRun run;
            run.setRawFont(b.font);
            run.setGlyphIndexes(b.glyphs);
            run.setPositions(b.positions);
            p.drawGlyphRun(QPointF(0, 0), run);
            b.glyphs.clear();
            b.positions.clear();
        }
        used_ = 0;
    }
    void draw(QPainter& p) {
        drawTexts(p);
        if (rules_.isEmpty()) return;
        p.setPen(QPen(Qt::black, kPenWidth));
        p.drawLines(rules_.constData(), int(rules_.size()));
        rules_.clear();
    }

private:
    struct Batch {
        QRawFont font;
        QColor colour;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    Batch& batchFor(const QRawFont& font, const QColor& colour) {
        for (int i = 0; i < used_; ++i)
            if (batches_[i].colour == colour && batches_[i].font == font) return batches_[i];
        if (used_ == batches_.size()) batches_.append(Batch());
        Batch& b = batches_[used_++];
        b.font = font;
        b.colour = colour;
        return b;
    }
    QVarLengthArray<Batch, 8> batches_;
    int used_ = 0;
    QVarLengthArray<QLineF, 256> rules_;
};

const ReportDocument::ShapedLine& ReportDocument::shapedLine(const Prepared& prep, int width,
                                                             const QString& text) const {
    LineKey key{prep.metrics, width, text};
    auto it = lines_.find(key);
    if (it != lines_.end()) return *it;
    // Unique texts (identifiers, page numbers) would pile up: the cache starts again when full.
    constexpr qsizetype kMostLines = 2048;
    if (lines_.size() >= kMostLines) lines_.clear();
    // A font that has shaped many different texts takes the plain ones from its glyph table.
    constexpr int kTextsBeforeTable = 256;
    const AsciiGlyphs* table = ++shapedTexts_[prep.metrics] > kTextsBeforeTable ? &asciiGlyphs(prep.font) : nullptr;

    QString shown = text;
    const qsizetype lineEnd = shown.indexOf(QLatin1Char('\n'));
    if (lineEnd >= 0) shown.truncate(lineEnd);
    ShapedLine line;
    const auto shape = [&] {
        line = ShapedLine();
        QGlyphRun run;
        if (table && table->compose(shown, run, line.advance)) {
            line.runs = {run};
            return;
        }
        line.runs = layoutLine(shown, prep.font, &line.advance);
    };
    shape();
    if (width >= 0 && line.advance > width) {
        const QFontMetricsF& fm = metrics_[prep.metrics];
        qsizetype n = shown.size();
        while (n > 0 && fm.horizontalAdvance(shown.left(n)) > width) --n;
        shown.truncate(n);
        shape();
    }
    return *lines_.insert(std::move(key), std::move(line));
}

void ReportDocument::paintBand(QPainter& p, const Band& band, int page, PageInk& ink) const {
    const int top = band.top;
    const QList<Prepared>& items = prepared(*band.section);
    // Growing items grow, and what stands under them moves down.
    const Flow flow = band.grow > 0 ? flowOf(*band.section, band.row) : Flow();
    // A page number or page count prints whole: wider than its box, the box widens to the right
    // and what follows it on its line moves right as far ("Page 1000 of 5888").
    struct Widened {
        int top, left, by;
    };
    QVarLengthArray<Widened, 4> widened;
    for (const Prepared& prep : items) {
        if (!prep.pageCode) continue;
        const int by = int(std::ceil(shapedLine(prep, -1, labelText(*prep.item, page)).advance)) - prep.item->width;
        if (by > 0) widened.append({prep.item->top, prep.item->left, by});
    }
    const auto pushed = [&widened](const Item& item) {
        int by = 0;
        for (const Widened& w : widened)
            if (w.top == item.top && w.left < item.left) by += w.by;
        return by;
    };
    int currentFont = -1;
    if (band.part()) {
        // A part of a band taller than a page: what it holds drawn from the page's body top, and
        // nothing outside the body, where the page header and footer stand. What the page
        // gathered before it is drawn first, outside that clip.
        ink.draw(p);
        const rpt::Layout& l = *layout_;
        const int bodyBottom = int(paperSize().height()) - l.marginTop - l.marginBottom - l.pageFooter.height;
        p.save();
        p.setClipRect(QRectF(-l.marginLeft, l.pageHeader.height - kPenWidth / 2, paperSize().width(),
                             bodyBottom - l.pageHeader.height + kPenWidth / 2));
    }
    for (int index = 0; index < items.size(); ++index) {
        const Prepared& prep = items[index];
        const Item& item = *prep.item;
        const int at = item.top + flow.shift.value(index);
        if (band.part()) {
            // An item belongs to the part its top falls in; one taller than a page goes on in the next.
            const int bottom = at + item.height + flow.grow.value(index) + flow.stretch.value(index);
            const bool starts = at >= band.from && (band.to < 0 || at < band.to);
            if (!starts && !(at < band.from && bottom > band.from)) continue;
        }
        const int y = top + at - band.from;
        if (item.kind == Item::Kind::Rule) {
            ink.addRule(QLineF(item.left, y, item.left + item.width, y + item.height + flow.stretch.value(index)));
            continue;
        }
        QString text;
        switch (item.kind) {
        case Item::Kind::Label: text = labelText(item, page); break;
        case Item::Kind::Field:
            if (prep.column >= 0 && band.row >= 0)
                text = ReportValueText(rows_.rows()[band.row].value(prep.column), item.format);
            break;
        case Item::Kind::Count:
            if (band.group >= 0)
                text = ReportValueText(int(rows_.groups()[band.group].rows.size()), item.format);
            break;
        case Item::Kind::Rule: break;
        }
        if (text.isEmpty()) continue;
        const QFontMetricsF& fm = metrics_[prep.metrics];
        if (item.grows || item.wraps) {
            // Drawn at once, after what was gathered before it, so texts keep their order.
            ink.drawTexts(p);
            if (prep.metrics != currentFont) {
                p.setFont(prep.font);
                currentFont = prep.metrics;
            }
            p.setPen(QPen(item.colour, 0));
            if (item.grows) {
                const int flags = Qt::TextWordWrap | (item.align == Align::Centre  ? Qt::AlignHCenter
                                                      : item.align == Align::Right ? Qt::AlignRight
                                                                                   : Qt::AlignLeft);
                p.drawText(QRectF(item.left, y, item.width, item.height + flow.grow.value(index)), flags, text);
            } else {
                drawInBox(p, prep.font, QRectF(item.left, y, item.width, item.height), item.align, text);
            }
            continue;
        }
        // One line, cut at the item's right edge; a page number or count whole, in its box
        // widened as far as it needs.
        const ShapedLine& line = shapedLine(prep, prep.pageCode ? -1 : item.width, text);
        const qreal width = std::max<qreal>(item.width, prep.pageCode ? std::ceil(line.advance) : 0);
        qreal x = item.left + (widened.isEmpty() ? 0 : pushed(item));
        if (item.align == Align::Centre) x += (width - line.advance) / 2;
        if (item.align == Align::Right) x += width - line.advance;
        ink.addText(line, QPointF(x, y + fm.ascent()), item.colour);
    }
    if (band.part()) {
        ink.draw(p);  // inside the clip
        p.restore();
    }
}

void ReportDocument::paintPage(QPainter& p, int page) const {
    if (page < 0 || page >= pageCount()) return;
    const rpt::Layout& l = *layout_;
    const int printable = int(paperSize().height()) - l.marginTop - l.marginBottom;
    PageInk ink;
    p.save();
    p.translate(l.marginLeft, l.marginTop);
    paintBand(p, {&l.pageHeader, rows_.rowCount() > 0 ? 0 : -1, -1, 0, {}}, page, ink);
    for (const Band& band : pages_[page]) paintBand(p, band, page, ink);
    paintBand(p, {&l.pageFooter, -1, -1, printable - l.pageFooter.height, {}}, page, ink);
    ink.draw(p);
    p.restore();
}

bool ReportDocument::writePdf(QIODevice* device, const QString& title, const Progress& progress) const {
    QPdfWriter writer(device);
    writer.setResolution(1440);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tenvora"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter),
                                     layout_->landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&writer)) throw RunError(ErrNo::PathFileAccess);
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0) writer.newPage();
        paintPage(p, i);
        if (progress && !progress(i + 1, pageCount())) {
            p.end();
            return false;
        }
    }
    if (!p.end()) throw RunError(ErrNo::PathFileAccess);
    return true;
}

QList<int> ReportDocument::printedPages(const QPrinter& printer, int currentPage) const {
    QList<int> pages;
    switch (printer.printRange()) {
    case QPrinter::CurrentPage:
        if (currentPage >= 0 && currentPage < pageCount()) pages << currentPage;
        break;
    case QPrinter::PageRange:
        if (!printer.pageRanges().isEmpty()) {
            for (int i = 0; i < pageCount(); ++i)
                if (printer.pageRanges().contains(i + 1)) pages << i;
            break;
        }
        [[fallthrough]];
    case QPrinter::AllPages:
    case QPrinter::Selection:
        for (int i = 0; i < pageCount(); ++i) pages << i;
        break;
    }
    // Copies the printer does not make itself are printed here, whole documents in turn when
    // collated, each page so many times in a row when not.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    if (copies == 1) return pages;
    QList<int> sheets;
    if (printer.collateCopies()) {
        for (int c = 0; c < copies; ++c) sheets += pages;
    } else {
        for (int page : pages) sheets.insert(sheets.size(), copies, page);
    }
    return sheets;
}

bool ReportDocument::print(QPrinter& printer, int currentPage, const Progress& progress) const {
    const QList<int> pages = printedPages(printer, currentPage);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(layout_->landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter p;
    if (!p.begin(&printer)) throw RunError(ErrNo::PrinterError);
    const double perTwip = printer.resolution() / 1440.0;
    // A printable width narrower than the report and its side margins scales the pages down.
    const double printableTwips = printer.pageLayout().paintRectPixels(printer.resolution()).width() / perTwip;
    const double needed = layout_->width + layout_->marginLeft + layout_->marginRight;
    const double fit = printableTwips > 0 && printableTwips < needed ? printableTwips / needed : 1.0;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) throw RunError(ErrNo::PrinterError);
        p.save();
        p.scale(perTwip * fit, perTwip * fit);
        paintPage(p, pages[i]);
        p.restore();
        if (progress && !progress(i + 1, int(pages.size()))) {
            printer.abort();
            p.end();
            return false;
        }
    }
    if (!p.end() || printer.printerState() == QPrinter::Error) throw RunError(ErrNo::PrinterError);
    return true;
}
