#include "kit/FieldCheck.h"

#include "kit/FieldGrid.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "platform/Money.h"
#include "platform/Numbers.h"

#include <QDate>
#include <QLineEdit>

bool Passes(const FieldCheck& check) {
    const QString text = FieldText(check.field);
    switch (check.rule) {
    case Rule::NotEmpty: return !text.isEmpty();
    case Rule::Numeric: return Num::IsNumeric(text);
    case Rule::NumericOrEmpty: return text.isEmpty() || Num::IsNumeric(text);
    case Rule::Date: return QDate::fromString(text, Look::ShortDateFormat()).isValid();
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
