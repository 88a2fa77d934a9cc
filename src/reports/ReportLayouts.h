#pragma once

#include "reports/ReportLayout.h"

// Fills a report's own sections (heading rows, detail, groups) into its frame, by the layout's
// name; a report whose layout is not built here keeps an empty detail.
void BuildReportLayout(rpt::Layout& layout);

// The work order, the change order and the two open-order lists (OrderReports.cpp).
namespace orders {
void workOrder(rpt::Layout& layout);
void changeOrder(rpt::Layout& layout);
void openWorkOrders(rpt::Layout& layout);
void openChangeOrders(rpt::Layout& layout);
}  // namespace orders
