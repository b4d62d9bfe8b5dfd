#pragma once

#include "NoxGuid.h"
#include "NoxMetaClass.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace nox {

/// What a query of a whole object without a late type gives. That depends on the object's C++ type and the interface
/// alone, until the dictionary changes, so a query of a type asked before reads it in one step. Each fills one cache
/// line.
struct alignas(64) Answer {
    /// What QueryInterface learned of its answer.
    enum class Given : std::uint8_t {
        Nothing,   ///< The object has no such interface.
        Unlearned, ///< Only FindAdapter has asked, or the adapter was not whole when asked.
        Itself,    ///< The interface lies at `offset` in the object.
        InAdapter, ///< The interface lies at `offset` in the adapter that `create` gives, when of `adapterType`.
    };

    /// Of the whole object asked; null in an empty slot.
    const std::type_info* type = nullptr;
    IID id;
    /// What FindAdapter gives; null when the object has no such interface.
    NoxAdapterCreator create = nullptr;
    const std::type_info* adapterType = nullptr;
    std::ptrdiff_t offset = 0;
    Given given = Given::Nothing;
    /// The adapter is the object itself, so FindAdapter need not call `create`.
    bool itself = false;
};

/// A fixed table of answers, one slot for each pair of type and interface that hashes there: the last pair asked
/// keeps it. The walk of a model asks a few dozen pairs, so it seldom loses one; a lost one is found again.
class Answers {
public:
    const Answer* Find(const std::type_info& type, const IID& id) const {
        const Answer& answer = _slots[Slot(type, id)];
        return answer.type == &type && answer.id == id ? &answer : nullptr;
    }

    void Keep(const Answer& answer) {
        _slots[Slot(*answer.type, answer.id)] = answer;
        _used = true;
    }

    /// Called at every change of the dictionary, which is frequent while libraries declare their types and queries
    /// are still few: an empty table is left as it is.
    void Forget() {
        if (_used) {
            _slots.fill({});
            _used = false;
        }
    }

private:
    static constexpr int kSlotBits = 9;

    static std::size_t Slot(const std::type_info& type, const IID& id) {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        const std::uint64_t key = reinterpret_cast<std::uintptr_t>(&type) ^ id.high ^ (id.low << 1);
        return static_cast<std::size_t>((key * kGoldenRatio) >> (64 - kSlotBits));
    }

    std::array<Answer, std::size_t{1} << kSlotBits> _slots{};
    bool _used = false;
};

/// The one table of the process, which the object model uses from one thread.
extern Answers theAnswers;

} // namespace nox
