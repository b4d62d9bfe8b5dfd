#include "paths/Identity.h"

#include "NoxModelStandIn.h"

#include <cstdint>
#include <functional>

namespace nox {

bool AreIdentical(const NoxBaseUnknown& left, const NoxBaseUnknown& right) {
    if (left.GetImpl() == right.GetImpl()) {
        return true;
    }
    const auto* const first = NoxCast<NoxModelStandIn>(left.GetImpl());
    const auto* const second = NoxCast<NoxModelStandIn>(right.GetImpl());
    return first && second && first->GetClassMetaObject() == second->GetClassMetaObject() &&
           first->StandsForSameAs(*second);
}

std::size_t HashIdentity(const NoxBaseUnknown& object) {
    const auto* const standIn = NoxCast<NoxModelStandIn>(object.GetImpl());
    return CombineHash(0, standIn ? standIn->Hash() : std::hash<const void*>()(object.GetImpl()));
}

std::size_t CombineHash(std::size_t seed, std::size_t value) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    constexpr int kHalf = 32;
    const std::uint64_t mixed = (seed * kGoldenRatio + value + 1) * kGoldenRatio;
    return mixed ^ (mixed >> kHalf);
}

} // namespace nox
