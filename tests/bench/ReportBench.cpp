// Benchmarks of the reports: 10,000 contractors and 10,000 units in 20 buildings, each run by
// its command and written to PDF, next to the raw query of the same rows; then the peak memory
// of each, measured in a fresh process. Run by hand, off screen:
//   QT_QPA_PLATFORM=offscreen build/tests/bench_reports
#include "BenchFolder.h"
#include "BenchMeasures.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "reports/ReportDocument.h"
#include "reports/ReportFrame.h"
#include "reports/ReportWindow.h"
#include "reports/dataReport.h"
#include "store/SqlCipher.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kRows = 10000;

// One application folder for the whole run: a new database with the contractors and units.
struct Folder {
    QTemporaryDir dir;
    Folder() {
        sql::Database db = NewBenchDatabase(dir);
        sql::Transaction tx(db);
        for (int n = 1; n <= kRows; ++n)
            db.exec("INSERT INTO tblContractors (ContractorID, Contractor, Specialty, Phone1, Agent, City,"
                    " Licensed, Bonded) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {QStringLiteral("C-%1").arg(n), QStringLiteral("Contractor %1").arg(n, 5, 10, QChar('0')),
                     n % 2 ? "Plumbing" : "Electrical", QStringLiteral("(937) 555-%1").arg(n % 10000, 4, 10, QChar('0')),
                     "Pat Doe", "Dayton", "YES", n % 3 ? "YES" : "NO"});
        for (int b = 1; b <= 20; ++b)
            db.exec("INSERT INTO tblBuildings (BuildingID, Building) VALUES (?, ?)",
                    {QStringLiteral("B-%1").arg(b), QStringLiteral("Building %1").arg(b)});
        for (int n = 1; n <= kRows; ++n) {
            const int b = 1 + n % 20;
            db.exec("INSERT INTO tblUnits (UnitID, Building, BuildingID, UnitType, Unit, SqFeet, BR, Baths, Levels,"
                    " RentRate, Deposit, Vacant, InService, Pets, Fenced, Renter)"
                    " VALUES (?, ?, ?, 'Apartment', ?, 950, 2, 1.5, '1', 650, 325, ?, 'YES', 'NO', 'YES', ?)",
                    {QStringLiteral("U-%1").arg(n), QStringLiteral("Building %1").arg(b), QStringLiteral("B-%1").arg(b),
                     QStringLiteral("%1A").arg(n), n % 4 ? "NO" : "YES", n % 4 ? "Ann Ames" : ""});
        }
        tx.commit();
        db.close();
        UseBenchFolder(dir.path(), false);
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

// The raw query of the same rows through a second connection, every row held in memory.
int rawQuery(const char* sql) {
    sql::Database db = sql::Database::openReadOnly(Files::AppPath("rent/zel.mgr"),
                                                   AppSettings::databasePassword(Files::AppFolder()));
    return db.query(sql).rowCount();
}

// The report as Export PDF makes it: its command run, laid out in pages, and written whole to
// a file through a temporary file.
qint64 reportToPdf(const QString& report) {
    const ReportFrame& frame = FindReportFrame(report);
    DataReport().run(frame.command);
    ReportWindow window(std::make_unique<ReportDocument>(ReportLayoutOf(report), DataReport().recordset(frame.command),
                                                         CompanySettings.Business, QDate::currentDate()),
                        ReportCaption(frame));
    const QString path = Files::AppPath(QStringLiteral("bench.pdf"));
    window.exportPdf(path);
    return QFileInfo(path).size();
}

void BM_RawContractorQuery(benchmark::State& state) {
    folder();
    for (auto _ : state)
        if (rawQuery("SELECT * FROM tblContractors ORDER BY Contractor COLLATE NOCASE, Specialty COLLATE NOCASE, rowid") != kRows)
            state.SkipWithError("the raw query missed rows");
}
BENCHMARK(BM_RawContractorQuery)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ContractorListToPdf(benchmark::State& state) {
    folder();
    qint64 bytes = 0;
    for (auto _ : state) bytes = reportToPdf("rptContractor");
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ContractorListToPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RawUnitQuery(benchmark::State& state) {
    folder();
    for (auto _ : state)
        if (rawQuery("SELECT * FROM tblUnits ORDER BY UnitID COLLATE NOCASE, rowid") != kRows)
            state.SkipWithError("the raw query missed rows");
}
BENCHMARK(BM_RawUnitQuery)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_UnitsByBuildingToPdf(benchmark::State& state) {
    folder();
    qint64 bytes = 0;
    for (auto _ : state) bytes = reportToPdf("rptUnitsByBuilding");
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_UnitsByBuildingToPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int measureInThisProcess(const QString& subject, const QString& path) {
    UseBenchFolder(path, false);
    rawQuery("SELECT ContractorID FROM tblContractors WHERE 0");  // libraries loaded, file read once
    reportToPdf("rptVacantInService");                             // fonts and the PDF writer loaded
    const long base = statusKb("VmRSS:");
    resetPeak();
    if (subject == QLatin1String("raw-contractors")) rawQuery("SELECT * FROM tblContractors");
    else if (subject == QLatin1String("raw-units")) rawQuery("SELECT * FROM tblUnits");
    else if (subject == QLatin1String("pdf-contractors")) reportToPdf("rptContractor");
    else reportToPdf("rptUnitsByBuilding");
    std::printf("%ld\n", statusKb("VmHWM:") - base);
    return 0;
}

void reportPeaks(const char* self) {
    std::printf("\nPeak memory above the process with its libraries loaded, each in a fresh process (MiB):\n");
    const char* subjects[][2] = {{"raw-contractors", "raw query, 10,000 contractors held"},
                                 {"pdf-contractors", "rptContractor, 10,000 rows to PDF"},
                                 {"raw-units", "raw query, 10,000 units held"},
                                 {"pdf-units", "rptUnitsByBuilding, 10,000 units to PDF"}};
    for (const auto& s : subjects) {
        QProcess p;
        p.start(QString::fromLocal8Bit(self), {QStringLiteral("--measure=%1").arg(s[0]), folder().dir.path()});
        p.waitForFinished(300000);
        std::printf("  %-44s peak %6.1f\n", s[1], p.readAllStandardOutput().trimmed().toDouble() / 1024.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]).startsWith("--measure="))
        return measureInThisProcess(QString::fromLatin1(argv[1] + 10), QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reportPeaks(argv[0]);
    dataReport.reset();
    return 0;
}
