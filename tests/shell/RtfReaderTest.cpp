/*
 * Checks that RtfReader::read turns RTF text into a QTextDocument with the right paragraphs,
 * alignments and character formats, and that readFile does the same from a file on disk. Each
 * parameterised case feeds one RTF string to read and compares describe's one-line-per-paragraph
 * summary with an expected string, so one comparison covers both structure and formatting.
 * Separate tests cover text that is not RTF, block spacing in twips and a missing file. Both
 * failure tests expect the target document to end up empty rather than keep its earlier text.
 */
#include "platform/RtfReader.h"
#include "support/NamedCase.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

namespace {

// The document as one line per paragraph: "C:" (alignment L, C, R, J), then its runs separated
// by "|", each run as "<attributes>text" or plain text. Attributes: b i u s, pt=<size>, #rrggbb.
// A line break shows as \n, a tab as \t, a no-break space as ~.
std::string describe(const QTextDocument& doc) {
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Masking with AlignHorizontal_Mask drops the vertical bits, so a block that is centred
        // and also top-aligned still matches AlignHCenter. Any alignment not matched below, the
        // default included, prints as L.
        const Qt::Alignment a = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        QString line = a == Qt::AlignHCenter ? "C:" : a == Qt::AlignRight ? "R:" : a == Qt::AlignJustify ? "J:" : "L:";
        QStringList runs;
        // Each fragment is a run sharing one char format, so a format change inside a paragraph
        // starts a new run. For example, x{\i it} y gives three runs: x, <i>it and " y".
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            QStringList attrs;
            // Only the exact Bold weight counts, so DemiBold or any other weight shows no b.
            if (f.fontWeight() == QFont::Bold) attrs << "b";
            if (f.fontItalic()) attrs << "i";
            if (f.fontUnderline()) attrs << "u";
            if (f.fontStrikeOut()) attrs << "s";
            // The property is tested rather than its value, so a run with no size set prints
            // nothing while an explicit size always prints. \fs36 gives pt=18 because RTF sizes
            // are half-points.
            if (f.hasProperty(QTextFormat::FontPointSize)) attrs << QString("pt=%1").arg(f.fontPointSize());
            if (f.hasProperty(QTextFormat::ForegroundBrush)) attrs << f.foreground().color().name();
            QString text = frag.text();
            // U+2028 is the separator QTextDocument uses for a line break inside a block. Escaping
            // it and the tab keeps each paragraph on one output line.
            text.replace(QChar(0x2028), "\\n").replace('\t', "\\t").replace(QChar(0x00A0), "~");
            runs << (attrs.isEmpty() ? text : "<" + attrs.join(',') + ">" + text);
        }
        line += runs.join('|');
        lines << line;
    }
    return lines.join('\n').toStdString();
}

// The name becomes the gtest test name through the lambda in INSTANTIATE_TEST_SUITE_P, so each
// must be unique and use only letters, digits and underscores.
struct RtfCase : NamedCase {
    const char* rtf;
    const char* expected;
};

class RtfReaderCases : public ::testing::TestWithParam<RtfCase> {};

TEST_P(RtfReaderCases, GivesTheFormattedText) {
    QTextDocument doc;
    // ASSERT ends the case when read reports failure, so describe never runs on a document that
    // was not filled.
    ASSERT_TRUE(RtfReader::read(GetParam().rtf, &doc));
    EXPECT_EQ(describe(doc), GetParam().expected);
}

const RtfCase kCases[] = {
    {"PlainText", R"({\rtf1 Hello world})", "L:Hello world"},
    {"Paragraphs", R"({\rtf1 One\par Two\par})", "L:One\nL:Two"},
    {"TextAfterTheLastParIsAParagraph", R"({\rtf1 One\par Two})", "L:One\nL:Two"},
    {"BoldOnAndOff", R"({\rtf1 a \b bold\b0  c})", "L:a |<b>bold| c"},
    {"GroupEndRestoresTheFormat", R"({\rtf1 x{\i it} y})", "L:x|<i>it| y"},
    {"UnderlineAndUlnone", R"({\rtf1 \ul u\ulnone  n})", "L:<u>u| n"},
    {"UnderlineZeroSwitchesOff", R"({\rtf1 \ul u\ul0  n})", "L:<u>u| n"},
    {"StrikeOut", R"({\rtf1 \strike gone\strike0  kept})", "L:<s>gone| kept"},
    {"FontSizeInHalfPoints", R"({\rtf1 \fs36 big\fs20  small})", "L:<pt=18>big|<pt=10> small"},
    {"Alignments", R"({\rtf1 \qc centre\par\pard left\par\qr right\par\qj even})",
     "C:centre\nL:left\nR:right\nJ:even"},
    {"AlignmentAtParBelongsToTheParagraph", R"({\rtf1 {\qc middle\par}after})", "C:middle\nL:after"},
    {"PardKeepsTheCharacterFormat", R"({\rtf1\qc\b a\par\pard b})", "C:<b>a\nL:<b>b"},
    {"PlainResetsTheCharacterFormat", R"({\rtf1 \b\i x\plain y})", "L:<b,i>x|y"},
    {"AnsiHexEscapes", R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'93q\'94 \'80})", "L:café “q” €"},
    {"UnicodeWithFallback", R"({\rtf1 \u8364?5, \u233\'e9t\'e9})", "L:€5, été"},
    {"UnicodeWithoutFallback", R"({\rtf1 \uc0\u8212 dash})", "L:—dash"},
    {"NegativeUnicode", R"({\rtf1 \u-4064?})", "L:\xEF\x80\xA0"},
    {"ColourTable", R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue192;}\cf1 red\cf2 blue\cf0 auto})",
     "L:<#ff0000>red|<#0000c0>blue|auto"},
    {"ColourOutsideTheTableIsIgnored", R"({\rtf1{\colortbl;\red1\green2\blue3;}\cf7 x})", "L:x"},
    {"FontTableInfoAndStarDestinationsAreSkipped",
     R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1 Times;}}{\*\generator Writer 1.0;}{\info{\title T}}\f0 Text})",
     "L:Text"},
    {"UnknownStarDestinationInsideText", R"({\rtf1 a{\*\bkmkstart here}b})", "L:ab"},
    {"LineAndTab", R"({\rtf1 a\line b\tab c})", "L:a\\nb\\tc"},
    {"EscapedSpecials", R"({\rtf1 \\ \{ \}})", "L:\\ { }"},
    {"SymbolWords", R"({\rtf1 \lquote x\rquote  \ldblquote y\rdblquote  a\endash b\emdash c\bullet})",
     "L:‘x’ “y” a–b—c•"},
    {"NoBreakSpaceAndOptionalHyphen", R"({\rtf1 a\~b\-c})", "L:a~bc"},
    {"UnknownWordsAreIgnored", R"({\rtf1\deff0\viewkind4\foo123\lang1033 text})", "L:text"},
    {"LineEndsInTheFileAreIgnored", "{\\rtf1 one\r\ntwo}", "L:onetwo"},
    {"BackslashLineEndIsAParagraph", "{\\rtf1 one\\\ntwo}", "L:one\nL:two"},
    {"UnbalancedClosingBrace", R"({\rtf1 a}} b)", "L:a b"},
};

INSTANTIATE_TEST_SUITE_P(Rtf, RtfReaderCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReader, RefusesTextThatIsNotRtf) {
    QTextDocument doc;
    doc.setPlainText("old");
    // The document held text beforehand, so isEmpty shows that a failed read clears it.
    EXPECT_FALSE(RtfReader::read("Hello {\\b world}", &doc));
    EXPECT_TRUE(doc.isEmpty());
}

TEST(RtfReader, SpacingAndIndentsInTwips) {
    QTextDocument doc;
    ASSERT_TRUE(RtfReader::read(R"({\rtf1\sb150\sa300\li720\fi-150 x\par})", &doc));
    const QTextBlockFormat f = doc.begin().blockFormat();
    // The expected values are the twips divided by 15: 150 gives 10, 300 gives 20, 720 gives 48
    // and -150 gives -10.
    EXPECT_DOUBLE_EQ(f.topMargin(), 10.0);
    EXPECT_DOUBLE_EQ(f.bottomMargin(), 20.0);
    EXPECT_DOUBLE_EQ(f.leftMargin(), 48.0);
    EXPECT_DOUBLE_EQ(f.textIndent(), -10.0);
}

TEST(RtfReader, ReadsAFileAndFailsOnAMissingOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.rtf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({\rtf1 {\b From} file\par})");
    file.close();
    QTextDocument doc;
    EXPECT_TRUE(RtfReader::readFile(path, &doc));
    EXPECT_EQ(describe(doc), "L:<b>From| file");
    // The same document filled by the first read is reused, so isEmpty shows that a failed
    // readFile clears it.
    EXPECT_FALSE(RtfReader::readFile(dir.filePath("missing.rtf"), &doc));
    EXPECT_TRUE(doc.isEmpty());
}

}  // namespace
