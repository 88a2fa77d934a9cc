#pragma once

// What the window benches measure with: the process's memory from /proc/self/status, its peak
// started again, its CPU time, and medians of CPU times taken in turns.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <ctime>
#include <functional>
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
