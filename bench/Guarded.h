#pragma once

#include <benchmark/benchmark.h>

#include <exception>

/// Runs a benchmark whose checks throw. A check that fails ends that benchmark alone, which is reported as failed with
/// the check's reason, and the run goes on to the next one.
template <class Body>
void RunGuarded(benchmark::State& state, Body body) {
    try {
        body(state);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

/// BENCHMARK and BENCHMARK_CAPTURE for such benchmarks, under the names that those would give.
#define NOX_BENCHMARK(function)                                                                                        \
    BENCHMARK_CAPTURE(RunGuarded, function, [](benchmark::State& state) { function(state); })->Name(#function)
#define NOX_BENCHMARK_CAPTURE(function, name, ...)                                                                     \
    BENCHMARK_CAPTURE(RunGuarded, name, [](benchmark::State& state) {                                                  \
        function(state, __VA_ARGS__);                                                                                  \
    })->Name(#function "/" #name)
