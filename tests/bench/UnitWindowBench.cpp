// Benchmarks of the unit update window with 10,000 units: opening it (its Load: store, building
// list, unit list, first paint), refilling its list, a column sort and a row choice, next to the
// raw GetUnitList read of the same rows; then the opening's CPU time over the raw read's (the
// window should open within twice the read), and the peak memory of the raw read and of the
// open window, each measured in a fresh process. Run by hand, off screen:
//   QT_QPA_PLATFORM=offscreen build/tests/bench_unit_window
#include "BenchFolder.h"
#include "BenchMeasures.h"
#include "kit/RecordList.h"
#include "platform/Heap.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "store/StoreLibrary.h"
#include "property/UnitRecord.h"
#include "property/frmUpdateUnit.h"
#include "store/SqlCipher.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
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

constexpr int kUnits = 10000;

// One application folder for the whole run: a new database with two buildings and 10,000 units.
struct Folder {
    QTemporaryDir dir;

    Folder() {
        sql::Database db = NewBenchDatabase(dir);
        sql::Transaction tx(db);
        for (int b = 1; b <= 2; ++b)
            db.exec("INSERT INTO tblBuildings (BuildingID, Building, Emergency, FireDept, Police, Maintenance,"
                    " Phone1, Phone2, Phone3, Phone4) VALUES (?, ?, '911', '555-0101', '555-0102', '555-0103',"
                    " '555-0104', '555-0105', '555-0106', '555-0107')",
                    {QStringLiteral("B-%1").arg(b), QStringLiteral("Building %1").arg(b)});
        QString sql = QStringLiteral("INSERT INTO tblUnits (%1) VALUES (?").arg(UnitRecord::ColumnNames().join(", "));
        for (int c = 1; c < UnitRecord::kColumnCount; ++c) sql += QStringLiteral(", ?");
        sql += ')';
        const QByteArray insert = sql.toUtf8();
        for (int n = 1; n <= kUnits; ++n) {
            const int b = 1 + n % 2;
            QVariantList v{QStringLiteral("U-%1").arg(n), QStringLiteral("Building %1").arg(b), "Apartment - Duplex",
                           QStringLiteral("%1A").arg(n), 800 + n % 400, 1 + n % 6, 1 + n % 4, 1.5, "2nd", "P-12"};
            for (int k = 0; k < 7; ++k) v << QStringLiteral("555-01%1%2").arg(k).arg(n % 10);
            v << 650.0 + n % 100 << 325.5;
            for (int i = 0; i < UnitRecord::kFlagCount; ++i) v << ((n + i) % 3 ? "YES" : "NO");
            v << QStringLiteral("B-%1").arg(b);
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

// The raw read of the same rows: the store's unit list, every row held in memory.
void BM_GetUnitList(benchmark::State& state) {
    folder();
    timeStoreRead(state, [] { return Store().GetUnitList().rowCount(); }, kUnits,
                  "GetUnitList did not give every unit");
}
BENCHMARK(BM_GetUnitList)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Opening the window: its Load and the first paint of the window with its list.
void BM_OpenUnitUpdateWindow(benchmark::State& state) {
    folder();
    timeWindowOpening<frmUpdateUnit>(state, [](frmUpdateUnit& w) { return w.lvUnits()->rowCount(); }, kUnits,
                                     "the list did not show every unit");
}
BENCHMARK(BM_OpenUnitUpdateWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The window stays usable at that size: a refill (after a save or a delete), a sort by a
// column, a row's choice, and a paint of the list scrolled to its end.
struct OpenWindow {
    std::unique_ptr<frmUpdateUnit> w;
    OpenWindow() : w(std::make_unique<frmUpdateUnit>()) {
        w->show();
        QApplication::processEvents();
    }
};

OpenWindow& openWindow() {
    folder();
    static OpenWindow o;
    return o;
}

void BM_LoadUnitList(benchmark::State& state) {
    frmUpdateUnit* w = openWindow().w.get();
    for (auto _ : state) w->LoadUnitList();
    state.counters["rows"] = w->lvUnits()->rowCount();
}
BENCHMARK(BM_LoadUnitList)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The list's part of a refill: the rows of a result already read put in the list, as the
// window fills it.
void BM_FillListFromResult(benchmark::State& state) {
    frmUpdateUnit* w = openWindow().w.get();
    const Recordset result = Store().GetUnitList();
    for (auto _ : state) {
        Recordset r = result;
        w->lvUnits()->fill(r, UnitRecord::ColumnNames());
    }
    state.counters["rows"] = w->lvUnits()->rowCount();
}
BENCHMARK(BM_FillListFromResult)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SortByColumn(benchmark::State& state) {
    frmUpdateUnit* w = openWindow().w.get();
    for (auto _ : state) w->lvUnits()->SortListOnColumnClick(3);
}
BENCHMARK(BM_SortByColumn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ChooseRow(benchmark::State& state) {
    frmUpdateUnit* w = openWindow().w.get();
    int row = 0;
    for (auto _ : state) {
        w->lvUnits()->selectRow(row);
        w->lvUnits_Choose();
        row = (row + 997) % kUnits;
    }
    if (w->lblID()->text().isEmpty()) state.SkipWithError("no unit was chosen");
}
BENCHMARK(BM_ChooseRow)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_PaintListAtItsEnd(benchmark::State& state) {
    frmUpdateUnit* w = openWindow().w.get();
    w->lvUnits()->scrollToBottom();
    for (auto _ : state) (void)w->lvUnits()->grab();
}
BENCHMARK(BM_PaintListAtItsEnd)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int measureInThisProcess(const QString& subject, const QString& path) {
    UseBenchFolder(path);
    Store().GetBuildingList();  // the file opened and the store ready
    return printPeakOf([&](const auto& report) {
        if (subject == QLatin1String("raw")) {
            const Recordset rows = Store().GetUnitList();
            report();
            return;
        }
        auto w = std::make_unique<frmUpdateUnit>();
        w->show();
        QApplication::processEvents();
        (void)w->grab();
        report();
    });
}

// The raw read, the opening and a new record store's first read, in turns.
void reportOpeningRatio() {
    folder();
    const auto raw = [] {
        const double start = cpuMs();
        Recordset r = Store().GetUnitList();
        benchmark::DoNotOptimize(r.rowCount());
        return cpuMs() - start;
    };
    // The window's Load makes a new record store, which opens the database file with its key.
    const auto newStore = [] {
        const double start = cpuMs();
        NewRecordStore();
        benchmark::DoNotOptimize(Store().GetBuildingList().rowCount());
        return cpuMs() - start;
    };
    constexpr int kRuns = 15;
    const std::vector<double> ms = mediansInTurns({raw, &openingMs<frmUpdateUnit>, newStore}, kRuns);
    std::printf("\nCPU time, median of %d (ms): GetUnitList %.1f, unit update window opened %.1f: %.2fx the read\n"
                "  of the opening, a new record store's first read (the database file opened with its key) %.1f\n",
                kRuns, ms[0], ms[1], ms[1] / ms[0], ms[2]);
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
                {{"raw", "GetUnitList, the 10,000 rows held"}, {"window", "unit update window open with 10,000 units"}});
    return 0;
}
