#pragma once

// What the window benches measure with: the process's memory from /proc/self/status, its peak
// started again, its CPU time, and medians of CPU times taken in turns.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

// Kilobytes of one line of /proc/self/status ("VmHWM:", "VmRSS:").
inline long statusKb(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The peak resident size starts again from the current one.
inline void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The CPU time the process has used, in milliseconds.
inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline double median(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The CPU time a window takes to open (shown, its events run, painted once); closing it is not
// counted.
template <class Window>
double openingMs() {
    const double start = cpuMs();
    auto w = std::make_unique<Window>();
    w->show();
    QApplication::processEvents();
    (void)w->grab();
    const double took = cpuMs() - start;
    w.reset();
    QApplication::processEvents();
    return took;
}

// The median of each step's CPU time (a step returns the time it took) over `runs` rounds in
// which the steps take turns, so that a busy machine weighs on all of them alike.
inline std::vector<double> mediansInTurns(const std::vector<std::function<double()>>& steps, int runs) {
    std::vector<std::vector<double>> times(steps.size());
    for (int i = 0; i < runs; ++i)
        for (size_t s = 0; s < steps.size(); ++s) times[s].push_back(steps[s]());
    std::vector<double> medians;
    for (const auto& t : times) medians.push_back(median(t));
    return medians;
}

// A store read timed with every row held; `rows` answers how many rows it gave, which must be
// `expected`.
template <class Read>
void timeStoreRead(benchmark::State& state, Read read, int expected, const char* shortfall) {
    int rows = 0;
    for (auto _ : state) {
        rows = read();
        benchmark::DoNotOptimize(rows);
    }
    if (rows != expected) state.SkipWithError(shortfall);
    state.counters["rows"] = rows;
}

// Opening a window timed (its Load, its events run, the first paint); closing it is not counted.
// `listRows` answers how many rows its list shows, which must be `expected`.
template <class Window, class ListRows>
void timeWindowOpening(benchmark::State& state, ListRows listRows, int expected, const char* shortfall) {
    int rows = 0;
    for (auto _ : state) {
        auto w = std::make_unique<Window>();
        w->show();
        QApplication::processEvents();
        rows = listRows(*w);
        (void)w->grab();
        state.PauseTiming();
        w.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (rows != expected) state.SkipWithError(shortfall);
    state.counters["rows"] = rows;
}

// Peak memory is measured in a fresh process for each subject, so that nothing an earlier
// benchmark left resident hides it: the peak resident size while the subject is made, and the heap
// it holds afterwards, both above the process after its store has opened the file. This is the
// fresh process's side: the store opened on the folder already, `make` makes the subject and
// holds it until it returns; prints "<peak kB> <heap kB>".
template <class Make>
int printPeakOf(Make make) {
    const long base = statusKb("VmRSS:");
    const auto heapKb = [] { return long(mallinfo2().uordblks / 1024); };
    const long heapBase = heapKb();
    resetPeak();
    make([&] { std::printf("%ld %ld\n", statusKb("VmHWM:") - base, heapKb() - heapBase); });
    return 0;
}

// The first process's side: runs `self --measure=<subject> <folder>` for each subject and prints
// what it reports under its label.
inline void reportPeaks(const char* self, const QString& folder,
                        std::initializer_list<std::pair<const char*, const char*>> subjects) {
    std::printf("\nMemory above the process with its store open, each in a fresh process (MiB):\n");
    for (const auto& [subject, label] : subjects) {
        QProcess p;
        p.start(QString::fromLocal8Bit(self), {QStringLiteral("--measure=%1").arg(subject), folder});
        p.waitForFinished(120000);
        const QList<QByteArray> kb = p.readAllStandardOutput().trimmed().split(' ');
        std::printf("  %-46s peak %6.1f   heap held %6.1f\n", label, kb.value(0).toDouble() / 1024.0,
                    kb.value(1).toDouble() / 1024.0);
    }
}
