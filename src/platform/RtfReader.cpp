/*
 * Turns RTF bytes into a QTextDocument in two passes. First, Parser walks the bytes once, saving
 * and restoring a group state at each { and }, and collects paragraphs of runs that share
 * character formatting, together with the colour table. Then read replays those paragraphs through
 * a QTextCursor, converting twips and half-points into Qt formats. Groups outside the main text
 * flow are dropped. Plain bytes and \' escapes are read as Windows-1252, whatever code page the
 * file names.
 */
#include "platform/RtfReader.h"

#include <QColor>
#include <cctype>
#include <QFile>
#include <QHash>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace RtfReader {

namespace {

// Windows-1252 for the bytes 0x80..0x9F; the other bytes are Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Bytes 0x80..0x9F go through the table; every other byte maps to the code point of the same
// number.
QChar fromAnsi(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return QChar(kCp1252High[byte - 0x80]);
    return QChar(byte);
}

// Where the current group's text goes: into the document, nowhere, or into collecting colour-table
// entries.
enum class Dest { Text, Skip, ColorTable };

// Equality lets consecutive characters with identical formatting merge into one run.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = 0;  // 0: the document's size
    int color = -1;      // index into the colour table; -1: the document's colour
    bool operator==(const CharState&) const = default;
};

struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int spaceBefore = 0;  // twips
    int spaceAfter = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
};

struct State {
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    int unicodeSkip = 1;  // \ucN: fallback characters that follow each \uN
};

struct Run {
    QString text;
    CharState ch;
};

struct Paragraph {
    ParaState para;
    QList<Run> runs;
};

// Destinations whose text is not part of the document.
const QHash<QByteArray, bool>& skippedDestinations() {
    // Built on the first call and kept for the rest of the program; callers test only membership.
    static const QHash<QByteArray, bool> words = [] {
        QHash<QByteArray, bool> h;
        for (const char* w :
             {"fonttbl", "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf",
              "footer", "footerl", "footerr", "footerf", "footnote", "fldinst", "listtable",
              "listoverridetable", "revtbl", "rsidtbl", "generator", "xmlnstbl", "themedata",
              "colorschememapping", "latentstyles", "datastore", "pgdsctbl", "filetbl", "author", "title",
              "subject", "operator", "comment", "keywords", "doccomm", "company", "nonshppict", "bkmkstart",
              "bkmkend", "template", "userprops", "private"})
            h.insert(w, true);
        return h;
    }();
    return words;
}

// Control words that stand for one character.
const QHash<QByteArray, char16_t>& symbolWords() {
    // \line maps to the Unicode line separator, which breaks a line inside the paragraph rather
    // than ending it.
    static const QHash<QByteArray, char16_t> words = {
        {"line", 0x2028},      {"tab", u'\t'},       {"emdash", 0x2014},    {"endash", 0x2013},
        {"bullet", 0x2022},    {"lquote", 0x2018},   {"rquote", 0x2019},    {"ldblquote", 0x201C},
        {"rdblquote", 0x201D}, {"emspace", 0x2003},  {"enspace", 0x2002},   {"qmspace", 0x2005},
    };
    return words;
}

// Single-pass scanner: parse must run once before paragraphs() and colors() are read.
class Parser {
public:
    explicit Parser(const QByteArray& data) : data_(data) {}

    void parse() {
        while (pos_ < data_.size()) {
            const char c = data_[pos_++];
            switch (c) {
            case '{':
                stack_.push_back(st_);
                fallbackLeft_ = 0;
                break;
            case '}':
                // An unmatched } keeps the current state instead of popping an empty stack.
                if (!stack_.isEmpty()) st_ = stack_.takeLast();
                fallbackLeft_ = 0;
                break;
            case '\\':
                control();
                break;
            case '\r':
            case '\n':
                break;  // line ends in the file carry no meaning
            default:
                plainByte(static_cast<unsigned char>(c));
                break;
            }
        }
        // A last paragraph without a closing \par is kept only when it has text.
        if (!current_.runs.isEmpty()) paragraphs_.push_back(current_);
    }

    const QList<Paragraph>& paragraphs() const { return paragraphs_; }
    const QList<QColor>& colors() const { return colors_; }

private:
    void plainByte(unsigned char byte) {
        // Inside the colour table, a plain ';' ends one entry and every other byte is ignored.
        if (st_.dest == Dest::ColorTable) {
            if (byte == ';') endColor();
            return;
        }
        fallbackOrText(fromAnsi(byte));
    }

    // A character that a preceding \uN may have made a fallback to skip.
    void fallbackOrText(QChar ch) {
        if (fallbackLeft_ > 0) {
            --fallbackLeft_;
            return;
        }
        text(ch);
    }

    void text(QChar ch) {
        // Skipped and colour-table groups drop text here, after any fallback count has already
        // been spent.
        if (st_.dest != Dest::Text) return;
        // The paragraph takes the state at its latest character; endParagraph assigns it again, so
        // a \pard before \par still counts.
        current_.para = st_.para;
        if (!current_.runs.isEmpty() && current_.runs.last().ch == st_.ch) {
            current_.runs.last().text += ch;
        } else {
            current_.runs.push_back(Run{QString(ch), st_.ch});
        }
    }

    void endParagraph() {
        // A \par inside a skipped group must not split the document's paragraphs.
        if (st_.dest != Dest::Text) return;
        current_.para = st_.para;
        // Empty paragraphs are kept, so \par\par gives a blank line.
        paragraphs_.push_back(current_);
        current_ = Paragraph{};
    }

    void endColor() {
        // An entry with none of \red, \green or \blue becomes an invalid QColor, meaning the
        // default colour; a partial entry such as "\red255;" takes 0 for the rest, giving
        // (255,0,0).
        colors_.push_back(red_ < 0 && green_ < 0 && blue_ < 0
                              ? QColor()
                              : QColor(qMax(red_, 0), qMax(green_, 0), qMax(blue_, 0)));
        red_ = green_ = blue_ = -1;
    }

    void control() {
        // A backslash at the very end of the data is ignored.
        if (pos_ >= data_.size()) return;
        const char c = data_[pos_];
        // A non-letter after the backslash is a one-character control symbol, such as \{ or \'.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            symbol(c);
            return;
        }
        QByteArray word;
        while (pos_ < data_.size() && std::isalpha(static_cast<unsigned char>(data_[pos_]))) word += data_[pos_++];
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        // A '-' is the parameter's sign only when a digit follows: \li-360 gives -360.
        if (pos_ < data_.size() && data_[pos_] == '-' && pos_ + 1 < data_.size() &&
            std::isdigit(static_cast<unsigned char>(data_[pos_ + 1]))) {
            negative = true;
            ++pos_;
        }
        while (pos_ < data_.size() && std::isdigit(static_cast<unsigned char>(data_[pos_]))) {
            hasParam = true;
            // Once the value reaches a billion, further digits are still consumed but no longer
            // added.
            if (param < 1000000000) param = param * 10 + (data_[pos_] - '0');
            ++pos_;
        }
        if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
        controlWord(word, hasParam, int(negative ? -param : param));
    }

    void symbol(char c) {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            // Escaped braces and backslash become literal text through the same path as unescaped
            // bytes.
            plainByte(static_cast<unsigned char>(c));
            break;
        case '\'': {
            // A \' needs two more bytes; a truncated escape at the end of the data is dropped.
            if (pos_ + 2 > data_.size()) return;
            bool ok = false;
            // Example: \'e9 parses as 0xE9 and fromAnsi maps it to U+00E9. Invalid hex is still
            // consumed but adds nothing.
            const int byte = data_.mid(pos_, 2).toInt(&ok, 16);
            pos_ += 2;
            if (ok && st_.dest == Dest::Text) fallbackOrText(fromAnsi(static_cast<unsigned char>(byte)));
            break;
        }
        case '~':
            fallbackOrText(QChar(0x00A0));
            break;
        case '_':
            fallbackOrText(QChar(0x2011));
            break;
        case '*':
            // Only the current group's state changes, so its } restores the previous destination.
            st_.dest = Dest::Skip;  // an optional destination this reader does not know
            break;
        case '\r':
        case '\n':
            // A backslash directly before a line end acts as \par.
            endParagraph();
            break;
        default:
            break;  // \- (optional hyphen), \: and others carry nothing to show
        }
    }

    void controlWord(const QByteArray& w, bool hasParam, int param) {
        // A toggle word with no parameter or a nonzero one switches on; \b0 switches off.
        const bool on = !hasParam || param != 0;
        // Checked first, so a destination word wins over every other meaning.
        if (skippedDestinations().contains(w)) {
            st_.dest = Dest::Skip;
        } else if (w == "colortbl") {
            st_.dest = Dest::ColorTable;
            red_ = green_ = blue_ = -1;
        } else if (st_.dest == Dest::ColorTable) {
            if (w == "red") red_ = param;
            else if (w == "green") green_ = param;
            else if (w == "blue") blue_ = param;
        } else if (w == "par" || w == "page" || w == "sect") {
            endParagraph();
        } else if (const auto it = symbolWords().constFind(w); it != symbolWords().constEnd()) {
            fallbackOrText(QChar(*it));
        } else if (w == "u" && hasParam) {
            text(QChar(char16_t(param < 0 ? param + 65536 : param)));
            // Set after the character, so the next unicodeSkip characters (bytes, \' escapes or
            // symbols) are swallowed.
            fallbackLeft_ = st_.unicodeSkip;
        } else if (w == "uc") {
            st_.unicodeSkip = qMax(param, 0);
        } else if (w == "pard") {
            // \pard and \plain reset to defaults, not to the enclosing group's state.
            st_.para = ParaState{};
        } else if (w == "plain") {
            st_.ch = CharState{};
        } else if (w == "ql") {
            st_.para.align = Qt::AlignLeft;
        } else if (w == "qc") {
            st_.para.align = Qt::AlignHCenter;
        } else if (w == "qr") {
            st_.para.align = Qt::AlignRight;
        } else if (w == "qj") {
            st_.para.align = Qt::AlignJustify;
        } else if (w == "sb") {
            st_.para.spaceBefore = param;
        } else if (w == "sa") {
            st_.para.spaceAfter = param;
        } else if (w == "li") {
            st_.para.leftIndent = param;
        } else if (w == "ri") {
            st_.para.rightIndent = param;
        } else if (w == "fi") {
            st_.para.firstIndent = param;
        } else if (w == "b") {
            st_.ch.bold = on;
        } else if (w == "i") {
            st_.ch.italic = on;
        } else if (w == "strike") {
            st_.ch.strike = on;
        } else if (w == "ulnone") {
            st_.ch.underline = false;
        } else if (w.startsWith("ul")) {
            st_.ch.underline = on;  // \ul and its kinds (\uld, \uldb, \ulw ...)
        } else if (w == "fs") {
            // A bare \fs falls back to 24 half-points, which is 12 pt.
            st_.ch.halfPoints = hasParam ? qMax(param, 0) : 24;
        } else if (w == "cf") {
            // A negative index becomes 0; an index beyond the table is ignored later, in
            // charFormat.
            st_.ch.color = qMax(param, 0);
        }
        // any other word (\rtf, \ansi, \deff, \f, \lang ...) is passed over
    }

    QByteArray data_;
    qsizetype pos_ = 0;
    QList<State> stack_;
    State st_;
    Paragraph current_;
    QList<Paragraph> paragraphs_;
    QList<QColor> colors_;
    int fallbackLeft_ = 0;
    // Components of the colour entry in progress; -1 means not given.
    int red_ = -1, green_ = -1, blue_ = -1;
};

// Twips to the document's pixels (96 per inch, 1440 twips per inch).
qreal pixels(int twips) {
    // Example: \li720, half an inch, gives 48 pixels.
    return twips / 15.0;
}

QTextCharFormat charFormat(const CharState& ch, const QList<QColor>& colors) {
    QTextCharFormat f;
    if (ch.bold) f.setFontWeight(QFont::Bold);
    if (ch.italic) f.setFontItalic(true);
    if (ch.underline) f.setFontUnderline(true);
    if (ch.strike) f.setFontStrikeOut(true);
    // Example: \fs22 gives 11 pt; 0 leaves the document's own size.
    if (ch.halfPoints > 0) f.setFontPointSize(ch.halfPoints / 2.0);
    // An out-of-range index or an invalid entry leaves the default colour.
    if (ch.color >= 0 && ch.color < colors.size() && colors[ch.color].isValid())
        f.setForeground(colors[ch.color]);
    return f;
}

QTextBlockFormat blockFormat(const ParaState& p) {
    QTextBlockFormat f;
    f.setAlignment(p.align);
    if (p.spaceBefore) f.setTopMargin(pixels(p.spaceBefore));
    if (p.spaceAfter) f.setBottomMargin(pixels(p.spaceAfter));
    if (p.leftIndent) f.setLeftMargin(pixels(p.leftIndent));
    if (p.rightIndent) f.setRightMargin(pixels(p.rightIndent));
    if (p.firstIndent) f.setTextIndent(pixels(p.firstIndent));
    return f;
}

}  // namespace

bool read(const QByteArray& rtf, QTextDocument* document) {
    if (!document) return false;
    // The document is cleared before the header check, so non-RTF input leaves it empty and
    // returns false.
    document->clear();
    // Whitespace before the {\rtf header is allowed.
    if (!rtf.trimmed().startsWith("{\\rtf")) return false;
    Parser parser(rtf);
    parser.parse();
    QTextCursor cursor(document);
    bool first = true;
    for (const Paragraph& p : parser.paragraphs()) {
        // The first paragraph reuses the single block a cleared document already has, so no empty
        // leading line appears.
        if (first) {
            cursor.setBlockFormat(blockFormat(p.para));
            first = false;
        } else {
            cursor.insertBlock(blockFormat(p.para), QTextCharFormat());
        }
        for (const Run& run : p.runs) cursor.insertText(run.text, charFormat(run.ch, parser.colors()));
    }
    return true;
}

bool readFile(const QString& path, QTextDocument* document) {
    QFile file(path);
    // An unreadable file also leaves an empty document, as read's own failure does.
    if (!file.open(QIODevice::ReadOnly)) {
        if (document) document->clear();
        return false;
    }
    return read(file.readAll(), document);
}

}  // namespace RtfReader
