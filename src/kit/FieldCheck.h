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
