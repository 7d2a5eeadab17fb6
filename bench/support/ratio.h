// Speed figures as ratios within one run, which mean the same on a slow machine and on a fast one.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace koralu::bench {

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

template <class Work> double seconds_of(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Work> double median_seconds(Work work, int runs = 5) {
    std::vector<double> times(runs);
    std::ranges::generate(times, [&] { return seconds_of(work); });
    return median(times);
}

// Both times are in seconds.
inline void report_ratio(const char* what, double ours, double reference, double at_most) {
    std::printf("%-58s %7.3f  (at most %g; %.3f ms against %.3f ms)%s\n", what, ours / reference, at_most, ours * 1000,
                reference * 1000, ours / reference > at_most ? "  MISSED" : "");
}

inline void report_amount(const char* what, double amount, const char* unit, double at_most) {
    std::printf("%-58s %7.1f  (at most %g %s)%s\n", what, amount, at_most, unit, amount > at_most ? "  MISSED" : "");
}

} // namespace koralu::bench
