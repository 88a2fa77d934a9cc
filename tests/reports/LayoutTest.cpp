// Every report layout as drawn with values that wrap nowhere: nothing grows, so nothing moves,
// and each item prints where its layout puts it: its text as read back from the PDF, its rule as
// painting draws it.
#include "support/PdfText.h"

#include "platform/Numbers.h"
#include "reports/ReportDocument.h"
#include "reports/ReportFrame.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using rpt::Item;

constexpr double kPointsPerTwip = 1 / 20.0;

// The text an item prints on the first page of a document of one row, as the document makes it.
QString printedText(const Item& item, const ReportRows& rows, const QString& title, const QDate& today) {
    switch (item.kind) {
    case Item::Kind::Label:
        if (item.text == QLatin1String("%i")) return title;
        if (item.text == QLatin1String("%D")) return Num::LongDateText(today);
        if (item.text == QLatin1String("%p") || item.text == QLatin1String("%P")) return QStringLiteral("1");
        return item.text;
    case Item::Kind::Field: return ReportValueText(rows.value(0, item.text), item.format);
    case Item::Kind::Count: return ReportValueText(1, item.format);
    case Item::Kind::Rule: break;
    }
    return QString();
}

// A paint device that keeps the lines drawn on it, where they land on the page, and nothing else.
class DrawnLines : public QPaintDevice {
public:
    QList<QLineF> lines;
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 15840;  // twips: the paper either way round
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 1440;
        case PdmWidthMM:
        case PdmHeightMM: return 279;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: break;
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(QList<QLineF>& lines) : QPaintEngine(AllFeatures), lines_(lines) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return User; }
        void drawLines(const QLineF* lines, int count) override {
            for (int i = 0; i < count; ++i) lines_ << state->transform().map(lines[i]);
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem&) override {}

    private:
        QList<QLineF>& lines_;
    };
    mutable Engine engine_{lines};
};

// Lines as texts in one order ("x1,y1 x2,y2" in twips), to compare them as sets.
QStringList sorted(const QList<QLineF>& lines) {
    QStringList texts;
    for (const QLineF& l : lines) texts << QStringLiteral("%1,%2 %3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
    texts.sort();
    return texts;
}

// The document of one row: each column its layout binds holds a letter of its own.
ReportRows oneRowOf(const rpt::Layout& layout, const QString& keyColumn) {
    static const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QStringList columns;
    for (const rpt::Section* s : {&layout.pageHeader, &layout.groupHeader, &layout.detail, &layout.groupFooter,
                                  &layout.pageFooter})
        for (const Item& item : s->items)
            if (item.kind == Item::Kind::Field && !columns.contains(item.text, Qt::CaseInsensitive)) columns << item.text;
    if (!keyColumn.isEmpty() && !columns.contains(keyColumn, Qt::CaseInsensitive)) columns << keyColumn;
    QVariantList row;
    for (int i = 0; i < columns.size(); ++i) row << QString(kLetters.at(i));
    ReportRows rows(columns, {row});
    if (!keyColumn.isEmpty()) rows.groupBy(keyColumn);
    return rows;
}

}  // namespace

TEST(ReportLayouts, WithNothingGrowingEachItemPrintsAtItsLayoutPosition) {
    const QDate today(2026, 3, 2);
    const QString title = QStringLiteral("Elm Court Rentals");
    QTemporaryDir dir;
    ASSERT_EQ(ReportFrames().size(), 17);
    for (const ReportFrame& frame : ReportFrames()) {
        SCOPED_TRACE(frame.name.toStdString());
        const std::shared_ptr<const rpt::Layout> layout = ReportLayoutOf(frame.name);
        QString keyColumn;
        for (const ReportCommand& command : ReportCommands())
            if (command.name == frame.command) keyColumn = command.keyColumn;
        ASSERT_EQ(layout->grouped, !keyColumn.isEmpty());
        const ReportRows rows = oneRowOf(*layout, keyColumn);
        const ReportDocument document(layout, rows, title, today);
        ASSERT_EQ(document.pageCount(), 1);
        const QString path = dir.filePath(frame.name + QStringLiteral(".pdf"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(document.writePdf(&file, frame.name));
        }
        const QList<PdfWord> words = PdfWords(path);

        // Each section of the page where it stands, in twips below the page's printable top.
        const int printable = int(document.paperSize().height()) - layout->marginTop - layout->marginBottom;
        QList<std::pair<const rpt::Section*, int>> sections = {{&layout->pageHeader, 0}};
        int y = layout->pageHeader.height;
        if (layout->grouped) {
            sections.append({&layout->groupHeader, y});
            y += layout->groupHeader.height;
        }
        sections.append({&layout->detail, y});
        y += layout->detail.height;
        if (layout->grouped) sections.append({&layout->groupFooter, y});
        sections.append({&layout->pageFooter, printable - layout->pageFooter.height});

        int checked = 0;
        QList<QLineF> ruled;  // the rules, where the layout puts them
        for (const auto& [section, sectionTop] : sections) {
            for (const Item& item : section->items) {
                if (item.kind == Item::Kind::Rule) {
                    const QPointF at(layout->marginLeft + item.left, layout->marginTop + sectionTop + item.top);
                    ruled << QLineF(at, at + QPointF(item.width, item.height));
                    continue;
                }
                const QString first =
                    printedText(item, rows, title, today).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
                if (first.isEmpty()) continue;
                // pdftotext places a word's top at the top of its font's box, as the layout places
                // it; the glyphs stand on the twip grid, within half a twip of their place.
                const double top = (layout->marginTop + sectionTop + item.top) * kPointsPerTwip;
                const double left = (layout->marginLeft + item.left) * kPointsPerTwip;
                const bool leftAligned = item.align == rpt::Align::Left;
                const PdfWord* nearest = nullptr;
                for (const PdfWord& w : words) {
                    if (w.page != 0 || w.text != first.toHtmlEscaped()) continue;
                    if (leftAligned && std::abs(w.left - left) > kPointsPerTwip) continue;
                    if (!nearest || std::abs(w.top - top) < std::abs(nearest->top - top)) nearest = &w;
                }
                EXPECT_TRUE(nearest && std::abs(nearest->top - top) <= kPointsPerTwip)
                    << '"' << first.toStdString() << "\" of item at " << item.left << ", " << item.top
                    << " expected at " << left << ", " << top << " pt; nearest: "
                    << (nearest ? std::to_string(nearest->left) + ", " + std::to_string(nearest->top) : "none");
                ++checked;
            }
        }
        EXPECT_GT(checked, 0);

        DrawnLines drawn;
        {
            QPainter painter(&drawn);
            document.paintPage(painter, 0);
        }
        EXPECT_FALSE(ruled.isEmpty());
        EXPECT_EQ(sorted(drawn.lines), sorted(ruled));
    }
}
