// Timing and file helpers shared by the benchmarks.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The parent folders are made first, since opening an output stream does not create them. Binary
// mode writes each newline as it stands, so the size on disk matches the text.
inline void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// CPU time of the whole process in milliseconds: the machine is shared, and
// CPU time leaves out the time other processes hold the cores.
inline double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The median of `runs` timings of `work`, in milliseconds.
inline double medianMilliseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    times.reserve(runs);
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // With 7 runs this is index 3, the true middle; with 4 runs it is index 2, the upper of the
    // two middle values. `runs` must be at least 1, since an empty list has no element to read.
    return times[times.size() / 2];
}

struct Latency {
    std::string name;
    double median = 0;
    double max = 0;
    size_t results = 0;
};

// Like `measure`, with `between()` run untimed after each call.
inline Latency measureBetween(const std::string& name, int calls, const std::function<size_t()>& request,
                              const std::function<void()>& between) {
    std::vector<double> times;
    size_t results = 0;
    for (int i = 0; i < calls; ++i) {
        const Clock::time_point start = Clock::now();
        const size_t count = request();
        times.push_back(millisecondsSince(start));
        // The count of the first call is the one reported, whatever later calls return after
        // `between` has run.
        results = i == 0 ? count : results;
        between();
    }
    std::sort(times.begin(), times.end());
    // The times are sorted by now, so the last one is the slowest call. As with the median,
    // `calls` must be at least 1.
    return Latency{name, times[times.size() / 2], times.back(), results};
}

inline Latency measure(const std::string& name, int calls, const std::function<size_t()>& request) {
    return measureBetween(name, calls, request, [] {});
}

}  // namespace bench
