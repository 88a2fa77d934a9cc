#include "kit/FieldCheck.h"

#include "kit/FieldGrid.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "platform/Numbers.h"

#include <QDate>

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
