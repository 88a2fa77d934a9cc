/*
 * Checks that each charge box, and on the payment the payment amount, is empty or numeric,
 * stopping at the first that is not. Both entry points share Validate, which pairs box i with
 * FieldPieces()[i] and with the i-th text of its own reason list, so boxes must come in txtBox
 * order starting at rent.
 */
#include "accounting/ChargeValidation.h"

#include "kit/MessageRoads.h"
#include "platform/Numbers.h"

#include <QLineEdit>
#include <QStringList>

namespace {

// The first piece of each box's message, in box order: txtBox(0) .. txtBox(8).
const QStringList& FieldPieces() {
    static const QStringList pieces{
        QStringLiteral("Rent field contains invalid characters! "),
        QStringLiteral("Utilities field contains invalid characters! "),
        QStringLiteral("Pet Fee field contains invalid characters! "),
        QStringLiteral("Parking Fee field contains invalid characters! "),
        QStringLiteral("Credit Check Fee field contains invalid characters! "),
        QStringLiteral("Processing Fee field contains invalid characters! "),
        QStringLiteral("Other Charges field contains invalid characters! "),
        QStringLiteral("Late Charge Fee field contains invalid characters! "),
        QStringLiteral("Payment Amount field contains invalid characters! "),
    };
    return pieces;
}

const QString kNumbersOrEmpty = QStringLiteral("This field must contain numbers or be left empty. ");
// The statement window's parking, credit check and processing fees say it in these words.
const QString kNumberOrEmpty = QStringLiteral("This field must contains number or be left empty. ");
const QString kNumbersOnly = QStringLiteral("This field must contain numbers only. ");

// Checks the boxes in order against their first pieces; reasons[i] is box i's second piece.
bool Validate(const QList<QLineEdit*>& boxes, const QStringList& reasons) {
    const QStringList& pieces = FieldPieces();
    // The shorter of boxes and reasons bounds the loop: eight reasons check eight boxes, nine
    // reach the payment amount.
    for (int i = 0; i < boxes.size() && i < reasons.size(); ++i) {
        QLineEdit* box = boxes[i];
        // A null box is passed over instead of failing the check.
        if (!box) continue;
        const QString text = box->text();
        // An empty text passes; otherwise Num::IsNumeric decides.
        if (text.isEmpty() || Num::IsNumeric(text)) continue;
        // The message joins the box's two pieces, e.g. "Rent field contains invalid characters!
        // This field must contain numbers or be left empty. "; FailValidation's result is returned
        // as it is, ending the scan.
        return FailValidation(box, pieces[i] + reasons[i], true);
    }
    return true;
}

}  // namespace

bool ValidateInvoiceCharges(const QList<QLineEdit*>& charges) {
    static const QStringList reasons{kNumbersOrEmpty, kNumbersOrEmpty, kNumbersOrEmpty,
                                     kNumberOrEmpty,  kNumberOrEmpty,  kNumberOrEmpty,
                                     kNumbersOrEmpty, kNumbersOrEmpty};
    return Validate(charges, reasons);
}

bool ValidatePaymentCharges(const QList<QLineEdit*>& boxes) {
    static const QStringList reasons{kNumbersOrEmpty, kNumbersOrEmpty, kNumbersOrEmpty,
                                     kNumbersOrEmpty, kNumbersOrEmpty, kNumbersOrEmpty,
                                     kNumbersOrEmpty, kNumbersOrEmpty, kNumbersOnly};
    return Validate(boxes, reasons);
}
