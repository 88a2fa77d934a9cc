#pragma once

#include "reports/ReportLayout.h"

// Fills a report's own sections (heading rows, detail, groups) into its frame, by the layout's
// name; a report whose layout is not built here keeps an empty detail.
void BuildReportLayout(rpt::Layout& layout);

