#pragma once

#include "Workload.h"

#include <cstdint>
#include <string>

/// The shape of the search benchmarks: groups of 100 objects under one root, of which one in ten is a hole, the only
/// spheres of the model.
namespace holes {

inline constexpr int kObjects = 1'000'000;
inline constexpr int kGroupSize = 100;
inline constexpr int kOneHoleIn = 10;

/// "Hole.N" or "Pad.N".
std::string NameOf(int index);

/// A session on such a model.
class Holes : public Workload {
public:
    explicit Holes(std::int64_t count);

    /// Runs the query in the power input, and throws unless it selected `expected` objects.
    void Select(const char* query, std::int64_t expected);
};

/// Runs a query as another library would, with an engine of its own, and keeps nothing of its result.
void Find(const char* query);

/// Runs a query as Find does and answers the seconds that the search alone took: the engine is made before and goes,
/// with its result, after. Throws unless the search found `expected` objects.
double TimeFind(const char* query, std::int64_t expected);

} // namespace holes
