#pragma once
// A benchmark measures two things in one process and reports their ratio, which holds on any machine.

#include "tests/support/sandbox/Sandbox.h"

#include <functional>
#include <string>
#include <vector>

struct Measurement {
    double ours;
    double reference;
    const char* unit = "ms";
    std::string step{}; ///< Which step of a growth benchmark was the worst.
};

/// Define one as a constant at namespace scope. It runs in a process and a sandbox of its own.
class Benchmark {
public:
    Benchmark(const char* name, double limit, Measurement (*measure)(Sandbox& sandbox));
};

/// Times the steps of one run. What happens outside `time` is preparation and does not count.
class Stopwatch {
public:
    void time(const std::function<void()>& work) { time("", work); }
    void time(const char* step, const std::function<void()>& work);

    std::vector<std::pair<std::string, double>> milliseconds;
};

using Run = std::function<void(Stopwatch& stopwatch)>;

/// The median times of several alternating runs; where there are several steps, those of the worst one.
Measurement compare(const Run& ours, const Run& reference);
/// Compares a run at `size` with one at a tenth of it.
Measurement growth(int size, const std::function<void(Stopwatch& stopwatch, int size)>& run);

/// The bytes in use on all heaps of the process.
double heapBytes();

/// Ends the benchmark as failed unless its work had the right result.
void require(bool condition, const char* what);
