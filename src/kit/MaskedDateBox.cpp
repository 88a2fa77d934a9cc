/*
 * Keeps a date as eight digit places in digits_ and shows them in one of two forms: slashes under
 * the input mask while the box is edited, and dashes under the display mask once the focus leaves
 * and the places make a real date. The textChanged handler copies what the user types into
 * digits_. showMasked and showDisplay raise display_ around their own text changes, so that
 * reformatting never overwrites digits_. The focus events switch between the forms, and maskedText
 * and setMaskedText work on digits_ alone.
 */
#include "kit/MaskedDateBox.h"

#include <QDate>
#include <QFocusEvent>

namespace {

const QString kInputMask = QStringLiteral("99/99/9999;_");
const QString kDisplayMask = QStringLiteral("99-99-9999;_");
const QString kEmpty = QStringLiteral("________");

// The eight places of a masked text, "_" where it holds no digit.
QString placesOf(const QString& text) {
    // Separators are skipped and any other non-digit becomes "_"; the result is cut or padded to
    // eight, so "12/3_/1990" gives "123_1990" and an empty text gives "________".
    QString places;
    for (QChar c : text) {
        if (c == u'/' || c == u'-') continue;
        places += c.isDigit() ? c : QChar(u'_');
        if (places.size() == 8) break;
    }
    return places.leftJustified(8, u'_');
}

QString withSeparators(const QString& places, QChar separator) {
    // mid(4) takes the last four places, so "12311990" with '/' gives "12/31/1990".
    return places.left(2) + separator + places.mid(2, 2) + separator + places.mid(4);
}

}  // namespace

MaskedDateBox::MaskedDateBox(QWidget* parent) : QLineEdit(parent), digits_(kEmpty) {
    setObjectName(QStringLiteral("mskBox"));
    setMaxLength(10);
    setInputMask(kInputMask);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // While display_ is set, the text is changing because the box switched form, not because
        // the user typed, so digits_ is left as it is.
        if (!display_) digits_ = placesOf(displayText());
    });
}

QString MaskedDateBox::maskedText() const {
    return withSeparators(digits_, u'/');
}

void MaskedDateBox::setMaskedText(const QString& text) {
    digits_ = placesOf(text);
    // A date with any empty place stays masked even without the focus, because only a whole date
    // has a display form.
    if (hasFocus() || digits_.contains(u'_')) showMasked();
    else showDisplay();
}

void MaskedDateBox::focusInEvent(QFocusEvent* event) {
    showMasked();
    QLineEdit::focusInEvent(event);
    // Typing goes on at the first place not typed yet (at the start of a whole date).
    const int open = displayText().indexOf(u'_');
    // indexOf gives -1 for a whole date, which puts the cursor at 0 instead of at a missing place.
    setCursorPosition(open < 0 ? 0 : open);
}

void MaskedDateBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    showDisplay();
}

void MaskedDateBox::showMasked() {
    // digits_ is restored from keep afterwards, so the places survive whatever signals
    // setInputMask and setText emit.
    const QString keep = digits_;
    display_ = true;
    setInputMask(kInputMask);
    setText(withSeparators(keep, u'/'));
    display_ = false;
    digits_ = keep;
}

// A whole date shows as mm-dd-yyyy; anything else keeps its mask.
void MaskedDateBox::showDisplay() {
    const QString keep = digits_;
    // A date with every place filled can still be no date: "02/30/1990" fails QDate and stays
    // masked.
    if (keep.contains(u'_') || !QDate::fromString(withSeparators(keep, u'/'), QStringLiteral("MM/dd/yyyy")).isValid()) {
        showMasked();
        return;
    }
    display_ = true;
    setInputMask(kDisplayMask);
    setText(withSeparators(keep, u'-'));
    display_ = false;
    digits_ = keep;
}
