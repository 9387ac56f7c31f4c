#pragma once
// Measuring a path against a yardstick timed in the same run, so the figure holds on any machine:
// each benchmark prints `ratio` (its time over the yardstick's) with `goal_ratio` beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

namespace hueleaf::bench {

// Resident memory of this process in KiB, from the kernel's own accounting.
inline double ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Wall seconds one call of `work` takes.
template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sums the measured path's and the yardstick's times over the iterations.
class RatioCounter {
public:
    void Add(double measured, double yardstick) {
        _measured += measured;
        _yardstick += yardstick;
    }
    // Sets ratio, goal_ratio and both mean times in milliseconds.
    void Report(benchmark::State& state, double goalRatio) const {
        const double iterations = static_cast<double>(state.iterations());
        state.counters["ratio"] = _yardstick > 0 ? _measured / _yardstick : 0;
        state.counters["goal_ratio"] = goalRatio;
        state.counters["measured_ms"] = _measured / iterations * 1e3;
        state.counters["yardstick_ms"] = _yardstick / iterations * 1e3;
    }

private:
    double _measured = 0;
    double _yardstick = 0;
};

}  // namespace hueleaf::bench
