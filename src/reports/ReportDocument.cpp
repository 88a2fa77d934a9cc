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
#include <QRegularExpression>
#include <QTextLayout>
#include <QVarLengthArray>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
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
        Prepared p{&item, item.font.font(), -1, -1};
        if (item.kind != Item::Kind::Rule) {
            const QString key = p.font.key();
            auto m = metricsIndex_.find(key);
            if (m == metricsIndex_.end()) {
                m = metricsIndex_.insert(key, int(metrics_.size()));
                metrics_.append(QFontMetricsF(p.font));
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
            const int reach = flow.shift[a] + flow.grow[a];
            if (reach > shift && above.top + above.height <= below.top && above.left < spanRight(below) &&
                below.left < spanRight(above))
                shift = reach;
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

void ReportDocument::paintBand(QPainter& p, const Band& band, int page) const {
    const int top = band.top;
    const QList<Prepared>& items = prepared(*band.section);
    // Growing items grow, and what stands under them moves down.
    const Flow flow = band.grow > 0 ? flowOf(*band.section, band.row) : Flow();
    // Rules are drawn together at the end, and the pen and font change only when they differ:
    // a list of thousands of rows is mostly the same few strokes and texts.
    QVarLengthArray<QLineF, 32> rules;
    int currentFont = -1;
    QColor currentColour;
    if (band.part()) {
        // A part of a band taller than a page: what it holds drawn from the page's body top, and
        // nothing outside the body, where the page header and footer stand.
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
            rules.append(QLineF(item.left, y, item.left + item.width, y + item.height + flow.stretch.value(index)));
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
        if (prep.metrics != currentFont) {
            p.setFont(prep.font);
            currentFont = prep.metrics;
        }
        if (item.colour != currentColour) {
            p.setPen(QPen(item.colour, 0));
            currentColour = item.colour;
        }
        const QFontMetricsF& fm = metrics_[prep.metrics];
        if (item.grows) {
            const int flags = Qt::TextWordWrap | (item.align == Align::Centre  ? Qt::AlignHCenter
                                                  : item.align == Align::Right ? Qt::AlignRight
                                                                               : Qt::AlignLeft);
            p.drawText(QRectF(item.left, y, item.width, item.height + flow.grow.value(index)), flags, text);
            continue;
        }
        if (item.wraps) {
            drawInBox(p, prep.font, QRectF(item.left, y, item.width, item.height), item.align, text);
            continue;
        }
        // One line, cut at the item's right edge.
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
        if (lineEnd >= 0) text.truncate(lineEnd);
        qreal advance = fm.horizontalAdvance(text);
        if (advance > item.width) {
            int n = int(text.size());
            while (n > 0 && fm.horizontalAdvance(text.left(n)) > item.width) --n;
            text.truncate(n);
            advance = fm.horizontalAdvance(text);
        }
        qreal x = item.left;
        if (item.align == Align::Centre) x += (item.width - advance) / 2;
        if (item.align == Align::Right) x += item.width - advance;
        p.drawText(QPointF(x, y + fm.ascent()), text);
    }
    if (!rules.isEmpty()) {
        p.setPen(QPen(Qt::black, kPenWidth));
        p.drawLines(rules.constData(), int(rules.size()));
    }
    if (band.part()) p.restore();
}

void ReportDocument::paintPage(QPainter& p, int page) const {
    if (page < 0 || page >= pageCount()) return;
    const rpt::Layout& l = *layout_;
    const int printable = int(paperSize().height()) - l.marginTop - l.marginBottom;
    p.save();
    p.translate(l.marginLeft, l.marginTop);
    paintBand(p, {&l.pageHeader, rows_.rowCount() > 0 ? 0 : -1, -1, 0, {}}, page);
    for (const Band& band : pages_[page]) paintBand(p, band, page);
    paintBand(p, {&l.pageFooter, -1, -1, printable - l.pageFooter.height, {}}, page);
    p.restore();
}

void ReportDocument::writePdf(QIODevice* device, const QString& title) const {
#ifdef __GLIBC__
    // The PDF writer compresses each page through buffers of a few hundred kilobytes; kept in the
    // heap rather than mapped and trimmed for every page, a long report writes in half the time.
    static const bool tuned = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)tuned;
#endif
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
    }
    if (!p.end()) throw RunError(ErrNo::PathFileAccess);
}

void ReportDocument::print(QPrinter& printer) const {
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
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0 && !printer.newPage()) throw RunError(ErrNo::PrinterError);
        p.save();
        p.scale(perTwip * fit, perTwip * fit);
        paintPage(p, i);
        p.restore();
    }
    if (!p.end() || printer.printerState() == QPrinter::Error) throw RunError(ErrNo::PrinterError);
}
