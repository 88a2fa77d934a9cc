#pragma once

#include <memory>

// The report data environment: one program-wide instance, made on first use, holding the
// reports' connection (conReport) to the database file.
class DataReportEnvironment {
public:
    DataReportEnvironment();
    ~DataReportEnvironment();
    // The number of connections the environment holds: its one connection once it exists.
    int connectionCount() const;
};

// The program-wide instance; empty until the first use.
extern std::unique_ptr<DataReportEnvironment> dataReport;
// The instance, made when it does not exist yet.
DataReportEnvironment& DataReport();
