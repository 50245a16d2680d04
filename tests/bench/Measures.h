/*
 * Times work and sums up samples for benchmarks: wall clock time, elapsed milliseconds,
 * percentiles and this process's peak memory.
 */
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

inline double epochSeconds()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

inline double millisecondsOf(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    /* The index is cut down, not interpolated: ten values at 0.95 give 0.95 * 9 = 8.55, so index
       8. There must be at least one value. */
    return values[static_cast<std::size_t>(share * (values.size() - 1))];
}

inline double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}
