/*
 * Times work against a reference pass, counts the heap blocks it takes and judges the figures
 * against their limits. Measure gets the time from PassesOf, then runs the work again in the
 * benchmark's loop for the allocations. ReportFigure stores a figure among the counters of the
 * state, with its limit under the same name plus a suffix, and TableReporter later pairs the two
 * by that suffix. The replaced operator new and the wrapped malloc share one counter. A missed
 * limit or a failed benchmark sets gTargetMissed, from which main makes the exit code.
 */
#include "measure.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWarmUpRuns = 3;
// Odd, so that the sorted times have a true middle: index 50, with 50 times on either side.
constexpr int kTimedRuns = 101;

// Atomic because any thread may allocate. It starts at zero before constructors of globals run, so
// their allocations cannot upset it.
std::atomic<size_t> gAllocations;
bool gTargetMissed = false;

// The median, which other programs on the machine disturb far less than the mean.
double SecondsOf(const std::function<void()>& work)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> seconds;
    for (int run = 0; run < kWarmUpRuns + kTimedRuns; ++run) {
        const Clock::time_point start = Clock::now();
        work();
        // The clock is read before push_back may grow the vector, so that growth is not part of
        // the time.
        if (run >= kWarmUpRuns)
            seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[kTimedRuns / 2];
}

double SecondsOfOnePass()
{
    constexpr size_t kColours = 32768;
    std::vector<uint16_t> table(kColours);
    std::vector<uint16_t> pixels(size_t{800} * 600);
    // The multiplier is odd, so the table holds each value below 32768 once and a looked-up pixel
    // is again a valid index. Pixel 0 starts as 1 and becomes 8, then 57, in the passes that
    // follow.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = table[i % kColours] = static_cast<uint16_t>((i * 7 + 1) % kColours);
    return SecondsOf([&] {
        for (uint16_t& pixel : pixels)
            pixel = table[pixel];
        benchmark::DoNotOptimize(pixels.data());
    });
}

// Joins ReportFigure, which writes the limits, to TableReporter, which reads them. A figure whose
// own name ended like this would be left out of the table.
constexpr std::string_view kLimitSuffix = " allowed";

// "FullRedrawOfTheTown" as "full redraw of the town".
std::string Spoken(const std::string& name)
{
    std::string spoken;
    for (const char c : name) {
        // Each capital after the first character starts a word, so "SDLBlit" becomes "s d l blit".
        if (std::isupper(static_cast<unsigned char>(c)) && !spoken.empty())
            spoken += ' ';
        spoken += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return spoken;
}

// One table for the whole run: a row for each figure, with its limit when it has one.
class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override
    {
        std::printf("%-72s %10s %10s  %s\n", "benchmark: figure", "measured", "target", "result");
        // False would tell the library to run no benchmarks.
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = Spoken(run.run_name.function_name);
            if (run.error_occurred) {
                gTargetMissed = true; // a figure that could not be measured is not met either
                std::printf("%-72s %10s %10s  %s\n", name.c_str(), "-", "-", ("error: " + run.error_message).c_str());
                continue;
            }
            for (const auto& [figure, counter] : run.counters) {
                if (figure.ends_with(kLimitSuffix))
                    continue;
                const std::string row = name + ": " + figure;
                const auto limit = run.counters.find(figure + std::string(kLimitSuffix));
                if (limit == run.counters.end()) {
                    std::printf("%-72s %10.3g %10s  %s\n", row.c_str(), counter.value, "-", "-");
                    continue;
                }
                // A figure equal to its limit meets it, as in ReportFigure; the two comparisons
                // must agree, or the table and the exit code would differ.
                const bool met = counter.value <= limit->second.value;
                std::printf("%-72s %10.3g %10.3g  %s\n", row.c_str(), counter.value, limit->second.value,
                            met ? "ok" : "MISS");
            }
        }
        // Text left in the buffer would be copied into any process that a later benchmark forks.
        std::fflush(stdout);
    }
};

} // namespace

double PassesOfSeconds(double seconds)
{
    return seconds / SecondsOfOnePass();
}

double PassesOf(const std::function<void()>& work)
{
    return SecondsOf(work) / SecondsOfOnePass();
}

double Measure(benchmark::State& state, const Target& target, const std::function<void()>& work)
{
    // The work runs 104 times here before the loop, so it must be repeatable, and buffers that it
    // grows once are already grown when the allocations are counted.
    const double passes = PassesOf(work);
    size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const size_t before = AllocationCount();
        work();
        allocations += AllocationCount() - before;
    }
    ReportFigure(state, "passes", passes, target.passes);
    // An average: one block in 100 iterations gives 0.01, which still misses a limit of 0.
    ReportFigure(state, "allocations", static_cast<double>(allocations) / state.iterations(), target.allocations);
    return passes;
}

void ReportFigure(benchmark::State& state, const std::string& name, double figure, std::optional<double> limit)
{
    state.counters[name] = figure;
    if (!limit)
        return;
    state.counters[name + std::string(kLimitSuffix)] = *limit;
    if (figure > *limit) {
        state.SetLabel("MISSED: " + name);
        gTargetMissed = true;
    }
}

size_t AllocationCount()
{
    return gAllocations;
}

// The linker sends our calls of malloc here, and `new` is made to be one of them.
extern "C" void* __real_malloc(size_t size);

extern "C" void* __wrap_malloc(size_t size)
{
    ++gAllocations;
    return __real_malloc(size);
}

// Calls the wrapper by name, so `new` is counted by the same path as malloc. The library's plain
// new[] forwards to this function and is counted too. Running out of memory ends the program
// instead of throwing std::bad_alloc.
[[gnu::noinline]] void* operator new(size_t size)
{
    void* pBlock = __wrap_malloc(size);
    if (!pBlock)
        std::abort();
    return pBlock;
}

// The blocks come from malloc, so they go back with free. Freeing leaves gAllocations as it is: it
// counts blocks taken, not blocks held.
[[gnu::noinline]] void operator delete(void* pBlock) noexcept
{
    std::free(pBlock);
}

[[gnu::noinline]] void operator delete(void* pBlock, size_t) noexcept
{
    std::free(pBlock);
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TableReporter table;
    // Given a reporter, the library prints through it instead of its own console output.
    benchmark::RunSpecifiedBenchmarks(&table);
    return gTargetMissed ? 1 : 0;
}
