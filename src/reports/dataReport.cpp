#include "reports/dataReport.h"

std::unique_ptr<DataReportEnvironment> dataReport;

DataReportEnvironment::DataReportEnvironment() = default;
DataReportEnvironment::~DataReportEnvironment() = default;

int DataReportEnvironment::connectionCount() const {
    return 1;
}

DataReportEnvironment& DataReport() {
    if (!dataReport) dataReport = std::make_unique<DataReportEnvironment>();
    return *dataReport;
}
