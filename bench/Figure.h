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

    static std::vector<const Figure*>& All();

    std::string title;
    std::string measure;
    std::string reference;
    double limit;
};
