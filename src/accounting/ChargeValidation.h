#pragma once

// The check of the typed amounts before a rent statement or a rent payment is stored. The boxes
// are taken in order; a box passes when it is empty or holds a number (Num::IsNumeric, on the
// text as it stands after the total's rewrite and the trim). At the first box that fails, the
// field's message goes through FailValidation (default pointer, critical icon, OK, application
// title), the focus moves to the box with its whole text selected, and no later box is looked at.
//
//   if (!ValidateInvoiceCharges({txtBox(0), txtBox(1), ..., txtBox(7)})) return;
//   if (!ValidatePaymentCharges({txtBox(0), ..., txtBox(7), txtBox(8)})) return;

#include <QList>

class QLineEdit;

// The statement window's eight charge boxes, txtBox(0) .. txtBox(7). True when all pass.
bool ValidateInvoiceCharges(const QList<QLineEdit*>& charges);
// The payment window's eight charge boxes and its payment amount, txtBox(0) .. txtBox(8).
bool ValidatePaymentCharges(const QList<QLineEdit*>& boxes);
