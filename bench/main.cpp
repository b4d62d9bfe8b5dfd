/*
 * Runs the registered benchmarks and holds pairs of their results against limits. Figures enter a
 * shared list as they are constructed, before main when they are static. While the benchmarks run,
 * the reporter keeps the lowest value seen under each name, and at the end it divides one by the
 * other for each figure. The exit status reflects failed benchmarks, not missed limits.
 */
#include "Figure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

// The list keeps the address, so a figure must stay in place until the reporter has finished.
Figure::Figure(std::string title, std::string measure, std::string reference, double limit)
    : title(std::move(title)), measure(std::move(measure)), reference(std::move(reference)), limit(limit) {
    All().push_back(this);
}

// The reason must not be empty, because Finalize recognizes a skipped figure by it.
Figure::Figure(std::string title, double limit, std::string skipped)
    : title(std::move(title)), limit(limit), skipped(std::move(skipped)) {
    All().push_back(this);
}

std::vector<const Figure*>& Figure::All() {
    // Created on first use, so figures in different source files can register in whatever order
    // their constructors run.
    static std::vector<const Figure*> figures;
    return figures;
}

namespace {

/// Prints the usual table, and after it each figure whose measures were both taken, or that failed with one of them.
class FigureReporter final : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean; only real
            // runs may enter the minimum.
            if (run.run_type != Run::RT_Iteration) {
                continue;
            }
            // Built from the function and its arguments alone, so settings such as a fixed
            // iteration count do not show: SearchPeer with Iterations(1) is noted as "SearchPeer".
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
            if (run.error_occurred) {
                _failed.insert(name);
                continue;
            }
            // Seconds per iteration, whatever unit the benchmark chose for the table.
            Note(name, run.real_accumulated_time / static_cast<double>(run.iterations));
            const std::string counterPrefix = name + ':';
            for (const auto& [counterName, counter] : run.counters) {
                Note(counterPrefix + counterName, counter.value);
            }
        }
    }

    void Finalize() override {
        std::printf("\n%8s %8s\n", "ratio", "at most");
        // Failure is tested before the values, since an earlier repetition may have left a value
        // behind. A figure whose benchmarks were filtered out prints nothing.
        for (const Figure* const figure : Figure::All()) {
            if (!figure->skipped.empty()) {
                std::printf("%8s %8g  %-6s  %s: %s\n", "", figure->limit, "skipped", figure->title.c_str(),
                            figure->skipped.c_str());
            } else if (HasFailed(figure->measure) || HasFailed(figure->reference)) {
                std::printf("%8s %8g  %-6s  %s\n", "", figure->limit, "FAILED", figure->title.c_str());
            } else if (_measures.contains(figure->measure) && _measures.contains(figure->reference)) {
                // Times of 0.5 and 0.4 give 1.25, which misses a limit of 1; a ratio equal to the
                // limit is met.
                const double ratio = _measures[figure->measure] / _measures[figure->reference];
                std::printf("%8.2f %8g  %-6s  %s\n", ratio, figure->limit, ratio <= figure->limit ? "met" : "MISSED",
                            figure->title.c_str());
            }
        }
    }

    bool AnyFailed() const { return !_failed.empty(); }

private:
    /// A counter fails with its benchmark.
    bool HasFailed(const std::string& measure) const { return _failed.contains(measure.substr(0, measure.find(':'))); }

    void Note(const std::string& name, double value) {
        // The first value is inserted and later ones only lower it: 5, 3, 4 leave 3.
        double& lowest = _measures.try_emplace(name, value).first->second;
        lowest = std::min(lowest, value);
    }

    std::map<std::string, double> _measures;
    std::set<std::string> _failed;
};

} // namespace

int main(int argumentCount, char** arguments) {
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) {
        return 2;
    }
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.AnyFailed() ? 1 : 0;
}
