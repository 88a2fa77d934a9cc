#pragma once

#include "reports/ReportLayout.h"

// The documents that concern one renter, each filling its report's frame: the rent statement
// (rptInvoice), the payment receipt (rptPayment) and the renter's profile (rptRenterProfile).
void BuildInvoiceLayout(rpt::Layout& layout);
void BuildPaymentLayout(rpt::Layout& layout);
void BuildRenterProfileLayout(rpt::Layout& layout);
