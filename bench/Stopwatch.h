/// Clocks and order statistics for the benchmarks that time single frames.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

inline double SecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Processor time, which other programs on the machine hardly disturb.
inline double ThreadSeconds() {
    return SecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

inline double WallSeconds() {
    return SecondsOn(CLOCK_MONOTONIC);
}

/// In milliseconds, of samples in seconds. A `share` of 0.5 gives the median, and 1 the worst.
inline double PercentileMs(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return 1000 * samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}
