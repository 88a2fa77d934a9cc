#pragma once

// The text of a PDF file as pdftotext reads it; "-layout" keeps each printed line on one line,
// its parts in their order across the page.

#include <QList>
#include <QString>
#include <QStringList>

QString PdfText(const QString& path, const QStringList& options = {QStringLiteral("-layout")});

// One word of a PDF as pdftotext -bbox places it, in points from the top-left corner of its
// page (the first page 0).
struct PdfWord {
    QString text;
    int page;
    double left, top, bottom;
};
QList<PdfWord> PdfWords(const QString& path);

// Each regular expression matches the text, each after the one before it; a failure names the
// expression and shows the whole text.
void expectInOrder(const QString& text, const QStringList& patterns);

// The words of a printed text as a pattern that takes any run of blanks between them.
QString spaced(const QString& text);
// True when the caption is followed on its line by the value, each a whole run of words.
bool printsRow(const QString& text, const QString& caption, const QString& value);
