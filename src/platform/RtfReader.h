#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// A small reader of rich text format (RTF) for the texts the program ships, such as the About
// text. It fills a QTextDocument with the formatted text; Qt has no RTF reader of its own.
//
// Understood: groups { }; \par \line \tab; \pard \plain; \ql \qc \qr \qj; \sb \sa \li \ri \fi
// (twips); \b \i \ul \ulnone \strike (with 0 to switch off); \fs (half-points); \cf with the
// colour table; \'hh bytes of the ANSI code page (Windows-1252); \uN with \ucN fallback skipping;
// \~ \- \_ and the quote, dash and bullet symbol words; escaped \\ \{ \}.
// Skipped: the font table, style sheet, info, pictures, headers, footers and every destination
// marked \*; unknown control words are ignored.
namespace RtfReader {

// Replaces the document's content with the formatted text. False (and the document left empty)
// when the data does not begin with "{\rtf".
bool read(const QByteArray& rtf, QTextDocument* document);

// Reads the file into the document; false when the file cannot be read or is not RTF.
bool readFile(const QString& path, QTextDocument* document);

}  // namespace RtfReader
