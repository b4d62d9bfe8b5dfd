/*
 * Builds the model of holes and pads for the search benchmarks, and runs queries on it in two
 * ways. Holes::Select goes through the power input and the editor's selection, while Find and
 * TimeFind give the query to an engine of their own. Select and TimeFind compare the number of
 * objects with the expected one, so that a query that finds the wrong things cannot pass as a fast
 * one.
 */
#include "Holes.h"

#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxMultiselManager.h"
#include "NoxSearchGrammaticalAnalyser.h"

#include <chrono>
#include <sstream>
#include <stdexcept>

namespace holes {
namespace {

// A count of 250 gives Group.0, Group.100 and Group.200, the last with 50 objects; a count of 0
// leaves the root alone. The indentation is part of the text.
Workload::Model Describe(std::int64_t count) {
    std::ostringstream text;
    text << "Part \"Root\"\n";
    for (int i = 0; i < count; ++i) {
        if (i % kGroupSize == 0) {
            text << "  Group \"Group." << i << "\"\n";
        }
        text << (i % kOneHoleIn == 0 ? "    Sphere \"" : "    Box \"") << NameOf(i) << "\"\n";
    }
    return {text.str()};
}

} // namespace

// 20 gives "Hole.20" and 21 gives "Pad.21". The test must stay the same as the one that picks
// Sphere in Describe.
std::string NameOf(int index) {
    return (index % kOneHoleIn == 0 ? "Hole." : "Pad.") + std::to_string(index);
}

Holes::Holes(std::int64_t count) : Workload(Describe(count)) {
    Open();
}

void Holes::Select(const char* query, std::int64_t expected) {
    EnterPowerInput(query);
    if (GetEditor().GetCSO()->GetSize() != expected) {
        throw std::logic_error("the query did not select what the benchmark is about");
    }
}

namespace {

NoxHandle<NoxMultiselManager> MakeEngine(const char* query) {
    const auto engine = NoxNew<NoxMultiselManager>();
    engine->SetCriteria(NoxSearchGrammaticalAnalyser::DecodeStringToCriteria(query, false).get());
    return engine;
}

} // namespace

void Find(const char* query) {
    // The engine is a temporary, so it goes with its result at the end of this statement.
    MakeEngine(query)->SearchSO(nullptr);
}

double TimeFind(const char* query, std::int64_t expected) {
    const NoxHandle<NoxMultiselManager> engine = MakeEngine(query);
    const auto start = std::chrono::steady_clock::now();
    engine->SearchSO(nullptr);
    // The clock is read before the result is checked, so the check is not in the time.
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (engine->GetSO()->GetSize() != expected) {
        throw std::logic_error("the search did not find what the benchmark is about");
    }
    return seconds.count();
}

} // namespace holes
