// Benchmarks of the reports: 10,000 contractors, and 10,000 and 100,000 units in 20 buildings,
// each run by its command and written to PDF, next to the raw query of the same rows; then the
// peak memory of each, measured in a fresh process. The PDF cases count the pages and the CPU
// time (user and system) of the export per page. Run by hand, off screen:
//   QT_QPA_PLATFORM=offscreen build/tests/bench_reports
#include "BenchFolder.h"
#include "BenchMeasures.h"
#include "platform/Heap.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "reports/ReportDocument.h"
#include "reports/ReportFrame.h"
#include "reports/ReportWindow.h"
#include "reports/Reports.h"
#include "reports/dataReport.h"
#include "store/SqlCipher.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>
#include <stdexcept>

namespace {

constexpr int kRows = 10000;
constexpr int kManyUnits = 100000;

// An application folder: a new database with 10,000 contractors and `units` units in 20
// buildings.
struct Folder {
    QTemporaryDir dir;
    explicit Folder(int units) {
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
        for (int n = 1; n <= units; ++n) {
            const int b = 1 + n % 20;
            db.exec("INSERT INTO tblUnits (UnitID, Building, BuildingID, UnitType, Unit, SqFeet, BR, Baths, Levels,"
                    " RentRate, Deposit, Vacant, InService, Pets, Fenced, Renter)"
                    " VALUES (?, ?, ?, 'Apartment', ?, 950, 2, 1.5, '1', 650, 325, ?, 'YES', 'NO', 'YES', ?)",
                    {QStringLiteral("U-%1").arg(n), QStringLiteral("Building %1").arg(b), QStringLiteral("B-%1").arg(b),
                     QStringLiteral("%1A").arg(n), n % 4 ? "NO" : "YES", n % 4 ? "Ann Ames" : ""});
        }
        tx.commit();
        db.close();
        // The reports' window icon, which the openers load.
        QDir(dir.path()).mkpath(QStringLiteral("images"));
        QFile::copy(QStringLiteral(TENVORA_BUILD_APP_DIR "/images/velmora.ico"), dir.filePath("images/velmora.ico"));
    }
};

// The folder with that many units, made on first use; the program's state points at it, the
// data environment connected to its database.
Folder& folder(int units = kRows) {
    static std::map<int, std::unique_ptr<Folder>> made;
    static int current = 0;
    std::unique_ptr<Folder>& f = made[units];
    if (!f) f = std::make_unique<Folder>(units);
    if (current != units) {
        dataReport.reset();
        UseBenchFolder(f->dir.path(), false);
        current = units;
    }
    return *f;
}

// The raw query of the same rows through a second connection, every row held in memory.
int rawQuery(const char* sql) {
    sql::Database db = sql::Database::openReadOnly(Files::AppPath("rent/zel.mgr"),
                                                   AppSettings::databasePassword(Files::AppFolder()));
    return db.query(sql).rowCount();
}

struct Written {
    qint64 bytes = 0;
    int pages = 0;
    double exportCpuMs = 0;  // the export alone, without the command and the page layout
};

// The report as Export PDF makes it: its command run, laid out in pages, and written whole to
// a file through a temporary file.
Written reportToPdf(const QString& report) {
    const ReportFrame& frame = FindReportFrame(report);
    DataReport().run(frame.command);
    ReportWindow window(std::make_unique<ReportDocument>(ReportLayoutOf(report), DataReport().recordset(frame.command),
                                                         CompanySettings.Business, QDate::currentDate()),
                        ReportCaption(frame));
    const QString path = Files::AppPath(QStringLiteral("bench.pdf"));
    const double start = cpuMs();
    window.exportPdf(path);
    return {QFileInfo(path).size(), window.pageCount(), cpuMs() - start};
}

void BM_RawContractorQuery(benchmark::State& state) {
    folder();
    for (auto _ : state)
        if (rawQuery("SELECT * FROM tblContractors ORDER BY Contractor COLLATE NOCASE, Specialty COLLATE NOCASE, rowid") != kRows)
            state.SkipWithError("the raw query missed rows");
}
BENCHMARK(BM_RawContractorQuery)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A report written to PDF: its size, its pages and the export's CPU time per page (the median).
void timeReportToPdf(benchmark::State& state, const QString& report) {
    Written written;
    std::vector<double> perPage;
    for (auto _ : state) {
        written = reportToPdf(report);
        perPage.push_back(written.exportCpuMs / std::max(1, written.pages));
    }
    state.counters["bytes"] = double(written.bytes);
    state.counters["pages"] = written.pages;
    state.counters["cpu_ms_per_page"] = median(perPage);
}

void BM_ContractorListToPdf(benchmark::State& state) {
    folder();
    timeReportToPdf(state, "rptContractor");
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
    folder(int(state.range(0)));
    timeReportToPdf(state, "rptUnitsByBuilding");
}
BENCHMARK(BM_UnitsByBuildingToPdf)->Arg(kRows)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UnitsByBuildingToPdf)->Arg(kManyUnits)->Unit(benchmark::kMillisecond)->Iterations(3);

// What an export from the preview took: the resident memory it added above the opened report
// at its peak, and its wall time.
struct Export {
    long openedPeakKb = 0;  // the process's peak until the export began
    long addedKb = 0;
    qint64 wallMs = 0;
};

// The report as the user exports it: opened by its opener (the preview shown and its first page
// painted), then exported from the preview.
Export openAndExport(const QString& report) {
    if (!OpenListReport(report)) throw std::runtime_error("the report did not open");
    ReportWindow* window = OpenReportWindow(report);
    QApplication::processEvents();
    (void)window->grab();
    const long opened = statusKb("VmRSS:");
    const long openedPeak = statusKb("VmHWM:");
    resetPeak();
    QElapsedTimer wall;
    wall.start();
    window->exportPdf(Files::AppPath(QStringLiteral("bench.pdf")));
    return {openedPeak, statusKb("VmHWM:") - opened, wall.elapsed()};
}

// Prints "<peak kB above the loaded process> <process peak kB> <kB the export added> <export ms>".
int measureInThisProcess(const QString& subject, const QString& path) {
    UseBenchFolder(path, false);
    rawQuery("SELECT ContractorID FROM tblContractors WHERE 0");  // libraries loaded, file read once
    openAndExport("rptBuildings");                                 // fonts and the PDF writer loaded
    const long base = statusKb("VmRSS:");
    resetPeak();
    Export exported;
    if (subject == QLatin1String("raw-contractors")) rawQuery("SELECT * FROM tblContractors");
    else if (subject == QLatin1String("raw-units")) rawQuery("SELECT * FROM tblUnits");
    else exported = openAndExport(subject == QLatin1String("pdf-contractors") ? "rptContractor" : "rptUnitsByBuilding");
    const long processPeak = std::max(statusKb("VmHWM:"), exported.openedPeakKb);
    std::printf("%ld %ld %ld %lld\n", processPeak - base, processPeak, exported.addedKb, exported.wallMs);
    ReleaseAllReports();
    return 0;
}

void reportPeaks(const char* self) {
    std::printf("\nMemory, each in a fresh process (MiB): the peak above the process with its libraries loaded,"
                " the process's peak, and what the export added above the opened report; the export's wall time:\n");
    const struct {
        const char* subject;
        int units;
        const char* label;
    } subjects[] = {{"raw-contractors", kRows, "raw query, 10,000 contractors held"},
                    {"pdf-contractors", kRows, "rptContractor, 10,000 rows to PDF"},
                    {"raw-units", kRows, "raw query, 10,000 units held"},
                    {"pdf-units", kRows, "rptUnitsByBuilding, 10,000 units to PDF"},
                    {"raw-units", kManyUnits, "raw query, 100,000 units held"},
                    {"pdf-units", kManyUnits, "rptUnitsByBuilding, 100,000 units to PDF"}};
    for (const auto& s : subjects) {
        QProcess p;
        p.start(QString::fromLocal8Bit(self),
                {QStringLiteral("--measure=%1").arg(s.subject), folder(s.units).dir.path()});
        p.waitForFinished(600000);
        const QList<QByteArray> kb = p.readAllStandardOutput().trimmed().split(' ');
        std::printf("  %-44s peak %6.1f   process %6.1f   export adds %5.1f in %6.0f ms\n", s.label,
                    kb.value(0).toDouble() / 1024.0, kb.value(1).toDouble() / 1024.0, kb.value(2).toDouble() / 1024.0,
                    kb.value(3).toDouble());
    }
}

}  // namespace

int main(int argc, char** argv) {
    KeepFreedMemoryForReuse();  // as the program does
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
