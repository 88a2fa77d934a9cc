// Benchmarks of the renter update window with 10,000 renters: opening it (its Load: store,
// building list, renter list, first paint), refilling its list and a pick, next to the raw
// GetRenters read of the same rows; then the opening's CPU time over the raw read's, and the peak
// memory of the raw read and of the open window, each measured in a fresh process. Run by hand,
// off screen:
//   QT_QPA_PLATFORM=offscreen build/tests/bench_renter_window
#include "BenchFolder.h"
#include "BenchMeasures.h"
#include "kit/RecordList.h"
#include "platform/Heap.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "store/StoreLibrary.h"
#include "store/SqlCipher.h"
#include "kit/modGlobal.h"
#include "tenancy/RenterRecord.h"
#include "tenancy/frmUpdateRenter.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRenters = 10000;

// One application folder for the whole run: two buildings, 10,002 units and 10,000 renters,
// each in a unit of its own (one unit of each building stays vacant).
struct Folder {
    QTemporaryDir dir;

    Folder() {
        sql::Database db = NewBenchDatabase(dir);
        sql::Transaction tx(db);
        for (int b = 1; b <= 2; ++b)
            db.exec("INSERT INTO tblBuildings (BuildingID, Building) VALUES (?, ?)",
                    {QStringLiteral("B-%1").arg(b), QStringLiteral("Building %1").arg(b)});
        for (int n = 1; n <= kRenters + 2; ++n) {
            const int b = 1 + n % 2;
            const bool let = n <= kRenters;
            db.exec("INSERT INTO tblUnits (UnitID, Building, Unit, BuildingID, Vacant, InService, Renter)"
                    " VALUES (?, ?, ?, ?, ?, 'YES', ?)",
                    {QStringLiteral("U-%1").arg(n), QStringLiteral("Building %1").arg(b), QStringLiteral("%1A").arg(n),
                     QStringLiteral("B-%1").arg(b), let ? "NO" : "YES",
                     let ? QStringLiteral("Ada  Renter %1").arg(n) : QString()});
        }
        QStringList columns = RenterRecord::ColumnNames();
        columns << "BuildingID" << "FullName";
        QString sql = QStringLiteral("INSERT INTO tblRenters (%1) VALUES (?").arg(columns.join(", "));
        for (qsizetype c = 1; c < columns.size(); ++c) sql += QStringLiteral(", ?");
        sql += ')';
        const QByteArray insert = sql.toUtf8();
        for (int n = 1; n <= kRenters; ++n) {
            const int b = 1 + n % 2;
            QVariantList v{QStringLiteral("R-%1").arg(n), QStringLiteral("Renter %1").arg(n), "Ada", "",
                           QStringLiteral("%1 Elm St").arg(n), "", "Hull", "QC", "J8Y 3R5", "CANADA",
                           "819-555-0101", "123-45-6789", "12/31/1990", "M123", "ON", "Paul", "819-555-0199",
                           "1 Oak St", "Hull", "QC", "J8Y 3R6", "CANADA", "Acme", "819-555-0150",
                           n % 2 ? "YES" : "NO", n % 2 ? "Bo" : "", "NO", "YES", "Cat",
                           QStringLiteral("Building %1").arg(b), "Condo", QStringLiteral("%1A").arg(n), "2024-03-01"};
            for (int k = 0; k < 7; ++k) v << 100.0 + k;
            v << 36.75 << 736.75 << QStringLiteral("MB-%1").arg(n) << QStringLiteral("U-%1").arg(n)
              << QStringLiteral("B-%1").arg(b) << QStringLiteral("Ada  Renter %1").arg(n);
            db.exec(insert.constData(), v);
        }
        tx.commit();
        db.close();
        UseBenchFolder(dir.path());
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

void BM_GetRenters(benchmark::State& state) {
    folder();
    timeStoreRead(state, [] { return Store().GetRenters().rowCount(); }, kRenters,
                  "GetRenters did not give every renter");
}
BENCHMARK(BM_GetRenters)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_OpenRenterUpdateWindow(benchmark::State& state) {
    folder();
    timeWindowOpening<frmUpdateRenter>(state, [](frmUpdateRenter& w) { return w.lvRenters()->rowCount(); },
                                       kRenters, "the list did not show every renter");
}
BENCHMARK(BM_OpenRenterUpdateWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

struct OpenWindow {
    std::unique_ptr<frmUpdateRenter> w;
    OpenWindow() : w(std::make_unique<frmUpdateRenter>()) {
        w->show();
        QApplication::processEvents();
    }
};

OpenWindow& openWindow() {
    folder();
    static OpenWindow o;
    return o;
}

// The refill after a save or a delete: both GetRenters reads and the list's cells.
void BM_LoadRenterList(benchmark::State& state) {
    frmUpdateRenter* w = openWindow().w.get();
    for (auto _ : state) w->LoadRenterList();
    state.counters["rows"] = w->lvRenters()->rowCount();
}
BENCHMARK(BM_LoadRenterList)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PickRenter(benchmark::State& state) {
    frmUpdateRenter* w = openWindow().w.get();
    int row = 0;
    for (auto _ : state) {
        w->lvRenters()->selectRow(row);
        w->ShowSelectedRenter();
        row = (row + 997) % kRenters;
    }
    if (w->lblID()->text().isEmpty()) state.SkipWithError("no renter was picked");
}
BENCHMARK(BM_PickRenter)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int measureInThisProcess(const QString& subject, const QString& path) {
    UseBenchFolder(path);
    Store().GetBuildingList();  // the file opened and the store ready
    return printPeakOf([&](const auto& report) {
        if (subject == QLatin1String("raw")) {
            const Recordset rows = Store().GetRenters();
            report();
            return;
        }
        auto w = std::make_unique<frmUpdateRenter>();
        w->show();
        QApplication::processEvents();
        (void)w->grab();
        report();
    });
}

// The raw read and the opening, in turns.
void reportOpeningRatio() {
    folder();
    const auto raw = [] {
        const double start = cpuMs();
        Recordset r = Store().GetRenters();
        benchmark::DoNotOptimize(r.rowCount());
        return cpuMs() - start;
    };
    constexpr int kRuns = 15;
    const std::vector<double> ms = mediansInTurns({raw, &openingMs<frmUpdateRenter>}, kRuns);
    std::printf("\nCPU time, median of %d (ms): GetRenters %.1f, renter update window opened %.1f: %.2fx the read\n",
                kRuns, ms[0], ms[1], ms[1] / ms[0]);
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
    openWindow().w.reset();
    reportOpeningRatio();
    reportPeaks(argv[0], folder().dir.path(),
                {{"raw", "GetRenters, the 10,000 rows held"}, {"window", "renter update window open with 10,000 renters"}});
    return 0;
}
