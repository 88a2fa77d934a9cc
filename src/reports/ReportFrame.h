#pragma once

// The seventeen reports as data: what every report sets when its instance is made (caption,
// width, orientation, margins) and the frame each layout shares (title block, page footer,
// report font), with the layouts that fill the frame.

#include "reports/ReportLayout.h"

#include <QList>
#include <QString>
#include <memory>

struct ReportFrame {
    enum class Footer {
        List,     // "Tenvora" and "Page n of m"
        None,     // empty, nothing printed at the foot
        Version,  // a document's version text
    };
    enum class Kind { List, Balance, Document };
    QString name;           // "rptContractor"
    QString command;        // "cmdContractors"
    int width;              // twips: 14500 landscape, 11000 portrait
    QString captionSuffix;  // " - Contractor List"
    QString pageTitle;      // "Contractor List"
    Footer footer;
    QString footerText;     // "Tenvora", or a document's "Tenvora 2.0.0"
    rpt::FontSpec reportFont;
    Kind kind;
    bool landscape() const { return width == 14500; }
};

// The seventeen, in the data environment's order.
const QList<ReportFrame>& ReportFrames();
// The report of that name ("rptContractor"); raises 3265 for an unknown one.
const ReportFrame& FindReportFrame(const QString& name);

// The window caption: "Tenvora - 2.1" and the report's suffix.
QString ReportCaption(const ReportFrame& frame);

// The report's whole layout: its frame filled with its own sections. A report whose own layout
// is not built yet shows its frame over a plain detail (plainDetail() is then true).
std::shared_ptr<const rpt::Layout> ReportLayoutOf(const QString& name);
// True while the report has no layout of its own: its detail lists each column and its value.
bool HasPlainDetail(const QString& name);
// The plain detail: one line per column of the rows, its name and its value.
rpt::Section PlainDetail(const QStringList& columns);
