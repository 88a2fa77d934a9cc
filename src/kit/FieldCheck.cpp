/*
 * Checks the data windows' fields and reports the first failure through FailValidation with the
 * failing field. Passes decides one check from the field's text by its rule; ValidateInOrder and
 * ValidateAmounts walk their lists in order and stop at the first failing entry.
 * ValidateStorableTexts scans every descendant control that takes typing for text that cannot be
 * stored, and FirstAmountBox picks which amount box to point at.
 */
#include "kit/FieldCheck.h"

#include "kit/FieldGrid.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "platform/Money.h"
#include "platform/Numbers.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <optional>

bool Passes(const FieldCheck& check) {
    const QString text = FieldText(check.field);
    switch (check.rule) {
    case Rule::NotEmpty: return !text.isEmpty();
    case Rule::Numeric: return Num::IsNumeric(text);
    case Rule::NumericOrEmpty: return text.isEmpty() || Num::IsNumeric(text);
    // The text must parse in the short date format; an empty field fails.
    case Rule::Date: return QDate::fromString(text, Look::ShortDateFormat()).isValid();
    // Length counts characters: with length 5, "abcde" passes and "abcdef" fails.
    case Rule::Length: return text.size() <= check.length;
    }
    return false;
}

bool ValidateInOrder(const QList<FieldCheck>& checks) {
    for (const FieldCheck& check : checks)
        if (!Passes(check)) return FailValidation(check.field, check.message, check.select == Select::Text);
    return true;
}

bool ValidateAmounts(const QList<AmountCheck>& checks) {
    // fits is worked out by the caller; only the name goes into the message, and the box's text is
    // always selected.
    for (const AmountCheck& check : checks)
        if (!check.fits)
            return FailValidation(check.focus, check.name + QStringLiteral(" is too large! The largest amount allowed is ") +
                                                   Money::LargestStoredText() + QStringLiteral(". "),
                                  true);
    return true;
}

QWidget* FirstAmountBox(const QList<QLineEdit*>& boxes) {
    for (QLineEdit* box : boxes)
        if (Money::CentsOf(box->text()).value_or(0) != 0) return box;
    return boxes.value(0);
}

namespace {

// The text a field holds as typed; nothing for a control that takes no typing. The editor inside
// a drop-down list that takes typing is the list's.
std::optional<QString> TypedText(const QWidget* w) {
    if (auto* box = qobject_cast<const QLineEdit*>(w)) {
        // The line edit inside a combo box is skipped because the combo's currentText covers it,
        // so that text is checked only once.
        if (qobject_cast<const QComboBox*>(w->parentWidget())) return std::nullopt;
        return box->text();
    }
    if (auto* list = qobject_cast<const QComboBox*>(w)) {
        if (!list->isEditable()) return std::nullopt;
        return list->currentText();
    }
    if (auto* rich = qobject_cast<const QTextEdit*>(w)) return rich->toPlainText();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return plain->toPlainText();
    return std::nullopt;
}

}  // namespace

bool ValidateStorableTexts(const QWidget& window, const ControlArrays& arrays) {
    // findChildren reaches every descendant, hidden ones included, and the first field that fails
    // is the one reported.
    for (QWidget* field : window.findChildren<QWidget*>()) {
        const std::optional<QString> text = TypedText(field);
        // Controls that take no typing are passed over; isValidUtf16 fails on an unpaired
        // surrogate, which the message asks the user to type again.
        if (!text || text->isValidUtf16()) continue;
        const QString name = arrays.captionOf(field);
        return FailValidation(field, (name.isEmpty() ? QStringLiteral("This field") : name) +
                                         QStringLiteral(" contains characters that cannot be stored! "
                                                        "Please type them again. "));
    }
    return true;
}
