#pragma once

#include "reports/ReportLayout.h"
#include "reports/dataReport.h"

#include <QDate>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

class QIODevice;
class QPainter;
class QPrinter;

// The text a bound value prints with its format, alike in every locale: "0", "0.0", "0.00" and
// "#,##0.00" with US separators, "MM/dd/yyyy" and "dddddd" (the US long date) for dates, a date
// kept as text read as ISO or as month/day/year; a date without format in the short date form;
// a value its format cannot read as stored.
QString ReportValueText(const QVariant& value, const QString& format);

// A layout filled with rows and laid out in pages (US Letter) before anything is painted, so
// that every page knows the page count. A detail row prints whole on one page, unless it grows
// taller than a page: then it goes on over the next pages, each with its header and footer, and
// nothing prints inside the footer. A group header is never left alone at a page foot. One
// painting code serves the preview, a printer and a PDF file.
//
// A long job reports each page it has finished and stops when told to:
//
//   document.writePdf(&file, title, [&](int done, int total) { bar.setValue(done); return !cancelled; });
class ReportDocument {
public:
    // Called after each page with the pages done and the pages of the whole job; answering false
    // stops the job.
    using Progress = std::function<bool(int done, int total)>;

    ReportDocument(std::shared_ptr<const rpt::Layout> layout, ReportRows rows, QString title, QDate today);

    const rpt::Layout& layout() const { return *layout_; }
    const ReportRows& rows() const { return rows_; }
    int pageCount() const { return int(pages_.size()); }
    // The paper in twips: 15840 x 12240 landscape, 12240 x 15840 portrait.
    QSizeF paperSize() const;

    // Paints one page (0-based) on a painter whose unit is the twip, with the paper's top-left
    // corner at the origin.
    void paintPage(QPainter& painter, int page) const;
    // Writes every page as PDF to the device, the document titled `title`. Raises 75 on failure;
    // answers false when the progress stopped it.
    bool writePdf(QIODevice* device, const QString& title, const Progress& progress = {}) const;
    // Prints the pages the printer's settings choose: all, a range of pages, or the current page
    // (0-based), as many copies as asked, collated or not, where the printer does not make the
    // copies itself. A printer that cannot start or go on with the job raises 482. A printable
    // width narrower than the report scales it down. Answers false when the progress stopped it,
    // the job aborted.
    bool print(QPrinter& printer, int currentPage = 0, const Progress& progress = {}) const;

private:
    struct Band {
        const rpt::Section* section;
        int row;    // the detail row, or a group's first row
        int group;  // the group (-1 outside groups)
        int top;    // within the page's printable area
        int grow;   // extra height of the growing items
        // A band taller than a page prints in parts, one a page: the items from `from` down to
        // `to` (twips within the band; -1: its end).
        int from = 0, to = -1;
        bool part() const { return from > 0 || to >= 0; }
    };
    struct Prepared {
        const rpt::Item* item;
        QFont font;
        int metrics;    // index into metrics_
        int column;     // bound column, -1 when none
        bool pageCode;  // "%p" or "%P": prints whole
    };

    // How a section's items stand for one row: what each growing item grows by, and how far each
    // item moves down, with every growing or moved item above it whose span it shares.
    // A vertical rule stretches by what grew inside its height, so a box's sides stay joined.
    struct Flow {
        QList<int> grow, shift, stretch;  // by item; empty when nothing grows
        int total = 0;                    // what the section grows by
    };

    // One line of text shaped once: its glyphs on the baseline from its left end, and its advance.
    struct ShapedLine {
        QList<QGlyphRun> runs;
        qreal advance = 0;
    };
    struct LineKey {
        int metrics;
        int width;  // the width it is cut at; -1 when it prints whole
        QString text;
        bool operator==(const LineKey&) const = default;
        friend size_t qHash(const LineKey& k, size_t seed = 0) { return qHashMulti(seed, k.metrics, k.width, k.text); }
    };
    class PageInk;

    void paginate();
    // The pages (0-based) the printer's settings choose, in the order they print.
    QList<int> printedPages(const QPrinter& printer, int currentPage) const;
    // Where a band is cut to go on over pages of `room` twips: between its items, never through
    // one, nor between the items of one line or block, as low as each page allows; none when
    // what it prints fits one page.
    QList<int> cutsOf(const rpt::Section& section, int row, int room) const;
    Flow flowOf(const rpt::Section& section, int row) const;
    int growOf(const rpt::Section& section, int row) const { return flowOf(section, row).total; }
    const QList<Prepared>& prepared(const rpt::Section& section) const;
    QString labelText(const rpt::Item& item, int page) const;
    const ShapedLine& shapedLine(const Prepared& prep, int width, const QString& text) const;
    void paintBand(QPainter& p, const Band& band, int page, PageInk& ink) const;

    std::shared_ptr<const rpt::Layout> layout_;
    ReportRows rows_;
    QString title_;
    QString dateText_;
    QList<QList<Band>> pages_;
    mutable QHash<const rpt::Section*, QList<Prepared>> prepared_;
    mutable QList<QFontMetricsF> metrics_;
    mutable QHash<QString, int> metricsIndex_;
    mutable QHash<LineKey, ShapedLine> lines_;
    mutable QList<int> shapedTexts_;  // by font (metrics_): the texts shaped so far
};
