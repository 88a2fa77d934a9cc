/*
 * Supplies the statement window's own parts of the shared account window: its kind and caption,
 * the next statement identifier from the record store, and the invoice print offer.
 */
#include "accounting/frmAddInvoice.h"

#include "reports/Reports.h"

#include <QPushButton>

frmAddInvoice::frmAddInvoice(QWidget* parent)
    : AccountWindow(Kind::Statement, QStringLiteral("Add Rent Statement"), parent) {
    cmdEcit()->setObjectName(QStringLiteral("cmdEcit"));
}

QString frmAddInvoice::MakeInvoiceID(std::int32_t& number) {
    return AccountRecord::NextAccountID(Kind::Statement, number);
}

void frmAddInvoice::OfferInvoicePrint(const QString& invoiceId) {
    OfferReportPrint(QStringLiteral("Do you want to print this Invoice now? "), QStringLiteral("rptInvoice"),
                     invoiceId, 4);
}
