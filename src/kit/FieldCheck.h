#pragma once

// The checks a save makes of a window's fields, in one table per window:
//
//   const QList<FieldCheck> checks{
//       {txtBox(0), Rule::NotEmpty, "Building Name is missing! "},
//       {txtBox(10), Rule::NumericOrEmpty, "Square Feet field must contain numbers only! ", Select::Text},
//   };
//   if (!ValidateInOrder(checks)) return;
//
// The first check that fails shows its message (FailValidation: critical icon, OK, the
// application title), puts the focus on its field, with the field's text selected when the
// check says so, and ends the checking.

#include <QList>
#include <QString>

class ControlArrays;
class QLineEdit;
class QWidget;

enum class Rule {
    NotEmpty,        // the field holds a text
    Numeric,         // the text is a number (an empty text is none)
    NumericOrEmpty,  // the text is a number or empty
    Date,            // the text is a date in the locale's short form
    Length,          // the text has at most `length` characters
};

enum class Select { None, Text };

struct FieldCheck {
    QWidget* field;
    Rule rule;
    QString message;
    Select select = Select::None;
    int length = 0;  // Rule::Length
};

// True when the field's text (FieldText) passes the rule.
bool Passes(const FieldCheck& check);
// The checks in order; false after the first failure's message.
bool ValidateInOrder(const QList<FieldCheck>& checks);

// An amount a save is about to store, typed or totalled, and whether the store keeps it to the
// cent (Money::FitsStore). A save checks them after its other checks, before it draws a number:
//
//   ValidateAmounts({{"Deposit Amount", Money::FitsStore(txtBox(23)->text()), txtBox(23)},
//                    {"Total Amount Due", Money::FitsStore(total), FirstAmountBox(charges)}});
//
// The first that does not fit shows "Deposit Amount is too large! The largest amount allowed is
// 131071.99. " (the amount as the windows show amounts) through FailValidation, the focus on
// its field with the text selected.
struct AmountCheck {
    QString name;
    bool fits;
    QWidget* focus;
};
bool ValidateAmounts(const QList<AmountCheck>& checks);
// Where a total that does not fit takes the focus: the first of its boxes that holds a number
// other than 0, else the first box.
QWidget* FirstAmountBox(const QList<QLineEdit*>& boxes);

// Text that cannot be stored as typed: half of a character pair (a broken paste) would come back
// from the store as "?". Every field of the window that takes typing is looked at, in the order
// the window made them; the first holding such text shows "<its label> contains characters that
// cannot be stored! Please type them again. " ("This field" without a label) as FailValidation
// does, with the focus on it. False then.
bool ValidateStorableTexts(const QWidget& window, const ControlArrays& arrays);
