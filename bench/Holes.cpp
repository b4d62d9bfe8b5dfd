#include "Holes.h"

#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxMultiselManager.h"
#include "NoxSearchGrammaticalAnalyser.h"

#include <sstream>
#include <stdexcept>

namespace holes {
namespace {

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

void Find(const char* query) {
    const auto engine = NoxNew<NoxMultiselManager>();
    engine->SetCriteria(NoxSearchGrammaticalAnalyser::DecodeStringToCriteria(query, false).get());
    engine->SearchSO(nullptr);
}

} // namespace holes
