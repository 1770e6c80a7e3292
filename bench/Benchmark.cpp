/*
 * Keeps a registry of benchmarks, runs the one named on the command line and judges it by the
 * ratio of its two measurements. Constants at namespace scope fill the registry before main looks
 * the name up. The exit code tells whether the ratio stayed within the limit.
 */
#include "bench/Benchmark.h"

#include "base/Library.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int Runs = 5;

struct Entry {
    double limit;
    Measurement (*measure)(Sandbox&);
};

// A local static is built on first use, so it exists for constructors that run before main in
// whatever order.
std::map<std::string, Entry>& benchmarks() {
    static std::map<std::string, Entry> all;
    return all;
}

// Steps are matched by position, so the runs must time the same steps in the same order; at throws
// when one is missing. Five runs give the third smallest time.
double median(const std::vector<Stopwatch>& runs, size_t step) {
    std::vector<double> times;
    for (const Stopwatch& run : runs)
        times.push_back(run.milliseconds.at(step).second);
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

Benchmark::Benchmark(const char* name, double limit, Measurement (*measure)(Sandbox&)) {
    benchmarks()[name] = {limit, measure};
}

void Stopwatch::time(const char* step, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    milliseconds.emplace_back(step, elapsed.count());
}

Measurement compare(const Run& ours, const Run& reference) {
    std::vector<Stopwatch> ourRuns(Runs), referenceRuns(Runs);
    // Alternating the two lets a slow spell of the machine fall on both sides.
    for (int run = 0; run < Runs; ++run) {
        reference(referenceRuns[run]);
        ours(ourRuns[run]);
    }
    require(!ourRuns[0].milliseconds.empty(), "something was timed");
    std::vector<Measurement> steps;
    for (const auto& [name, time] : ourRuns[0].milliseconds)
        steps.push_back({median(ourRuns, steps.size()), median(referenceRuns, steps.size()), "ms", name});
    // The worst step is the one with the highest ratio, not the longest time: 30 against 10 beats
    // 100 against 50.
    return std::ranges::max(steps, {}, [](const Measurement& step) { return step.ours / step.reference; });
}

// Linear work gives a ratio near 10 and quadratic work one near 100.
Measurement growth(int size, const std::function<void(Stopwatch&, int)>& run) {
    return compare([&](Stopwatch& watch) { run(watch, size); }, [&](Stopwatch& watch) { run(watch, size / 10); });
}

double heapBytes() {
    // The first call only asks for the number of heaps, the second fills in their handles.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    double bytes = 0;
    for (const HANDLE heap : heaps) {
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);) {
            if (block.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += block.cbData + block.cbOverhead;
        }
    }
    return bytes;
}

void require(bool condition, const char* what) {
    if (!condition) {
        std::printf("%s FAILED: expected that %s\n", __argv[1], what);
        std::exit(EXIT_FAILURE);
    }
}

int main(int count, char** arguments) {
    // A missing or unknown name lists the benchmarks and counts as success.
    const auto found = benchmarks().find(count > 1 ? arguments[1] : "");
    if (found == benchmarks().end()) {
        for (const auto& [name, entry] : benchmarks())
            std::puts(name.c_str());
        return EXIT_SUCCESS;
    }

    InitVyCommonBaseDLL();
    Sandbox sandbox;
    const auto& [name, entry] = *found;
    const Measurement result = entry.measure(sandbox);
    const double ratio = result.ours / result.reference;
    std::printf("%s ratio=%.3g limit=%g  %.2f %s against %.2f %s%s%s\n", name.c_str(), ratio, entry.limit, result.ours,
                result.unit, result.reference, result.unit,
                result.step.empty() ? "" : (" (" + result.step + ")").c_str(),
                ratio <= entry.limit ? "" : "  OVER THE LIMIT");
    return ratio <= entry.limit ? EXIT_SUCCESS : EXIT_FAILURE;
}
