/*
 * Times reading a setting through its controller and sets it against finding a key in a small map.
 * The three controller benchmarks split the cost: ReadFilterMode obtains the settings and reads
 * one in every iteration, ReadTreeSetting obtains its controller once and times the getter alone,
 * and ReachControllerByName times obtaining the controller without reading anything.
 */
#include "Figure.h"
#include "Guarded.h"
#include "NoxIApfFilterSettingAtt.h"
#include "NoxIApfTreeVizManipSettingAtt.h"
#include "NoxObject.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using TreeSettings = NoxIApfTreeVizManipSettingAtt;

// A failed read may return early, and its time would say nothing about reading.
void RequireRead(HRESULT result) {
    if (Failed(result)) {
        throw std::logic_error("the setting that the benchmark reads is not stored");
    }
}

/// The least that reading a setting by its name needs.
void BareSettingLookup(benchmark::State& state) {
    // The transparent std::less<> lets find take a string_view without building a std::string for
    // each lookup.
    const std::map<std::string, int, std::less<>> values{{"ApplyFilterMode", 0}, {"AutoScroll", 1}, {"LeavesSize", 8}};
    std::string_view key = "ApplyFilterMode";
    for ([[maybe_unused]] auto iteration : state) {
        // Makes the compiler treat the key as changed, so that it cannot look it up once and reuse
        // the answer. The key is not const for this reason, and it has to be in the map, since the
        // result of find is dereferenced unchecked.
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(values.find(key)->second);
    }
}
NOX_BENCHMARK(BareSettingLookup);

/// What the layer filter does for every representation.
void ReadFilterMode(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        void* result = nullptr;
        GetNoxApfFilterSettingCtrl(IID_NoxIApfFilterSettingAtt, &result);
        int mode = 0;
        // The adopted pointer is a temporary that lives to the end of this statement, so it covers
        // the call, and giving it up is timed as well.
        RequireRead(NoxAdopt(static_cast<NoxIApfFilterSettingAtt*>(result))->GetApplyFilterMode(&mode));
    }
}
NOX_BENCHMARK(ReadFilterMode);
const Figure kFilterMode("obtaining the filter settings and reading the mode, against a bare lookup", "ReadFilterMode",
                         "BareSettingLookup", 10);

void ReadTreeSetting(benchmark::State& state) {
    const auto settings = NoxInstantiateComponent<TreeSettings>(TreeSettings::kComponent);
    for ([[maybe_unused]] auto iteration : state) {
        unsigned char on = 0;
        RequireRead(settings->GetAutoScroll(&on));
    }
}
NOX_BENCHMARK(ReadTreeSetting);
const Figure kGetter("a controller's getter, against a bare lookup", "ReadTreeSetting", "BareSettingLookup", 10);

void ReachControllerByName(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(NoxInstantiateComponent<TreeSettings>(TreeSettings::kComponent));
    }
}
NOX_BENCHMARK(ReachControllerByName);
const Figure kByName("reaching a controller by its name, against a bare lookup", "ReachControllerByName",
                     "BareSettingLookup", 30);

} // namespace
