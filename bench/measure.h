// How a benchmark states its figure and its target. The unit of all speeds is the "pass": looking up each of 800x600
// 16-bit pixels in a table of 32768 entries, measured in the same run, so that a target holds on any machine.
//
//     void DrawTown(benchmark::State& state)
//     {
//         ...set up...
//         Measure(state, {.passes = 8, .allocations = 0}, [&] { Redraw(); });
//     }
//     BENCHMARK(DrawTown);
//
// zo-bench prints one table of every figure against its limit, and ends with exit code 1 when a target was missed or
// a benchmark could not measure its figure.
#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Upper limits for one run of the work.
struct Target {
    std::optional<double> passes;
    std::optional<double> allocations;
};

// Runs the benchmark's loop over the work, reports its cost beside the target, and answers the cost in passes.
double Measure(benchmark::State& state, const Target& target, const std::function<void()>& work);

// The cost of work that is not the benchmark's own, for a target that compares two things.
double PassesOf(const std::function<void()>& work);

// A time measured some other way, such as in another process, in passes measured here.
double PassesOfSeconds(double seconds);

// Reports any other figure that has an upper limit.
void ReportFigure(benchmark::State& state, const std::string& name, double figure, std::optional<double> limit);

// Blocks that our own code has taken from the heap so far, with `new` or from the tagged allocator.
size_t AllocationCount();
