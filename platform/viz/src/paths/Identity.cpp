#include "paths/Identity.h"

#include "NoxModelStandIn.h"

#include <array>
#include <cstdint>
#include <functional>

namespace nox {
namespace {

/// The object as a stand-in, or null. Being one belongs to the class, and a cast that fails walks every base of the
/// class, so the answer is remembered for the classes met last: paths meet few classes, over and over.
const NoxModelStandIn* AsStandIn(const NoxBaseUnknown& object) {
    struct Answer {
        const NoxMetaClass* type = nullptr;
        bool standsIn = false;
    };
    constexpr std::size_t kRemembered = 64;
    constexpr int kAlignmentBits = 4;
    thread_local std::array<Answer, kRemembered> answers;

    NoxBaseUnknown* const implementation = object.GetImpl();
    const NoxMetaClass* const type = implementation->GetClassMetaObject();
    Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(type) >> kAlignmentBits) % kRemembered];
    if (answer.type != type) {
        answer = {type, NoxCast<NoxModelStandIn>(implementation) != nullptr};
    }
    return answer.standsIn ? NoxCast<NoxModelStandIn>(implementation) : nullptr;
}

} // namespace

bool AreIdentical(const NoxBaseUnknown& left, const NoxBaseUnknown& right) {
    if (left.GetImpl() == right.GetImpl()) {
        return true;
    }
    const NoxModelStandIn* const first = AsStandIn(left);
    const NoxModelStandIn* const second = first ? AsStandIn(right) : nullptr;
    return first && second && first->GetClassMetaObject() == second->GetClassMetaObject() &&
           first->StandsForSameAs(*second);
}

std::size_t HashIdentity(const NoxBaseUnknown& object) {
    const NoxModelStandIn* const standIn = AsStandIn(object);
    return CombineHash(0, standIn ? standIn->Hash() : std::hash<const void*>()(object.GetImpl()));
}

std::size_t CombineHash(std::size_t seed, std::size_t value) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    constexpr int kHalf = 32;
    const std::uint64_t mixed = (seed * kGoldenRatio + value + 1) * kGoldenRatio;
    return mixed ^ (mixed >> kHalf);
}

} // namespace nox
