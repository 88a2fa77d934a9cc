// Benchmarks: AddUnit up to 10,000 units, GetUnitList of those 10,000 units, the same rows read
// through the SQLCipher C API by a plain loop, and by the sqlcipher command line.
// Run by hand:  build/tests/bench_store
#include "BenchFolder.h"
#include "platform/Heap.h"
#include "platform/AppSettings.h"
#include "store/StoreLibrary.h"
#include "store/IRecordStore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Three things hang on this count: the units the building is made for, BM_AddUnit's fixed
// iteration count and the row count each read is checked against. When BM_AddUnit runs, it alone
// brings the shared folder to kUnits, and the fillTo(kUnits) calls after it add nothing.
constexpr int kUnits = 10000;

// Builds a unit's 39 texts: 5 fixed ones, 7 made from k (k = 5 gives "555-015"), 24 that alternate
// NO and YES starting at k = 12, then "B-1", the unit's ID and an empty text. "Maple Court" and
// "B-1" are the texts the Folder's building has at its positions 0 and 18.
QStringList unitFields(int n) {
    QStringList f;
    f << "Maple Court" << "Apartment" << QStringLiteral("%1A").arg(n) << "Second" << "P-12";
    for (int k = 5; k <= 11; ++k) f << QStringLiteral("555-01%1").arg(k);
    for (int k = 12; k <= 35; ++k) f << ((k % 2) ? "YES" : "NO");
    // Only n varies between units; n = 7 gives "7A" and "U-7", so every call gives a distinct
    // unit.
    f << "B-1" << QStringLiteral("U-%1").arg(n) << QString();
    return f;
}

// One application folder for the whole run: a new database, one building, the units so far.
struct Folder {
    // Declared before store, so the store is destroyed first and the temporary folder is removed
    // only after it.
    QTemporaryDir dir;
    std::unique_ptr<IRecordStore> store;
    // The count of units in the file so far, and the number the next addUnit uses; BM_QuickCheck
    // raises it for the rows it copies.
    int units = 0;

    Folder() {
        MakeBenchFolder(dir.path());
        // The library is loaded before Create is called; if it fails to load, the constructor
        // throws.
        if (!StoreLibrary::Load(QStringLiteral(TENVORA_BUILD_APP_DIR "/") + StoreLibrary::kFileName))
            throw std::runtime_error("the store library did not load");
        store = StoreLibrary::Create(dir.path());
        QStringList building;
        // The building's 20 texts start as placeholders "b0" to "b19"; three of them are then
        // replaced.
        for (int k = 0; k < 20; ++k) building << QStringLiteral("b%1").arg(k);
        building[0] = "Maple Court";
        building[18] = "B-1";
        building[19] = QString();
        // A refusal throws. Since folder() holds the Folder in a function-local static, a failed
        // construction is tried again on the next call.
        if (!store->AddBuilding(building, 12000, kUnits)) throw std::runtime_error("AddBuilding refused");
    }
    // The pre-increment numbers the first unit 1, so after N calls the units are U-1 to U-N.
    bool addUnit() { return store->AddUnit(unitFields(++units), {650.0f, 325.5f, 1.5f, 0}, {850, 4, 2, 0}); }
    // Loops only while below n, so once the file holds n units a later call costs nothing.
    void fillTo(int n) {
        while (units < n)
            if (!addUnit()) throw std::runtime_error("AddUnit refused");
    }
};

// A single Folder is shared by every benchmark, in the order they are registered: the units added
// by one stay for the next.
Folder& folder() {
    static Folder f;
    return f;
}

void BM_AddUnit(benchmark::State& state) {
    Folder& f = folder();
    for (auto _ : state)
        if (!f.addUnit()) state.SkipWithError("AddUnit refused");
    state.counters["units"] = f.units;
}
// Each iteration adds one unit, so a run that starts from an empty file times additions 1 to
// 10,000 as the table grows.
BENCHMARK(BM_AddUnit)->Iterations(kUnits)->Unit(benchmark::kMicrosecond);

void BM_GetUnitList(benchmark::State& state) {
    Folder& f = folder();
    f.fillTo(kUnits);
    int rows = 0;
    for (auto _ : state) {
        Recordset r = f.store->GetUnitList();
        rows = r.rowCount();
        benchmark::DoNotOptimize(rows);
    }
    // Only the last iteration's count is checked.
    if (rows != kUnits) state.SkipWithError("GetUnitList did not give every unit");
    state.counters["rows"] = rows;
}
BENCHMARK(BM_GetUnitList)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same rows and columns as GetUnitList, read by a plain loop on the C API: each value is
// fetched in its stored type (a text's bytes, a number), nothing more is made of it.
void BM_CApiUnits(benchmark::State& state) {
    Folder& f = folder();
    f.fillTo(kUnits);
    sqlite3* db = nullptr;
    // The file is opened read-only through a second connection, beside the store's own.
    if (sqlite3_open_v2(f.dir.filePath("rent/zel.mgr").toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        state.SkipWithError("the file did not open");
        return;
    }
    const QByteArray key = AppSettings::databasePassword(f.dir.path()).toUtf8();
    // SQLCipher needs the key before the first statement reads the file.
    sqlite3_key(db, key.constData(), int(key.size()));
    // The column list is taken from a GetUnitList result, so the loop reads the same columns;
    // ORDER BY rowid keeps the stored order.
    const QByteArray columns = f.store->GetUnitList().columns().join(", ").toUtf8();
    const QByteArray text = "SELECT " + columns + " FROM tblUnits ORDER BY rowid";
    int rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        // Prepared inside the loop, so the compile of the statement is counted in each iteration's
        // time.
        sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr);
        rows = 0;
        std::size_t bytes = 0;
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < n; ++i) {
                switch (sqlite3_column_type(st, i)) {
                // These cheap folds use every value read, so the reads are not optimized away: an
                // integer adds its low bit, a double adds 1 if it is positive.
                case SQLITE_INTEGER: bytes += std::size_t(sqlite3_column_int64(st, i) & 1); break;
                case SQLITE_FLOAT: bytes += sqlite3_column_double(st, i) > 0; break;
                case SQLITE_TEXT:
                    // The text is fetched before its byte count, the order SQLite documents for
                    // getting the length of that text.
                    benchmark::DoNotOptimize(sqlite3_column_text(st, i));
                    bytes += std::size_t(sqlite3_column_bytes(st, i));
                    break;
                default: break;
                }
            }
            ++rows;
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_close(db);
    // Checks only the rows of the last pass.
    if (rows != kUnits) state.SkipWithError("the C API did not give every unit");
    state.counters["rows"] = rows;
}
BENCHMARK(BM_CApiUnits)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// PRAGMA quick_check, as the store runs it at start-up, on a file of 10,000 and of 100,000 units.
// The units past the first 10,000 are copies of the stored ones under new numbers, made in one
// transaction (storing them one by one would take an hour).
void BM_QuickCheck(benchmark::State& state) {
    Folder& f = folder();
    f.fillTo(kUnits);
    const int wanted = int(state.range(0));
    sqlite3* db = nullptr;
    sqlite3_open_v2(f.dir.filePath("rent/zel.mgr").toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray key = AppSettings::databasePassword(f.dir.path()).toUtf8();
    sqlite3_key(db, key.constData(), int(key.size()));
    // Waits up to 5 s when the file is locked, instead of failing at once.
    sqlite3_busy_timeout(db, 5000);
    // Every GetUnitList column but the first is copied as it is; UnitID is given anew from the
    // row's rowid.
    const QStringList others = f.store->GetUnitList().columns().mid(1);
    const QByteArray copy = "INSERT INTO tblUnits (UnitID, " + others.join(", ").toUtf8() +
                            ") SELECT 'U-' || (rowid + ?1), " + others.join(", ").toUtf8() +
                            " FROM tblUnits WHERE rowid <= ?2";
    while (f.units < wanted) {
        // Each pass copies at most as many rows as the file holds, doubling it until the last
        // pass. From 10,000 to 100,000 the passes copy 10,000, 20,000, 40,000 and 20,000 rows, and
        // the first pass turns rowid 1 into U-10001. With Arg 10000 the loop does not run.
        const int n = std::min(f.units, wanted - f.units);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, copy.constData(), -1, &st, nullptr);
        sqlite3_bind_int(st, 1, f.units);
        sqlite3_bind_int(st, 2, n);
        // On failure the statement and the connection are released before returning, and the error
        // text is reported.
        if (sqlite3_step(st) != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_finalize(st);
            sqlite3_close(db);
            return;
        }
        sqlite3_finalize(st);
        f.units += n;
    }
    std::string result;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        // quick_check(1) reports at most one problem; a sound file answers a single row, "ok".
        sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW) result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    // Only the answer of the last iteration is checked.
    if (result != "ok") state.SkipWithError("quick_check did not answer ok");
    state.counters["units"] = f.units;
}
BENCHMARK(BM_QuickCheck)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same rows through the stock command line; the key goes in on standard input.
void BM_SqlcipherCliUnits(benchmark::State& state) {
    // Checked before the shared folder is touched, so a machine without the tool skips without
    // building it.
    const QString cli = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (cli.isEmpty()) {
        state.SkipWithError("sqlcipher is not on PATH");
        return;
    }
    Folder& f = folder();
    f.fillTo(kUnits);
    const QByteArray script = "PRAGMA key = '" + AppSettings::databasePassword(f.dir.path()).toLatin1() +
                              "';\nSELECT * FROM tblUnits;\n";
    qsizetype lines = 0;
    for (auto _ : state) {
        QProcess p;
        // The file is given on the command line and the script arrives on standard input, so the
        // key never appears among the arguments.
        p.start(cli, {QStringLiteral("-batch"), f.dir.filePath("rent/zel.mgr")});
        p.waitForStarted();
        p.write(script);
        p.closeWriteChannel();
        p.waitForFinished(120000);
        // Counts newline characters on standard output, one per printed row.
        lines = p.readAllStandardOutput().count('\n');
    }
    if (lines != kUnits) state.SkipWithError("the command line did not give every unit");
    state.counters["rows"] = double(lines);
}
BENCHMARK(BM_SqlcipherCliUnits)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    KeepFreedMemoryForReuse();  // as the program does
    // The Qt application object is made before any benchmark runs; QProcess and QStandardPaths are
    // used by them.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // A leftover flag that Google Benchmark does not know ends the run with exit code 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
