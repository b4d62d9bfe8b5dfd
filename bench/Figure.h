#pragma once

#include <string>
#include <vector>

/// A target that the run is held against: one measure divided by another, and the most that this may be.
/// Define one as a static object beside its benchmarks.
///
/// A measure is the time of a benchmark, "Pick/10000", or one of its counters, "Open/1000000:bytes". Of several
/// repetitions the lowest counts.
struct Figure {
    Figure(std::string title, std::string measure, std::string reference, double limit);
    /// A figure that this build cannot measure, listed with the reason.
    Figure(std::string title, double limit, std::string skipped);

    static std::vector<const Figure*>& All();

    std::string title;
    std::string measure;
    std::string reference;
    double limit;
    /// Why the figure is not measured; empty when it is.
    std::string skipped;
};
