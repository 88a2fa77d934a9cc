#pragma once

#include "reports/ReportLayout.h"

// The maintenance reports, each filling its report's frame: the work order (rptWorkOrder) and
// the change order (rptChangeOrder) that go to the contractor, and the lists of open work orders
// (rptOpenWorkOrder) and open change orders (rptOpenChangeOrders).
void BuildWorkOrderLayout(rpt::Layout& layout);
void BuildChangeOrderLayout(rpt::Layout& layout);
void BuildOpenWorkOrdersLayout(rpt::Layout& layout);
void BuildOpenChangeOrdersLayout(rpt::Layout& layout);
