#pragma once

// The text of a PDF file as pdftotext reads it; "-layout" keeps each printed line on one line,
// its parts in their order across the page.

#include <QString>
#include <QStringList>

QString PdfText(const QString& path, const QStringList& options = {QStringLiteral("-layout")});
