/*
 * Reads PDFs through the pdftotext program, either as plain text or as words with their page and
 * box coordinates; the other helpers match regular expressions against such text.
 */
#include "support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

QString PdfText(const QString& path, const QStringList& options) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), QStringList(options) << path << QStringLiteral("-"));
    // A process that never starts, or does not finish within 30 seconds, gives an empty string.
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QList<PdfWord> PdfWords(const QString& path) {
    const QString html = PdfText(path, {QStringLiteral("-bbox")});
    static const QRegularExpression word(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PdfWord> words;
    // Starts at -1 so the first page tag makes it 0; each word gets the page of the last tag
    // before it.
    int page = -1;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        words << PdfWord{m.captured(4), page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble()};
    }
    return words;
}

// Each pattern is searched from the end of the previous match; a missing pattern fails the test,
// and the next pattern is searched from the same place.
void expectInOrder(const QString& text, const QStringList& patterns) {
    qsizetype from = 0;
    for (const QString& pattern : patterns) {
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(text, from);
        EXPECT_TRUE(m.hasMatch()) << pattern.toStdString() << "\n" << text.toStdString();
        if (m.hasMatch()) from = m.capturedEnd();
    }
}

// Escapes each word and lets any run of whitespace stand between them, so "Rent  Due" becomes
// Rent\s+Due.
QString spaced(const QString& text) {
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& w : words) w = QRegularExpression::escape(w);
    return words.join(QStringLiteral("\\s+"));
}

// Caption and value must be separated by one or more spaces, not line breaks, and be bounded by
// whitespace or the ends of the text.
bool printsRow(const QString& text, const QString& caption, const QString& value) {
    return text.contains(QRegularExpression(QStringLiteral("(?:^|\\s)") + spaced(caption) + QStringLiteral("[ ]+") +
                                            spaced(value) + QStringLiteral("(?:\\s|$)")));
}
